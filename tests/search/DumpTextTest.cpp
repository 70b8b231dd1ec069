// The text that voronoi-cli prints: numbers with exactly printf's %.17g
// digits, and a dump whose bytes do not depend on how it is cut into
// chunks or on how positions are looked up.
#include "DiagramDump.h"
#include "RouteReport.h"
#include "SearchTestSupport.h"
#include "TFlatDiagram.h"
#include "TextOut.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

std::string Printf(double Value)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.17g", Value);
    return Buffer;
}

std::string Exact(double Value)
{
    char Buffer[ExactChars];
    return std::string(Buffer, WriteExact(Buffer, Buffer + ExactChars, Value));
}

// The dump as the plain formatting gives it: a stream insertion per field,
// %.17g by snprintf, positions from maps.
std::string ReferenceDump(const TVoronoiDiagram& Diagram)
{
    std::map<const void*, long> At;
    long Position = 0;
    for (const auto& G : Diagram.Generators) At[G.get()] = Position++;
    Position = 0;
    for (const TUzel* N : Diagram.Nodes) At[N] = Position++;
    auto Of = [&](const void* Item) { return Item ? At.at(Item) : -1L; };
    std::ostringstream Out;
    Out << "generators " << Diagram.Generators.size() << "\nnodes " << Diagram.Nodes.Count() << "\nedges "
        << Diagram.Edges.Count() << '\n';
    for (const auto& G : Diagram.Generators) Out << "G " << G->X << ' ' << G->Y << '\n';
    for (const TUzel* N : Diagram.Nodes) Out << "N " << Printf(N->X) << ' ' << Printf(N->Y) << '\n';
    for (const THrana* E : Diagram.Edges)
        Out << "E " << Of(E->Node1) << ' ' << Of(E->Node2) << ' ' << Of(E->Generator1) << ' ' << Of(E->Generator2)
            << '\n';
    return Out.str();
}

std::string Dump(const TVoronoiDiagram& Diagram, std::size_t Capacity)
{
    std::ostringstream Out;
    {
        TTextOut Text(Out, Capacity);
        WriteDiagramDump(Text, Diagram);
    }
    return Out.str();
}

} // namespace

// Families of doubles, each drawn from its own fixed seed: the fixed-point
// range that node coordinates live in is written by a path of its own, so
// its edges (powers of ten, exact ties between two 17-digit texts, values
// that round up to the next power of ten) are drawn on purpose.
TEST(ExactText, HasTheDigitsOfPrintf)
{
    struct TFamily {
        const char* Name;
        double (*Draw)(std::mt19937_64&);
    };
    const TFamily Families[] = {
        {"any bits", [](std::mt19937_64& R) { return std::bit_cast<double>(R()); }},
        {"coordinates",
         [](std::mt19937_64& R) { return std::ldexp(static_cast<double>(R() >> 11), -53) * 8.0e9 - 4.0e9; }},
        {"any scale from 2^-30 to 2^70",
         [](std::mt19937_64& R) {
             const double Sign = (R() & 1) ? -1.0 : 1.0;
             return Sign * std::ldexp(static_cast<double>(R() >> 11), static_cast<int>(R() % 100) - 83);
         }},
        {"ties: quarters and eighths near 1e14 and 1e15",
         [](std::mt19937_64& R) {
             const double Step = (R() & 1) ? 0.25 : 0.125;
             return (R() & 1 ? 1.0e15 : 1.0e14) + Step * static_cast<double>(R() % 4000000);
         }},
        {"integers", [](std::mt19937_64& R) { return static_cast<double>(static_cast<std::int64_t>(R()) >> (R() % 64)); }},
        {"next to powers of ten",
         [](std::mt19937_64& R) {
             const double Power = std::pow(10.0, static_cast<double>(static_cast<int>(R() % 50) - 25));
             const auto Bits = std::bit_cast<std::int64_t>(Power) + static_cast<std::int64_t>(R() % 9) - 4;
             return std::bit_cast<double>(Bits);
         }},
        {"tiny and subnormal", [](std::mt19937_64& R) { return std::ldexp(static_cast<double>(R() >> 11), -1100 + static_cast<int>(R() % 100)); }},
        {"huge", [](std::mt19937_64& R) { return std::ldexp(static_cast<double>(R() >> 11), 900 + static_cast<int>(R() % 70)); }},
    };
    for (const TFamily& Family : Families) {
        const unsigned Seed = 20261225;
        std::mt19937_64 Random(Seed);
        int Faults = 0;
        for (int I = 0; I < 200000 && Faults < 5; ++I) {
            const double Value = Family.Draw(Random);
            const std::string Expected = Printf(Value);
            const std::string Got = Exact(Value);
            if (Got != Expected) {
                ++Faults;
                ADD_FAILURE() << Family.Name << " (seed " << Seed << ", draw " << I << "): " << std::hexfloat << Value
                              << " gives " << Got << ", printf " << Expected;
            }
        }
    }
    const double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const double Value : {0.0, -0.0, 1.0, -1.0, 0.1, 1.0e-4, 9.9999999999999991e-5, 1.0e-5, 1.0e16, 1.0e17,
                               99999999999999992.0, 9999999999999999.0, 1000000000000000.25, 1.0e10, -1.0e10,
                               5.0e-324, 1.7976931348623157e308, Inf, -Inf, NaN, -NaN})
        EXPECT_EQ(Exact(Value), Printf(Value)) << std::hexfloat << Value;
}

// A buffer of a few bytes is flushed inside nearly every line and every
// field; the text must come out the same as from one large buffer and as
// from plain stream formatting. The diagram has far nodes and, once Start
// and Target are joined, edges without generators.
TEST(DumpText, IsTheSameWhateverTheChunks)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, GeneralPositionPoints(20261226, 300)), "");
    PlaceStartTarget(Diagram, 3, 4, 700, 450);
    Diagram.JoinStartTarget();
    const std::string Expected = ReferenceDump(Diagram);
    EXPECT_EQ(Dump(Diagram, std::size_t{1} << 20), Expected);
    EXPECT_EQ(Dump(Diagram, ExactChars), Expected);

    std::ostringstream Stream;
    WriteDiagramDump(Stream, Diagram);
    EXPECT_EQ(Stream.str(), Expected);

    // The flat form of the diagram, as voronoi-cli dump writes a file's.
    std::ostringstream Flat;
    {
        TTextOut Text(Flat, ExactChars);
        WriteDiagramDump(Text, FlatDiagramOf(Diagram));
    }
    EXPECT_EQ(Flat.str(), Expected);

    // A text longer than the buffer goes out whole.
    std::ostringstream Long;
    {
        TTextOut Text(Long, ExactChars);
        Text.Text(std::string(100, 'x')).Integer(-9223372036854775807 - 1).Char('\n');
    }
    EXPECT_EQ(Long.str(), std::string(100, 'x') + "-9223372036854775808\n");
}

TEST(DumpText, RouteLinesListTheRouteFromStartToTarget)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, GeneralPositionPoints(20261227, 100)), "");
    PlaceStartTarget(Diagram, 10, 20, 760, 470);
    Diagram.JoinStartTarget();
    const TAStar Search(Diagram.Start, Diagram.Target);
    const std::vector<const TUzel*> Route = RouteOf(Search);
    ASSERT_GE(Route.size(), 3u);
    std::string Expected = "route " + std::to_string(Route.size()) + "\n";
    for (const TUzel* N : Route) Expected += "P " + Printf(N->X) + " " + Printf(N->Y) + "\n";
    Expected += "length " + Printf(RouteLength(Route)) + "\n";
    Expected += "clearance " + Printf(Search.Clearance) + "\n";
    std::ostringstream Out;
    {
        TTextOut Text(Out, ExactChars);
        EXPECT_TRUE(WriteRoute(Text, Search));
    }
    EXPECT_EQ(Out.str(), Expected);
}
