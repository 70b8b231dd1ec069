// voronoi-cli: reads a point file, builds its diagram and prints it; or,
// with a Start and a Target, joins them into it and prints the route the
// search finds; or writes the diagram, with or without a route, as an SVG
// picture.
#include "DiagramDump.h"
#include "DiagramView.h"
#include "DocumentFiles.h"
#include "Messages.h"
#include "PointFile.h"
#include "RouteReport.h"
#include "ScenePicture.h"
#include "TPainter.h"
#include "TDocument.h"
#include "TFlatDiagram.h"
#include "TextOut.h"

#include <sys/resource.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const Usage =
    "usage: voronoi-cli dump [--stats] FILE\n"
    "       voronoi-cli route [--stats] [--radius R] FILE SX SY TX TY\n"
    "       voronoi-cli svg [--stats] FILE [SX SY TX TY] > PICTURE.svg\n"
    "       voronoi-cli --help | --version\n"
    "  dump: reads the point file FILE and prints the diagram of its points (as\n"
    "  if inserted in file order into an empty diagram): the generators, nodes\n"
    "  and edges.\n"
    "  route: builds the diagram as dump does, places Start at (SX, SY) and Target\n"
    "  at (TX, TY) (integers), joins them into the diagram, runs the route search\n"
    "  and prints the joined diagram as dump does, then \"route K\", K lines\n"
    "  \"P x y\" from Start to Target, \"length L\" and \"clearance C\" (how near the\n"
    "  route comes to a point); or \"route none\".\n"
    "  --radius R: the route keeps at least R (a number, 0 or more) from every\n"
    "  point, as a round robot of that radius must; 0 by default.\n"
    "  svg: builds the diagram as dump does and writes it to standard output as\n"
    "  an SVG picture of 1024 x 768 pixels, as the window draws it, fitted to the\n"
    "  points of FILE (the three far points that frame a new diagram aside).\n"
    "  With SX SY TX TY it also shows Start, Target and the route that route\n"
    "  finds; with no route the picture is written without one.\n"
    "  --stats: also prints to standard error the time each phase took (read,\n"
    "  build, join, search, write) and the peak memory.\n"
    "  --help: prints this text; --version: prints the program's version.\n"
    "  Exit status: 0 done (route, svg with Start and Target: a route was found),\n"
    "  3 no route, 1 unreadable file or bad number in it, 2 wrong command line.\n";

// Freeing millions of nodes and edges one by one is slow, and the system
// takes the memory back at once: once its output is out, the program ends
// without freeing the diagram. Under the leak checker the diagram is
// freed as usual, so that its teardown is still checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreeAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool FreeAtExit = true;
#else
constexpr bool FreeAtExit = false;
#endif
#else
constexpr bool FreeAtExit = false;
#endif

// What the window would show in a message box goes to standard error, one
// line per message.
class TStderrMessages final : public TMessages {
public:
    void Warning(const std::string& Text) override { std::cerr << Text << '\n'; }
    void Information(const std::string& Text) override { std::cerr << Text << '\n'; }
};

// The time of each phase and the peak memory, for --stats.
class TPhaseTimes {
public:
    explicit TPhaseTimes(bool Enabled) : Enabled(Enabled) {}

    // The phase Name ends now, and the next one starts.
    void End(const char* Name)
    {
        const auto Now = std::chrono::steady_clock::now();
        Phases.emplace_back(Name, std::chrono::duration<double>(Now - Started).count());
        Started = Now;
    }

    void Print() const
    {
        if (!Enabled) return;
        for (const auto& [Name, Seconds] : Phases) std::fprintf(stderr, "%-7s %8.3f s\n", Name, Seconds);
        rusage Usage{};
        getrusage(RUSAGE_SELF, &Usage);
        // Linux counts the resident set in KiB.
        std::fprintf(stderr, "peak memory %.1f MiB\n", static_cast<double>(Usage.ru_maxrss) / 1024.0);
    }

private:
    bool Enabled;
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
    std::vector<std::pair<const char*, double>> Phases;
};

int UsageError()
{
    std::cerr << Usage;
    return 2;
}

// The message of a file that cannot be read names the place first, as
// compilers do, so that editors and scripts can go to the line.
template <class TError>
void TellUnreadable(const TError& Error)
{
    std::cerr << PlaceFirstText(Error) << '\n';
}

// The points of the file at Path, in file order; nothing, with the message
// on standard error, when the file cannot be read or holds a bad number.
std::optional<std::vector<TPointRecord>> ReadFilePoints(const std::string& Path)
{
    TReadPoints Read;
    try {
        Read = ReadPoints(Path);
    } catch (const EFileError& Error) {
        TellUnreadable(Error);
        return std::nullopt;
    }
    if (Read.BadLine) {
        TellUnreadable(*Read.BadLine);
        return std::nullopt;
    }
    return std::move(Read.Points);
}

// Hands the output over and ends the program with Code, leaving the diagram
// unfreed; under the leak checker it returns Code instead.
int Finish(int Code, const TPhaseTimes& Times)
{
    std::cout.flush();
    Times.Print();
    std::cerr.flush();
    std::fflush(nullptr);
    if constexpr (!FreeAtExit) std::_Exit(Code);
    return Code;
}

int Dump(const std::string& Path, bool Stats)
{
    TPhaseTimes Times(Stats);
    const std::optional<std::vector<TPointRecord>> Points = ReadFilePoints(Path);
    if (!Points) return 1;
    Times.End("read");
    // Only printed, never changed: the flat diagram is all it needs.
    const TFlatDiagram Diagram = FlatDiagramOf(*Points);
    Times.End("build");
    {
        TTextOut Text(std::cout);
        WriteDiagramDump(Text, Diagram);
    }
    std::cout.flush();
    Times.End("write");
    return Finish(0, Times);
}

// A decimal integer of the 32-bit range, as a pixel coordinate of the
// window: an optional "-", then digits, nothing else.
std::optional<std::int32_t> Coordinate(const std::string& Text)
{
    std::int32_t Value = 0;
    const char* First = Text.data();
    const char* Last = Text.data() + Text.size();
    const auto [End, Error] = std::from_chars(First, Last, Value);
    if (Text.empty() || Error != std::errc() || End != Last) return std::nullopt;
    return Value;
}

// SX SY TX TY from the command line.
using TStartTarget = std::array<std::int32_t, 4>;

// Nothing, with the message on standard error, when a number is not a
// coordinate.
std::optional<TStartTarget> ReadStartTarget(char** Numbers)
{
    TStartTarget Values{};
    for (std::size_t I = 0; I < Values.size(); ++I) {
        const std::optional<std::int32_t> Value = Coordinate(Numbers[I]);
        if (!Value) {
            std::cerr << "'" << Numbers[I] << "' is not a valid coordinate\n";
            return std::nullopt;
        }
        Values[I] = *Value;
    }
    return Values;
}

// Reads the point file at Path into Document, the read and the build
// timed; false when it cannot be read (the reason has been told).
bool OpenFile(TDocument& Document, const std::string& Path, TPhaseTimes& Times)
{
    TDocumentProgress Progress;
    Progress.Begin = [&Times](TDocumentPhase Phase) {
        if (Phase == TDocumentPhase::Building) Times.End("read");
    };
    try {
        Document.Open(Path, Progress);
    } catch (const EFileError& Error) {
        TellUnreadable(Error);
        return false;
    } catch (const ELineError& Error) {
        TellUnreadable(Error);
        return false;
    }
    Times.End("build");
    return true;
}

// Places Start and Target as the window does, and so searches the route
// between them, the join and the search timed; tells why there is none.
void PlaceRoute(TDocument& Document, const TStartTarget& At, TPhaseTimes& Times, TMessages& Messages)
{
    bool Searched = false;
    TDocumentProgress Progress;
    Progress.Begin = [&Times, &Searched](TDocumentPhase Phase) {
        if (Phase != TDocumentPhase::Searching) return;
        Times.End("join");
        Searched = true;
    };
    Document.PlaceStart({At[0], At[1]});
    Document.PlaceTarget({At[2], At[3]}, Progress);
    // Start and Target on one pixel are not searched for.
    if (!Searched) Times.End("join");
    Times.End("search");
    if (!Document.Outcome().empty()) Messages.Information(Document.Outcome());
}

int Route(const std::string& Path, char** Numbers, bool Stats, double Radius)
{
    const std::optional<TStartTarget> At = ReadStartTarget(Numbers);
    if (!At) return UsageError();
    TPhaseTimes Times(Stats);
    TStderrMessages Messages;
    TDocument Document(&Messages);
    if (!OpenFile(Document, Path, Times)) return 1;
    Document.SetRobotRadius(Radius);
    PlaceRoute(Document, *At, Times, Messages);
    bool Found = false;
    {
        TTextOut Text(std::cout);
        WriteDiagramDump(Text, Document.Diagram());
        Found = WriteRoute(Text, Document.Route());
    }
    std::cout.flush();
    Times.End("write");
    return Finish(Found ? 0 : 3, Times);
}

// A fixed size, so that pictures of one file made at different times, or
// of different files, can be laid side by side.
constexpr int SvgWidth = 1024;
constexpr int SvgHeight = 768;

// Numbers is nil for a picture of the diagram alone.
int Svg(const std::string& Path, char** Numbers, bool Stats)
{
    std::optional<TStartTarget> At;
    if (Numbers) {
        At = ReadStartTarget(Numbers);
        if (!At) return UsageError();
    }
    TPhaseTimes Times(Stats);
    TStderrMessages Messages;
    TDocument Document(&Messages);
    if (!OpenFile(Document, Path, Times)) return 1;
    if (At) PlaceRoute(Document, *At, Times, Messages);
    const TVoronoiDiagram& Diagram = Document.Diagram();
    const TView View = FittedView(UserPointBox(Diagram), SvgWidth, SvgHeight);
    std::cout << SceneSvg(TPainter(), Diagram, Document.Route(), View, SvgWidth, SvgHeight);
    std::cout.flush();
    Times.End("write");
    return Finish(At && !Document.RouteFound() ? 3 : 0, Times);
}

// A robot's radius: a finite number, 0 or more, and nothing else.
std::optional<double> Radius(const char* Text)
{
    double Value = 0.0;
    const char* Last = Text + std::strlen(Text);
    const auto [End, Error] = std::from_chars(Text, Last, Value);
    if (End == Text || Error != std::errc() || End != Last || !std::isfinite(Value) || Value < 0.0) return std::nullopt;
    return Value;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return UsageError();
    const std::string Command = argv[1];
    if (argc == 2 && (Command == "--help" || Command == "-h")) {
        std::cout << Usage;
        return 0;
    }
    if (argc == 2 && Command == "--version") {
        std::cout << "voronoi-cli " VORONOI_VERSION "\n";
        return 0;
    }
    if (Command != "dump" && Command != "route" && Command != "svg") return UsageError();
    bool Stats = false;
    double RobotRadius = 0.0;
    int First = 2;
    for (; First < argc && std::strncmp(argv[First], "--", 2) == 0; ++First) {
        if (std::strcmp(argv[First], "--stats") == 0) {
            Stats = true;
        } else if (std::strcmp(argv[First], "--help") == 0) {
            // Asked for within a command ("route --help"), help is still an
            // answer, not a wrong command line.
            std::cout << Usage;
            return 0;
        } else if (Command == "route" && std::strcmp(argv[First], "--radius") == 0 && First + 1 < argc) {
            const std::optional<double> Value = Radius(argv[++First]);
            if (!Value) {
                std::cerr << "'" << argv[First] << "' is not a valid radius\n";
                return UsageError();
            }
            RobotRadius = *Value;
        } else {
            return UsageError();
        }
    }
    char** Arguments = argv + First;
    const int Count = argc - First;
    if (Command == "dump" && Count == 1) return Dump(Arguments[0], Stats);
    if (Command == "route" && Count == 5) return Route(Arguments[0], Arguments + 1, Stats, RobotRadius);
    if (Command == "svg" && (Count == 1 || Count == 5))
        return Svg(Arguments[0], Count == 5 ? Arguments + 1 : nullptr, Stats);
    return UsageError();
}
