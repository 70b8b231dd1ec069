// The entities and the diagram's own operations: duplicates, distances,
// nearest generators, ownership.
#include "DiagramValidator.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <random>

#include <algorithm>
#include <map>

TEST(Model, DuplicateGeneratorIsRefused)
{
    TVoronoiDiagram Diagram;
    ASSERT_NE(Diagram.AddGenerator(10, 20), nullptr);
    EXPECT_EQ(Diagram.AddGenerator(10, 20), nullptr);
    EXPECT_EQ(Diagram.Generators.size(), 1u);
    EXPECT_TRUE(Diagram.GeneratorExists(10, 20));
    EXPECT_FALSE(Diagram.GeneratorExists(20, 10));
}

TEST(Model, NearestSearchesNeedTwoGeneratorsAndPreferTheEarliest)
{
    TVoronoiDiagram Diagram;
    TGenerator* Only = Diagram.AddGenerator(0, 0);
    TUzel Probe(1.0, 1.0);
    EXPECT_EQ(Diagram.NearestGenerator(Only), nullptr);
    EXPECT_EQ(Diagram.NearestGeneratorToNode(&Probe), nullptr);

    TGenerator* Left = Diagram.AddGenerator(-5, 0);
    TGenerator* Right = Diagram.AddGenerator(5, 0);
    EXPECT_EQ(Diagram.NearestGenerator(Only), Left);
    EXPECT_EQ(Diagram.NearestGenerator(Left), Only);
    TUzel OnBorder(-2.5, 7.0);
    EXPECT_EQ(Diagram.NearestGeneratorToNode(&OnBorder), Only);
    TUzel NearRight(4.0, 0.0);
    EXPECT_EQ(Diagram.NearestGeneratorToNode(&NearRight), Right);
}

// No generator is too far away to be the nearest: across the whole 32-bit
// range, for generators and for Start and Target alike.
TEST(Model, NearestGeneratorsAcrossTheWholeRange)
{
    TVoronoiDiagram Diagram;
    TGenerator* A = Diagram.AddGenerator(0, 0);
    TGenerator* B = Diagram.AddGenerator(10000001, 0);
    EXPECT_EQ(Diagram.NearestGenerator(A), B);
    TGenerator* Corner = Diagram.AddGenerator(-2147483648LL, -2147483648LL);
    TGenerator* Opposite = Diagram.AddGenerator(2147483647, 2147483647);
    EXPECT_EQ(Diagram.NearestGenerator(Opposite), B);
    TUzel NearCorner(-2147483000.0, -2147483000.0);
    EXPECT_EQ(Diagram.NearestGeneratorToNode(&NearCorner), Corner);
    // Equally far from A and B, 2^31 away: the earlier generator's cell.
    TUzel OnBorder(5000000.5, -2147483648.0);
    EXPECT_EQ(Diagram.NearestGeneratorToNode(&OnBorder), A);
}

TEST(Model, Distances)
{
    TGenerator G(3, 4);
    TUzel Origin(0.0, 0.0);
    EXPECT_EQ(TVoronoiDiagram::Distance(&G, &Origin), 5.0);
    EXPECT_EQ(TVoronoiDiagram::Distance(&G, &G), 0.0);
    EXPECT_EQ(TVoronoiDiagram::Distance(&G, static_cast<const TUzel*>(nullptr)), 0.0);
    EXPECT_EQ(TVoronoiDiagram::Distance(static_cast<const TUzel*>(nullptr), &Origin), 0.0);
    TUzel Far(6.0, 8.0);
    EXPECT_EQ(TVoronoiDiagram::Distance(&Origin, &Far), 10.0);
}

TEST(Model, NewEntitiesStartWithTheirDefaults)
{
    TUzel N(1.5, 2.5);
    EXPECT_EQ(N.Predecessor, nullptr);
    EXPECT_EQ(N.EstimatedCost, 10000000.0f);
    EXPECT_EQ(N.PathCost, 0.0f);

    THrana E(nullptr, &N, nullptr, nullptr);
    EXPECT_EQ(E.Node1, nullptr);
    EXPECT_EQ(E.Node2, &N);
    E.SetNode2(nullptr);
    EXPECT_EQ(E.Node2, &N);
}

// Run under AddressSanitizer this shows that a full diagram with Start and
// Target is freed exactly once.
TEST(Model, DestroyingAFullDiagramFreesEverything)
{
    auto Diagram = std::make_unique<TVoronoiDiagram>();
    InsertFrame(*Diagram);
    AddAndInsert(*Diagram, 100, 100);
    Diagram->Start = Diagram->Nodes.Add(std::make_unique<TUzel>(50.0, 50.0));
    Diagram->Target = Diagram->Nodes.Add(std::make_unique<TUzel>(150.0, 150.0));
    Diagram.reset();
}

TEST(NodeList, FindsTheLatestNodeAtAPositionAndTreatsZerosAlike)
{
    TNodeList Nodes;
    TUzel* First = Nodes.Add(std::make_unique<TUzel>(0.0, 1.0));
    TUzel* Second = Nodes.Add(std::make_unique<TUzel>(-0.0, 1.0));
    EXPECT_EQ(Nodes.FindAt(0.0, 1.0), Second);
    Nodes.Delete(Second);
    EXPECT_EQ(Nodes.FindAt(-0.0, 1.0), First);
    Nodes.Delete(First);
    EXPECT_EQ(Nodes.FindAt(0.0, 1.0), nullptr);
    EXPECT_TRUE(Nodes.Empty());
}

// Against a plain list as the reference: a position index nearly half full
// (where runs of places are long and mixed), a few positions shared by long
// runs of nodes, removals one by one in random order (each closes a gap in
// the index; holes in half the list close the list up), and additions in
// between.
TEST(NodeList, AgreesWithAScanThroughManyAdditionsAndRemovals)
{
    TNodeList Nodes;
    std::vector<TUzel*> Reference;
    std::mt19937 Random(31);
    std::uniform_int_distribution<int> Coordinate(0, 60);
    const auto CheckAll = [&] {
        std::map<std::pair<double, double>, std::pair<TUzel*, std::size_t>> Expected;
        for (TUzel* N : Reference) {
            auto& [Latest, Count] = Expected[{N->X, N->Y}];
            if (!Latest || N->ListSlot > Latest->ListSlot) Latest = N;
            ++Count;
        }
        for (int X = 0; X <= 60; ++X)
            for (int Y = 0; Y <= 60; ++Y) {
                const auto It = Expected.find({X, Y});
                ASSERT_EQ(Nodes.FindAt(X, Y), It == Expected.end() ? nullptr : It->second.first);
                // Every node at the position, each once, as the index offers them.
                std::size_t Offered = 0;
                Nodes.LatestWhere(X, Y, [&Offered](const TUzel*) {
                    ++Offered;
                    return false;
                });
                ASSERT_EQ(Offered, It == Expected.end() ? 0u : It->second.second);
            }
    };
    for (int Round = 0; Round < 4; ++Round) {
        for (int I = 0; Nodes.Count() < 2000; ++I) {
            // Every fourth node stands at one of three shared positions.
            const bool Shared = I % 4 == 0;
            const double X = Shared ? I % 3 : Coordinate(Random);
            const double Y = Shared ? 60 : Coordinate(Random);
            Reference.push_back(Nodes.Add(std::make_unique<TUzel>(X, Y)));
        }
        std::shuffle(Reference.begin(), Reference.end(), Random);
        for (int Removed = 0; Reference.size() > 600; ++Removed) {
            Nodes.Delete(Reference.back());
            Reference.pop_back();
            if (Removed % 50 == 0) CheckAll();
        }
        CheckAll();
        // List order is the order of slots, which closing up keeps.
        std::sort(Reference.begin(), Reference.end(),
                  [](const TUzel* A, const TUzel* B) { return A->ListSlot < B->ListSlot; });
        ASSERT_EQ(Nodes.Count(), Reference.size());
        ASSERT_TRUE(std::equal(Nodes.begin(), Nodes.end(), Reference.begin(), Reference.end()));
    }
}

// The validator that every insertion test leans on must see a wrong diagram.
TEST(Validator, ReportsAGeneratorThatWasNeverInserted)
{
    TVoronoiDiagram Diagram;
    InsertFrame(Diagram);
    AddAndInsert(Diagram, 300, 200);
    ASSERT_EQ(DiagramFaults(Diagram, {0.0, 1e-9, true, true}), "");
    Diagram.AddGenerator(310, 205);
    const std::vector<std::string> Faults = ValidateDiagram(Diagram, {0.0, 1e-9, true, true});
    EXPECT_FALSE(Faults.empty());
}
