// voronoi-cli: builds the diagram of a point file exactly as the window
// does, one insertion at a time, and prints it; or, with a Start and a
// Target, joins them into it and prints the route the search finds.
#include "DiagramDump.h"
#include "Errors.h"
#include "Messages.h"
#include "PointFile.h"
#include "RouteReport.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

const char* const Usage =
    "usage: voronoi-cli dump FILE\n"
    "       voronoi-cli route FILE SX SY TX TY\n"
    "  dump: reads the point file FILE, inserts its points in file order into an\n"
    "  empty diagram and prints the generators, nodes and edges.\n"
    "  route: builds the diagram as dump does, places Start at (SX, SY) and Target\n"
    "  at (TX, TY) (integers), joins them into the diagram, runs the route search\n"
    "  and prints the joined diagram as dump does, then \"route K\", K lines\n"
    "  \"P x y\" from Start to Target and \"length L\"; or \"route none\".\n"
    "  Exit status: 0 done (route: a route was found), 3 no route, 1 unreadable\n"
    "  file or bad number in it, 2 wrong command line.\n";

// What the window would show in a message box goes to standard error, one
// line per message.
class TStderrMessages final : public TMessages {
public:
    void Warning(const std::string& Text) override { std::cerr << Text << '\n'; }
    void Information(const std::string& Text) override { std::cerr << Text << '\n'; }
};

int UsageError()
{
    std::cerr << Usage;
    return 2;
}

// Builds the diagram from Path; throws what reading the file throws.
void BuildDiagram(TVoronoiDiagram& Diagram, const std::string& Path)
{
    ReadPointFile(Path, [&](const TPointRecord& Point) {
        Diagram.InsertGenerator(Diagram.AddGenerator(Point.X, Point.Y));
    });
}

// Builds the diagram from Path; false, with the message on standard error,
// when the file cannot be read.
bool TryBuildDiagram(TVoronoiDiagram& Diagram, const std::string& Path)
{
    try {
        BuildDiagram(Diagram, Path);
    } catch (const EInOutError& Error) {
        std::cerr << Error.what() << '\n';
        return false;
    } catch (const EConvertError& Error) {
        std::cerr << Error.what() << '\n';
        return false;
    }
    return true;
}

int Dump(const std::string& Path)
{
    TStderrMessages Messages;
    TVoronoiDiagram Diagram(nullptr, &Messages);
    if (!TryBuildDiagram(Diagram, Path)) return 1;
    std::ostringstream Text;
    WriteDiagramDump(Text, Diagram);
    std::cout << Text.str();
    return 0;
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

// Places a node as the window does: a new node at the pixel, appended to
// the diagram's nodes.
TUzel* PlaceNode(TVoronoiDiagram& Diagram, std::int32_t X, std::int32_t Y)
{
    return Diagram.Nodes.Add(std::make_unique<TUzel>(static_cast<double>(X), static_cast<double>(Y)));
}

int Route(const std::string& Path, char** Numbers)
{
    std::int32_t Values[4];
    for (int I = 0; I < 4; ++I) {
        const std::optional<std::int32_t> Value = Coordinate(Numbers[I]);
        if (!Value) {
            std::cerr << "'" << Numbers[I] << "' is not a valid coordinate\n";
            return UsageError();
        }
        Values[I] = *Value;
    }
    TStderrMessages Messages;
    TVoronoiDiagram Diagram(nullptr, &Messages);
    if (!TryBuildDiagram(Diagram, Path)) return 1;
    Diagram.Start = PlaceNode(Diagram, Values[0], Values[1]);
    Diagram.Target = PlaceNode(Diagram, Values[2], Values[3]);
    Diagram.JoinStartTarget();
    const TAStar Search(Diagram.Start, Diagram.Target, nullptr, &Messages);
    std::ostringstream Text;
    WriteDiagramDump(Text, Diagram);
    const bool Found = WriteRoute(Text, Search);
    std::cout << Text.str();
    return Found ? 0 : 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return UsageError();
    const std::string Command = argv[1];
    if (Command == "dump" && argc == 3) return Dump(argv[2]);
    if (Command == "route" && argc == 7) return Route(argv[2], argv + 3);
    if (Command == "--help" || Command == "-h") {
        std::cout << Usage;
        return 0;
    }
    return UsageError();
}
