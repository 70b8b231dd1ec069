/*
 * Builds message text by copying the form and putting the N-th part wherever %1 to %9 appears.
 */
#include "MessageForm.h"

#include <cctype>

std::string FillForm(const char* Form, const std::vector<std::string>& Parts)
{
    std::string Text;
    for (const char* C = Form; *C; ++C) {
        const bool Placeholder = C[0] == '%' && std::isdigit(static_cast<unsigned char>(C[1])) && C[1] != '0';
        const std::size_t Number = Placeholder ? static_cast<std::size_t>(C[1] - '0') : 0;
        // A %N with no part, or %0, is copied as written; ++C skips the digit.
        if (Placeholder && Number <= Parts.size()) {
            Text += Parts[Number - 1];
            ++C;
        } else {
            Text += *C;
        }
    }
    return Text;
}
