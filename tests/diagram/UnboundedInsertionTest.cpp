// Every point set gets its right diagram: sets without the frame, whose
// hull generators have unbounded cells; points inserted on the hull;
// generators on one line; points far outside the frame or close to its
// sides; generators far apart. The whole-diagram validator judges the
// diagram after every insertion.
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

namespace {

struct TCase {
    std::string Name;
    bool Frame;
    TPoints Points;
};

std::ostream& operator<<(std::ostream& Out, const TCase& Case)
{
    return Out << Case.Name;
}

std::string CaseName(const testing::TestParamInfo<TCase>& Info)
{
    return Info.param.Name;
}

// Distances are judged relative to their size: vertices of nearly collinear
// generators lie very far out.
const TValidation Checked{1e-6, 1e-9, true, true};

// Inserts Points (after the frame when asked), validating after every
// insertion, or after every Every-th for long sets. Returns the first fault,
// or "".
std::string InsertAndValidate(const TCase& Case, std::size_t Every = 1)
{
    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    if (Case.Frame) InsertFrame(Diagram);
    for (std::size_t I = 0; I < Case.Points.size(); ++I) {
        const auto [X, Y] = Case.Points[I];
        AddAndInsert(Diagram, X, Y);
        if (I % Every != 0 && I + 1 != Case.Points.size()) continue;
        std::string Faults = DiagramFaults(Diagram, Checked);
        if (!Messages.Warnings.empty()) Faults += "warning: " + Messages.Warnings.front() + "\n";
        if (!Faults.empty())
            return "after point " + std::to_string(I) + " (" + std::to_string(X) + ", " + std::to_string(Y) + "):\n" +
                   Faults;
    }
    return "";
}

TPoints SortedByX(TPoints Points)
{
    std::sort(Points.begin(), Points.end());
    return Points;
}

// Count points of a row from (400, 240) in steps of (Dx, Dy), then one point
// off the row.
TPoints RowThenOff(int Count, int Dx, int Dy, std::int64_t OffX, std::int64_t OffY)
{
    TPoints Points;
    for (int I = 0; I < Count; ++I) Points.emplace_back(400 + I * Dx, 240 + I * Dy);
    Points.emplace_back(OffX, OffY);
    return Points;
}

TPoints Parabola(int Count)
{
    TPoints Points;
    for (std::int64_t I = 0; I < Count; ++I) Points.emplace_back(20 * I, I * I);
    return Points;
}

// An outward spiral round (400, 240), in the order it is drawn.
TPoints Spiral(int Count)
{
    std::set<TIntPoint> Seen;
    TPoints Points;
    for (int I = 0; I < Count; ++I) {
        const double Angle = 0.5 * I;
        const double Radius = 2.0 + 3.0 * I;
        const TIntPoint P{std::llround(400 + Radius * std::cos(Angle)), std::llround(240 + Radius * std::sin(Angle))};
        if (Seen.insert(P).second) Points.push_back(P);
    }
    return Points;
}

// Seeded points within 30 units inside each side of the frame, and points
// on the sides' lines themselves.
TPoints NearFrameSides(unsigned Seed, int Count)
{
    const double Corners[3][2] = {{5000, 26213}, {-23371, -15607}, {23371, -15607}};
    const double Cx = (5000.0 - 23371.0 + 23371.0) / 3.0;
    const double Cy = (26213.0 - 15607.0 - 15607.0) / 3.0;
    std::mt19937 Random(Seed);
    std::uniform_real_distribution<double> Along(0.0, 1.0);
    std::uniform_real_distribution<double> Inward(0.0, 30.0);
    std::set<TIntPoint> Seen;
    TPoints Points;
    for (int I = 0; I < Count; ++I) {
        const double* A = Corners[I % 3];
        const double* B = Corners[(I + 1) % 3];
        const double T = Along(Random);
        const double X = A[0] + T * (B[0] - A[0]);
        const double Y = A[1] + T * (B[1] - A[1]);
        const double Length = std::hypot(Cx - X, Cy - Y);
        const double D = Inward(Random);
        const TIntPoint P{std::llround(X + (Cx - X) / Length * D), std::llround(Y + (Cy - Y) / Length * D)};
        if (Seen.insert(P).second) Points.push_back(P);
    }
    // On the bottom side itself.
    for (std::int64_t X : {-20000, -1, 0, 466, 17000}) Points.emplace_back(X, -15607);
    return Points;
}

TPoints SpreadApart(unsigned Seed, int Count)
{
    std::mt19937 Random(Seed);
    std::uniform_int_distribution<std::int64_t> Any(-2147483648LL, 2147483647LL);
    TPoints Points;
    for (int I = 0; I < Count; ++I) Points.emplace_back(Any(Random), Any(Random));
    return Points;
}

// The smallest sets that each showed a wrong diagram, named after what
// went wrong.
std::vector<TCase> Fixtures()
{
    return {
        {"FourPointsLostARay", false, {{15, 29}, {5, 4}, {33, 24}, {1, 39}}},
        {"HullPointLeftTheFarSideUncut", false, {{39, 39}, {34, 10}, {24, 11}, {1, 1}}},
        {"InsertedInOrderOfX", false, {{26, 4}, {27, 17}, {27, 37}, {33, 27}}},
        {"PointBetweenTwoOnALine", false, {{0, 0}, {10, 0}, {5, 0}}},
        {"RowThenOnePointOff", false, {{400, 240}, {414, 240}, {435, 240}, {410, 260}}},
        {"PairTenMillionApart", false, {{0, 0}, {10000001, 0}}},
        {"TripleFarApart", false, {{1000, 0}, {500, 20000000}, {0, 0}}},
        {"VertexBeyondTheFarNode", true, {{0, -15597}, {0, 0}}},
        {"VertexFortyMillionBelowTheFrame", true, {{-21652, -15605}, {-19190, -15605}}},
        {"PointOnTheFrameSide", true, {{649, 474}, {466, -15607}}},
        {"CornerOfTheIntegerRange", true, {{-2147483648LL, 2147483647LL}}},
        {"TypedFarOutsideTheFrame", true, {{100000, 100000}, {400, 240}}},
        // Circle centres that round to one double without being one point:
        // the new vertex of (0, 0) and the corners onto the old one of
        // (2, 0) and the corners, which (0, 0) removes; two vertices that
        // both stay, joined by an edge too short for a double; and such a
        // pair of which a later point removes one.
        {"NewVertexRoundsOntoARemovedOne", false,
         {{2, 0}, {-2147483648LL, -2147483648LL}, {2147483647LL, -2147483648LL}, {0, 0}, {1, 0}}},
        {"TwoVerticesRoundToOnePosition", false,
         {{-2147483648LL, -2147483648LL}, {-2147483648LL, -2147483647LL}, {2147483647LL, -2147483648LL}, {6, 0}}},
        {"OneOfTwoVerticesAtOnePositionRemoved", false,
         {{-2147483648LL, -2147483648LL}, {2147483647LL, -2147483648LL}, {-2147483648LL, -2147483647LL}, {2, 0},
          {0, 0}}},
    };
}

std::vector<TCase> Shapes()
{
    std::vector<TCase> Cases;
    Cases.push_back({"OnePoint", false, {{7, 7}}});
    Cases.push_back({"TwoPoints", false, {{7, 7}, {30, -4}}});
    for (auto [Dx, Dy] : TPoints{{7, 0}, {0, 5}, {3, 3}, {4, -1}}) {
        const std::string Step = std::to_string(Dx) + "x" + std::to_string(Dy + 10);
        TPoints Row = RowThenOff(12, static_cast<int>(Dx), static_cast<int>(Dy), 420, 200);
        Cases.push_back({"RowThenOff" + Step, false, Row});
        Row.pop_back();
        std::shuffle(Row.begin(), Row.end(), std::mt19937(5));
        Cases.push_back({"RowShuffled" + Step, false, Row});
    }
    Cases.push_back({"Parabola", false, Parabola(40)});
    Cases.push_back({"ParabolaBackwards", false, [] {
                         TPoints P = Parabola(40);
                         std::reverse(P.begin(), P.end());
                         return P;
                     }()});
    Cases.push_back({"Spiral", false, Spiral(150)});
    Cases.push_back({"FrameThenFarPoints", true,
                     {{100000, 100000}, {-100000, 100000}, {100000, -100000}, {-100000, -100000}, {400, 240},
                      {2147483647, 2147483647}, {-2147483648LL, -2147483648LL}, {2147483647, -2147483648LL},
                      {-2147483648LL, 2147483647}, {0, 0}}});
    for (unsigned Seed = 1; Seed <= 4; ++Seed)
        Cases.push_back({"FrameThenNearItsSides" + std::to_string(Seed), true, NearFrameSides(Seed, 60)});
    for (unsigned Seed = 1; Seed <= 4; ++Seed) {
        Cases.push_back({"PairApart" + std::to_string(Seed), false, SpreadApart(Seed, 2)});
        Cases.push_back({"TripleApart" + std::to_string(Seed), false, SpreadApart(Seed + 100, 3)});
        Cases.push_back({"FrameThenFiveApart" + std::to_string(Seed), true, SpreadApart(Seed + 200, 5)});
    }
    return Cases;
}

std::vector<TCase> RandomSets()
{
    std::vector<TCase> Cases;
    unsigned Seed = 1;
    struct TBox {
        const char* Name;
        int Width;
        int Height;
    };
    for (const TBox& Box : {TBox{"Box40", 40, 40}, TBox{"Box784", 784, 484}, TBox{"Box4000", 4000, 4000}})
        for (int Count : {3, 5, 10, 30, 100, 300}) {
            const TPoints Points = RandomPixels(Seed++, Count, Box.Width, Box.Height);
            const std::string Name = std::string(Box.Name) + "Points" + std::to_string(Count);
            Cases.push_back({Name, false, Points});
            Cases.push_back({Name + "SortedByX", false, SortedByX(Points)});
        }
    return Cases;
}

class UnboundedInsertion : public testing::TestWithParam<TCase> {};

} // namespace

TEST_P(UnboundedInsertion, EveryInsertionGivesTheVoronoiDiagram)
{
    EXPECT_EQ(InsertAndValidate(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UnboundedInsertion, testing::ValuesIn(Fixtures()), CaseName);
INSTANTIATE_TEST_SUITE_P(Shapes, UnboundedInsertion, testing::ValuesIn(Shapes()), CaseName);
INSTANTIATE_TEST_SUITE_P(Random, UnboundedInsertion, testing::ValuesIn(RandomSets()), CaseName);

// A thousand points each way, checked every tenth insertion.
TEST(UnboundedInsertion, AThousandPointsWithoutTheFrame)
{
    for (const auto& [Width, Height] : {std::pair{40, 40}, std::pair{784, 484}, std::pair{4000, 4000}}) {
        const TPoints Points = RandomPixels(77, 1000, Width, Height);
        EXPECT_EQ(InsertAndValidate({"Random", false, Points}, 10), "") << Width << " x " << Height;
        EXPECT_EQ(InsertAndValidate({"SortedByX", false, SortedByX(Points)}, 10), "") << Width << " x " << Height;
    }
}

TEST(UnboundedInsertion, TenThousandPointsWithoutTheFrame)
{
    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    for (const auto& [X, Y] : RandomPixels(2026, 10000, 784, 484)) AddAndInsert(Diagram, X, Y);
    EXPECT_EQ(DiagramFaults(Diagram, Checked), "");
    EXPECT_TRUE(Messages.Warnings.empty());
}

// The shapes that the smallest cases must take, beyond what the validator
// judges on its own.
TEST(UnboundedInsertion, SmallDiagramsHaveTheirShapes)
{
    TVoronoiDiagram Four;
    for (const auto& [X, Y] : TPoints{{15, 29}, {5, 4}, {33, 24}, {1, 39}}) AddAndInsert(Four, X, Y);
    EXPECT_EQ(Four.Edges.Count(), 6u);

    // Generators on one line: parallel whole lines, each with two far ends.
    TVoronoiDiagram Row;
    for (const auto& [X, Y] : TPoints{{0, 0}, {20, 0}, {10, 0}, {-10, 0}}) AddAndInsert(Row, X, Y);
    ASSERT_EQ(Row.Edges.Count(), 3u);
    std::set<double> Xs;
    for (const THrana* E : Row.Edges) {
        EXPECT_TRUE(IsFarNode(E->Node1) && IsFarNode(E->Node2));
        EXPECT_EQ(E->Node1->X, E->Node2->X);
        Xs.insert(E->Node1->X);
    }
    EXPECT_EQ(Xs, (std::set<double>{-5, 5, 15}));

    TVoronoiDiagram Apart;
    AddAndInsert(Apart, 0, 0);
    AddAndInsert(Apart, 10000001, 0);
    ASSERT_EQ(Apart.Edges.Count(), 1u);
    EXPECT_EQ(Apart.Edges.First()->Node1->X, 5000000.5);
}

// Far nodes lie beyond every generator, and past the vertex their edge
// starts at, however far out that vertex lies.
TEST(UnboundedInsertion, FarNodesLieBeyondEverythingOnTheirEdge)
{
    TVoronoiDiagram Diagram;
    InsertFrame(Diagram);
    // With the frame's bottom corners, these two meet at a vertex some 44
    // million units below the frame, on the ray that ran down from the
    // frame's own vertex.
    AddAndInsert(Diagram, -21652, -15605);
    AddAndInsert(Diagram, -19190, -15605);
    ASSERT_EQ(DiagramFaults(Diagram, Checked), "");
    for (const TUzel* N : Diagram.Nodes) {
        if (!IsFarNode(N)) continue;
        EXPECT_GE(std::max(std::fabs(N->X), std::fabs(N->Y)), 1.0e10);
    }

    const TUzel* Deep = Diagram.Nodes.FindAt(0, -44502491.25);
    ASSERT_NE(Deep, nullptr);
    bool RunsOnDown = false;
    for (const THrana* E : Deep->Edges) {
        const TUzel* Other = E->Node1 == Deep ? E->Node2 : E->Node1;
        RunsOnDown = RunsOnDown || (IsFarNode(Other) && Other->X == 0 && Other->Y < Deep->Y);
    }
    EXPECT_TRUE(RunsOnDown);
}

// Three nearly collinear generators meet 5e17 below the middle one, far
// beyond the far node of the line that the first two had; the line keeps
// its lower part, which now starts at that vertex and runs on down.
TEST(UnboundedInsertion, AVertexBeyondAFarNodeGetsAFarEndBeyondIt)
{
    TVoronoiDiagram Diagram;
    for (const auto& [X, Y] : TPoints{{-1000000000, 0}, {1000000000, 0}, {0, 1}}) AddAndInsert(Diagram, X, Y);
    ASSERT_EQ(DiagramFaults(Diagram, Checked), "");
    const TUzel* Vertex = nullptr;
    for (const TUzel* N : Diagram.Nodes)
        if (!IsFarNode(N)) Vertex = N;
    ASSERT_NE(Vertex, nullptr);
    EXPECT_EQ(Vertex->X, 0.0);
    EXPECT_LT(Vertex->Y, -4.9e17);
    const TGenerator* Left = Diagram.Generators[0].get();
    const TGenerator* Right = Diagram.Generators[1].get();
    int Rays = 0;
    for (const THrana* E : Left->Edges) {
        if (E->Generator1 != Right && E->Generator2 != Right) continue;
        ++Rays;
        const TUzel* Far = E->Node1 == Vertex ? E->Node2 : E->Node1;
        ASSERT_TRUE(IsFarNode(Far));
        EXPECT_EQ(Far->X, 0.0);
        EXPECT_LT(Far->Y, Vertex->Y);
    }
    EXPECT_EQ(Rays, 1);
}
