// Inputs on the pixel grid: shared x and y, squares, grids, rows and points
// on one circle. Every insertion must give the exact Voronoi diagram, with a
// vertex where several cells meet as one node.
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {


struct TCase {
    std::string Name;
    TPoints Points;
};

// Googletest prints a parameter through this when a case fails.
std::ostream& operator<<(std::ostream& Out, const TCase& Case)
{
    return Out << Case.Name;
}

// The strictest settings in this file; Loose, in CoordinatesAcrossTheWholeIntegerRange, raises the
// first value to 1e-3 and turns both flags off.
const TValidation Strict{0.0, 1e-9, true, true};

// Inserts the frame and then Points, validating after every insertion.
// Returns the first fault found, or "".
std::string InsertAndValidate(TVoronoiDiagram& Diagram, const TPoints& Points)
{
    InsertFrame(Diagram);
    for (std::size_t I = 0; I < Points.size(); ++I) {
        AddAndInsert(Diagram, Points[I].X, Points[I].Y);
        // Validation runs after each point, so the message names the first point whose insertion
        // broke the diagram.
        const std::string Faults = DiagramFaults(Diagram, Strict);
        if (!Faults.empty())
            return "after point " + std::to_string(I) + " (" + std::to_string(Points[I].X) + ", " +
                   std::to_string(Points[I].Y) + "):\n" + Faults;
    }
    return "";
}

TPoints Shuffled(TPoints Points, unsigned Seed)
{
    // A fixed seed keeps every shuffled order reproducible between runs.
    std::mt19937 Random(Seed);
    std::shuffle(Points.begin(), Points.end(), Random);
    return Points;
}

// The corners of a square with side vector (Dx, Dy) from (X, Y).
TPoints Square(std::int64_t X, std::int64_t Y, std::int64_t Dx, std::int64_t Dy)
{
    // The corners go round by turning the side vector (Dx, Dy) a quarter turn to (-Dy, Dx), which
    // keeps them whole numbers. Dx = 3, Dy = 4 from (350, 200) gives (350, 200), (353, 204), (349,
    // 207) and (346, 203), with side 5.
    return {{X, Y}, {X + Dx, Y + Dy}, {X + Dx - Dy, Y + Dy + Dx}, {X - Dy, Y + Dx}};
}

TPoints Grid(int K, int Step)
{
    TPoints Points;
    for (int I = 0; I < K; ++I)
        for (int J = 0; J < K; ++J) Points.emplace_back(300 + I * Step, 200 + J * Step);
    return Points;
}

// Every lattice point on the circle of radius R round (400, 240), in order
// of angle.
TPoints Circle(int R)
{
    TPoints Points;
    for (int X = -R; X <= R; ++X)
        for (int Y = -R; Y <= R; ++Y)
            if (X * X + Y * Y == R * R) Points.emplace_back(400 + X, 240 + Y);
    std::sort(Points.begin(), Points.end(), [](const auto& A, const auto& B) {
        return std::atan2(A.Y - 240.0, A.X - 400.0) < std::atan2(B.Y - 240.0, B.X - 400.0);
    });
    return Points;
}

TPoints Row(int Count, int Dx, int Dy)
{
    TPoints Points;
    // Count points from (390, 240), each a step of (Dx, Dy) from the last.
    for (int I = 0; I < Count; ++I) Points.emplace_back(390 + I * Dx, 240 + I * Dy);
    return Points;
}

// A walk of unit steps, so that neighbours are 1 pixel apart.
TPoints UnitWalk(unsigned Seed, int Steps)
{
    std::mt19937 Random(Seed);
    std::set<TIntPoint> Seen;
    TPoints Points;
    std::int64_t X = 400, Y = 240;
    for (int I = 0; I < Steps; ++I) {
        // A position already visited is not added again, so the walk yields at most Steps distinct
        // points, in the order first reached.
        if (Seen.insert({X, Y}).second) Points.push_back({X, Y});
        switch (Random() % 4) {
        case 0: ++X; break;
        case 1: --X; break;
        case 2: ++Y; break;
        default: --Y; break;
        }
    }
    return Points;
}

std::vector<TCase> FaultFixtures()
{
    // Small fixed inputs, each inserted in the order listed.
    return {
        {"WalkThatNeverEnded", {{529, 36}, {183, 443}, {670, 443}, {670, 248}}},
        {"CrossingsOnReplacedEdges", {{437, 134}, {234, 195}, {437, 195}, {234, 186}}},
        {"NodeWithANearerGenerator", {{308, 200}, {302, 204}, {308, 204}, {303, 200}}},
        {"MoreThanTwoCrossings", {{145, 297}, {596, 294}, {145, 294}, {283, 72}, {543, 195}}},
        {"SquareCentreSplitInTwo", {{100, 100}, {101, 100}, {101, 101}, {100, 101}}},
        {"NodeOfDegreeTwo", {{300, 210}, {340, 150}, {300, 190}, {360, 150}}},
    };
}

std::vector<TCase> Families()
{
    std::vector<TCase> Cases;
    auto Add = [&](const std::string& Name, const TPoints& Points) {
        Cases.push_back({Name, Points});
        // Each family runs in its listed order and in two shuffled orders, because insertion order
        // changes which cases the code meets.
        for (unsigned Seed = 1; Seed <= 2; ++Seed) Cases.push_back({Name + "Shuffled" + std::to_string(Seed), Shuffled(Points, Seed)});
    };
    for (int Side : {1, 2, 7, 20, 100}) Add("Square" + std::to_string(Side), Square(350, 200, Side, 0));
    for (auto [Dx, Dy] : TPoints{{3, 4}, {4, 3}, {6, 8}, {5, 12}, {-8, 15}, {20, 21}})
        Add("RotatedSquare" + std::to_string(Dx + 100) + "x" + std::to_string(Dy), Square(350, 200, Dx, Dy));
    for (int K = 2; K <= 7; ++K)
        for (int Step : {1, 20}) Add("Grid" + std::to_string(K) + "Step" + std::to_string(Step), Grid(K, Step));
    for (int R : {5, 25, 65}) Add("Circle" + std::to_string(R), Circle(R));
    Add("Row", Row(20, 7, 0));
    Add("Column", Row(20, 0, 5));
    Add("Diagonal", Row(20, 3, 3));
    for (unsigned Seed = 1; Seed <= 3; ++Seed) Add("UnitWalk" + std::to_string(Seed), UnitWalk(Seed, 60));
    return Cases;
}

std::vector<TCase> RandomSets()
{
    std::vector<TCase> Cases;
    unsigned Seed = 1;
    // The seed goes up with each set, so sets of equal size still differ.
    for (int Count : {10, 10, 10, 30, 30, 30, 100, 100, 100, 300, 1000}) {
        Cases.push_back({"Random" + std::to_string(Count) + "Seed" + std::to_string(Seed), ClickDensityPoints(Seed, Count)});
        ++Seed;
    }
    return Cases;
}

class ExactInsertion : public testing::TestWithParam<TCase> {};

std::string CaseName(const testing::TestParamInfo<TCase>& Info)
{
    return Info.param.Name;
}

} // namespace

TEST_P(ExactInsertion, EveryInsertionGivesTheVoronoiDiagram)
{
    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    EXPECT_EQ(InsertAndValidate(Diagram, GetParam().Points), "");
    // The streamed message is only evaluated when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Messages.Warnings.empty()) << Messages.Warnings.front();
}

INSTANTIATE_TEST_SUITE_P(FaultFixtures, ExactInsertion, testing::ValuesIn(FaultFixtures()), CaseName);
INSTANTIATE_TEST_SUITE_P(Families, ExactInsertion, testing::ValuesIn(Families()), CaseName);
INSTANTIATE_TEST_SUITE_P(ClickDensity, ExactInsertion, testing::ValuesIn(RandomSets()), CaseName);

TEST(ExactInsertion, FourCocircularGeneratorsMeetAtOneNodeOfDegreeFour)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(InsertAndValidate(Diagram, {{100, 100}, {101, 100}, {101, 101}, {100, 101}}), "");
    // The lookup is by exact position, so it only succeeds if all four circle centres rounded to
    // the same bits.
    const TUzel* Centre = Diagram.Nodes.FindAt(100.5, 100.5);
    ASSERT_NE(Centre, nullptr);
    // Four edges meet there, one on each side of the square.
    EXPECT_EQ(Centre->Edges.size(), 4u);
}

// Points far out need more than 128 bits for some decisions.
TEST(ExactInsertion, CoordinatesAcrossTheWholeIntegerRange)
{
    const std::int64_t Big = 2147483647;
    // Big is 2^31 - 1, and -Big - 1 is -2^31, so both ends of the range appear, with no frame
    // around them.
    TPoints Points{{Big, Big}, {-Big - 1, Big}, {0, -Big - 1}, {1, 1}, {Big, 0}, {-Big, -Big}, {5, 0}, {0, 5}};
    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    for (const auto& [X, Y] : Points) AddAndInsert(Diagram, X, Y);
    TValidation Loose{1e-3, 1e-9, false, false};
    EXPECT_EQ(DiagramFaults(Diagram, Loose), "");
    EXPECT_TRUE(Messages.Warnings.empty());
    // One past the range is refused outright.
    EXPECT_EQ(Diagram.AddGenerator(Big + 1, 0), nullptr);
}

// At the size of a large file, checked once at the end.
TEST(ExactInsertion, TenThousandClickDensityPoints)
{
    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    InsertFrame(Diagram);
    // The fixed seed makes the ten thousand points the same on every run.
    for (const auto& [X, Y] : ClickDensityPoints(2026, 10000)) AddAndInsert(Diagram, X, Y);
    EXPECT_EQ(DiagramFaults(Diagram, Strict), "");
    EXPECT_TRUE(Messages.Warnings.empty());
}
