#pragma once
// What the window asks of the user besides plain messages: the Yes/No/Cancel
// prompt, the file dialogs, the wait cursor, the progress of long work, the
// error box and the About box. The window reaches them only through this
// interface, so tests can give the user's answers. The texts it passes are
// source texts of the context "Message", which the boxes show translated
// (MessageTranslation.h in platform/qt).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TModalResult { mrYes, mrNo, mrCancel };

enum class TCursor { crDefault, crHourGlass };

enum class TFileDialogKind { fdOpen, fdSave };

// A file dialog's settings and, after a confirmed showing, its FileName.
// Its texts are source texts, shown translated (MessageTranslation.h).
struct TFileDialog {
    TFileDialogKind Kind = TFileDialogKind::fdOpen;
    // Empty names the dialog for its kind: Open, or Save As.
    std::string Title;
    // "Label|pattern" pairs; empty lists every file.
    std::string Filter;
    // Appended to a name typed without an extension; empty appends nothing.
    std::string DefaultExt;
    std::string InitialDir;
    std::string FileName;
};

// The progress of one long piece of work, with a Cancel button, for as long
// as it lives. The box shows only once the work has taken a while, and the
// window goes on answering (painting, moving) while the work runs. Making
// one costs next to nothing, so that work that is mostly short can have one.
class TProgress {
public:
    virtual ~TProgress() = default;
    // Done of Total units are done (Total 0: unknown). Called often and
    // cheap; false once the user has asked to stop.
    virtual bool Advance(std::int64_t Done, std::int64_t Total) = 0;
    // The work goes on to its next step, which Text names; its units start
    // again from 0.
    virtual void SetText([[maybe_unused]] const std::string& Text) {}
};

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // A warning with Yes, No and Cancel; Yes is the default, and Escape or
    // closing the box gives mrCancel.
    virtual TModalResult AskYesNoCancel(const std::string& Text) = 0;
    // A question answered by one of Choices, each a button, or by Cancel
    // (also Escape or closing the box): the index of the chosen one, or
    // nothing. Dialogs that show no boxes answer Cancel.
    virtual std::optional<std::size_t> AskChoice([[maybe_unused]] const std::string& Text,
                                                 [[maybe_unused]] const std::vector<std::string>& Choices)
    {
        return std::nullopt;
    }
    // False when the user cancels; otherwise Dialog.FileName is the choice.
    virtual bool Execute(TFileDialog& Dialog) = 0;
    virtual void SetCursor(TCursor Cursor) = 0;
    virtual std::unique_ptr<TProgress> BeginProgress(const std::string& Text) = 0;
    // The application's box for an exception that left an event handler.
    virtual void ShowException(const std::string& Message) = 0;
    virtual void ShowAbout(const std::string& Title, const std::string& Text) = 0;
};
