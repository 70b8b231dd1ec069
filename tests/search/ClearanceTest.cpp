// How near each edge comes to the generators, and routes for a round robot:
// only edges at least its radius from every generator, from a Start and to
// a Target that lie that far from every generator too.
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "TPainter.h"
#include "SearchTestSupport.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

// The distance from P to the segment A-B, worked out apart from the
// diagram's own code, in wider arithmetic.
long double SegmentDistance(long double Px, long double Py, const TUzel* A, const TUzel* B)
{
    const long double Ax = A->X, Ay = A->Y, Dx = B->X - Ax, Dy = B->Y - Ay;
    const long double Length2 = Dx * Dx + Dy * Dy;
    long double T = Length2 > 0 ? ((Px - Ax) * Dx + (Py - Ay) * Dy) / Length2 : 0;
    T = std::clamp(T, 0.0L, 1.0L);
    return std::hypot(Px - (Ax + T * Dx), Py - (Ay + T * Dy));
}

long double SegmentDistance(const TGenerator* G, const THrana* E)
{
    return SegmentDistance(static_cast<long double>(G->X), static_cast<long double>(G->Y), E->Node1, E->Node2);
}

// Rounding in the diagram's double arithmetic, relative to the lengths
// involved (far ends lie 1e10 out).
double Tolerance(const THrana* E, double Expected)
{
    const double Reach = std::max({std::fabs(E->Node1->X), std::fabs(E->Node1->Y), std::fabs(E->Node2->X),
                                   std::fabs(E->Node2->Y), Expected, 1.0});
    return 1e-12 * Reach;
}

const TGenerator* NearestGenerator(const TVoronoiDiagram& Diagram, const TUzel* P)
{
    const TGenerator* Best = nullptr;
    for (const auto& G : Diagram.Generators)
        if (!Best || TVoronoiDiagram::Distance(G.get(), P) < TVoronoiDiagram::Distance(Best, P)) Best = G.get();
    return Best;
}

// The shortest way for a robot of radius Radius over the joined graph: the
// edges at least Radius wide, and, from a Start (into a Target) none of
// whose edges is that wide, the straight ways to the corners of its cell
// that keep the radius from the cell's generator. A plain Dijkstra.
std::optional<double> RobotShortest(const TVoronoiDiagram& Diagram, double Radius)
{
    std::map<const TUzel*, std::vector<std::pair<const TUzel*, double>>> Extra;
    const auto Exits = [&](const TUzel* Point, bool Leaving) {
        for (const THrana* E : Point->Edges)
            if (E->Clearance >= Radius) return;
        const TGenerator* Cell = NearestGenerator(Diagram, Point);
        if (!Cell) return;
        for (const THrana* E : Cell->Edges)
            for (const TUzel* Corner : {E->Node1, E->Node2}) {
                if (IsFarNode(Corner) || Corner == Point) continue;
                if (SegmentDistance(Cell->X, Cell->Y, Point, Corner) < Radius) continue;
                const double Length = TVoronoiDiagram::Distance(Point, Corner);
                if (Leaving)
                    Extra[Point].emplace_back(Corner, Length);
                else
                    Extra[Corner].emplace_back(Point, Length);
            }
    };
    Exits(Diagram.Start, true);
    Exits(Diagram.Target, false);
    std::map<const TUzel*, double> Best{{Diagram.Start, 0.0}};
    using TItem = std::pair<double, const TUzel*>;
    std::priority_queue<TItem, std::vector<TItem>, std::greater<>> Queue;
    Queue.push({0.0, Diagram.Start});
    while (!Queue.empty()) {
        const auto [D, N] = Queue.top();
        Queue.pop();
        if (D > Best[N]) continue;
        if (N == Diagram.Target) return D;
        std::vector<std::pair<const TUzel*, double>> Next = Extra[N];
        for (const THrana* E : N->Edges)
            if (E->Clearance >= Radius) {
                const TUzel* M = E->Node1 == N ? E->Node2 : E->Node1;
                Next.emplace_back(M, TVoronoiDiagram::Distance(N, M));
            }
        for (const auto& [M, Length] : Next) {
            const auto It = Best.find(M);
            if (It == Best.end() || D + Length < It->second) {
                Best[M] = D + Length;
                Queue.push({D + Length, M});
            }
        }
    }
    return std::nullopt;
}

struct TSet {
    const char* Name;
    bool Frame;
    TPoints Points;
};

void PrintTo(const TSet& Set, std::ostream* Out)
{
    *Out << Set.Name;
}

std::string Build(TVoronoiDiagram& Diagram, const TSet& Set)
{
    return Set.Frame ? BuildDiagram(Diagram, Set.Points) : BuildFramelessDiagram(Diagram, Set.Points);
}

std::vector<TSet> Sets()
{
    return {
        {"GeneralPosition", true, GeneralPositionPoints(20261213, 150)},
        {"DensePixels", true, RandomPixels(20261214, 300, 120, 90)},
        {"WithoutTheFrame", false, GeneralPositionPoints(20261215, 120)},
        {"Row", false, {{100, 200}, {180, 200}, {260, 200}, {340, 200}}},
    };
}

class ClearanceTest : public testing::TestWithParam<TSet> {};

TEST_P(ClearanceTest, IsTheDistanceFromEachEdgeToItsGenerators)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(Build(Diagram, GetParam()), "");
    for (const THrana* E : Diagram.Edges) {
        const long double Expected = std::min(SegmentDistance(E->Generator1, E), SegmentDistance(E->Generator2, E));
        EXPECT_NEAR(E->Clearance, static_cast<double>(Expected), Tolerance(E, static_cast<double>(Expected)));
        // Every point of a border is as far from both generators, so at
        // least half their distance from each.
        const double Half = TVoronoiDiagram::Distance(E->Generator1, E->Generator2) / 2;
        EXPECT_GE(E->Clearance, Half * (1 - 1e-12));
    }
}

// An edge that joins Start or Target lies inside one cell: no generator at
// all comes nearer to it than that cell's.
TEST_P(ClearanceTest, OfAJoiningEdgeIsItsDistanceFromEveryGenerator)
{
    std::mt19937 Random(20261216);
    std::uniform_int_distribution<int> X(-50, 830), Y(-50, 530);
    for (int Placement = 0; Placement < 20; ++Placement) {
        TVoronoiDiagram Diagram;
        ASSERT_EQ(Build(Diagram, GetParam()), "");
        PlaceStartTarget(Diagram, X(Random), Y(Random), X(Random), Y(Random));
        Diagram.JoinStartTarget();
        for (const TUzel* Point : {Diagram.Start, Diagram.Target})
            for (const THrana* E : Point->Edges) {
                if (E->Generator1 || E->Generator2) continue;
                long double Expected = std::numeric_limits<long double>::infinity();
                for (const auto& G : Diagram.Generators) Expected = std::min(Expected, SegmentDistance(G.get(), E));
                EXPECT_NEAR(E->Clearance, static_cast<double>(Expected), Tolerance(E, static_cast<double>(Expected)))
                    << "placement " << Placement;
            }
    }
}

// With a radius, the route is a shortest way over the edges the robot fits
// along, and its figures are those of the edges it takes.
TEST_P(ClearanceTest, RoutesKeepTheRadiusAndAreShortestAmongThoseThatDo)
{
    std::mt19937 Random(20261217);
    std::uniform_int_distribution<int> X(0, 783), Y(0, 483);
    for (int Placement = 0; Placement < 12; ++Placement) {
        const int Sx = X(Random), Sy = Y(Random), Tx = X(Random), Ty = Y(Random);
        for (const double Radius : {0.0, 2.0, 5.0, 12.0, 30.0}) {
            SCOPED_TRACE("placement " + std::to_string(Placement) + ", radius " + std::to_string(Radius));
            TVoronoiDiagram Diagram;
            ASSERT_EQ(Build(Diagram, GetParam()), "");
            PlaceStartTarget(Diagram, Sx, Sy, Tx, Ty);
            Diagram.JoinStartTarget();
            const TRobot Robot = RobotIn(Diagram, Radius);
            const TAStar Search(Diagram.Start, Diagram.Target, Robot);
            const std::vector<const TUzel*> Route = RouteOf(Search);
            if (Robot.StartClearance < Radius || Robot.TargetClearance < Radius) {
                EXPECT_TRUE(Route.empty());
                EXPECT_EQ(Search.OutcomeText().rfind("Cesta nenalezena\n\n", 0), 0u);
                continue;
            }
            const std::optional<double> Shortest = RobotShortest(Diagram, Radius);
            if (Route.empty()) {
                // A way over far nodes stands for none.
                if (Shortest) {
                    EXPECT_FALSE(*Shortest < 1e9);
                }
                continue;
            }
            ASSERT_TRUE(Shortest.has_value());
            EXPECT_NEAR(Search.Length, *Shortest, 1e-5 * *Shortest);
            EXPECT_EQ(Search.Length, RouteLength(Route));
            EXPECT_GE(Search.Clearance, Radius);
            if (Radius == 0.0) {
                const TAStar Plain(Diagram.Start, Diagram.Target);
                EXPECT_EQ(Search.PathList, Plain.PathList);
            }
            // The narrowest point lies that far from its nearest generator.
            long double Nearest = std::numeric_limits<long double>::infinity();
            for (const auto& G : Diagram.Generators)
                Nearest = std::min(Nearest, std::hypot(static_cast<long double>(G->X) - Search.NarrowestX,
                                                       static_cast<long double>(G->Y) - Search.NarrowestY));
            if (std::isfinite(Search.Clearance)) {
                EXPECT_NEAR(static_cast<double>(Nearest), Search.Clearance, 1e-5);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ClearanceTest, testing::ValuesIn(Sets()),
                         [](const testing::TestParamInfo<TSet>& Info) { return std::string(Info.param.Name); });

// A lattice of points 40 apart, whose borders all pass 20 from them, but
// for a pinch on the straight way from Start to Target: two points moved to
// 16 apart there, so that the border between them passes only 8 from them.
class CorridorTest : public testing::Test {
protected:
    CorridorTest()
    {
        TPoints Lattice;
        for (int X = 120; X <= 680; X += 40)
            for (int Y = 140; Y <= 340; Y += 40) {
                const bool Pinched = X == 400 && (Y == 220 || Y == 260);
                Lattice.emplace_back(X, Pinched ? (Y == 220 ? 232 : 248) : Y);
            }
        EXPECT_EQ(BuildDiagram(Diagram, Lattice), "");
        PlaceStartTarget(Diagram, 130, 243, 670, 237);
        Diagram.JoinStartTarget();
    }

    TVoronoiDiagram Diagram;
};

TEST_F(CorridorTest, ARobotThatFitsThroughThePinchTakesIt)
{
    const TAStar Plain(Diagram.Start, Diagram.Target);
    for (const double Radius : {0.0, 5.0, 8.0}) {
        const TAStar Search(Diagram.Start, Diagram.Target, RobotIn(Diagram, Radius));
        EXPECT_EQ(Search.Outcome, TAStar::TOutcome::Found);
        EXPECT_EQ(Search.PathList, Plain.PathList) << "radius " << Radius;
        EXPECT_NEAR(Search.Clearance, 8.0, 1e-9);
        EXPECT_NEAR(Search.NarrowestX, 400.0, 1e-9);
        EXPECT_NEAR(Search.NarrowestY, 240.0, 1e-9);
    }
}

TEST_F(CorridorTest, AWiderRobotGoesRoundThePinchAndTheNarrowestPointIsMarked)
{
    const TAStar Plain(Diagram.Start, Diagram.Target);
    const TAStar Search(Diagram.Start, Diagram.Target, RobotIn(Diagram, 10.0));
    ASSERT_FALSE(Search.PathList.empty());
    EXPECT_EQ(Search.OutcomeText(), "");
    EXPECT_GT(Search.Length, Plain.Length + 1.0);
    EXPECT_GE(Search.Clearance, 10.0);
    EXPECT_EQ(Search.Length, *ShortestPathLength(Diagram, Diagram.Start, Diagram.Target, 10.0));
    for (const TUzel* N : RouteOf(Search)) {
        if (N->X > 380 && N->X < 420) {
            EXPECT_TRUE(N->Y < 215 || N->Y > 265) << N->X << " " << N->Y;
        }
    }
    // A ring over the route where it comes nearest to a point.
    const int X = static_cast<int>(std::lround(Search.NarrowestX));
    const int Y = static_cast<int>(std::lround(Search.NarrowestY));
    TRecordingCanvas Canvas;
    TPainter(&Canvas).DrawRoute(Search);
    const std::vector<std::string> Mark(Canvas.Calls.end() - 5, Canvas.Calls.end());
    EXPECT_EQ(Mark, (std::vector<std::string>{"PenWidth 2", "PenColor FF00FF", "BrushStyle clear",
                                              "Ellipse " + std::to_string(X - 3) + " " + std::to_string(Y - 3) +
                                                  " " + std::to_string(X + 3) + " " + std::to_string(Y + 3),
                                              "BrushStyle solid"}));
}

TEST_F(CorridorTest, NoRouteSaysWhy)
{
    struct TCase {
        double Radius;
        const char* Why;
    };
    // Start lies some 19.7 from the nearest point, Target as far.
    for (const TCase& C : {TCase{19.8, "Start is nearer to a point than the robot's radius."},
                           TCase{1e6, "Start is nearer to a point than the robot's radius."}}) {
        const TAStar Search(Diagram.Start, Diagram.Target, RobotIn(Diagram, C.Radius));
        EXPECT_TRUE(Search.PathList.empty());
        EXPECT_EQ(Search.OutcomeText(), std::string("Cesta nenalezena\n\n") + C.Why);
    }
}

// The join leaves Start towards Target only, here straight into a gap in a
// wall too narrow for the robot; it leaves by a corner of its cell instead
// and goes round the wall, and comes into Target's cell by a corner too.
TEST(RobotRoute, LeavesStartsCellByACornerWhenTheJoinsWayIsTooNarrow)
{
    TPoints Wall;
    for (int Y = 100; Y <= 380; Y += 20)
        if (Y != 240) Wall.emplace_back(400, Y);
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, Wall), "");
    PlaceStartTarget(Diagram, 300, 243, 500, 237);
    Diagram.JoinStartTarget();
    const TAStar Narrow(Diagram.Start, Diagram.Target, RobotIn(Diagram, 19.0));
    EXPECT_NEAR(Narrow.Length, std::hypot(200.0, 6.0), 1e-9) << "through the gap";

    const TAStar Wide(Diagram.Start, Diagram.Target, RobotIn(Diagram, 25.0));
    ASSERT_FALSE(Wide.PathList.empty());
    EXPECT_EQ(Wide.OutcomeText(), "");
    EXPECT_GE(Wide.Clearance, 25.0);
    EXPECT_EQ(Wide.Length, *RobotShortest(Diagram, 25.0));
    const std::vector<const TUzel*> Route = RouteOf(Wide);
    const TGenerator* StartCell = NearestGenerator(Diagram, Diagram.Start);
    bool ACorner = false;
    for (const THrana* E : StartCell->Edges) ACorner = ACorner || E->Node1 == Route[1] || E->Node2 == Route[1];
    EXPECT_TRUE(ACorner) << "the first step goes to " << Route[1]->X << " " << Route[1]->Y;
}

// Start inside a ring of points whose gaps are all narrower than the robot.
TEST(RobotRoute, NoWayWideEnoughSaysSo)
{
    TPoints Ring;
    for (int I = 0; I < 24; ++I) {
        const double A = I * 2 * std::numbers::pi / 24;
        Ring.emplace_back(std::lround(300 + 100 * std::cos(A)), std::lround(240 + 100 * std::sin(A)));
    }
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, Ring), "");
    PlaceStartTarget(Diagram, 300, 240, 600, 240);
    Diagram.JoinStartTarget();
    const TAStar Search(Diagram.Start, Diagram.Target, RobotIn(Diagram, 40.0));
    EXPECT_TRUE(Search.PathList.empty());
    EXPECT_EQ(Search.OutcomeText(),
              "Cesta nenalezena\n\nNo way between Start and Target is wide enough for a robot of radius 40.");
    // Without the radius the way out is there.
    const TAStar Plain(Diagram.Start, Diagram.Target);
    EXPECT_FALSE(Plain.PathList.empty());
}

} // namespace
