// The A* search on small graphs built edge by edge: choice among equal
// costs, a better predecessor for an open node, far nodes and costs beyond
// the float range never passed through, the messages and the drawing.
#include "RecordingCanvas.h"
#include "TPainter.h"
#include "SearchTestSupport.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace {

// A graph of joining edges (no generators) between points, nodes shared by
// position as in every diagram.
class Graph {
public:
    THrana* Link(double Ax, double Ay, double Bx, double By)
    {
        const TUzel A(Ax, Ay);
        const TUzel B(Bx, By);
        return Diagram.AddSegmentEdge(nullptr, nullptr, &A, &B);
    }
    TUzel* At(double X, double Y) const { return Diagram.Nodes.FindAt(X, Y); }
    // A node of this kind at (X, Y); a later Link through the position
    // shares it.
    TUzel* Place(double X, double Y, TNodeKind Kind)
    {
        return Diagram.Nodes.Add(std::make_unique<TUzel>(X, Y, TNodeExact{Kind, {nullptr, nullptr, nullptr}}));
    }

    TVoronoiDiagram Diagram;
};

std::vector<std::string> Lines(const std::vector<std::string>& Calls)
{
    std::vector<std::string> Result;
    for (const std::string& Call : Calls)
        if (Call.rfind("MoveTo", 0) == 0 || Call.rfind("LineTo", 0) == 0) Result.push_back(Call);
    return Result;
}

bool Unique(const std::vector<TUzel*>& List)
{
    return std::set<TUzel*>(List.begin(), List.end()).size() == List.size();
}

bool Contains(const std::vector<TUzel*>& List, const TUzel* N)
{
    return std::find(List.begin(), List.end(), N) != List.end();
}

} // namespace

TEST(AStar, OfEqualCostsTheNodeReachedFirstIsExpandedFirst)
{
    for (const bool UpperFirst : {true, false}) {
        Graph G;
        // Two ways round, mirror images of each other, with edges of length
        // 5 exactly: every cost on one equals the matching cost on the other.
        if (UpperFirst) {
            G.Link(0, 0, 4, -3);
            G.Link(0, 0, 4, 3);
        } else {
            G.Link(0, 0, 4, 3);
            G.Link(0, 0, 4, -3);
        }
        G.Link(4, -3, 8, 0);
        G.Link(4, 3, 8, 0);
        TUzel* Upper = G.At(4, -3);
        TUzel* Lower = G.At(4, 3);
        TAStar Search(G.At(0, 0), G.At(8, 0));
        TUzel* First = UpperFirst ? Upper : Lower;
        TUzel* Second = UpperFirst ? Lower : Upper;
        // The second is still expanded before Target, reached later at the
        // same cost.
        EXPECT_EQ(Search.ClosedList, (std::vector<TUzel*>{G.At(0, 0), First, Second}));
        EXPECT_EQ(Search.PathList, (std::vector<TUzel*>{G.At(8, 0), First}));
        EXPECT_EQ(Search.Current, G.At(8, 0));
    }
}

// B is expanded first (it lies on the straight line) but reaches X by a
// long way; A, expanded next, offers X a shorter one, which X takes.
TEST(AStar, AnOpenNodeTakesAShorterWayThroughTheNodeBeingExpanded)
{
    Graph G;
    G.Link(0, 0, 30, 0);  // S - B
    G.Link(0, 0, 10, 5);  // S - A
    G.Link(30, 0, 40, 30); // B - X
    G.Link(10, 5, 40, 30); // A - X
    G.Link(40, 30, 100, 0); // X - T
    TUzel* S = G.At(0, 0);
    TUzel* A = G.At(10, 5);
    TUzel* B = G.At(30, 0);
    TUzel* X = G.At(40, 30);
    TUzel* T = G.At(100, 0);
    TAStar Search(S, T);
    EXPECT_EQ(Search.ClosedList, (std::vector<TUzel*>{S, B, A, X}));
    EXPECT_EQ(X->Predecessor, A);
    EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{S, A, X, T}));
    EXPECT_FLOAT_EQ(X->PathCost, static_cast<float>(TVoronoiDiagram::Distance(S, A) + TVoronoiDiagram::Distance(A, X)));
    EXPECT_FLOAT_EQ(X->EstimatedCost, static_cast<float>(X->PathCost + TVoronoiDiagram::Distance(X, T)));
    EXPECT_TRUE(Unique(Search.OpenList));
    EXPECT_TRUE(Unique(Search.ClosedList));
    for (TUzel* N : Search.OpenList)
        EXPECT_TRUE(std::find(Search.ClosedList.begin(), Search.ClosedList.end(), N) == Search.ClosedList.end());
}

// The only way from Start to Target runs through one middle node. A far
// node there stands for a point at infinity, however near its coordinates
// lie, and the way is closed; a node of any other kind is passed through,
// however far out it lies.
TEST(AStar, OnlyAFarNodeIsNeverPassedThrough)
{
    const std::pair<double, double> Middles[] = {{50, 30}, {1e7, 0}, {-1e7, 5}, {3e10, 0}, {50, -1e11}, {1e29, 1e29}};
    for (const auto& [Mx, My] : Middles) {
        for (const TNodeKind Kind : {TNodeKind::Far, TNodeKind::Vertex, TNodeKind::Point}) {
            SCOPED_TRACE(testing::Message() << "middle (" << Mx << ", " << My << "), kind " << static_cast<int>(Kind));
            Graph G;
            TUzel* M = G.Place(Mx, My, Kind);
            G.Link(0, 0, Mx, My);
            G.Link(Mx, My, 100, 0);
            TUzel* S = G.At(0, 0);
            TUzel* T = G.At(100, 0);
            ASSERT_EQ(G.At(Mx, My), M);
            TAStar Search(S, T);
            if (Kind != TNodeKind::Far) {
                EXPECT_EQ(Search.Outcome, TAStar::TOutcome::Found);
                EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{S, M, T}));
                const double Length = TVoronoiDiagram::Distance(S, M) + TVoronoiDiagram::Distance(M, T);
                EXPECT_FLOAT_EQ(T->PathCost, static_cast<float>(Length));
                continue;
            }
            EXPECT_EQ(Search.OutcomeText(), "Cesta nenalezena");
            EXPECT_EQ(Search.Current, nullptr);
            // Reached, and left waiting.
            EXPECT_EQ(Search.ClosedList, std::vector<TUzel*>{S});
            EXPECT_EQ(Search.OpenList, std::vector<TUzel*>{M});
            // Nothing is drawn, even with a Predecessor left on Target by an
            // earlier search.
            T->Predecessor = M;
            TRecordingCanvas Canvas;
            TPainter(&Canvas).DrawRoute(Search);
            EXPECT_TRUE(Canvas.Calls.empty());
            EXPECT_TRUE(Search.PathList.empty());
        }
    }
}

// The far node lies on the straight line, so it has the smallest cost of
// all the open nodes; the search goes on past it to the detour.
TEST(AStar, AFarNodeOnTheWayLeavesTheSearchToTheDetour)
{
    Graph G;
    TUzel* F = G.Place(50, 0, TNodeKind::Far);
    G.Link(0, 0, 50, 0);
    G.Link(50, 0, 100, 0);
    G.Link(0, 0, 50, 40);
    G.Link(50, 40, 100, 0);
    TUzel* S = G.At(0, 0);
    TUzel* D = G.At(50, 40);
    TUzel* T = G.At(100, 0);
    TAStar Search(S, T);
    EXPECT_EQ(Search.Outcome, TAStar::TOutcome::Found);
    EXPECT_EQ(RouteOf(Search), (std::vector<const TUzel*>{S, D, T}));
    EXPECT_EQ(Search.ClosedList, (std::vector<TUzel*>{S, D}));
    EXPECT_TRUE(Contains(Search.OpenList, F));
    // Target was reached from D only: the far node never offered it a way.
    EXPECT_EQ(T->Predecessor, D);
}

// Costs of routes across the whole 32-bit range keep the order of the ways:
// the way over A is shorter than the one over B by about 7e5, far more than
// the float rounding of costs of about 6e9 (a few hundred).
TEST(AStar, ACrossingOfThe32BitRangeTakesTheShorterWay)
{
    const double Low = -2147483648.0, High = 2147483647.0;
    for (const bool ShorterFirst : {true, false}) {
        Graph G;
        if (ShorterFirst) {
            G.Link(Low, Low, 0, 1e8);
            G.Link(Low, Low, 0, -1.2e8);
        } else {
            G.Link(Low, Low, 0, -1.2e8);
            G.Link(Low, Low, 0, 1e8);
        }
        G.Link(0, 1e8, High, High);
        G.Link(0, -1.2e8, High, High);
        TUzel* S = G.At(Low, Low);
        TUzel* A = G.At(0, 1e8);
        TUzel* T = G.At(High, High);
        TAStar Search(S, T);
        const auto Route = RouteOf(Search);
        EXPECT_EQ(Route, (std::vector<const TUzel*>{S, A, T}));
        EXPECT_TRUE(std::isfinite(T->EstimatedCost));
        EXPECT_FLOAT_EQ(T->PathCost, static_cast<float>(RouteLength(Route)));
    }
}

// A cost that no float holds is never chosen: not Start's own (Target is
// beyond the float range), and not that of a node whose only way runs past
// it, though both stay finite in double.
TEST(AStar, ACostBeyondTheFloatRangeIsNeverExpanded)
{
    {
        Graph G;
        G.Link(0, 0, 1e39, 0);
        TAStar Search(G.At(0, 0), G.At(1e39, 0));
        EXPECT_EQ(Search.OutcomeText(), "Cesta nenalezena");
        EXPECT_TRUE(Search.ClosedList.empty());
        EXPECT_EQ(Search.OpenList, std::vector<TUzel*>{G.At(0, 0)});
    }
    {
        Graph G;
        G.Link(0, 0, -2e38, 0);
        G.Link(-2e38, 0, 10, 0);
        TUzel* X = G.At(-2e38, 0);
        TAStar Search(G.At(0, 0), G.At(10, 0));
        EXPECT_EQ(Search.OutcomeText(), "Cesta nenalezena");
        EXPECT_EQ(Search.ClosedList, std::vector<TUzel*>{G.At(0, 0)});
        EXPECT_EQ(Search.OpenList, std::vector<TUzel*>{X});
        EXPECT_TRUE(std::isinf(X->EstimatedCost));
    }
}

TEST(AStar, DisconnectedTargetIsNotFoundAndShownOnce)
{
    Graph G;
    G.Link(0, 0, 10, 0);
    G.Link(10, 0, 10, 10);
    G.Link(50, 50, 60, 60);
    TAStar Search(G.At(0, 0), G.At(60, 60));
    EXPECT_EQ(Search.Outcome, TAStar::TOutcome::NoRoute);
    EXPECT_EQ(Search.OutcomeText(), "Cesta nenalezena");
    EXPECT_EQ(Search.ClosedList.size(), 3u);
    EXPECT_TRUE(Search.OpenList.empty());
}

TEST(AStar, OneNodeIsNoWay)
{
    Graph G;
    G.Link(0, 0, 10, 0);
    TAStar Search(G.At(0, 0), G.At(0, 0));
    EXPECT_EQ(Search.Outcome, TAStar::TOutcome::OnePlace);
    EXPECT_EQ(Search.OutcomeText(), "Cesta nebyla nalezena");
    EXPECT_TRUE(Search.OpenList.empty());
    TRecordingCanvas Canvas;
    TPainter(&Canvas).DrawRoute(Search);
    EXPECT_TRUE(Canvas.Calls.empty());
}

TEST(AStar, StartSetsItsOwnCosts)
{
    Graph G;
    G.Link(0, 0, 3, 4);
    TUzel* S = G.At(0, 0);
    S->PathCost = 99;
    TAStar Search(S, G.At(3, 4));
    EXPECT_EQ(S->PathCost, 0.0f);
    EXPECT_EQ(S->EstimatedCost, 5.0f);
    EXPECT_EQ(Search.PathList, std::vector<TUzel*>{G.At(3, 4)});
}

// Each route edge is one line from the node nearer Target to the one nearer
// Start, drawn from the Start end, in navy with width 3, at positions rounded
// half to even.
TEST(AStar, DrawRouteDrawsOneNavyLinePerRouteEdgeFromTheStartEnd)
{
    Graph G;
    G.Link(0.5, 0, 2.5, 1.5);
    G.Link(2.5, 1.5, 3.5, 7);
    G.Link(3.5, 7, 10, 8.5);
    TAStar Search(G.At(0.5, 0), G.At(10, 8.5));
    EXPECT_EQ(Search.OutcomeText(), "");
    TRecordingCanvas Canvas;
    TPainter(&Canvas).DrawRoute(Search);
    const std::vector<std::string> Expected = {"PenWidth 3",  "PenColor 800000", "MoveTo 2 2", "LineTo 0 0",
                                               "MoveTo 4 7",  "LineTo 2 2",      "MoveTo 10 8", "LineTo 4 7"};
    EXPECT_EQ(Canvas.Calls, Expected);
    EXPECT_EQ(Search.PathList.size(), 3u);

    // A repaint draws the same again, and PathList holds one copy.
    for (int Repaint = 0; Repaint < 3; ++Repaint) {
        Canvas.Calls.clear();
        TPainter(&Canvas).DrawRoute(Search);
        EXPECT_EQ(Canvas.Calls, Expected);
        EXPECT_EQ(Search.PathList, (std::vector<TUzel*>{G.At(10, 8.5), G.At(3.5, 7), G.At(2.5, 1.5)}));
    }
    EXPECT_EQ(Lines(Canvas.Calls).size(), 2 * Search.PathList.size());
}

TEST(AStar, EdgesFromANodeToItselfAreIgnored)
{
    Graph G;
    G.Link(0, 0, 5, 0);
    G.Link(5, 0, 10, 0);
    TUzel* M = G.At(5, 0);
    G.Diagram.AddSegmentEdge(nullptr, nullptr, M, M);
    TAStar Search(G.At(0, 0), G.At(10, 0));
    EXPECT_EQ(M->Predecessor, G.At(0, 0));
    EXPECT_EQ(Search.PathList.size(), 2u);
}

// The search leaves its bookkeeping on the nodes; a second search on the
// same nodes starts afresh and finds the same route.
TEST(AStar, ASecondSearchOnTheSameNodesFindsTheSameRoute)
{
    Graph G;
    G.Link(0, 0, 10, 5);
    G.Link(10, 5, 20, 0);
    G.Link(0, 0, 10, -8);
    G.Link(10, -8, 20, 0);
    TAStar First(G.At(0, 0), G.At(20, 0));
    TAStar Second(G.At(0, 0), G.At(20, 0));
    EXPECT_EQ(First.PathList, Second.PathList);
    EXPECT_EQ(RouteOf(Second).size(), 3u);
}

// The search marks the nodes it reaches and must leave none marked, however
// it ends: a node still marked would be taken for reached, or expanded, by
// the next search. Between two equal searches come one the other way and
// one that reaches every node and finds nothing; every list of the last
// search is the first one's, node for node.
TEST(AStar, EverySearchLeavesTheNodesAsItFoundThem)
{
    TVoronoiDiagram Diagram;
    ASSERT_EQ(BuildDiagram(Diagram, GeneralPositionPoints(20261228, 400)), "");
    PlaceStartTarget(Diagram, 12, 30, 770, 460);
    Diagram.JoinStartTarget();
    TUzel* Alone = PlaceNode(Diagram, 400, 240);
    auto Unmarked = [&] {
        for (const TUzel* N : Diagram.Nodes)
            if (N->SearchMark != TUzel::TSearchMark::None || N->SearchOrder != 0) return false;
        return true;
    };
    const TAStar First(Diagram.Start, Diagram.Target);
    ASSERT_FALSE(First.PathList.empty());
    EXPECT_TRUE(Unmarked());
    const TAStar Back(Diagram.Target, Diagram.Start);
    EXPECT_FALSE(Back.PathList.empty());
    EXPECT_TRUE(Unmarked());
    const TAStar Nowhere(Diagram.Start, Alone);
    EXPECT_EQ(Nowhere.OutcomeText(), "Cesta nenalezena");
    EXPECT_GT(Nowhere.ClosedList.size(), First.ClosedList.size());
    EXPECT_TRUE(Unmarked());
    const TAStar Again(Diagram.Start, Diagram.Target);
    EXPECT_EQ(Again.ClosedList, First.ClosedList);
    EXPECT_EQ(Again.OpenList, First.OpenList);
    EXPECT_EQ(Again.PathList, First.PathList);
    EXPECT_TRUE(Unmarked());
}

// A long search tells its progress, and one stopped there by its owner (the
// user's Cancel) throws on and leaves every node as it found it.
TEST(AStar, ASearchStoppedByItsProgressLeavesTheNodesAsItFoundThem)
{
    std::mt19937 Random(20261213);
    std::uniform_int_distribution<int> Coordinate(0, 3999);
    std::vector<TPointRecord> Points;
    for (int I = 0; I < 40000; ++I) Points.push_back({Coordinate(Random), Coordinate(Random)});
    TVoronoiDiagram Diagram;
    Diagram.InsertPoints(Points);
    PlaceStartTarget(Diagram, 3, 5, 3990, 3996);
    Diagram.JoinStartTarget();

    std::vector<std::pair<std::uint64_t, std::uint64_t>> Told;
    const TAStar First(Diagram.Start, Diagram.Target, {},
                       [&Told](std::uint64_t Done, std::uint64_t Total) { Told.emplace_back(Done, Total); });
    ASSERT_FALSE(First.PathList.empty());
    ASSERT_GT(First.ClosedList.size(), 2 * ProgressEvery) << "too short a search to tell its progress";
    ASSERT_FALSE(Told.empty());
    EXPECT_EQ(Told.front(), std::make_pair(ProgressEvery, std::uint64_t{0}));

    struct TStopped {};
    EXPECT_THROW(TAStar(Diagram.Start, Diagram.Target, {},
                        [](std::uint64_t, std::uint64_t) { throw TStopped(); }),
                 TStopped);
    for (const TUzel* N : Diagram.Nodes)
        ASSERT_TRUE(N->SearchMark == TUzel::TSearchMark::None && N->SearchOrder == 0);
    const TAStar Again(Diagram.Start, Diagram.Target);
    EXPECT_EQ(Again.PathList, First.PathList);
    EXPECT_EQ(Again.ClosedList, First.ClosedList);
}
