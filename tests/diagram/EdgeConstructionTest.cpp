// Building bisector edges and sharing their nodes by exact position.
#include "UVoronoi.h"

#include <gtest/gtest.h>

namespace {

struct TLineCase {
    std::int64_t Ax, Ay, Bx, By;
    // Two generators, and the exact node positions that their bisector edge is expected to have.
    double N1x, N1y, N2x, N2y;
};

class LineEdge : public testing::TestWithParam<TLineCase> {};

} // namespace

TEST_P(LineEdge, RunsThroughTheMidpointToFarEnds)
{
    const TLineCase& C = GetParam();
    TVoronoiDiagram Diagram;
    TGenerator* A = Diagram.AddGenerator(C.Ax, C.Ay);
    TGenerator* B = Diagram.AddGenerator(C.Bx, C.By);
    THrana* E = Diagram.AddLineEdge(A, B);
    ASSERT_NE(E, nullptr);
    // The comparisons are exact: nodes are shared by equal position, so the values must match bit
    // for bit.
    EXPECT_EQ(E->Node1->X, C.N1x);
    EXPECT_EQ(E->Node1->Y, C.N1y);
    EXPECT_EQ(E->Node2->X, C.N2x);
    EXPECT_EQ(E->Node2->Y, C.N2y);
    EXPECT_EQ(E->Generator1, A);
    EXPECT_EQ(E->Generator2, B);
    EXPECT_EQ(std::vector<THrana*>(A->Edges.begin(), A->Edges.end()), std::vector<THrana*>{E});
    EXPECT_EQ(std::vector<THrana*>(B->Edges.begin(), B->Edges.end()), std::vector<THrana*>{E});
}

// In the first case the bisector of (100, 200) and (300, 200) is x = 200, so both ends keep x =
// 200 and lie 1.0e10 + 200 above and below y = 200, with the larger y on Node1.
INSTANTIATE_TEST_SUITE_P(Slopes, LineEdge,
                         testing::Values(TLineCase{100, 200, 300, 200, 200, 200 + (1.0e10 + 200), 200, 200 - (1.0e10 + 200)},
                                         TLineCase{100, 100, 100, 300, 100 + (1.0e10 + 100), 200, 100 - (1.0e10 + 100), 200},
                                         TLineCase{0, 0, 2, 2, 2 + 1.0e10, -1.0e10, -1.0e10, 2 + 1.0e10}));

TEST(EdgeConstruction, LineEdgeIsFoundAgainInEitherOrderAndRefusesOnePoint)
{
    TVoronoiDiagram Diagram;
    TGenerator* A = Diagram.AddGenerator(0, 0);
    TGenerator* B = Diagram.AddGenerator(4, 2);
    THrana* E = Diagram.AddLineEdge(A, B);
    // Asking again for the same pair, in either order, returns the existing edge without adding
    // edges, nodes or links.
    EXPECT_EQ(Diagram.AddLineEdge(A, B), E);
    EXPECT_EQ(Diagram.AddLineEdge(B, A), E);
    EXPECT_EQ(Diagram.Edges.Count(), 1u);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
    EXPECT_EQ(A->Edges.size(), 1u);
    // A generator paired with itself has no bisector, so nullptr comes back and nothing is added.
    EXPECT_EQ(Diagram.AddLineEdge(A, A), nullptr);
    EXPECT_EQ(Diagram.Edges.Count(), 1u);
}

TEST(EdgeConstruction, SegmentStoresGeneratorsReversedAndLinksTheFirstArgumentFirst)
{
    TVoronoiDiagram Diagram;
    TGenerator* A = Diagram.AddGenerator(0, 0);
    TGenerator* B = Diagram.AddGenerator(10, 0);
    TUzel P(5.0, -3.0);
    TUzel Q(5.0, 4.0);
    THrana* E = Diagram.AddSegmentEdge(A, B, &P, &Q);
    EXPECT_EQ(E->Generator1, B);
    EXPECT_EQ(E->Generator2, A);
    EXPECT_EQ(A->Edges.front(), E);
    EXPECT_EQ(B->Edges.front(), E);
    // A second edge between the same nodes but other generators is made.
    THrana* Other = Diagram.AddSegmentEdge(nullptr, nullptr, &P, &Q);
    EXPECT_NE(Other, E);
    EXPECT_EQ(Other->Node1, E->Node1);
    EXPECT_EQ(Diagram.Edges.Count(), 2u);
    EXPECT_EQ(A->Edges.size(), 1u);
}

TEST(EdgeConstruction, SegmentEndsAtAStartNodeThatIsInNodes)
{
    TVoronoiDiagram Diagram;
    TUzel* Start = Diagram.Nodes.Add(std::make_unique<TUzel>(7.0, 8.0));
    Diagram.Start = Start;
    TUzel P(1.0, 2.0);
    // The end at Start's position is the Start node itself, while P is copied into a new node
    // owned by Nodes, so the count goes from 1 to 2.
    THrana* E = Diagram.AddSegmentEdge(nullptr, nullptr, &P, Start);
    EXPECT_EQ(E->Node2, Start);
    EXPECT_NE(E->Node1, &P);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
}

TEST(EdgeConstruction, SegmentBetweenOnePointTwiceMakesTwoNodes)
{
    TVoronoiDiagram Diagram;
    TUzel P(3.0, 3.0);
    THrana* E = Diagram.AddSegmentEdge(nullptr, nullptr, &P, &P);
    EXPECT_NE(E->Node1, E->Node2);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
    // Of the two nodes at that point, the later one is found from now on.
    TUzel Q(9.0, 9.0);
    THrana* F = Diagram.AddSegmentEdge(nullptr, nullptr, &P, &Q);
    // P's position now matches two nodes, and the lookup returns the second, E->Node2.
    EXPECT_EQ(F->Node1, E->Node2);
}

TEST(EdgeConstruction, RayRunsAwayFromTheThirdGenerator)
{
    TVoronoiDiagram Diagram;
    TGenerator* A = Diagram.AddGenerator(0, 0);
    TGenerator* B = Diagram.AddGenerator(10, 0);
    TGenerator* C = Diagram.AddGenerator(5, 20);
    THrana* AC = Diagram.AddLineEdge(A, C);
    // The circle centre of A, B and C lies on the bisector of A and C.
    TPrusecik P(AC, 5.0, 9.375);
    THrana* Ray = Diagram.AddRayEdge(A, B, &P);
    // The bisector of A and B is vertical at x = 5; C has the larger y, so
    // the ray runs towards smaller y.
    const TUzel* Far = Ray->Node1->Y == 9.375 ? Ray->Node2 : Ray->Node1;
    EXPECT_EQ(Far->X, 5.0);
    // 9.375 - (1.0e10 + 9.375) puts the far end at y = -1.0e10.
    EXPECT_EQ(Far->Y, 9.375 - (1.0e10 + 9.375));
}

TEST(EdgeConstruction, VerticalRayKeepsTheMidpointX)
{
    TVoronoiDiagram Diagram;
    TGenerator* A = Diagram.AddGenerator(0, 0);
    TGenerator* B = Diagram.AddGenerator(10, 0);
    TGenerator* C = Diagram.AddGenerator(5, -20);
    THrana* AC = Diagram.AddLineEdge(A, C);
    // P.X is one unit in the last place above 5. The far end still takes x = 5.0, the midpoint of
    // A and B, not P.X.
    TPrusecik P(AC, 5.0000000000000009, -9.375);
    THrana* Ray = Diagram.AddRayEdge(A, B, &P);
    const TUzel* Far = Ray->Node1->Y == -9.375 ? Ray->Node2 : Ray->Node1;
    EXPECT_EQ(Far->X, 5.0);
    // C lies below this time, so the ray runs up to y = 1.0e10.
    EXPECT_EQ(Far->Y, -9.375 + (1.0e10 + 9.375));
}
