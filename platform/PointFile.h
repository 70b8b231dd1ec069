#pragma once
// The point file: plain ASCII, one record of three lines per generator,
// "G", then X, then Y, each line ended by CR LF. Readers take CR LF, a bare
// LF or a bare CR as a line end (the last line may have none) and end the
// records at a Ctrl-Z byte, the end mark; lines that are not exactly "G"
// between records are skipped. The two lines after a "G" are always the
// coordinates. No line is longer than MaxPointFileLine characters: the
// longest coordinate is 11, so a longer line means the file is not a point
// file, and the read stops there instead of holding a line that may never
// end.
//
// A file holding a NUL byte, which no text does, or anything after the end
// mark but blanks, tabs, line ends and more end marks (old systems padded
// a file's last block with them), is no point file: a binary file whose
// bytes happen to hold a Ctrl-Z early would otherwise read as an empty one.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TPointRecord {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    bool operator==(const TPointRecord&) const = default;
};

inline constexpr std::size_t MaxPointFileLine = 255;

// Reads a point file handed over in pieces of any size, calling OnPoint for
// each record as soon as its last line has ended, so that a caller can show
// progress and keeps what came before a bad record. The records, and where
// an error stops them, do not depend on where the pieces are cut: the read
// stops at the first fault in the file's byte order.
//
// Throws EConvertError, with the number of the line, for a coordinate line
// that is not an integer (the end of the records where a coordinate should
// be reads as an empty line), and ELineTooLong as soon as a line passes
// MaxPointFileLine characters: the records before that line stand. Throws
// ENotPointFile at a NUL byte, or at text after the end mark: then no record
// stands, not even those already handed to OnPoint, so a caller holds the
// records until the read has ended, Finish included, before using any.
class TPointReader {
public:
    using TOnPoint = std::function<void(const TPointRecord&)>;

    explicit TPointReader(TOnPoint OnPoint);

    // The file's next bytes, those after the end mark too: they are only
    // checked, and nothing of them is kept.
    void Feed(std::string_view Bytes);
    // The end of the file: a last line without a line end counts as a line.
    void Finish();
    // Lines begun so far, from 1.
    std::uint64_t LineNumber() const { return LinesEnded + 1; }

private:
    enum class TExpect { Marker, X, Y };

    void TakeText(std::string_view Text);
    void AddToLine(std::string_view Text);
    void EndLine();
    void EndRecords();
    void TakeLine(const std::string& Text, std::uint64_t Number);
    static std::int32_t Coordinate(const std::string& Text, std::uint64_t Number);

    TOnPoint OnPoint;
    std::string Line;
    // A CR ended the last line: an LF right after it belongs to that end.
    bool AfterCr = false;
    bool AfterMark = false;
    std::uint64_t LinesEnded = 0;
    TExpect Expect = TExpect::Marker;
    TPointRecord Point;
};

// Parses a whole file's text as above.
void ParsePointText(const std::string& Text, const std::function<void(const TPointRecord&)>& OnPoint);

// Reads the file at Path as a stream, a piece at a time, to its last byte,
// so that memory does not grow with the file. OnBytes, when given, is told
// after each piece how many bytes have been read, so that a caller can show
// progress (or stop the read by throwing). Throws EInOutError when the file
// cannot be opened or read, a folder included, and what TPointReader
// throws: as there, records handed to OnPoint count only once this returns
// or throws EConvertError.
void ReadPointFile(const std::string& Path, const std::function<void(const TPointRecord&)>& OnPoint,
                   const std::function<void(std::uint64_t)>& OnBytes = {});

// The exact bytes a point file holds for these points, in this order.
std::string FormatPointText(const std::vector<TPointRecord>& Points);
