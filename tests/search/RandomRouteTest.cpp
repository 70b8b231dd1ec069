// Seeded random diagrams with random Start and Target pixels: Start and
// Target are always joined, every cell border stays whole, and the route is
// as long as the shortest path over the same joined graph and never passes
// through a far node. Diagrams with the frame, and diagrams of the points
// alone, where Start and Target may lie far out in unbounded cells and the
// generators may all lie on one line.
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "SearchTestSupport.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Int128 = __int128;

enum class TFrame { With, Without };

// Whether the joined graph must hold a way from Start to Target.
enum class TWay { Exists, None, Either };

Int128 Orient(std::int64_t Ax, std::int64_t Ay, std::int64_t Bx, std::int64_t By, std::int64_t Cx, std::int64_t Cy)
{
    return Int128(Bx - Ax) * (Cy - Ay) - Int128(By - Ay) * (Cx - Ax);
}

// The cells of generators that do not all lie on one line make one
// connected graph. Generators on one line have cells bounded by parallel
// lines, which meet only at infinity: Start and Target are joined to each
// other only when their cells are one or next to each other. A point as far
// from two generators as from any may be joined to the border of either,
// so either outcome is right for it.
TWay ExpectedWay(const TVoronoiDiagram& Diagram, double Sx, double Sy, double Tx, double Ty)
{
    std::vector<const TGenerator*> Line;
    for (const auto& G : Diagram.Generators) Line.push_back(G.get());
    if (Line.size() < 3) return TWay::Exists;
    for (const TGenerator* G : Line)
        if (Orient(Line[0]->X, Line[0]->Y, Line[1]->X, Line[1]->Y, G->X, G->Y) != 0) return TWay::Exists;
    // Points of one line in (x, y) order are in their order along it.
    std::sort(Line.begin(), Line.end(),
              [](const TGenerator* A, const TGenerator* B) { return A->X != B->X ? A->X < B->X : A->Y < B->Y; });
    // The place along the line of the one nearest generator, or -1 for a tie.
    auto Cell = [&](double X, double Y) {
        const auto Px = static_cast<std::int64_t>(X), Py = static_cast<std::int64_t>(Y);
        Int128 Best = -1;
        int Place = -1;
        for (std::size_t I = 0; I < Line.size(); ++I) {
            const Int128 Dx = Line[I]->X - Px, Dy = Line[I]->Y - Py;
            const Int128 D = Dx * Dx + Dy * Dy;
            if (Best < 0 || D < Best) {
                Best = D;
                Place = static_cast<int>(I);
            } else if (D == Best) {
                Place = -1;
            }
        }
        return Place;
    };
    const int S = Cell(Sx, Sy), T = Cell(Tx, Ty);
    if (S < 0 || T < 0) return TWay::Either;
    return std::abs(S - T) <= 1 ? TWay::Exists : TWay::None;
}

// Every stored cost is rounded to a 32-bit float (a relative error of at
// most 2^-24), once per route edge; a search that compares such costs may
// settle for a route longer than the shortest by about their sum.
double CostRounding(double Length, std::size_t Edges)
{
    return 4.0 * std::ldexp(Length, -24) * static_cast<double>(Edges + 2);
}

// Builds the diagram of Points, places Start and Target, joins them and
// checks the joined diagram, the route and its length.
void CheckRoute(const TPoints& Points, double Sx, double Sy, double Tx, double Ty, TFrame Frame = TFrame::With)
{
    TVoronoiDiagram Diagram;
    const std::string Faults =
        Frame == TFrame::With ? BuildDiagram(Diagram, Points) : BuildFramelessDiagram(Diagram, Points);
    ASSERT_EQ(Faults, "") << "the diagram itself is not valid";
    const std::vector<double> LengthsBefore = BorderLengths(Diagram);

    PlaceStartTarget(Diagram, Sx, Sy, Tx, Ty);
    Diagram.JoinStartTarget();

    TValidation Options;
    Options.Counts = false;
    EXPECT_EQ(DiagramFaults(Diagram, Options), "");
    EXPECT_EQ(BorderFaults(Diagram), "");
    const std::vector<double> LengthsAfter = BorderLengths(Diagram);
    ASSERT_EQ(LengthsAfter.size(), LengthsBefore.size());
    for (std::size_t I = 0; I < LengthsBefore.size(); ++I)
        EXPECT_NEAR(LengthsAfter[I], LengthsBefore[I], 1e-6 * (1.0 + LengthsBefore[I]))
            << "border of generator " << I << " changed its length";

    TAStar Search(Diagram.Start, Diagram.Target);
    const auto Route = RouteOf(Search);
    if (Sx == Tx && Sy == Ty) {
        EXPECT_TRUE(Route.empty());
        return;
    }
    EXPECT_FALSE(Diagram.Start->Edges.empty()) << "Start is not joined";
    EXPECT_FALSE(Diagram.Target->Edges.empty()) << "Target is not joined";
    for (const TUzel* N : Route)
        EXPECT_FALSE(IsFarNode(N)) << "the route passes through the far node (" << N->X << ", " << N->Y << ")";
    const TWay Way = ExpectedWay(Diagram, Sx, Sy, Tx, Ty);
    const auto Shortest = ShortestPathLength(Diagram, Diagram.Start, Diagram.Target);
    if (!Shortest) {
        EXPECT_NE(Way, TWay::Exists) << "no path at all";
        EXPECT_TRUE(Route.empty());
        EXPECT_EQ(Search.OutcomeText(), "Cesta nenalezena");
        return;
    }
    EXPECT_NE(Way, TWay::None) << "a path between cells of generators on one line that are not next to each other";
    ASSERT_FALSE(Route.empty()) << "the search found no route; the shortest path is " << *Shortest;
    EXPECT_EQ(Search.OutcomeText(), "");
    EXPECT_EQ(Route.front(), Diagram.Start);
    EXPECT_EQ(Route.back(), Diagram.Target);
    for (std::size_t I = 1; I < Route.size(); ++I) {
        bool Linked = false;
        for (const THrana* E : Route[I]->Edges) Linked = Linked || E->Node1 == Route[I - 1] || E->Node2 == Route[I - 1];
        EXPECT_TRUE(Linked) << "route step " << I << " follows no edge";
    }
    const double Length = RouteLength(Route);
    EXPECT_GE(Length, *Shortest * (1 - 1e-12));
    EXPECT_LE(Length, *Shortest + CostRounding(*Shortest, 2 * Route.size()))
        << "route " << Length << " against shortest " << *Shortest;
}

// The corners of the convex hull of Points (not all on one line), in turn,
// none on the line of its neighbours.
TPoints ConvexHull(TPoints Points)
{
    std::sort(Points.begin(), Points.end());
    TPoints Hull(2 * Points.size());
    std::size_t K = 0;
    auto Add = [&](const TIntPoint& P, std::size_t Low) {
        while (K >= Low && Orient(Hull[K - 2].X, Hull[K - 2].Y, Hull[K - 1].X, Hull[K - 1].Y, P.X, P.Y) <= 0) --K;
        Hull[K++] = P;
    };
    for (const auto& P : Points) Add(P, 2);
    for (std::size_t I = Points.size() - 1, Low = K + 1; I-- > 0;) Add(Points[I], Low);
    Hull.resize(K - 1);
    return Hull;
}

bool StrictlyInside(const TPoints& Hull, std::int64_t X, std::int64_t Y)
{
    for (std::size_t I = 0; I < Hull.size(); ++I) {
        const auto& A = Hull[I];
        const auto& B = Hull[(I + 1) % Hull.size()];
        if (Orient(A.X, A.Y, B.X, B.Y, X, Y) <= 0) return false;
    }
    return true;
}

// Pixels of the picture that lie exactly on the border of two cells: equally
// far from two generators, in integers, and no generator nearer.
std::vector<std::pair<double, double>> BorderPixels(const TPoints& Points)
{
    TPoints All = FramePoints();
    All.insert(All.end(), Points.begin(), Points.end());
    auto Distance2 = [](const TIntPoint& G, std::int64_t X, std::int64_t Y) {
        return (G.X - X) * (G.X - X) + (G.Y - Y) * (G.Y - Y);
    };
    std::vector<std::pair<double, double>> Found;
    for (std::size_t I = 0; I < Points.size(); ++I)
        for (std::size_t J = I + 1; J < Points.size(); ++J) {
            const auto& G = Points[I];
            const auto& H = Points[J];
            // 2 x (Hx - Gx) + 2 y (Hy - Gy) = |H|^2 - |G|^2
            const std::int64_t Dx = H.X - G.X, Dy = H.Y - G.Y;
            const std::int64_t C = H.X * H.X + H.Y * H.Y - G.X * G.X - G.Y * G.Y;
            auto Consider = [&](std::int64_t X, std::int64_t Y) {
                if (X < 0 || X >= 784 || Y < 0 || Y >= 484) return;
                const std::int64_t Own = Distance2(G, X, Y);
                bool Nearer = false;
                for (const auto& K : All) Nearer = Nearer || Distance2(K, X, Y) < Own;
                if (!Nearer) Found.emplace_back(static_cast<double>(X), static_cast<double>(Y));
            };
            if (Dy == 0) {
                // A vertical border: one x, every y.
                if (C % (2 * Dx) != 0) continue;
                for (std::int64_t Y = 0; Y < 484; ++Y) Consider(C / (2 * Dx), Y);
                continue;
            }
            for (std::int64_t X = 0; X < 784; ++X) {
                const std::int64_t Rest = C - 2 * X * Dx;
                if (Rest % (2 * Dy) == 0) Consider(X, Rest / (2 * Dy));
            }
        }
    return Found;
}

} // namespace

class RandomRoutes : public testing::TestWithParam<unsigned> {};

TEST_P(RandomRoutes, RouteIsTheShortestAndBordersStayWhole)
{
    const unsigned Seed = GetParam();
    std::mt19937 Random(Seed * 7919u + 17u);
    const int Count = 30 + static_cast<int>(Seed * 37 % 71);
    const TPoints Points = ClickDensityPoints(Seed, Count);
    std::uniform_int_distribution<int> PixelX(0, 783);
    std::uniform_int_distribution<int> PixelY(0, 483);
    for (int Pair = 0; Pair < 5; ++Pair) {
        const double Sx = PixelX(Random), Sy = PixelY(Random), Tx = PixelX(Random), Ty = PixelY(Random);
        SCOPED_TRACE(testing::Message() << "seed " << Seed << ", " << Count << " points, Start (" << Sx << ", " << Sy
                                        << "), Target (" << Tx << ", " << Ty << ")");
        CheckRoute(Points, Sx, Sy, Tx, Ty);
        if (HasFatalFailure()) return;
    }
}

// Start or Target exactly on a cell border, on pixels found in integers.
TEST_P(RandomRoutes, StartOrTargetOnABorderIsJoined)
{
    const unsigned Seed = GetParam();
    std::mt19937 Random(Seed * 104729u + 3u);
    const int Count = 30 + static_cast<int>(Seed * 53 % 71);
    const TPoints Points = ClickDensityPoints(Seed + 1000u, Count);
    const auto OnBorder = BorderPixels(Points);
    std::uniform_int_distribution<int> PixelX(0, 783);
    std::uniform_int_distribution<int> PixelY(0, 483);
    for (std::size_t I = 0; I < OnBorder.size() && I < 6; ++I) {
        const auto [Bx, By] = OnBorder[I * OnBorder.size() / std::min<std::size_t>(OnBorder.size(), 6)];
        const double Ox = PixelX(Random), Oy = PixelY(Random);
        const bool StartOnBorder = I % 2 == 0;
        const double Sx = StartOnBorder ? Bx : Ox, Sy = StartOnBorder ? By : Oy;
        const double Tx = StartOnBorder ? Ox : Bx, Ty = StartOnBorder ? Oy : By;
        SCOPED_TRACE(testing::Message() << "seed " << Seed << ", " << Count << " points, Start (" << Sx << ", " << Sy
                                        << "), Target (" << Tx << ", " << Ty << ")");
        CheckRoute(Points, Sx, Sy, Tx, Ty);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoutes, testing::Range(1u, 151u));

// Found by the random test: Target lies exactly on the border of two cells,
// but the rounded ends of that border edge put it a hair outside the cell
// that the nearest-generator search gives it, so that the segment enters
// that cell nowhere. Target is joined to the nearest point of the border.
TEST(RandomRoutesFound, TargetOnABorderToWithinRounding)
{
    const TPoints Points = GeneralPositionPoints(136, 30 + 136 * 37 % 71);
    CheckRoute(Points, 671, 157, 140, 119);
}

// Routes that reach far out on the frame: nothing but a far node closes a
// way, however long it is.
TEST(FarRoutes, LongRoutesOnTheFrameAreFound)
{
    const struct {
        double Sx, Sy, Tx, Ty;
    } Cases[] = {
        // Start 10000001 from Target, in Target's cell.
        {10023372, -15607, 23371, -15607},
        {0, 0, 20000000, 0},
        {1, 2, 3, -2147483648.0},
        {-2147483648.0, -2147483648.0, 2147483647, 2147483647},
        {2147483647, -2147483648.0, -2147483648.0, 2147483647},
        {-2147483648.0, 0, 2147483647, 5},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << "Start (" << C.Sx << ", " << C.Sy << "), Target (" << C.Tx << ", " << C.Ty
                                        << ")");
        CheckRoute({}, C.Sx, C.Sy, C.Tx, C.Ty);
        CheckRoute({{400, 240}, {300, 120}, {520, 330}}, C.Sx, C.Sy, C.Tx, C.Ty);
    }
}

class FramelessRoutes : public testing::TestWithParam<unsigned> {};

// 30 to 100 points in the picture and in a larger square; Start and Target
// each strictly inside the convex hull of the points (in a bounded cell) or
// not (in an unbounded one, near the points or up to 100000 away).
TEST_P(FramelessRoutes, StartAndTargetInsideAndOutsideTheHull)
{
    const unsigned Seed = GetParam();
    std::mt19937 Random(Seed * 6271u + 5u);
    const struct {
        TPoints Points;
        int Width, Height;
    } Sets[] = {
        {ClickDensityPoints(Seed + 2000u, 30 + static_cast<int>(Seed * 37 % 71)), 784, 484},
        {RandomPixels(Seed + 3000u, 30 + static_cast<int>(Seed * 53 % 71), 4000, 4000), 4000, 4000},
    };
    for (const auto& Set : Sets) {
        const TPoints Hull = ConvexHull(Set.Points);
        std::uniform_int_distribution<int> InX(0, Set.Width - 1), InY(0, Set.Height - 1);
        std::uniform_int_distribution<int> NearX(-100, Set.Width + 99), NearY(-100, Set.Height + 99);
        std::uniform_int_distribution<int> Away(-100000, 100000);
        auto Inside = [&] {
            for (;;) {
                const std::int64_t X = InX(Random), Y = InY(Random);
                if (StrictlyInside(Hull, X, Y)) return std::pair<double, double>(X, Y);
            }
        };
        auto Outside = [&](bool Near) {
            for (;;) {
                const std::int64_t X = Near ? NearX(Random) : Away(Random), Y = Near ? NearY(Random) : Away(Random);
                if (!StrictlyInside(Hull, X, Y)) return std::pair<double, double>(X, Y);
            }
        };
        for (int Pair = 0; Pair < 8; ++Pair) {
            const bool StartInside = Pair % 4 < 2, TargetInside = Pair % 2 == 0;
            const auto [Sx, Sy] = StartInside ? Inside() : Outside(Pair < 4);
            const auto [Tx, Ty] = TargetInside ? Inside() : Outside(Pair % 4 != 1);
            SCOPED_TRACE(testing::Message() << "seed " << Seed << ", " << Set.Points.size() << " points in "
                                            << Set.Width << " x " << Set.Height << ", Start (" << Sx << ", " << Sy
                                            << "), Target (" << Tx << ", " << Ty << ")");
            CheckRoute(Set.Points, Sx, Sy, Tx, Ty, TFrame::Without);
            if (HasFatalFailure()) return;
        }
    }
}

// 2 to 12 generators on one line, level, upright, slanted: Start and Target
// anywhere, and next to neighbouring generators and to generators two apart.
TEST_P(FramelessRoutes, GeneratorsOnOneLine)
{
    const unsigned Seed = GetParam();
    std::mt19937 Random(Seed * 3571u + 11u);
    const std::pair<std::int64_t, std::int64_t> Directions[] = {
        {1, 0}, {0, 1}, {1, 1}, {1, -1}, {3, -7}, {2, 5}, {5, 2}};
    const auto [Dx, Dy] = Directions[Seed % std::size(Directions)];
    const int Count = 2 + static_cast<int>(Seed % 11);
    std::uniform_int_distribution<int> BaseX(0, 783), BaseY(0, 483), Step(-40, 40);
    const std::int64_t Bx = BaseX(Random), By = BaseY(Random);
    std::set<int> Steps;
    while (static_cast<int>(Steps.size()) < Count) Steps.insert(Step(Random));
    TPoints Points;
    for (const int K : Steps) Points.emplace_back(Bx + K * Dx, By + K * Dy);
    std::shuffle(Points.begin(), Points.end(), Random);
    // Points in (x, y) order, which is their order along the line.
    TPoints Along = Points;
    std::sort(Along.begin(), Along.end());

    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> Pairs;
    std::uniform_int_distribution<int> Away(-100000, 100000), NearX(-300, 1083), NearY(-300, 783);
    for (int I = 0; I < 3; ++I) {
        Pairs.push_back({{Away(Random), Away(Random)}, {Away(Random), Away(Random)}});
        Pairs.push_back({{NearX(Random), NearY(Random)}, {NearX(Random), NearY(Random)}});
    }
    // Off the line, level with a generator: in that generator's cell alone.
    std::uniform_int_distribution<int> Off(-30000, 30000);
    auto Beside = [&](std::size_t I) {
        const int M = Off(Random);
        return std::pair<double, double>(Along[I].X - M * Dy, Along[I].Y + M * Dx);
    };
    for (std::size_t Apart : {1u, 2u}) {
        if (Along.size() <= Apart) continue;
        const std::size_t I = std::uniform_int_distribution<std::size_t>(0, Along.size() - 1 - Apart)(Random);
        Pairs.push_back({Beside(I), Beside(I + Apart)});
        Pairs.push_back({Beside(I + Apart), Beside(I)});
    }
    for (const auto& [S, T] : Pairs) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed << ", " << Count << " points along (" << Dx << ", " << Dy
                                        << ") from (" << Bx << ", " << By << "), Start (" << S.first << ", "
                                        << S.second << "), Target (" << T.first << ", " << T.second << ")");
        CheckRoute(Points, S.first, S.second, T.first, T.second, TFrame::Without);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FramelessRoutes, testing::Range(1u, 41u));
