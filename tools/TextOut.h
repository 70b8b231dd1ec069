#pragma once
// The text voronoi-cli prints, formatted straight into one large buffer that
// goes to the stream only when it is full: a dump of a million points is
// some hundred megabytes, and a stream insertion per field would cost more
// than the diagram's own construction. The small writes are inline, since a
// line of the dump is a dozen of them.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>

// The longest text of WriteExact: a sign, 17 digits, a point, "e-308".
constexpr std::size_t ExactChars = 24;

// Writes Value into [First, Last) with exactly the characters of printf's
// "%.17g" (enough digits that the text reads back to the same double) and
// returns the end of what it wrote. Needs ExactChars of room.
char* WriteExact(char* First, char* Last, double Value);

class TTextOut {
public:
    explicit TTextOut(std::ostream& Out, std::size_t Capacity = std::size_t{1} << 20);
    TTextOut(const TTextOut&) = delete;
    TTextOut& operator=(const TTextOut&) = delete;
    // Flushes whatever is left.
    ~TTextOut();

    TTextOut& Text(std::string_view Value)
    {
        if (Value.size() <= Room()) {
            Next = std::copy(Value.begin(), Value.end(), Next);
            return *this;
        }
        return LongText(Value);
    }

    TTextOut& Char(char Value)
    {
        Reserve(1);
        *Next++ = Value;
        return *this;
    }

    TTextOut& Integer(std::int64_t Value)
    {
        // "-9223372036854775808" is the longest.
        Reserve(20);
        Next = std::to_chars(Next, End, Value).ptr;
        return *this;
    }

    TTextOut& Exact(double Value)
    {
        Reserve(ExactChars);
        Next = WriteExact(Next, End, Value);
        return *this;
    }

    // Hands everything written so far to the stream.
    void Flush();

private:
    std::size_t Room() const { return static_cast<std::size_t>(End - Next); }
    // Makes room for Count more characters (at most the capacity).
    void Reserve(std::size_t Count)
    {
        if (Room() < Count) Flush();
    }
    TTextOut& LongText(std::string_view Value);

    std::ostream& Out;
    std::unique_ptr<char[]> Buffer;
    char* Next;
    char* End;
};
