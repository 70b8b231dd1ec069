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
    std::size_t Pos = 0;
    while (Pos < Bytes.size() && !SawEndOfFile) {
        // The text of a line goes in as one run, up to its end.
        const std::size_t Stop = std::min(Bytes.find_first_of("\r\n\x1a", Pos), Bytes.size());
        if (Stop > Pos) {
            AfterCr = false;
            AddToLine(Bytes.substr(Pos, Stop - Pos));
            Pos = Stop;
            continue;
        }
        const char C = Bytes[Pos++];
        const bool WasAfterCr = AfterCr;
        AfterCr = C == '\r';
        if (C == '\x1a')
            SawEndOfFile = true;
        else if (C == '\r' || !WasAfterCr)
            EndLine();
    }
}

void TPointReader::AddToLine(std::string_view Text)
{
    if (Line.size() + Text.size() > MaxPointFileLine)
        throw ELineTooLong(FillForm(MessageForm::LineLongerThan, {std::to_string(MaxPointFileLine)}), LineNumber());
    Line += Text;
}

void TPointReader::Finish()
{
    if (!Line.empty()) EndLine();
    // A record cut short reads its missing lines as empty ones, which no
    // coordinate is: the error names the first line that is not there.
    if (Expect != TExpect::Marker) TakeLine({});
}

void TPointReader::EndLine()
{
    TakeLine(Line);
    Line.clear();
    ++LinesEnded;
}

void TPointReader::TakeLine(const std::string& Text)
{
    switch (Expect) {
    case TExpect::Marker:
        if (Text == "G") Expect = TExpect::X;
        break;
    case TExpect::X:
        Point.X = Coordinate(Text);
        Expect = TExpect::Y;
        break;
    case TExpect::Y:
        Point.Y = Coordinate(Text);
        Expect = TExpect::Marker;
        OnPoint(Point);
        break;
    }
}

std::int32_t TPointReader::Coordinate(const std::string& Text) const
{
    try {
        return StrToInt(Text);
    } catch (const EConvertError& Error) {
        throw EConvertError(Error.what(), LineNumber());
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
    while (!Reader.Stopped()) {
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
