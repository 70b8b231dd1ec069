// voronoi-cli: builds the diagram of a point file exactly as the window
// does, one insertion at a time, and prints it.
#include "DiagramDump.h"
#include "Errors.h"
#include "Messages.h"
#include "PointFile.h"
#include "UVoronoi.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const char* const Usage = "usage: voronoi-cli dump FILE\n"
                          "  Reads the point file FILE, inserts its points in file order into an empty\n"
                          "  diagram and prints the generators, nodes and edges.\n";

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

int Dump(const std::string& Path)
{
    TStderrMessages Messages;
    TVoronoiDiagram Diagram(nullptr, &Messages);
    try {
        BuildDiagram(Diagram, Path);
    } catch (const EInOutError& Error) {
        std::cerr << Error.what() << '\n';
        return 1;
    } catch (const EConvertError& Error) {
        std::cerr << Error.what() << '\n';
        return 1;
    }
    std::ostringstream Text;
    WriteDiagramDump(Text, Diagram);
    std::cout << Text.str();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return UsageError();
    const std::string Command = argv[1];
    if (Command == "dump" && argc == 3) return Dump(argv[2]);
    if (Command == "--help" || Command == "-h") {
        std::cout << Usage;
        return 0;
    }
    return UsageError();
}
