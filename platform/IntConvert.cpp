#include "IntConvert.h"

#include "Errors.h"
#include "MessageForm.h"

namespace {

[[noreturn]] void Fail(const std::string& Text)
{
    throw EConvertError(FillForm(MessageForm::NotAnInteger, {QuotableText(Text)}));
}

int HexDigit(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at Pos, 0 when there is none. "0" alone
// followed by anything but x/X is an ordinary decimal digit.
std::size_t HexPrefixLength(const std::string& Text, std::size_t Pos)
{
    if (Pos >= Text.size()) return 0;
    const char C = Text[Pos];
    if (C == '$' || C == 'x' || C == 'X') return 1;
    if (C == '0' && Pos + 1 < Text.size() && (Text[Pos + 1] == 'x' || Text[Pos + 1] == 'X')) return 2;
    return 0;
}

} // namespace

std::string QuotableText(const std::string& Text)
{
    constexpr std::size_t Shown = 40;
    if (Text.size() <= Shown) return Text;
    // Cut between characters, not inside one: a byte 10xxxxxx continues
    // the UTF-8 sequence before it.
    std::size_t Cut = Shown;
    while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80) --Cut;
    return Text.substr(0, Cut) + "...";
}

std::int32_t StrToInt(const std::string& Text)
{
    std::size_t Pos = 0;
    while (Pos < Text.size() && Text[Pos] == ' ') ++Pos;
    bool Negative = false;
    if (Pos < Text.size() && (Text[Pos] == '-' || Text[Pos] == '+')) {
        Negative = Text[Pos] == '-';
        ++Pos;
    }

    if (const std::size_t Prefix = HexPrefixLength(Text, Pos); Prefix > 0) {
        Pos += Prefix;
        const std::size_t Digits = Text.size() - Pos;
        if (Digits == 0 || Digits > 8) Fail(Text);
        std::uint32_t Pattern = 0;
        for (; Pos < Text.size(); ++Pos) {
            const int D = HexDigit(Text[Pos]);
            if (D < 0) Fail(Text);
            Pattern = Pattern * 16 + static_cast<std::uint32_t>(D);
        }
        // Negation works on the bit pattern, so "-$80000000" stays the
        // smallest value instead of overflowing.
        if (Negative) Pattern = 0u - Pattern;
        return static_cast<std::int32_t>(Pattern);
    }

    if (Pos >= Text.size()) Fail(Text);
    std::int64_t Value = 0;
    for (; Pos < Text.size(); ++Pos) {
        const char C = Text[Pos];
        if (C < '0' || C > '9') Fail(Text);
        Value = Value * 10 + (C - '0');
        if (Value > std::int64_t{2147483648}) Fail(Text);
    }
    if (Negative) Value = -Value;
    if (Value > 2147483647) Fail(Text);
    return static_cast<std::int32_t>(Value);
}

std::string IntToStr(std::int64_t Value)
{
    return std::to_string(Value);
}
