#include "PointFile.h"

#include "Errors.h"
#include "IntConvert.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

// Splits the text into lines the way a text-file reader does: LF ends a
// line, a CR right before it belongs to the line end, Ctrl-Z ends the file.
class TLineReader {
public:
    explicit TLineReader(const std::string& Text) : Text(Text), End(std::min(Text.find('\x1a'), Text.size())) {}

    bool AtEnd() const { return Pos >= End; }

    // At the end of the file this yields an empty line, as reading past the
    // last line of a text file does.
    std::string Next()
    {
        if (AtEnd()) return {};
        std::size_t Stop = Text.find('\n', Pos);
        if (Stop == std::string::npos || Stop > End) Stop = End;
        std::size_t LineEnd = Stop;
        if (LineEnd > Pos && Text[LineEnd - 1] == '\r' && Stop < End) --LineEnd;
        std::string Line = Text.substr(Pos, LineEnd - Pos);
        Pos = Stop < End ? Stop + 1 : End;
        return Line;
    }

private:
    const std::string& Text;
    std::size_t End;
    std::size_t Pos = 0;
};

std::string OpenErrorText(int Error)
{
    switch (Error) {
    case ENOENT:
    case ENOTDIR: return "File not found";
    case EACCES:
    case EPERM: return "File access denied";
    default: return "I/O error " + std::to_string(Error);
    }
}

} // namespace

void ParsePointText(const std::string& Text, const std::function<void(const TPointRecord&)>& OnPoint)
{
    TLineReader Lines(Text);
    while (!Lines.AtEnd()) {
        if (Lines.Next() != "G") continue;
        TPointRecord Point;
        Point.X = StrToInt(Lines.Next());
        Point.Y = StrToInt(Lines.Next());
        OnPoint(Point);
    }
}

void ReadPointFile(const std::string& Path, const std::function<void(const TPointRecord&)>& OnPoint)
{
    errno = 0;
    std::ifstream File(Path, std::ios::binary);
    if (!File) throw EInOutError(OpenErrorText(errno));
    std::ostringstream Content;
    Content << File.rdbuf();
    if (File.bad()) throw EInOutError("I/O error");
    File.close();
    ParsePointText(Content.str(), OnPoint);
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
