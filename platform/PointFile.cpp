#include "PointFile.h"

#include "Errors.h"
#include "IntConvert.h"
#include "MessageForm.h"

#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

std::string OpenErrorText(int Error)
{
    switch (Error) {
    case ENOENT:
    case ENOTDIR: return "File not found";
    case EACCES:
    case EPERM: return "File access denied";
    case EISDIR: return "Is a folder, not a file";
    default: return FillForm(MessageForm::InOutError, {std::to_string(Error)});
    }
}

struct TCloseFile {
    void operator()(std::FILE* File) const { std::fclose(File); }
};

} // namespace

TPointReader::TPointReader(TOnPoint OnPoint) : OnPoint(std::move(OnPoint))
{
    Line.reserve(MaxPointFileLine);
}

void TPointReader::Feed(std::string_view Bytes)
{
    // The bytes that end a run of a line's text. A NUL is one of them, so
    // that a fault within a run is always its first byte.
    constexpr std::string_view RunEnds("\r\n\x1a\0", 4);
    std::size_t Pos = 0;
    while (Pos < Bytes.size()) {
        // The text of a line goes in as one run, up to its end.
        const std::size_t Stop = std::min(Bytes.find_first_of(RunEnds, Pos), Bytes.size());
        if (Stop > Pos) {
            AfterCr = false;
            TakeText(Bytes.substr(Pos, Stop - Pos));
            Pos = Stop;
            continue;
        }
        const char C = Bytes[Pos++];
        const bool WasAfterCr = AfterCr;
        AfterCr = C == '\r';
        if (C == '\0')
            throw ENotPointFile(FillForm(MessageForm::NulByte, {std::to_string(LineNumber())}), LineNumber());
        if (C == '\x1a') {
            if (!AfterMark) EndRecords();
            AfterMark = true;
        } else if (C == '\r' || !WasAfterCr) {
            EndLine();
        }
    }
}

void TPointReader::TakeText(std::string_view Text)
{
    if (!AfterMark) {
        AddToLine(Text);
        return;
    }
    // Only blank space may follow the mark; it is counted, never held.
    if (Text.find_first_not_of(" \t") != std::string_view::npos)
        throw ENotPointFile(FillForm(MessageForm::TextAfterEnd, {std::to_string(LineNumber())}), LineNumber());
}

void TPointReader::AddToLine(std::string_view Text)
{
    if (Line.size() + Text.size() > MaxPointFileLine)
        throw ELineTooLong(FillForm(MessageForm::LineLongerThan, {std::to_string(MaxPointFileLine)}), LineNumber());
    Line += Text;
}

void TPointReader::Finish()
{
    if (!AfterMark) EndRecords();
}

void TPointReader::EndLine()
{
    if (!AfterMark) {
        TakeLine(Line, LineNumber());
        Line.clear();
    }
    ++LinesEnded;
}

// At the end mark or the file's end. The line begun there is the last one
// taken; text after the mark on that same line is still on it.
void TPointReader::EndRecords()
{
    std::uint64_t Next = LineNumber();
    if (!Line.empty()) {
        TakeLine(Line, Next++);
        Line.clear();
    }
    // A record cut short reads its missing lines as empty ones, which no
    // coordinate is: the error names the first line that is not there.
    if (Expect != TExpect::Marker) TakeLine({}, Next);
}

void TPointReader::TakeLine(const std::string& Text, std::uint64_t Number)
{
    switch (Expect) {
    case TExpect::Marker:
        if (Text == "G") Expect = TExpect::X;
        break;
    case TExpect::X:
        Point.X = Coordinate(Text, Number);
        Expect = TExpect::Y;
        break;
    case TExpect::Y:
        Point.Y = Coordinate(Text, Number);
        Expect = TExpect::Marker;
        OnPoint(Point);
        break;
    }
}

std::int32_t TPointReader::Coordinate(const std::string& Text, std::uint64_t Number)
{
    try {
        return StrToInt(Text);
    } catch (const EConvertError& Error) {
        throw EConvertError(Error.what(), Number);
    }
}

void ParsePointText(const std::string& Text, const std::function<void(const TPointRecord&)>& OnPoint)
{
    TPointReader Reader(OnPoint);
    Reader.Feed(Text);
    Reader.Finish();
}

void ReadPointFile(const std::string& Path, const std::function<void(const TPointRecord&)>& OnPoint,
                   const std::function<void(std::uint64_t)>& OnBytes)
{
    errno = 0;
    const std::unique_ptr<std::FILE, TCloseFile> File(std::fopen(Path.c_str(), "rb"));
    if (!File) throw EInOutError(OpenErrorText(errno));
    // A folder opens for reading like a file; reading it then fails, but
    // asking first gives the clearer message.
    struct stat Status {};
    if (fstat(fileno(File.get()), &Status) == 0 && S_ISDIR(Status.st_mode)) throw EInOutError(OpenErrorText(EISDIR));

    TPointReader Reader(OnPoint);
    std::unique_ptr<char[]> Buffer(new char[1 << 16]);
    std::uint64_t Read = 0;
    for (;;) {
        const std::size_t Got = std::fread(Buffer.get(), 1, 1 << 16, File.get());
        if (Got == 0) {
            if (std::ferror(File.get())) throw EInOutError(OpenErrorText(errno));
            break;
        }
        Reader.Feed({Buffer.get(), Got});
        Read += Got;
        if (OnBytes) OnBytes(Read);
    }
    Reader.Finish();
}

std::string FormatPointText(const std::vector<TPointRecord>& Points)
{
    std::string Text;
    for (const TPointRecord& Point : Points) {
        Text += "G\r\n";
        Text += IntToStr(Point.X) + "\r\n";
        Text += IntToStr(Point.Y) + "\r\n";
    }
    return Text;
}
