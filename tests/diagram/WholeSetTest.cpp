// A whole point set at once gives the diagram that inserting its points one
// at a time in file order gives: the same nodes bit for bit and the same
// edges, whatever the set (random, grids, circles, rows, far out, with and
// without the frame).
#include "DiagramCompare.h"
#include "DiagramValidator.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

struct TSetCase {
    std::string Name;
    TPoints Points;
};

std::vector<TPointRecord> Records(const TPoints& Points)
{
    std::vector<TPointRecord> Result;
    for (const auto& [X, Y] : Points) Result.push_back({X, Y});
    return Result;
}

void InsertOneAtATime(TVoronoiDiagram& Diagram, const TPoints& Points)
{
    for (const auto& [X, Y] : Points) Diagram.InsertGenerator(Diagram.AddGenerator(X, Y));
}

TPoints WithFrame(TPoints Points)
{
    TPoints Result = FramePoints();
    Result.insert(Result.end(), Points.begin(), Points.end());
    return Result;
}

TPoints Grid(int Columns, int Rows, int Step, std::int64_t X0, std::int64_t Y0)
{
    TPoints Points;
    for (int I = 0; I < Columns; ++I)
        for (int J = 0; J < Rows; ++J) Points.emplace_back(X0 + I * Step, Y0 + J * Step);
    return Points;
}

// Every integer point on the circle of radius 5^3 * 13 = 1625 about
// (Cx, Cy): many of them, all on one circle.
TPoints Circle(std::int64_t Cx, std::int64_t Cy)
{
    const std::int64_t R = 1625;
    TPoints Points;
    for (std::int64_t X = -R; X <= R; ++X) {
        const std::int64_t Y = std::llround(std::sqrt(static_cast<double>(R * R - X * X)));
        if (X * X + Y * Y != R * R) continue;
        Points.emplace_back(Cx + X, Cy + Y);
        if (Y != 0) Points.emplace_back(Cx + X, Cy - Y);
    }
    return Points;
}

TPoints Shuffled(TPoints Points, unsigned Seed)
{
    std::mt19937 Random(Seed);
    std::shuffle(Points.begin(), Points.end(), Random);
    return Points;
}

TPoints Row(int Count, std::int64_t Dx, std::int64_t Dy)
{
    TPoints Points;
    for (int I = 0; I < Count; ++I) Points.emplace_back(100 + I * Dx, 200 + I * Dy);
    return Shuffled(Points, 7);
}

std::vector<TSetCase> SetCases()
{
    const std::int64_t Big = 2147483647;
    std::vector<TSetCase> Cases = {
        {"Empty", {}},
        {"One", {{5, 5}}},
        {"Two", {{5, 5}, {9, 1}}},
        {"RandomPixels10", RandomPixels(1, 10, 784, 484)},
        {"RandomPixels2000Dense", RandomPixels(2, 2000, 120, 120)},
        {"GeneralPosition3000", GeneralPositionPoints(3, 3000, 20000, 20000)},
        {"Grid", Shuffled(Grid(30, 20, 7, 50, 60), 4)},
        {"GridInOrder", Grid(25, 25, 1, -12, -12)},
        {"Circle", Shuffled(Circle(2000, 2000), 5)},
        {"CircleAndCentre", Shuffled([] { TPoints P = Circle(0, 0); P.emplace_back(0, 0); return P; }(), 6)},
        {"Row", Row(40, 3, 0)},
        {"Column", Row(40, 0, 5)},
        {"Diagonal", Row(40, 2, 3)},
        {"RowAndOneAbove", [] { TPoints P = Row(30, 4, 0); P.emplace_back(161, 900); return P; }()},
        {"NearlyCollinearFarOut", {{0, 0}, {2, 2}, {1000000000, 999999999}, {7, 3}, {-5, 11}}},
        {"Corners", {{-Big - 1, -Big - 1}, {Big, -Big - 1}, {Big, Big}, {-Big - 1, Big}, {0, 0}, {1, 2}}},
        {"VerticesRoundingTogether", {{2, 0}, {-Big - 1, -Big - 1}, {Big, -Big - 1}, {0, 0}, {1, 0}}},
        {"TwoVerticesAtOnePosition", {{-Big - 1, -Big - 1}, {Big, -Big - 1}, {-Big - 1, -Big}, {2, 0}, {0, 0}}},
        {"Duplicates", {{3, 3}, {3, 3}, {10, 4}, {3, 3}, {7, 9}, {10, 4}}},
        {"OutOfRange", {{3, 3}, {Big + 1, 0}, {10, 4}, {7, 9}}},
        {"Random20000", RandomPixels(8, 20000, 4000, 4000)},
    };
    const std::size_t Plain = Cases.size();
    for (std::size_t I = 0; I < Plain; ++I)
        if (Cases[I].Points.size() <= 3000) Cases.push_back({Cases[I].Name + "WithFrame", WithFrame(Cases[I].Points)});
    return Cases;
}

class TWholeSetTest : public testing::TestWithParam<TSetCase> {};

TEST_P(TWholeSetTest, GivesTheDiagramOfOneInsertionAtATime)
{
    const TPoints& Points = GetParam().Points;
    TVoronoiDiagram OneAtATime;
    InsertOneAtATime(OneAtATime, Points);
    TVoronoiDiagram Whole;
    Whole.InsertPoints(Records(Points));
    EXPECT_EQ(DiagramDifference(OneAtATime, Whole), "");
    TValidation Options;
    Options.Exact = true;
    EXPECT_EQ(DiagramFaults(Whole, Options), "");
    // A large set's clearances are worked out beside the build, from the
    // flat arrays: each is the edge's own, bit for bit.
    for (const THrana* E : Whole.Edges)
        ASSERT_EQ(E->Clearance, TVoronoiDiagram::NearestToGenerators(E, nullptr, nullptr).Distance);
}

INSTANTIATE_TEST_SUITE_P(Sets, TWholeSetTest, testing::ValuesIn(SetCases()),
                         [](const testing::TestParamInfo<TSetCase>& Info) { return Info.param.Name; });

// The diagram of a set does not depend on the order its points came in:
// far nodes included, which are placed from their edge's final vertex.
TEST(WholeSet, AnyInsertionOrderGivesOneDiagram)
{
    for (const TPoints& Points : {RandomPixels(11, 400, 60, 60), WithFrame(GeneralPositionPoints(12, 300)),
                                  Row(25, 1, 1), Circle(0, 0)}) {
        TVoronoiDiagram InOrder;
        InsertOneAtATime(InOrder, Points);
        TVoronoiDiagram Reversed;
        InsertOneAtATime(Reversed, TPoints(Points.rbegin(), Points.rend()));
        TVoronoiDiagram Shuffle;
        InsertOneAtATime(Shuffle, Shuffled(Points, 13));
        // Generators keep their own order; the rest must agree.
        TVoronoiDiagram Whole;
        Whole.InsertPoints(Records(Shuffled(Points, 13)));
        EXPECT_EQ(DiagramDifference(Shuffle, Whole), "");
        TVoronoiDiagram WholeInOrder;
        WholeInOrder.InsertPoints(Records(Points));
        EXPECT_EQ(DiagramDifference(InOrder, WholeInOrder), "");
        std::string Difference = DiagramDifference(InOrder, Reversed);
        // Only the generators' order may differ between the two.
        EXPECT_EQ(Difference.find("node"), std::string::npos) << Difference;
        EXPECT_EQ(Difference.find("edge"), std::string::npos) << Difference;
    }
}

// Clicks after a file go on from the file's diagram as they would from the
// same points clicked one by one.
TEST(WholeSet, InsertionsAfterAWholeSetGoOnAlike)
{
    const TPoints File = WithFrame(RandomPixels(21, 1500, 300, 300));
    const TPoints Clicks = RandomPixels(22, 300, 320, 320);
    TVoronoiDiagram OneAtATime;
    InsertOneAtATime(OneAtATime, File);
    InsertOneAtATime(OneAtATime, Clicks);
    TVoronoiDiagram Whole;
    Whole.InsertPoints(Records(File));
    InsertOneAtATime(Whole, Clicks);
    EXPECT_EQ(DiagramDifference(OneAtATime, Whole), "");
    EXPECT_EQ(DiagramFaults(Whole), "");
}

} // namespace
