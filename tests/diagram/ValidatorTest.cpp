// The validator judges diagrams without the frame: unbounded cells, strips
// between parallel lines, vertices far out. Diagrams are built edge by edge,
// right or damaged on purpose, so that the verdict does not hang on the
// insertion.
#include "DiagramValidator.h"
#include "ExactKernel.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const TValidation Strict{0.0, 1e-9, true, true};

// A diagram over fixed generators whose edges are added one by one through
// the diagram's own edge construction; generators are named by their place
// in the point list.
class TBuilder {
public:
    explicit TBuilder(const TPoints& Points)
    {
        for (const auto& [X, Y] : Points) G.push_back(Diagram.AddGenerator(X, Y));
    }

    void Line(int A, int B) { Diagram.AddLineEdge(G[A], G[B]); }

    // The border of A and B from the vertex of A, B, C to that of A, B, D.
    void Segment(int A, int B, int C, int D)
    {
        const auto From = Vertex(A, B, C);
        const auto To = Vertex(A, B, D);
        Diagram.AddSegmentEdge(G[A], G[B], From.get(), To.get());
    }

    // The border of A and B from the vertex of A, B, C, away from C.
    void Ray(int A, int B, int C) { RayFrom(*Vertex(A, B, C), A, B, C); }

    // The border of A and B from the point From on it, away from C.
    void RayFrom(const TUzel& From, int A, int B, int C)
    {
        // The ray construction reads only which generator lies behind.
        THrana Behind(nullptr, nullptr, G[A], G[C]);
        const TPrusecik Start(&Behind, From.X, From.Y, From.Exact);
        Diagram.AddRayEdge(G[A], G[B], &Start);
    }

    std::unique_ptr<TUzel> Vertex(int A, int B, int C) const
    {
        const TRealPoint Centre = ExactKernel::CircleCentre(G[A], G[B], G[C]);
        return std::make_unique<TUzel>(Centre.X, Centre.Y, TNodeExact{TNodeKind::Vertex, {G[A], G[B], G[C]}});
    }

    TVoronoiDiagram Diagram;
    std::vector<TGenerator*> G;
};

struct TCase {
    std::string Name;
    TPoints Points;
    std::function<void(TBuilder&)> Build;
    // A part of some fault line for each fault that must be reported; none
    // for a diagram that is right.
    std::vector<std::string> Faults;
    TValidation Options = Strict;
};

std::ostream& operator<<(std::ostream& Out, const TCase& Case)
{
    return Out << Case.Name;
}

std::string CaseName(const testing::TestParamInfo<TCase>& Info)
{
    return Info.param.Name;
}

const std::int64_t Far19 = std::int64_t{1} << 19;
const std::int64_t Far31 = std::int64_t{1} << 31;

// Three generators whose circle centre lies ~1.4e17 away: nearly on one
// line, and within +-2^20, where the exact checks apply.
const TPoints NearlyOnALine{{-Far19, 0}, {0, 1}, {Far19 - 1, 2}};

void Triangle(TBuilder& B)
{
    B.Ray(0, 1, 2);
    B.Ray(1, 2, 0);
    B.Ray(2, 0, 1);
}

// The triangle 0, 1, 2 with generator 3 inside it: 3's cell is closed.
void InnerCell(TBuilder& B)
{
    B.Segment(0, 3, 1, 2);
    B.Segment(1, 3, 0, 2);
    B.Segment(2, 3, 0, 1);
    B.Ray(0, 1, 3);
    B.Ray(1, 2, 3);
    B.Ray(2, 0, 3);
}

// The generators 0 to 3 in order along one line: whole lines between
// neighbours, added out of order.
void LinesBetweenNeighbours(TBuilder& B)
{
    B.Line(2, 1);
    B.Line(0, 1);
    B.Line(3, 2);
}

const std::vector<TCase> RightDiagrams{
    {"OneGenerator", {{7, 9}}, [](TBuilder&) {}, {}},
    {"TwoGenerators", {{0, 0}, {5, 3}}, [](TBuilder& B) { B.Line(0, 1); }, {}},
    {"StripsBetweenParallelLines", {{0, 0}, {10, 4}, {25, 10}, {35, 14}}, LinesBetweenNeighbours, {}},
    {"ThreeRays", {{0, 0}, {20, 0}, {10, 20}}, Triangle, {}},
    {"ClosedCellInsideTheHull", {{0, 0}, {20, 0}, {10, 20}, {10, 5}}, InnerCell, {}},
    // Generator 1 lies inside a side of the hull: its cell is unbounded,
    // between two parallel rays.
    {"GeneratorInsideAHullSide",
     {{0, 0}, {10, 0}, {20, 0}, {10, 10}},
     [](TBuilder& B) {
         B.Segment(1, 3, 0, 2);
         B.Ray(0, 1, 3);
         B.Ray(1, 2, 3);
         B.Ray(0, 3, 1);
         B.Ray(2, 3, 1);
     },
     {}},
    {"FourCellsAtOneVertex",
     {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
     [](TBuilder& B) {
         B.Ray(0, 1, 2);
         B.Ray(1, 2, 3);
         B.Ray(2, 3, 0);
         B.Ray(3, 0, 1);
     },
     {}},
    {"VertexFarOut", NearlyOnALine, Triangle, {}},
    // The vertex lies ~1e28 away, where one rounding of its coordinates
    // moves it by ~1e12, and the default pixel tolerance must allow that.
    {"VertexAtTheEdgeOfDoubles", {{-Far31, 0}, {0, 1}, {Far31 - 1, 2}}, Triangle, {}, TValidation{}},
};

const std::vector<TCase> FaultyDiagrams{
    {"MissingRay",
     {{0, 0}, {20, 0}, {10, 20}},
     [](TBuilder& B) {
         B.Ray(0, 1, 2);
         B.Ray(1, 2, 0);
     },
     {"expected 3 edges (1 nodes + 3 generators - 1), found 2",
      "hull neighbours generator (10, 20) and generator (0, 0) has 0 far ends instead of 1",
      "the border of generator (0, 0) meets node (10, 7.5) 1 times"}},
    // Generator 3 lies outside the triangle, below its lower side, yet
    // keeps the closed cell that it would have inside.
    {"HullGeneratorWithAClosedCell",
     {{0, 0}, {20, 0}, {10, 20}, {10, -4}},
     InnerCell,
     {"generator (10, -4) lies on the hull of the generators but its cell is closed",
      "the border of hull neighbours generator (0, 0) and generator (10, -4) has 0 far ends instead of 1"}},
    {"InnerGeneratorWithARay",
     {{0, 0}, {20, 0}, {10, 20}, {10, 5}},
     [](TBuilder& B) {
         InnerCell(B);
         B.Ray(0, 3, 2);
     },
     {"generator (10, 5) lies inside the hull of the generators but its cell is unbounded",
      "generator (0, 0) and generator (10, 5), not neighbours on the hull, has 1 far ends"}},
    {"ExtraWholeLine",
     {{0, 0}, {20, 0}, {10, 20}},
     [](TBuilder& B) {
         Triangle(B);
         B.Line(0, 1);
     },
     {"expected 3 edges (1 nodes + 3 generators - 1), found 4",
      "hull neighbours generator (0, 0) and generator (20, 0) has 3 far ends instead of 1"}},
    // Generator 1 lies at the end of the line, yet gets a strip: one side of
    // it is the line that belongs between 0 and 2.
    {"StripOfTheWrongNeighbours",
     {{10, 0}, {0, 0}, {30, 0}},
     [](TBuilder& B) {
         B.Line(1, 0);
         B.Line(1, 2);
     },
     {"hull neighbours generator (10, 0) and generator (30, 0) has 0 far ends instead of 2",
      "generator (0, 0) and generator (30, 0), not neighbours on the hull, has 2 far ends"}},
    // The lines of three generators on one line, but a fourth lies off it:
    // the middle cell can no longer be a strip.
    {"StripWhenNotAllOnOneLine",
     {{0, 0}, {10, 0}, {20, 0}, {10, 1000}},
     [](TBuilder& B) {
         B.Line(0, 1);
         B.Line(1, 2);
     },
     {"the border of generator (10, 0) falls into 2 pieces", "generator (10, 1000) has no border"}},
    {"GeneratorOnTheLineWithoutACell",
     {{0, 0}, {10, 0}, {30, 0}},
     [](TBuilder& B) { B.Line(0, 1); },
     {"generator (30, 0) has no border", "expected 2 edges (0 nodes + 3 generators - 1), found 1"}},
    // A ray split in two at a point on it: every distance is right and the
    // count of edges still fits; only the node where two cells meet shows.
    {"RaySplitAtAPointOnIt",
     {{0, 0}, {20, 0}, {10, 20}},
     [](TBuilder& B) {
         B.Ray(1, 2, 0);
         B.Ray(2, 0, 1);
         const TUzel Split(10.0, -100.0);
         B.Diagram.AddSegmentEdge(B.G[0], B.G[1], B.Vertex(0, 1, 2).get(), &Split);
         B.RayFrom(Split, 0, 1, 2);
     },
     {"node (10, -100) joins only 2 edges"}},
    // A generator well inside the vertex's circle of radius ~1.4e17, found
    // by distances alone...
    {"GeneratorInsideAHugeCircle",
     {NearlyOnALine[0], NearlyOnALine[1], NearlyOnALine[2], {0, 1000}},
     Triangle,
     {"has a nearer generator than those of its edges: generator (0, 1000)"},
     TValidation{}},
    // ...and one a pixel inside, where only exact decisions can tell.
    {"GeneratorJustInsideAHugeCircle",
     {NearlyOnALine[0], NearlyOnALine[1], NearlyOnALine[2], {0, 2}},
     Triangle,
     {"has generator (0, 2) strictly inside its circle"}},
};

class RightDiagram : public testing::TestWithParam<TCase> {};
class FaultyDiagram : public testing::TestWithParam<TCase> {};

} // namespace

TEST_P(RightDiagram, PassesEveryCheck)
{
    TBuilder Builder(GetParam().Points);
    GetParam().Build(Builder);
    EXPECT_EQ(DiagramFaults(Builder.Diagram, GetParam().Options), "");
}

TEST_P(FaultyDiagram, IsReported)
{
    TBuilder Builder(GetParam().Points);
    GetParam().Build(Builder);
    const std::string Faults = DiagramFaults(Builder.Diagram, GetParam().Options);
    for (const std::string& Expected : GetParam().Faults)
        EXPECT_NE(Faults.find(Expected), std::string::npos) << "missing: " << Expected << "\nreported:\n" << Faults;
}

INSTANTIATE_TEST_SUITE_P(HandBuilt, RightDiagram, testing::ValuesIn(RightDiagrams), CaseName);
INSTANTIATE_TEST_SUITE_P(HandBuilt, FaultyDiagram, testing::ValuesIn(FaultyDiagrams), CaseName);
