/*
 * Declares the Qt implementation of the TDialogs interface: questions with yes/no/cancel or a list
 * of choices, file dialogs, the cursor, progress, exception messages and the about box.
 */
#pragma once
#include "Dialogs.h"

class TQtDialogs final : public TDialogs {
public:
    TModalResult AskYesNoCancel(const std::string& Text) override;
    std::optional<std::size_t> AskChoice(const std::string& Text, const std::vector<std::string>& Choices) override;
    bool Execute(TFileDialog& Dialog) override;
    void SetCursor(TCursor Cursor) override;
    std::unique_ptr<TProgress> BeginProgress(const std::string& Text) override;
    void ShowException(const std::string& Message) override;
    void ShowAbout(const std::string& Title, const std::string& Text) override;
};
