// Joining Start and Target into the edge graph: the crossings, the edges and nodes added and removed, and the
// whole cell borders left behind.
#include "DiagramCompare.h"
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "TPainter.h"
#include "SearchTestSupport.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <set>
#include <utility>

namespace {

TValidation Joined()
{
    TValidation Options;
    Options.Counts = false;
    return Options;
}

bool InNodes(const TVoronoiDiagram& Diagram, const TUzel* N)
{
    return std::find(Diagram.Nodes.begin(), Diagram.Nodes.end(), N) != Diagram.Nodes.end();
}

bool InEdges(const TVoronoiDiagram& Diagram, const THrana* E)
{
    return std::find(Diagram.Edges.begin(), Diagram.Edges.end(), E) != Diagram.Edges.end();
}

std::set<const THrana*> EdgeSet(const TVoronoiDiagram& Diagram)
{
    return std::set<const THrana*>(Diagram.Edges.begin(), Diagram.Edges.end());
}

// The node at the far end of E from N.
const TUzel* Across(const THrana* E, const TUzel* N)
{
    return E->Node1 == N ? E->Node2 : E->Node1;
}

// Three generators in a row inside the picture, after the frame: cells A, B
// and C, with B between the others.
const TPoints Row = {{200, 240}, {400, 250}, {600, 230}};

// The plain rule that rounding defeats: slopes, midpoints, intercepts, and a
// crossing accepted only inside both bounding boxes. A vertical line is
// marked by the slope value 1.0e7.
constexpr double VerticalSlope = 10000000.0;

bool BoundingBoxCrossingFound(const THrana* E, const TUzel* P1, const TUzel* P2)
{
    const TUzel* N1 = E->Node1;
    const TUzel* N2 = E->Node2;
    const double KE = N2->X == N1->X ? VerticalSlope : (N2->Y - N1->Y) / (N2->X - N1->X);
    const double KS = P2->X == P1->X ? VerticalSlope : (P2->Y - P1->Y) / (P2->X - P1->X);
    if (KS == KE) return false;
    double QE = 0.0;
    double QS = 0.0;
    if (KE != VerticalSlope) QE = ((N2->Y - N1->Y) / 2 + N1->Y) - KE * ((N2->X - N1->X) / 2 + N1->X);
    if (KS != VerticalSlope) QS = ((P2->Y - P1->Y) / 2 + P1->Y) - KS * ((P2->X - P1->X) / 2 + P1->X);
    double X;
    double Y;
    if (KE == VerticalSlope) {
        X = N1->X;
        Y = X * KS + QS;
    } else if (KS == VerticalSlope) {
        X = P1->X;
        Y = X * KE + QE;
    } else {
        X = (QS - QE) / (KE - KS);
        Y = X * KS + QS;
    }
    auto Inside = [](double V, double A, double B) { return std::min(A, B) <= V && V <= std::max(A, B); };
    return Inside(X, P1->X, P2->X) && Inside(Y, P1->Y, P2->Y) && Inside(X, N1->X, N2->X) && Inside(Y, N1->Y, N2->Y);
}

} // namespace

// --- IntersectEdge ------------------------------------------------------------

class IntersectEdgeTest : public testing::Test {
protected:
    THrana* Edge(double Ax, double Ay, double Bx, double By)
    {
        const TUzel A(Ax, Ay);
        const TUzel B(Bx, By);
        return Diagram.AddSegmentEdge(nullptr, nullptr, &A, &B);
    }
    std::unique_ptr<TPrusecik> Cross(THrana* E, double Sx, double Sy, double Tx, double Ty)
    {
        const TUzel S(Sx, Sy);
        const TUzel T(Tx, Ty);
        return Diagram.IntersectEdge(E, &S, &T);
    }
    TVoronoiDiagram Diagram;
};

TEST_F(IntersectEdgeTest, ParallelAndCollinearNeverCross)
{
    THrana* E = Edge(0, 0, 10, 10);
    EXPECT_EQ(Cross(E, 0, 1, 10, 11), nullptr);
    EXPECT_EQ(Cross(E, 2, 2, 20, 20), nullptr);
    EXPECT_EQ(Cross(E, -5, -5, 5, 5), nullptr);
    THrana* V = Edge(5, 0, 5, 10);
    EXPECT_EQ(Cross(V, 5, 2, 5, 30), nullptr);
    EXPECT_EQ(Cross(V, 6, 2, 6, 30), nullptr);
}

TEST_F(IntersectEdgeTest, SegmentsThatDoNotReachGiveNothing)
{
    THrana* E = Edge(0, 0, 10, 10);
    EXPECT_EQ(Cross(E, 10, 0, 6, 4.5), nullptr);
    EXPECT_EQ(Cross(E, 20, 0, 15, 30), nullptr);
    EXPECT_EQ(Cross(E, 3, 3, 3, 3), nullptr);
}

TEST_F(IntersectEdgeTest, ProperCrossingRemembersTheEdge)
{
    THrana* E = Edge(0, 0, 10, 10);
    auto P = Cross(E, 10, 0, 0, 10);
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->Edge, E);
    EXPECT_EQ(P->X, 5.0);
    EXPECT_EQ(P->Y, 5.0);
}

TEST_F(IntersectEdgeTest, VerticalSegmentCrossesAtItsOwnX)
{
    THrana* E = Edge(0, 0, 10, 7);
    auto P = Cross(E, 3, -5, 3, 20);
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->X, 3.0);
    EXPECT_NEAR(P->Y, 2.1, 1e-12);
}

TEST_F(IntersectEdgeTest, VerticalEdgeCrossesAtItsX)
{
    THrana* E = Edge(5, 0, 5, 10);
    auto P = Cross(E, 0, 1, 10, 3);
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->X, 5.0);
    EXPECT_NEAR(P->Y, 2.0, 1e-12);
}

// The plain bounding-box test needs the computed y of a horizontal edge to
// be the edge's y to the last bit; here it is, whatever the rounding.
TEST_F(IntersectEdgeTest, HorizontalEdgeCrossesAtItsY)
{
    THrana* E = Edge(-1e7, 250, 1e7, 250);
    std::mt19937 Random(4);
    std::uniform_int_distribution<int> X(0, 783);
    std::uniform_int_distribution<int> Above(0, 249);
    std::uniform_int_distribution<int> Below(251, 483);
    for (int I = 0; I < 200; ++I) {
        const double Sx = X(Random), Sy = Above(Random), Tx = X(Random), Ty = Below(Random);
        auto P = Cross(E, Sx, Sy, Tx, Ty);
        ASSERT_NE(P, nullptr) << Sx << " " << Sy << " " << Tx << " " << Ty;
        EXPECT_EQ(P->Y, 250.0);
        EXPECT_LE(std::min(Sx, Tx), P->X);
        EXPECT_LE(P->X, std::max(Sx, Tx));
    }
}

TEST_F(IntersectEdgeTest, EndsOnTheOtherFigureAreTheCrossingExactly)
{
    THrana* E = Edge(0, 0, 10, 10);
    // The edge's end node lies on the segment.
    auto AtEnd = Cross(E, 10, 0, 10, 20);
    ASSERT_NE(AtEnd, nullptr);
    EXPECT_EQ(AtEnd->X, 10.0);
    EXPECT_EQ(AtEnd->Y, 10.0);
    // The segment starts on the edge.
    auto AtStart = Cross(E, 3, 3, 9, 0);
    ASSERT_NE(AtStart, nullptr);
    EXPECT_EQ(AtStart->X, 3.0);
    EXPECT_EQ(AtStart->Y, 3.0);
    // The segment ends on the edge, at a point no formula hits exactly.
    THrana* F = Edge(0, 0, 3, 1);
    const double Ex = 0.1 * 3, Ey = 0.1;
    auto AtTarget = Cross(F, 0, 7, Ex, Ey);
    if (AtTarget) {
        EXPECT_EQ(AtTarget->X, Ex);
        EXPECT_EQ(AtTarget->Y, Ey);
    }
}

// Three nearly collinear generators meet some 1.4e18 units out; the border
// of the first two runs from there back through the picture, to a far node
// on the other side. Its own nodes say little about where it passes (a
// line through them is only good to some 64 units there), but its
// generators say it exactly.
TEST(IntersectEdge, ABorderFromFarOutsideIsCrossedWhereItRuns)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildFramelessDiagram(Diagram, {{0, 0}, {2, 2}, {1000000000, 999999999}}), "");
    const TUzel S(0, 1);
    const TUzel T(2, 1);
    std::unique_ptr<TPrusecik> Crossing;
    for (THrana* E : Diagram.Generators[0]->Edges)
        if (!Crossing) Crossing = Diagram.IntersectEdge(E, &S, &T);
    ASSERT_NE(Crossing, nullptr);
    EXPECT_EQ(Crossing->X, 1.0);
    EXPECT_EQ(Crossing->Y, 1.0);
}

// Start on a generator beside the border of its neighbour one diagonal step
// away; that border runs between vertices of nearly collinear generators
// some 1e18 out, whose rounded positions put the line through them a few
// units off the bisector, on the far side of Start. Which side Start lies
// on must come from the generators, or Start is taken for a point of the
// border and the border is cut at Start itself.
TEST(IntersectEdge, WhichSideOfABorderStartLiesOnComesFromItsGenerators)
{
    const std::int64_t Low = -2147483648LL;
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildFramelessDiagram(Diagram, {{2147483647, 2147483647}, {Low, Low}, {Low + 1, Low + 1}, {0, 0},
                                              {10, 3}, {0, 1}}),
              "");
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(double(Low), double(Low)));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(0.0, 0.0));
    Diagram.JoinStartTarget();
    EXPECT_EQ(DiagramFaults(Diagram, Joined()), "");
    ASSERT_EQ(Diagram.Start->Edges.size(), 1u);
    const THrana* Join = Diagram.Start->Edges[0];
    const TUzel* Crossing = Join->Node1 == Diagram.Start ? Join->Node2 : Join->Node1;
    EXPECT_EQ(Crossing->X, Low + 0.5);
    EXPECT_EQ(Crossing->Y, Low + 0.5);
}

// Start and Target both on the bisector of two generators, along the ray
// of their border: the segment between them crosses nothing. The ray's far
// node rounds onto the segment's line, and was taken for a crossing: Start
// and Target were joined to the point at infinity.
TEST(IntersectEdge, ASegmentAlongABorderCrossesNothingEvenWhereAFarNodeRoundsOntoIt)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildFramelessDiagram(Diagram, {{-3145728, -6291456}, {-8388608, -1048576}, {0, 0}}), "");
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(-7340032.0, -5242880.0));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(-8388608.0, -6291456.0));
    Diagram.JoinStartTarget();
    EXPECT_EQ(DiagramFaults(Diagram, Joined()), "");
    for (const TUzel* N : Diagram.Nodes)
        if (N->Exact.Kind == TNodeKind::Far) {
            EXPECT_EQ(N->Edges.size(), 1u) << N->X << ", " << N->Y;
        }
    const TAStar Route(Diagram.Start, Diagram.Target);
    EXPECT_EQ(RouteOf(Route).size(), 2u);
}

// --- RemoveEdge and RemoveNode --------------------------------------------------

TEST(RemoveEdge, UnlinksAndRemovesLoneEnds)
{
    TVoronoiDiagram Diagram;
    TGenerator* G1 = Diagram.AddGenerator(0, 0);
    TGenerator* G2 = Diagram.AddGenerator(10, 0);
    const TUzel A(5, -3), B(5, 4), C(9, 9);
    THrana* E = Diagram.AddSegmentEdge(G1, G2, &A, &B);
    Diagram.AddSegmentEdge(nullptr, nullptr, &B, &C);
    TUzel* NodeB = Diagram.Nodes.FindAt(5, 4);
    Diagram.RemoveEdge(E);
    EXPECT_FALSE(InEdges(Diagram, E));
    EXPECT_TRUE(G1->Edges.empty());
    EXPECT_TRUE(G2->Edges.empty());
    EXPECT_EQ(Diagram.Nodes.FindAt(5, -3), nullptr) << "the end left without edges goes";
    ASSERT_EQ(Diagram.Nodes.FindAt(5, 4), NodeB) << "the end with another edge stays";
    EXPECT_EQ(NodeB->Edges.size(), 1u);
}

TEST(RemoveEdge, EdgeFromANodeToItselfLeavesItOnceAndRemovesItOnce)
{
    TVoronoiDiagram Diagram;
    TUzel* N = PlaceNode(Diagram, 3, 4);
    THrana* Loop = Diagram.AddSegmentEdge(nullptr, nullptr, N, N);
    ASSERT_EQ(N->Edges.size(), 2u);
    const TUzel Other(8, 8);
    Diagram.AddSegmentEdge(nullptr, nullptr, N, &Other);
    Diagram.RemoveEdge(Loop);
    ASSERT_TRUE(InNodes(Diagram, N));
    EXPECT_EQ(N->Edges.size(), 1u);

    THrana* Loop2 = Diagram.AddSegmentEdge(nullptr, nullptr, N, N);
    Diagram.RemoveEdge(N->Edges.front());
    EXPECT_TRUE(InNodes(Diagram, N));
    Diagram.RemoveEdge(Loop2);
    EXPECT_EQ(Diagram.Nodes.Count(), 0u);
    EXPECT_EQ(Diagram.Edges.Count(), 0u);
}

TEST(RemoveNode, NeverRemovesStartOrTarget)
{
    TVoronoiDiagram Diagram;
    PlaceStartTarget(Diagram, 1, 2, 3, 4);
    Diagram.RemoveNode(Diagram.Start);
    Diagram.RemoveNode(Diagram.Target);
    Diagram.RemoveNode(nullptr);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
    TUzel* N = PlaceNode(Diagram, 5, 6);
    Diagram.RemoveNode(N);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
    // A node that the diagram does not hold is left alone.
    TUzel Outside(7, 8);
    Diagram.RemoveNode(&Outside);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
}

// --- JoinStartTarget: the three usual cases -----------------------------------------

class JoinRow : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(BuildDiagram(Diagram, Row), "");
        A = Diagram.Generators[3].get();
        B = Diagram.Generators[4].get();
        C = Diagram.Generators[5].get();
        ASSERT_EQ(EdgesBetween(Diagram, A, B).size(), 1u);
        ASSERT_EQ(EdgesBetween(Diagram, B, C).size(), 1u);
        Before = EdgeSet(Diagram);
        const THrana* AB = EdgesBetween(Diagram, A, B).front();
        CrossedBefore = {AB->Node1, AB->Node2};
        EdgesBefore = Diagram.Edges.Count();
        NodesBefore = Diagram.Nodes.Count();
    }

    void Join(double Sx, double Sy, double Tx, double Ty)
    {
        PlaceStartTarget(Diagram, Sx, Sy, Tx, Ty);
        S = Diagram.Start;
        T = Diagram.Target;
        Changes = Diagram.JoinStartTarget();
        EXPECT_EQ(DiagramFaults(Diagram, Joined()), "");
        EXPECT_EQ(BorderFaults(Diagram), "");
    }

    std::size_t RemovedEdges() const { return Changes.RemovedEdges.size(); }

    // The crossing node where the stretch between G and H was split: the
    // node shared by the two edges between them.
    const TUzel* SplitNode(const TGenerator* G, const TGenerator* H)
    {
        const auto Halves = EdgesBetween(Diagram, G, H);
        if (Halves.size() != 2) return nullptr;
        for (const TUzel* N : {Halves[0]->Node1, Halves[0]->Node2})
            if (N == Halves[1]->Node1 || N == Halves[1]->Node2) return N;
        return nullptr;
    }

    TDiagramChanges Changes;
    TVoronoiDiagram Diagram;
    TGenerator* A = nullptr;
    TGenerator* B = nullptr;
    TGenerator* C = nullptr;
    TUzel* S = nullptr;
    TUzel* T = nullptr;
    std::set<const THrana*> Before;
    std::pair<const TUzel*, const TUzel*> CrossedBefore;
    std::size_t EdgesBefore = 0;
    std::size_t NodesBefore = 0;
};

TEST_F(JoinRow, OneCellGetsOneEdgeFromStartToTarget)
{
    Join(150, 240, 180, 250);
    EXPECT_EQ(Diagram.Edges.Count(), EdgesBefore + 1);
    EXPECT_EQ(Diagram.Nodes.Count(), NodesBefore + 2) << "Start and Target, nothing else";
    for (const THrana* E : Before) EXPECT_TRUE(InEdges(Diagram, E)) << "no edge removed";
    EXPECT_EQ(RemovedEdges(), 0u);
    ASSERT_EQ(S->Edges.size(), 1u);
    ASSERT_EQ(std::vector<THrana*>(T->Edges.begin(), T->Edges.end()),
              std::vector<THrana*>(S->Edges.begin(), S->Edges.end()));
    const THrana* E = S->Edges.front();
    EXPECT_EQ(E->Node1, S);
    EXPECT_EQ(E->Node2, T);
    EXPECT_EQ(E->Generator1, nullptr);
    EXPECT_EQ(E->Generator2, nullptr);
    EXPECT_TRUE(std::find(A->Edges.begin(), A->Edges.end(), E) == A->Edges.end());

    TAStar Search(S, T);
    EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{S, T}));
    EXPECT_EQ(Search.OutcomeText(), "");
}

TEST_F(JoinRow, NeighbouringCellsShareOneCrossingNode)
{
    Join(150, 240, 450, 250);
    EXPECT_EQ(Diagram.Edges.Count(), EdgesBefore + 3) << "two halves and two joining edges for one border edge";
    EXPECT_EQ(Diagram.Nodes.Count(), NodesBefore + 3) << "Start, Target and the crossing";
    EXPECT_EQ(RemovedEdges(), 1u) << "the crossed edge is told as removed";
    // The crossed stretch is now two edges; the whole edge is gone.
    const TUzel* End1 = CrossedBefore.first;
    const TUzel* End2 = CrossedBefore.second;
    for (const THrana* E : EdgesBetween(Diagram, A, B))
        EXPECT_FALSE((E->Node1 == End1 && E->Node2 == End2) || (E->Node1 == End2 && E->Node2 == End1));

    const TUzel* X = SplitNode(A, B);
    ASSERT_NE(X, nullptr);
    EXPECT_EQ(X->Edges.size(), 4u) << "two halves, Start and Target";
    ASSERT_EQ(S->Edges.size(), 1u);
    ASSERT_EQ(T->Edges.size(), 1u);
    EXPECT_EQ(Across(S->Edges.front(), S), X);
    EXPECT_EQ(Across(T->Edges.front(), T), X);
    EXPECT_NEAR(Diagram.Distance(S, X) + Diagram.Distance(X, T), Diagram.Distance(S, T), 1e-9)
        << "the crossing lies on the segment";

    TAStar Search(S, T);
    EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{S, X, T}));
    EXPECT_EQ(Search.PathList, (std::vector<TUzel*>{T, const_cast<TUzel*>(X)}));
}

TEST_F(JoinRow, CellsThatDoNotTouchAreJoinedAtTwoCrossings)
{
    Join(150, 240, 650, 230);
    EXPECT_EQ(Diagram.Edges.Count(), EdgesBefore + 4);
    EXPECT_EQ(Diagram.Nodes.Count(), NodesBefore + 4) << "Start, Target and two crossings";
    EXPECT_EQ(RemovedEdges(), 2u);
    const TUzel* X1 = SplitNode(A, B);
    const TUzel* X2 = SplitNode(B, C);
    ASSERT_NE(X1, nullptr);
    ASSERT_NE(X2, nullptr);
    ASSERT_EQ(S->Edges.size(), 1u);
    ASSERT_EQ(T->Edges.size(), 1u);
    EXPECT_EQ(Across(S->Edges.front(), S), X1);
    EXPECT_EQ(Across(T->Edges.front(), T), X2);

    TAStar Search(S, T);
    const auto Route = RouteOf(Search);
    ASSERT_GE(Route.size(), 4u);
    EXPECT_EQ(Route[1], X1);
    EXPECT_EQ(Route[Route.size() - 2], X2);
    const auto Shortest = ShortestPathLength(Diagram, S, T);
    ASSERT_TRUE(Shortest);
    EXPECT_NEAR(RouteLength(Route), *Shortest, 1e-3);
}

// --- Borders along the axes and through Start or Target ---------------------------------

// The border between (300, 200) and (300, 300) is the horizontal line y = 250.
TEST(JoinAxes, CrossingsOnAHorizontalBorderAreAllJoined)
{
    std::mt19937 Random(250);
    std::uniform_int_distribution<int> X(200, 400);
    std::uniform_int_distribution<int> Above(150, 249);
    std::uniform_int_distribution<int> Below(251, 350);
    int LostByBoundingBoxes = 0;
    for (int I = 0; I < 60; ++I) {
        const double Sx = X(Random), Sy = Above(Random), Tx = X(Random), Ty = Below(Random);
        SCOPED_TRACE(testing::Message() << "Start (" << Sx << ", " << Sy << "), Target (" << Tx << ", " << Ty << ")");
        TVoronoiDiagram Diagram;
        ASSERT_EQ(BuildDiagram(Diagram, {{300, 200}, {300, 300}}), "");
        const auto Border = EdgesBetween(Diagram, Diagram.Generators[3].get(), Diagram.Generators[4].get());
        ASSERT_EQ(Border.size(), 1u);
        PlaceStartTarget(Diagram, Sx, Sy, Tx, Ty);
        if (!BoundingBoxCrossingFound(Border[0], Diagram.Start, Diagram.Target)) ++LostByBoundingBoxes;
        Diagram.JoinStartTarget();
        EXPECT_EQ(BorderFaults(Diagram), "");
        ASSERT_EQ(Diagram.Start->Edges.size(), 1u);
        ASSERT_EQ(Diagram.Target->Edges.size(), 1u);
        const TUzel* Crossing = Across(Diagram.Start->Edges.front(), Diagram.Start);
        EXPECT_EQ(Crossing->Y, 250.0);
        EXPECT_EQ(Across(Diagram.Target->Edges.front(), Diagram.Target), Crossing);
        TAStar Search(Diagram.Start, Diagram.Target);
        EXPECT_EQ(RouteOf(Search).size(), 3u);
        EXPECT_EQ(Search.OutcomeText(), "");
    }
    // The bounding-box rule loses many of these crossings to rounding.
    EXPECT_GT(LostByBoundingBoxes, 0);
}

// The border between (200, 240) and (400, 240) is the vertical line x = 300.
TEST(JoinAxes, CrossingsOnAVerticalBorderAreAllJoined)
{
    std::mt19937 Random(300);
    std::uniform_int_distribution<int> Left(150, 299);
    std::uniform_int_distribution<int> Right(301, 450);
    std::uniform_int_distribution<int> Y(0, 483);
    for (int I = 0; I < 60; ++I) {
        const double Sx = Left(Random), Sy = Y(Random), Tx = Right(Random), Ty = Y(Random);
        SCOPED_TRACE(testing::Message() << "Start (" << Sx << ", " << Sy << "), Target (" << Tx << ", " << Ty << ")");
        TVoronoiDiagram Diagram;
        ASSERT_EQ(BuildDiagram(Diagram, {{200, 240}, {400, 240}}), "");
        PlaceStartTarget(Diagram, Sx, Sy, Tx, Ty);
        Diagram.JoinStartTarget();
        EXPECT_EQ(BorderFaults(Diagram), "");
        ASSERT_EQ(Diagram.Start->Edges.size(), 1u);
        const TUzel* Crossing = Across(Diagram.Start->Edges.front(), Diagram.Start);
        EXPECT_EQ(Crossing->X, 300.0);
        TAStar Search(Diagram.Start, Diagram.Target);
        EXPECT_EQ(RouteOf(Search).size(), 3u);
    }
}

// Start, or Target, lying on the vertical border x = 300: the border is
// split at that very node, and the route is found.
TEST(JoinAxes, StartOrTargetOnABorderEdgeIsJoined)
{
    std::mt19937 Random(301);
    std::uniform_int_distribution<int> Side(150, 450);
    std::uniform_int_distribution<int> Y(0, 483);
    for (int I = 0; I < 60; ++I) {
        const bool StartOnBorder = I % 2 == 0;
        double Sx = 300, Sy = Y(Random), Tx = Side(Random), Ty = Y(Random);
        if (Tx == 300) Tx = 301;
        if (!StartOnBorder) {
            std::swap(Sx, Tx);
            std::swap(Sy, Ty);
        }
        SCOPED_TRACE(testing::Message() << "Start (" << Sx << ", " << Sy << "), Target (" << Tx << ", " << Ty << ")");
        TVoronoiDiagram Diagram;
        ASSERT_EQ(BuildDiagram(Diagram, {{200, 240}, {400, 240}}), "");
        PlaceStartTarget(Diagram, Sx, Sy, Tx, Ty);
        Diagram.JoinStartTarget();
        EXPECT_EQ(DiagramFaults(Diagram, Joined()), "");
        EXPECT_EQ(BorderFaults(Diagram), "");
        TUzel* OnBorder = StartOnBorder ? Diagram.Start : Diagram.Target;
        std::size_t BorderEdges = 0;
        for (const THrana* E : OnBorder->Edges) BorderEdges += E->Generator1 ? 1 : 0;
        EXPECT_EQ(BorderEdges, 2u) << "the border is split at the node on it";
        TAStar Search(Diagram.Start, Diagram.Target);
        const auto Route = RouteOf(Search);
        ASSERT_FALSE(Route.empty());
        const auto Shortest = ShortestPathLength(Diagram, Diagram.Start, Diagram.Target);
        ASSERT_TRUE(Shortest);
        EXPECT_NEAR(RouteLength(Route), *Shortest, 1e-3);
        EXPECT_NEAR(RouteLength(Route), Diagram.Distance(Diagram.Start, Diagram.Target), 1e-3);
    }
}

// --- Crossings at nodes ------------------------------------------------------------

// Start placed exactly on a Voronoi vertex takes that vertex's place: its
// edges now end at Start, every border stays whole, and the route is found.
TEST(JoinAtNodes, StartOrTargetOnAVertexTakesItsPlace)
{
    for (const bool StartOnVertex : {true, false}) {
        SCOPED_TRACE(StartOnVertex ? "Start on the vertex" : "Target on the vertex");
        TVoronoiDiagram Diagram;
        ASSERT_EQ(BuildDiagram(Diagram, Row), "");
        TUzel* Vertex = InnerNodeWithEdges(Diagram, 3);
        ASSERT_NE(Vertex, nullptr);
        const double Vx = Vertex->X, Vy = Vertex->Y;
        const std::vector<THrana*> VertexEdges(Vertex->Edges.begin(), Vertex->Edges.end());
        const std::size_t NodesBefore = Diagram.Nodes.Count();
        if (StartOnVertex)
            PlaceStartTarget(Diagram, Vx, Vy, 150, 240);
        else
            PlaceStartTarget(Diagram, 650, 230, Vx, Vy);
        Diagram.JoinStartTarget();
        TUzel* OnVertex = StartOnVertex ? Diagram.Start : Diagram.Target;
        std::size_t AtVertex = 0;
        for (const TUzel* N : Diagram.Nodes) AtVertex += N->X == Vx && N->Y == Vy ? 1 : 0;
        EXPECT_EQ(AtVertex, 1u) << "the vertex node is gone";
        EXPECT_EQ(Diagram.Nodes.FindAt(Vx, Vy), OnVertex);
        for (const THrana* E : VertexEdges) {
            EXPECT_TRUE(InEdges(Diagram, E)) << "the vertex's edges are kept";
            EXPECT_TRUE(E->Node1 == OnVertex || E->Node2 == OnVertex);
        }
        EXPECT_GE(Diagram.Nodes.Count(), NodesBefore + 1);
        EXPECT_EQ(DiagramFaults(Diagram, Joined()), "");
        EXPECT_EQ(BorderFaults(Diagram), "");
        TAStar Search(Diagram.Start, Diagram.Target);
        const auto Route = RouteOf(Search);
        ASSERT_FALSE(Route.empty());
        const auto Shortest = ShortestPathLength(Diagram, Diagram.Start, Diagram.Target);
        ASSERT_TRUE(Shortest);
        EXPECT_NEAR(RouteLength(Route), *Shortest, 1e-3);
    }
}

// Four generators on a square: the borders are the two axes and meet at
// (0, 0). Built edge by edge, so the vertex stands exactly at the origin.
void BuildSquare(TVoronoiDiagram& Diagram)
{
    TGenerator* NW = Diagram.AddGenerator(-10, -10);
    TGenerator* NE = Diagram.AddGenerator(10, -10);
    TGenerator* SE = Diagram.AddGenerator(10, 10);
    TGenerator* SW = Diagram.AddGenerator(-10, 10);
    const TNodeExact Far{TNodeKind::Far, {nullptr, nullptr, nullptr}};
    const TUzel O(0, 0), Up(0, -1e7, Far), Right(1e7, 0, Far), Down(0, 1e7, Far), Left(-1e7, 0, Far);
    Diagram.AddSegmentEdge(NW, NE, &O, &Up);
    Diagram.AddSegmentEdge(NE, SE, &O, &Right);
    Diagram.AddSegmentEdge(SE, SW, &O, &Down);
    Diagram.AddSegmentEdge(SW, NW, &O, &Left);
}

// A segment through a vertex crosses the borders exactly at their end node:
// Start is joined to that node, no border edge is split, and Target, whose
// cell touches Start's only at that node, is joined to it too.
TEST(JoinAtNodes, CrossingAtAnEndNodeJoinsToItAndKeepsTheEdgesWhole)
{
    TVoronoiDiagram Diagram;
    BuildSquare(Diagram);
    const std::set<const THrana*> Before = EdgeSet(Diagram);
    TUzel* Vertex = Diagram.Nodes.FindAt(0, 0);
    ASSERT_NE(Vertex, nullptr);
    PlaceStartTarget(Diagram, -5, -3, 5, 3);
    const TDiagramChanges Changes = Diagram.JoinStartTarget();
    EXPECT_TRUE(Changes.RemovedEdges.empty()) << "no edge removed";
    EXPECT_EQ(Diagram.Edges.Count(), Before.size() + 2);
    for (const THrana* E : Before) EXPECT_TRUE(InEdges(Diagram, E));
    EXPECT_EQ(BorderFaults(Diagram), "");
    ASSERT_EQ(Diagram.Start->Edges.size(), 1u);
    ASSERT_EQ(Diagram.Target->Edges.size(), 1u);
    EXPECT_EQ(Across(Diagram.Start->Edges.front(), Diagram.Start), Vertex);
    EXPECT_EQ(Across(Diagram.Target->Edges.front(), Diagram.Target), Vertex);
    TAStar Search(Diagram.Start, Diagram.Target);
    EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{Diagram.Start, Vertex, Diagram.Target}));
}

// --- Degenerate documents ------------------------------------------------------------

TEST(JoinDegenerate, FewerThanTwoGeneratorsJoinStartAndTargetDirectly)
{
    for (int Generators = 0; Generators < 2; ++Generators) {
        TVoronoiDiagram Diagram;
        if (Generators == 1) AddAndInsert(Diagram, 100, 100);
        PlaceStartTarget(Diagram, 10, 20, 300, 400);
        Diagram.JoinStartTarget();
        ASSERT_EQ(Diagram.Edges.Count(), 1u);
        const THrana* E = Diagram.Edges.First();
        EXPECT_EQ(E->Node1, Diagram.Start);
        EXPECT_EQ(E->Node2, Diagram.Target);
        TAStar Search(Diagram.Start, Diagram.Target);
        EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{Diagram.Start, Diagram.Target}));
        EXPECT_EQ(Search.OutcomeText(), "");
    }
}

// Start and Target on one pixel: nothing is joined, neither is freed (the
// address sanitizer checks the latter), and the search says there is no way.
TEST(JoinDegenerate, StartAndTargetAtOnePositionAreLeftAlone)
{
    for (const bool WithDiagram : {false, true}) {
        TVoronoiDiagram Diagram;
        if (WithDiagram) {
            ASSERT_EQ(BuildDiagram(Diagram, Row), "");
        }
        const std::size_t Edges = Diagram.Edges.Count();
        PlaceStartTarget(Diagram, 150, 240, 150, 240);
        TUzel* S = Diagram.Start;
        TUzel* T = Diagram.Target;
        const std::size_t Nodes = Diagram.Nodes.Count();
        Diagram.JoinStartTarget();
        EXPECT_EQ(Diagram.Edges.Count(), Edges);
        EXPECT_EQ(Diagram.Nodes.Count(), Nodes);
        EXPECT_TRUE(InNodes(Diagram, S));
        EXPECT_TRUE(InNodes(Diagram, T));
        TAStar Search(S, T);
        EXPECT_EQ(Search.OutcomeText(), "Cesta nebyla nalezena");
        TRecordingCanvas Canvas;
        TPainter(&Canvas).DrawRoute(Search);
        EXPECT_TRUE(Canvas.Calls.empty());
        EXPECT_TRUE(Search.PathList.empty());
        EXPECT_EQ(T->X, 150.0) << "Target is still alive";
    }
}

// The final pass removes every edge from Start or Target to itself, whatever
// made it, and never frees Start or Target with it.
TEST(JoinDegenerate, FinalPassRemovesZeroLengthEdgesButNeverStartOrTarget)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, Row), "");
    PlaceStartTarget(Diagram, 150, 240, 450, 250);
    Diagram.AddSegmentEdge(nullptr, nullptr, Diagram.Target, Diagram.Target);
    Diagram.AddSegmentEdge(nullptr, nullptr, Diagram.Start, Diagram.Start);
    Diagram.JoinStartTarget();
    for (const THrana* E : Diagram.Edges) EXPECT_NE(E->Node1, E->Node2);
    EXPECT_TRUE(InNodes(Diagram, Diagram.Start));
    EXPECT_TRUE(InNodes(Diagram, Diagram.Target));
    EXPECT_EQ(DiagramFaults(Diagram, Joined()), "");
    TAStar Search(Diagram.Start, Diagram.Target);
    EXPECT_EQ(RouteOf(Search).size(), 3u);
}

TEST(JoinDegenerate, NothingIsDoneWithoutStartOrTarget)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, Row), "");
    const std::size_t Edges = Diagram.Edges.Count();
    Diagram.Start = PlaceNode(Diagram, 150, 240);
    Diagram.JoinStartTarget();
    EXPECT_EQ(Diagram.Edges.Count(), Edges);
    EXPECT_TRUE(Diagram.Start->Edges.empty());
}

// --- RemoveStartTarget --------------------------------------------------------------

namespace {

struct TJoinedDiagram {
    TPoints Points;
    bool Frame;
};

const TJoinedDiagram RowInFrame{Row, true};
// The border of the two is the vertical line x = 300.
const TJoinedDiagram PairInFrame{{{200, 240}, {400, 240}}, true};
// Four cells meet at (300, 200), exactly.
const TJoinedDiagram SquareInFrame{{{290, 190}, {310, 190}, {310, 210}, {290, 210}}, true};
// Every border is a ray from one vertex.
const TJoinedDiagram Triangle{{{100, 100}, {300, 120}, {180, 300}}, false};
// Whole vertical lines at x = 150 and x = 250.
const TJoinedDiagram Collinear{{{100, 100}, {200, 100}, {300, 100}}, false};
const TJoinedDiagram Single{{{100, 100}}, false};
const TJoinedDiagram Empty{{}, false};

std::string Build(TVoronoiDiagram& Diagram, const TJoinedDiagram& From)
{
    return From.Frame ? BuildDiagram(Diagram, From.Points) : BuildFramelessDiagram(Diagram, From.Points);
}

using TPlace = std::pair<double, double>;

struct TRemoval {
    const char* Name;
    const TJoinedDiagram* Diagram;
    TPlace Start;
    std::optional<TPlace> Target;
    // Start, Target and the crossings the join made: shows which way of
    // joining the placement takes.
    std::size_t NodesAdded;
};

void PrintTo(const TRemoval& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

void Place(TVoronoiDiagram& Diagram, const TPlace& Start, const std::optional<TPlace>& Target)
{
    Diagram.Start = PlaceNode(Diagram, Start.first, Start.second);
    if (Target) Diagram.Target = PlaceNode(Diagram, Target->first, Target->second);
}

// The positions of a route, which survive the diagram they were found in.
std::vector<TPlace> RoutePositions(const TVoronoiDiagram& Diagram)
{
    TAStar Search(Diagram.Start, Diagram.Target);
    std::vector<TPlace> Positions;
    for (const TUzel* N : RouteOf(Search)) Positions.emplace_back(N->X, N->Y);
    return Positions;
}

// Every edge with its ends and its generators in the order the edge holds
// them, which later insertions and joins go by (DiagramDifference takes
// either order).
std::vector<std::array<double, 8>> OrientedEdges(const TVoronoiDiagram& Diagram)
{
    const auto X = [](const TGenerator* G) { return G ? static_cast<double>(G->X) : -1e300; };
    const auto Y = [](const TGenerator* G) { return G ? static_cast<double>(G->Y) : -1e300; };
    std::vector<std::array<double, 8>> Found;
    for (const THrana* E : Diagram.Edges)
        Found.push_back({E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y, X(E->Generator1), Y(E->Generator1),
                         X(E->Generator2), Y(E->Generator2)});
    std::sort(Found.begin(), Found.end());
    return Found;
}

// As near to two generators as to any: on a cell border, where the join
// takes the first crossing in the order of the cell's list of edges. An
// edge made whole again comes last in that list, so a restored diagram may
// choose another crossing there than a fresh one.
bool OnACellBorder(const TVoronoiDiagram& Diagram, const TPlace& P)
{
    std::vector<std::int64_t> Squared;
    for (const auto& G : Diagram.Generators) {
        const std::int64_t Dx = G->X - static_cast<std::int64_t>(P.first);
        const std::int64_t Dy = G->Y - static_cast<std::int64_t>(P.second);
        Squared.push_back(Dx * Dx + Dy * Dy);
    }
    std::sort(Squared.begin(), Squared.end());
    return Squared.size() > 1 && Squared[0] == Squared[1];
}

} // namespace

class RemoveStartTargetCases : public testing::TestWithParam<TRemoval> {};

TEST_P(RemoveStartTargetCases, LeavesTheDiagramOfTheGenerators)
{
    const TRemoval& Case = GetParam();
    TVoronoiDiagram Fresh;
    ASSERT_EQ(Build(Fresh, *Case.Diagram), "");
    TVoronoiDiagram Diagram;
    ASSERT_EQ(Build(Diagram, *Case.Diagram), "");
    const std::size_t NodesBefore = Diagram.Nodes.Count();
    Place(Diagram, Case.Start, Case.Target);
    Diagram.JoinStartTarget();
    ASSERT_EQ(Diagram.Nodes.Count(), NodesBefore + Case.NodesAdded);

    ASSERT_TRUE(Diagram.RemoveStartTarget());
    EXPECT_EQ(Diagram.Start, nullptr);
    EXPECT_EQ(Diagram.Target, nullptr);
    EXPECT_EQ(DiagramDifference(Fresh, Diagram), "");
    EXPECT_EQ(OrientedEdges(Diagram), OrientedEdges(Fresh));
    EXPECT_EQ(DiagramFaults(Diagram), "");
    EXPECT_EQ(BorderFaults(Diagram), "");
}

INSTANTIATE_TEST_SUITE_P(
    Placements, RemoveStartTargetCases,
    testing::Values(TRemoval{"OnlyStart", &RowInFrame, {150, 240}, std::nullopt, 1},
                    TRemoval{"OnePosition", &RowInFrame, {150, 240}, TPlace{150, 240}, 2},
                    TRemoval{"OneCell", &RowInFrame, {150, 240}, TPlace{180, 250}, 2},
                    TRemoval{"NeighbouringCells", &RowInFrame, {150, 240}, TPlace{450, 250}, 3},
                    TRemoval{"CellsApart", &RowInFrame, {150, 240}, TPlace{650, 230}, 4},
                    TRemoval{"ThroughAVertex", &SquareInFrame, {295, 197}, TPlace{305, 203}, 2},
                    TRemoval{"StartOnABorder", &PairInFrame, {300, 100}, TPlace{450, 300}, 2},
                    TRemoval{"TargetOnABorder", &PairInFrame, {450, 200}, TPlace{300, 400}, 2},
                    TRemoval{"TargetOnTheBorderOfItsCell", &PairInFrame, {150, 200}, TPlace{300, 400}, 2},
                    TRemoval{"AcrossARay", &Triangle, {50, 50}, TPlace{350, 100}, 3},
                    TRemoval{"AcrossWholeLines", &Collinear, {50, 50}, TPlace{350, 120}, 4},
                    TRemoval{"OneGenerator", &Single, {50, 50}, TPlace{150, 170}, 2},
                    TRemoval{"NoGenerators", &Empty, {10, 20}, TPlace{300, 400}, 2}),
    [](const testing::TestParamInfo<TRemoval>& Info) { return std::string(Info.param.Name); });

// Standing exactly on a vertex, Start or Target took over that vertex and
// its exact meaning is gone. The other one's crossing could be undone, but
// nothing may be: the diagram stays joined, node for node and edge for edge.
TEST(RemoveStartTarget, RefusesAfterTakingOverAVertexAndChangesNothing)
{
    TPoints Points = SquareInFrame.Points;
    // A cell to the left, so that the other point is joined at a crossing.
    Points.emplace_back(100, 200);
    const TPlace Vertex{300, 200};
    const TPlace Away{50, 230};
    for (const bool StartOnVertex : {true, false}) {
        SCOPED_TRACE(StartOnVertex ? "Start on the vertex" : "Target on the vertex");
        const TPlace S = StartOnVertex ? Vertex : Away;
        const TPlace T = StartOnVertex ? Away : Vertex;
        TVoronoiDiagram Twin;
        ASSERT_EQ(BuildDiagram(Twin, Points), "");
        Place(Twin, S, T);
        Twin.JoinStartTarget();
        TVoronoiDiagram Diagram;
        ASSERT_EQ(BuildDiagram(Diagram, Points), "");
        const std::size_t NodesBefore = Diagram.Nodes.Count();
        Place(Diagram, S, T);
        Diagram.JoinStartTarget();
        ASSERT_EQ(Diagram.Nodes.Count(), NodesBefore + 2) << "a crossing came, the vertex went";
        TUzel* Start = Diagram.Start;
        TUzel* Target = Diagram.Target;
        const std::set<const THrana*> Edges = EdgeSet(Diagram);
        const std::set<const TUzel*> Nodes(Diagram.Nodes.begin(), Diagram.Nodes.end());

        EXPECT_FALSE(Diagram.RemoveStartTarget());
        EXPECT_EQ(Diagram.Start, Start);
        EXPECT_EQ(Diagram.Target, Target);
        EXPECT_EQ(EdgeSet(Diagram), Edges);
        EXPECT_EQ(std::set<const TUzel*>(Diagram.Nodes.begin(), Diagram.Nodes.end()), Nodes);
        EXPECT_EQ(DiagramDifference(Twin, Diagram), "");
        EXPECT_EQ(RoutePositions(Diagram), RoutePositions(Twin));
    }
}

// Start and Target moved again and again over one diagram, as the window
// moves them: after each removal the diagram is the one built from the
// points, and a route joined into it is the route of a diagram built anew.
// Forty points on 12 x 10 pixels put many borders through pixels and many
// vertices on them; a placement on a vertex is refused, and the diagram is
// then built anew, as the window does.
TEST(RemoveStartTarget, JoiningAgainFindsTheRouteOfAFreshDiagram)
{
    const TPoints Points = RandomPixels(17, 40, 12, 10);
    TVoronoiDiagram Fresh;
    ASSERT_EQ(BuildDiagram(Fresh, Points), "");
    auto Diagram = std::make_unique<TVoronoiDiagram>();
    ASSERT_EQ(BuildDiagram(*Diagram, Points), "");
    std::mt19937 Random(18);
    std::uniform_int_distribution<int> X(-3, 15);
    std::uniform_int_distribution<int> Y(-3, 13);
    for (int I = 0; I < 300; ++I) {
        const TPlace S{X(Random), Y(Random)};
        const TPlace T{X(Random), Y(Random)};
        SCOPED_TRACE(testing::Message() << "Start (" << S.first << ", " << S.second << "), Target (" << T.first
                                        << ", " << T.second << ")");
        TVoronoiDiagram Once;
        ASSERT_EQ(BuildDiagram(Once, Points), "");
        Place(Once, S, T);
        Once.JoinStartTarget();
        Place(*Diagram, S, T);
        Diagram->JoinStartTarget();
        if (!OnACellBorder(Fresh, S) && !OnACellBorder(Fresh, T)) {
            EXPECT_EQ(RoutePositions(*Diagram), RoutePositions(Once));
        }

        if (Diagram->RemoveStartTarget()) {
            ASSERT_EQ(DiagramDifference(Fresh, *Diagram), "");
            ASSERT_EQ(OrientedEdges(*Diagram), OrientedEdges(Fresh));
            continue;
        }
        EXPECT_TRUE(Fresh.Nodes.FindAt(S.first, S.second) || Fresh.Nodes.FindAt(T.first, T.second))
            << "refused, yet neither stood on a node";
        Diagram = std::make_unique<TVoronoiDiagram>();
        ASSERT_EQ(BuildDiagram(*Diagram, Points), "");
    }
}
