#pragma once
// Dialogs that give the answers a test has scripted, in order, and keep
// what the window asked. An unscripted question fails the test and is
// answered Cancel, so a test never hangs on a modal box.
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class TScriptedDialogs final : public TDialogs {
public:
    std::deque<TModalResult> Answers;
    // One entry per file dialog: the chosen name, or nullopt for Cancel.
    std::deque<std::optional<std::string>> Files;
    // Makes the next hourglass fail, as a failure at that point of a command.
    bool FailOnHourglass = false;
    // Runs each time the hourglass goes up, which a command does just before
    // its long work: a test's way into the middle of a file read or a reset.
    std::function<void()> OnHourglass;

    std::vector<std::string> Prompts;
    std::vector<TFileDialog> Shown;
    std::vector<std::string> Errors;
    std::vector<std::string> Abouts;
    std::vector<TCursor> Cursors;

    TModalResult AskYesNoCancel(const std::string& Text) override
    {
        Prompts.push_back(Text);
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected prompt: " << Text;
            return TModalResult::mrCancel;
        }
        const TModalResult Answer = Answers.front();
        Answers.pop_front();
        return Answer;
    }

    bool Execute(TFileDialog& Dialog) override
    {
        Shown.push_back(Dialog);
        if (Files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        const std::optional<std::string> Choice = Files.front();
        Files.pop_front();
        if (!Choice) return false;
        Dialog.FileName = *Choice;
        return true;
    }

    void SetCursor(TCursor Cursor) override
    {
        if (Cursor == TCursor::crHourGlass && FailOnHourglass) {
            FailOnHourglass = false;
            throw std::runtime_error("no cursor");
        }
        Cursors.push_back(Cursor);
        if (Cursor == TCursor::crHourGlass && OnHourglass) OnHourglass();
    }

    void ShowException(const std::string& Message) override { Errors.push_back(Message); }
    void ShowAbout(const std::string& Title, const std::string& Text) override { Abouts.push_back(Title + "\n" + Text); }

    TCursor CurrentCursor() const { return Cursors.empty() ? TCursor::crDefault : Cursors.back(); }
};

// The dialogs of the application object that the test program runs.
TScriptedDialogs& ApplicationErrorBoxes();
