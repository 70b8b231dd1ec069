#pragma once
// The window's side of MessageForm.h: a message as the user reads it, in
// the language of the installed translators. Every text that reaches the
// message boxes, the dialogs and the error box as a std::string (from the
// diagram, the search, the point file, or the window itself) is a source
// text of the context "Message", and is translated here, where it is shown.
#include <QString>

#include <string>

inline constexpr char MessageContext[] = "Message";

// Text translated paragraph by paragraph; a paragraph with no translation
// of its own is matched against AllMessageForms, and its form translated and
// filled with its parts. What has no translation stays as it is.
QString TranslatedMessage(const std::string& Text);
