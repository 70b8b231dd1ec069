#pragma once
// The messages with variable parts (a file's name, a line's number, a
// radius) that the user reads. Each is made from a form, its text with %1,
// %2, ... where the parts go, by FillForm.
//
// Every text the user reads is written once, in the language of the code
// around it, and stays so here: voronoi-cli prints it as written. The window
// shows it translated (MessageTranslation.h in platform/qt), paragraph by
// paragraph ("\n\n" between them), and a paragraph is first looked up whole.
// A paragraph made from a form cannot be: the window finds the form it was
// made from among AllMessageForms, takes its parts back out, and fills the
// translated form with them. So the composer and the translation share the
// form, and the layers without Qt keep composing plain text, with no
// knowledge of any language but their own.
//
// A new form goes into AllMessageForms, and into both translation files
// (ui/translations, context "Message").
#include <array>
#include <string>
#include <vector>

struct TMessageForm {
    const char* Text;
    // The number of the part that is a message in its turn (the reason after
    // a file's name), which the window translates too; 0 for none.
    int MessagePart = 0;
};

namespace MessageForm {

inline constexpr TMessageForm CannotOpen{"Cannot open \"%1\": %2", 2};
inline constexpr TMessageForm CannotSave{"Cannot save \"%1\": %2", 2};
inline constexpr TMessageForm NotAnInteger{"'%1' is not a valid integer value"};
inline constexpr TMessageForm LineLongerThan{"line longer than %1 characters"};
inline constexpr TMessageForm CannotReadPast{"Cannot read \"%1\" past line %2: %3", 3};
inline constexpr TMessageForm NulByte{"not a point file: line %1 holds a NUL byte"};
inline constexpr TMessageForm TextAfterEnd{"not a point file: text follows the end mark (Ctrl-Z) on line %1"};
inline constexpr TMessageForm InOutError{"I/O error %1"};
inline constexpr TMessageForm BytesWritten{"only %1 of %2 bytes written"};
inline constexpr TMessageForm NoWayForRobot{
    "No way between Start and Target is wide enough for a robot of radius %1."};

} // namespace MessageForm

inline constexpr std::array AllMessageForms{
    &MessageForm::CannotOpen,     &MessageForm::CannotSave,       &MessageForm::NotAnInteger,
    &MessageForm::LineLongerThan, &MessageForm::CannotReadPast,   &MessageForm::NulByte,
    &MessageForm::TextAfterEnd,   &MessageForm::InOutError,       &MessageForm::BytesWritten,
    &MessageForm::NoWayForRobot,
};

// Form's text with %N (%1 to %9) replaced by the N-th of Parts, in one pass:
// a part that holds "%1" itself stays as it is. A %N with no part stays.
std::string FillForm(const char* Form, const std::vector<std::string>& Parts);
inline std::string FillForm(const TMessageForm& Form, const std::vector<std::string>& Parts)
{
    return FillForm(Form.Text, Parts);
}
