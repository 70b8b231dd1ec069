// Seeded random diagrams with random Start and Target pixels: Start and
// Target are always joined, every cell border stays whole, and the route is
// as long as the shortest path over the same joined graph.
#include "DiagramValidator.h"
#include "SearchTestSupport.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Every stored cost is rounded to a 32-bit float (a relative error of at
// most 2^-24), once per route edge; a search that compares such costs may
// settle for a route longer than the shortest by about their sum.
double CostRounding(double Length, std::size_t Edges)
{
    return 4.0 * std::ldexp(Length, -24) * static_cast<double>(Edges + 2);
}

// Builds the diagram of Points, places Start and Target, joins them and
// checks the joined diagram, the route and its length.
void CheckRoute(const TPoints& Points, double Sx, double Sy, double Tx, double Ty)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, Points), "") << "the diagram itself is not valid";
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
    const auto Shortest = ShortestPathLength(Diagram, Diagram.Start, Diagram.Target);
    ASSERT_TRUE(Shortest) << "no path at all";
    ASSERT_FALSE(Route.empty()) << "the search found no route; the shortest path is " << *Shortest;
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

// Pixels of the picture that lie exactly on the border of two cells: equally
// far from two generators, in integers, and no generator nearer.
std::vector<std::pair<double, double>> BorderPixels(const TPoints& Points)
{
    TPoints All = FramePoints();
    All.insert(All.end(), Points.begin(), Points.end());
    auto Distance2 = [](const std::pair<std::int64_t, std::int64_t>& G, std::int64_t X, std::int64_t Y) {
        return (G.first - X) * (G.first - X) + (G.second - Y) * (G.second - Y);
    };
    std::vector<std::pair<double, double>> Found;
    for (std::size_t I = 0; I < Points.size(); ++I)
        for (std::size_t J = I + 1; J < Points.size(); ++J) {
            const auto& G = Points[I];
            const auto& H = Points[J];
            // 2 x (Hx - Gx) + 2 y (Hy - Gy) = |H|^2 - |G|^2
            const std::int64_t Dx = H.first - G.first, Dy = H.second - G.second;
            const std::int64_t C = H.first * H.first + H.second * H.second - G.first * G.first - G.second * G.second;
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
