#include "TextOut.h"

#include <array>
#include <bit>
#include <ostream>

namespace {

using UInt128 = unsigned __int128;

constexpr UInt128 Pow10(int N)
{
    UInt128 P = 1;
    while (N-- > 0) P *= 10;
    return P;
}

constexpr auto Pow10Table = [] {
    std::array<UInt128, 22> Table{};
    for (int N = 0; N < 22; ++N) Table[N] = Pow10(N);
    return Table;
}();

// The 17 significant digits of %.17g in fixed notation, which is what
// printf chooses for a decimal exponent from -4 to 16: every node of a
// diagram but the far ones. The digits come from the exact value M * 2^E
// times a power of ten, in 128-bit integers, rounded half to even as printf
// rounds. Nil when the value lies outside that range; it then goes the
// general way.
char* WriteFixedExact(char* First, double Value)
{
    const auto Bits = std::bit_cast<std::uint64_t>(Value);
    const int Biased = static_cast<int>((Bits >> 52) & 0x7FF);
    // |Value| in [2^-14, 2^57) holds every decimal exponent of the range,
    // and keeps the products and shifts below inside 128 bits.
    const int Binary = Biased - 1023;
    if (Binary < -14 || Binary >= 57) return nullptr;
    const std::uint64_t M = (Bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int E = Biased - 1075;
    // 78913 / 2^18 is log10(2) from below: the decimal exponent is this or
    // one more.
    int X = (Binary * 78913) >> 18;
    UInt128 Digits = 0;
    UInt128 Rest = 0;
    UInt128 Half = 0;
    for (;;) {
        const int Scale = 16 - X;
        if (Scale < 0 || Scale > 21) return nullptr;
        UInt128 Scaled = UInt128(M) * Pow10Table[Scale];
        if (E >= 0) {
            Digits = Scaled << E;
            Rest = 0;
            Half = 1;
        } else {
            Digits = Scaled >> -E;
            Rest = Scaled & ((UInt128(1) << -E) - 1);
            Half = UInt128(1) << (-E - 1);
        }
        if (Digits >= Pow10(17))
            ++X;
        else if (Digits < Pow10(16))
            --X;
        else
            break;
    }
    if (Rest > Half || (Rest == Half && (Digits & 1))) ++Digits;
    if (Digits == Pow10(17)) {
        Digits = Pow10(16);
        ++X;
    }
    if (X < -4 || X > 16) return nullptr;

    char Text[17];
    std::to_chars(Text, Text + 17, static_cast<std::uint64_t>(Digits));
    int Used = 17;
    while (Text[Used - 1] == '0') --Used;
    char* Out = First;
    if (Bits >> 63) *Out++ = '-';
    if (X >= 0) {
        Out = std::copy_n(Text, X + 1, Out);
        if (Used > X + 1) {
            *Out++ = '.';
            Out = std::copy(Text + X + 1, Text + Used, Out);
        }
    } else {
        *Out++ = '0';
        *Out++ = '.';
        Out = std::fill_n(Out, -X - 1, '0');
        Out = std::copy(Text, Text + Used, Out);
    }
    return Out;
}

} // namespace

char* WriteExact(char* First, char* Last, double Value)
{
    if (char* End = WriteFixedExact(First, Value)) return End;
    // The general format with a precision is defined as printf's %g with
    // that precision, digit for digit, without printf's locale and parsing.
    return std::to_chars(First, Last, Value, std::chars_format::general, 17).ptr;
}

TTextOut::TTextOut(std::ostream& Out, std::size_t Capacity)
    : Out(Out), Buffer(new char[std::max(Capacity, ExactChars)]), Next(Buffer.get()),
      End(Buffer.get() + std::max(Capacity, ExactChars))
{
}

TTextOut::~TTextOut()
{
    Flush();
}

void TTextOut::Flush()
{
    Out.write(Buffer.get(), Next - Buffer.get());
    Next = Buffer.get();
}

TTextOut& TTextOut::LongText(std::string_view Value)
{
    while (!Value.empty()) {
        Reserve(1);
        const std::size_t Part = std::min(Value.size(), Room());
        Next = std::copy_n(Value.data(), Part, Next);
        Value.remove_prefix(Part);
    }
    return *this;
}
