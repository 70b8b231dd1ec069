// Fuzzes the point file reader. A file read in one piece and the same file
// fed in many small pieces, split wherever the input's own bytes say, must
// give the same records and stop at the same error (its kind, message and
// line), as must ParsePointText on the whole text. Every record is a 32-bit
// point, every error message is short enough for an error box, and a text
// that is no point file (a NUL byte, or text after the end mark) never
// reads without an error.
#include "Errors.h"
#include "PointFile.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What an error box can show in a line or two, whatever the file held.
constexpr std::size_t LongestMessage = 200;

struct TError {
    // A bad line keeps the records before it; a file that is no point
    // file keeps none.
    bool NotPointFile = false;
    std::string Message;
    std::uint64_t Line = 0;
    bool operator==(const TError&) const = default;
};

struct TOutcome {
    std::vector<TPointRecord> Records;
    std::optional<TError> Error;
    // Lines begun once the whole file was read; unknown after an error.
    std::optional<std::uint64_t> Lines;
};

// Reads Text through a reader fed the pieces that Split gives it.
template <class TSplit>
TOutcome Read(std::string_view Text, TSplit Split)
{
    TOutcome Outcome;
    TPointReader Reader([&Outcome](const TPointRecord& P) { Outcome.Records.push_back(P); });
    try {
        Split(Text, [&Reader](std::string_view Piece) { Reader.Feed(Piece); });
        Reader.Finish();
        Outcome.Lines = Reader.LineNumber();
    } catch (const EConvertError& Error) {
        Outcome.Error = TError{false, Error.what(), Error.Line};
    } catch (const ENotPointFile& Error) {
        Outcome.Error = TError{true, Error.what(), Error.Line};
    }
    return Outcome;
}

TOutcome ReadWhole(std::string_view Text)
{
    return Read(Text, [](std::string_view All, auto Feed) { Feed(All); });
}

// Pieces of 0 to 8 bytes, their lengths taken from the input's bytes from
// its last backwards, so that any line end, "G" or digit can fall on either
// side of a boundary, and empty pieces come between others.
TOutcome ReadInPieces(std::string_view Text)
{
    return Read(Text, [](std::string_view All, auto Feed) {
        std::size_t Pos = 0;
        bool LastEmpty = false;
        for (std::size_t K = 0; Pos < All.size(); ++K) {
            std::size_t Length = static_cast<unsigned char>(All[All.size() - 1 - K % All.size()]) % 9;
            if (Length == 0 && LastEmpty) Length = 1;
            LastEmpty = Length == 0;
            Length = std::min(Length, All.size() - Pos);
            Feed(All.substr(Pos, Length));
            Pos += Length;
        }
    });
}

TOutcome ParseWhole(const std::string& Text)
{
    TOutcome Outcome;
    try {
        ParsePointText(Text, [&Outcome](const TPointRecord& P) { Outcome.Records.push_back(P); });
    } catch (const EConvertError& Error) {
        Outcome.Error = TError{false, Error.what(), Error.Line};
    } catch (const ENotPointFile& Error) {
        Outcome.Error = TError{true, Error.what(), Error.Line};
    }
    return Outcome;
}

std::string Describe(const TOutcome& Outcome)
{
    std::string Text = std::to_string(Outcome.Records.size()) + " records";
    if (!Outcome.Records.empty()) {
        const TPointRecord& Last = Outcome.Records.back();
        Text += ", the last (" + std::to_string(Last.X) + ", " + std::to_string(Last.Y) + ")";
    }
    if (Outcome.Error)
        Text += std::string(Outcome.Error->NotPointFile ? ", not a point file" : ", a bad line") + " at line " +
                std::to_string(Outcome.Error->Line) + ": " + Outcome.Error->Message;
    else
        Text += ", no error";
    if (Outcome.Lines) Text += ", " + std::to_string(*Outcome.Lines) + " lines";
    return Text;
}

[[noreturn]] void Fail(const std::string& What, const TOutcome& A, const TOutcome& B)
{
    std::fprintf(stderr, "\n=== fuzz_point_reader fault: %s\n  %s\n  %s\n", What.c_str(), Describe(A).c_str(),
                 Describe(B).c_str());
    std::fflush(stderr);
    __builtin_trap();
}

// Judged apart from the reader: no NUL byte anywhere, and after the first
// end mark only blanks, tabs, line ends and more end marks.
bool IsPointFileText(std::string_view Text)
{
    if (Text.find('\0') != std::string_view::npos) return false;
    const std::size_t Mark = Text.find('\x1a');
    return Mark == std::string_view::npos || Text.find_first_not_of(" \t\r\n\x1a", Mark) == std::string_view::npos;
}

bool SameResult(const TOutcome& A, const TOutcome& B)
{
    return A.Records == B.Records && A.Error == B.Error;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const TOutcome Whole = ReadWhole(Text);
    const TOutcome Pieces = ReadInPieces(Text);
    if (!SameResult(Whole, Pieces)) Fail("read whole and in pieces differ", Whole, Pieces);
    if (Whole.Lines != Pieces.Lines) Fail("read whole and in pieces count different lines", Whole, Pieces);
    const TOutcome Parsed = ParseWhole(Text);
    if (!SameResult(Whole, Parsed)) Fail("the reader and ParsePointText differ", Whole, Parsed);

    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    for (const TPointRecord& P : Whole.Records)
        if (P.X < Low || P.X > High || P.Y < Low || P.Y > High) Fail("a record outside the 32-bit range", Whole, Whole);
    if (!Whole.Error && !IsPointFileText(Text)) Fail("a text that is no point file was read", Whole, Whole);
    if (Whole.Error && Whole.Error->Message.size() > LongestMessage)
        Fail("an error message of " + std::to_string(Whole.Error->Message.size()) + " bytes", Whole, Whole);
    return 0;
}
