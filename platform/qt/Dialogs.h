#pragma once
// What the window asks of the user besides plain messages: the Yes/No/Cancel
// prompt, the file dialogs, the wait cursor, the error box and the About
// box. The window reaches them only through this interface, so tests can
// give the user's answers.
#include <string>

enum class TModalResult { mrYes, mrNo, mrCancel };

enum class TCursor { crDefault, crHourGlass };

enum class TFileDialogKind { fdOpen, fdSave };

// A file dialog's settings and, after a confirmed showing, its FileName.
struct TFileDialog {
    TFileDialogKind Kind = TFileDialogKind::fdOpen;
    // "Label|pattern" pairs; empty lists every file.
    std::string Filter;
    // Appended to a name typed without an extension; empty appends nothing.
    std::string DefaultExt;
    std::string InitialDir;
    std::string FileName;
};

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // A warning with Yes, No and Cancel; Yes is the default, and Escape or
    // closing the box gives mrCancel.
    virtual TModalResult AskYesNoCancel(const std::string& Text) = 0;
    // False when the user cancels; otherwise Dialog.FileName is the choice.
    virtual bool Execute(TFileDialog& Dialog) = 0;
    virtual void SetCursor(TCursor Cursor) = 0;
    // The application's box for an exception that left an event handler.
    virtual void ShowException(const std::string& Message) = 0;
    virtual void ShowAbout(const std::string& Title, const std::string& Text) = 0;
};
