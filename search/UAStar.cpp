#include "UAStar.h"

#include "MessageForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The search's outcomes as the program has always worded them: voronoi-cli
// prints them so, and the window translates them (see MessageForm.h).
const char* const NoRouteText = "Cesta nenalezena";
const char* const OneNodeText = "Cesta nebyla nalezena";

double Distance(const TUzel* A, const TUzel* B)
{
    return TVoronoiDiagram::Distance(A, B);
}

std::string Fixed(double Value)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%g", Value);
    return Text;
}

} // namespace

TRobot RobotIn(const TVoronoiDiagram& Diagram, double Radius)
{
    TRobot Robot;
    Robot.Radius = Radius;
    Robot.StartCell = Diagram.Start ? Diagram.CellOf(Diagram.Start) : nullptr;
    Robot.TargetCell = Diagram.Target ? Diagram.CellOf(Diagram.Target) : nullptr;
    if (Robot.StartCell) Robot.StartClearance = TVoronoiDiagram::Distance(Robot.StartCell, Diagram.Start);
    if (Robot.TargetCell) Robot.TargetClearance = TVoronoiDiagram::Distance(Robot.TargetCell, Diagram.Target);
    return Robot;
}

TAStar::TAStar(TUzel* Start, TUzel* Target, const TRobot& Robot, const TWorkProgress& Progress)
    : Start(Start), Target(Target), Robot(Robot), Progress(Progress)
{
    if (Start) {
        Start->PathCost = 0.0f;
        Start->EstimatedCost = static_cast<float>(Distance(Start, Target) + Start->PathCost);
    }
    Search(Start, Target);
}

TAStar::~TAStar()
{
    Start = nullptr;
    Target = nullptr;
}

void TAStar::Search(TUzel* S, TUzel* T)
{
    // One node, or two at one position: there is no way to go.
    if (S == T || (S && T && S->X == T->X && S->Y == T->Y)) {
        Outcome = TOutcome::OnePlace;
        return;
    }
    if (!S || !T) return;
    if (const std::optional<TOutcome> Misfit = RobotMisfit()) {
        Outcome = *Misfit;
        return;
    }
    FindCellExits();
    {
        // The marks go even when the search is cut short by an exception, so
        // that no later search finds a node already marked.
        struct TClearMarks {
            TAStar* Search;
            ~TClearMarks() { Search->ClearMarks(); }
        } Clear{this};
        Open(S);
        for (Current = SelectBestOpen(); Current && Current != T; Current = SelectBestOpen()) {
            // How many nodes the search will expand is not known.
            if (Progress && !ClosedList.empty() && ClosedList.size() % ProgressEvery == 0)
                Progress(ClosedList.size(), 0);
            ExpandNode(Current);
            ClosedList.push_back(Current);
            Current->SearchMark = TUzel::TSearchMark::Closed;
            if (!Heap.empty())
                for (const THrana* E : Heap.top().Node->Edges) __builtin_prefetch(E);
        }
        GatherOpenList();
    }
    if (Current == T) {
        Outcome = TOutcome::Found;
        CollectPath();
        MeasureRoute();
    } else if (Robot.Radius > 0.0) {
        Outcome = TOutcome::NoWayForRobot;
    }
}

std::optional<TAStar::TOutcome> TAStar::RobotMisfit() const
{
    if (Robot.StartClearance < Robot.Radius) return TOutcome::StartTooNear;
    if (Robot.TargetClearance < Robot.Radius) return TOutcome::TargetTooNear;
    return std::nullopt;
}

std::string TAStar::OutcomeText() const
{
    switch (Outcome) {
    case TOutcome::Found:
        return {};
    case TOutcome::OnePlace:
        return OneNodeText;
    case TOutcome::NoRoute:
        return NoRouteText;
    case TOutcome::StartTooNear:
        return std::string(NoRouteText) + "\n\nStart is nearer to a point than the robot's radius.";
    case TOutcome::TargetTooNear:
        return std::string(NoRouteText) + "\n\nTarget is nearer to a point than the robot's radius.";
    case TOutcome::NoWayForRobot:
        return std::string(NoRouteText) + "\n\n" + FillForm(MessageForm::NoWayForRobot, {Fixed(Robot.Radius)});
    }
    return NoRouteText;
}

// OpenList is written once, when the search ends: taking each expanded node
// out of a list in reach order as it goes would cost a scan per expansion.
void TAStar::GatherOpenList()
{
    OpenList.clear();
    for (TUzel* Node : Reached)
        if (Node->SearchMark == TUzel::TSearchMark::Open) OpenList.push_back(Node);
}

void TAStar::ClearMarks()
{
    for (TUzel* Node : Reached) {
        Node->SearchMark = TUzel::TSearchMark::None;
        Node->SearchOrder = 0;
    }
}

void TAStar::Open(TUzel* Node)
{
    const auto Order = static_cast<std::uint32_t>(Reached.size());
    Reached.push_back(Node);
    Node->SearchMark = TUzel::TSearchMark::Open;
    Node->SearchOrder = Order;
    Push(Node, Order);
}

// What can never be chosen stays off the heap, so that the search goes on
// past it to the nodes that can: a cost that is not a number would upset
// the heap's order besides.
void TAStar::Push(TUzel* Node, std::uint32_t Order)
{
    if (Node->Exact.Kind == TNodeKind::Far || !std::isfinite(Node->EstimatedCost)) return;
    Heap.push({KeyOf(Node->EstimatedCost, Order), Node});
}

TUzel* TAStar::SelectBestOpen()
{
    while (!Heap.empty()) {
        const TEntry Top = Heap.top();
        // An entry left behind by a later, smaller cost of its node.
        if (Top.Node->SearchMark != TUzel::TSearchMark::Open || Top.Node->EstimatedCost != Top.Cost()) {
            Heap.pop();
            continue;
        }
        Heap.pop();
        // The next top is likely the next node expanded: its node is asked
        // for from memory while this one is expanded, and its edges once it
        // has come (see Search).
        if (!Heap.empty()) __builtin_prefetch(Heap.top().Node);
        return Top.Node;
    }
    return nullptr;
}

void TAStar::ExpandNode(TUzel* Node)
{
    if (!Node) return;
    // The graph of a large diagram is far bigger than the caches: the edges
    // and then the neighbours are asked for from memory all at once, so
    // that their waits overlap instead of coming one after another.
    for (const THrana* E : Node->Edges) __builtin_prefetch(E);
    for (const THrana* E : Node->Edges)
        if (E) __builtin_prefetch(Node == E->Node1 ? E->Node2 : E->Node1);
    for (const THrana* E : Node->Edges) {
        if (!E || !Fits(E)) continue;
        Reach(Node, Node == E->Node1 ? E->Node2 : E->Node1);
    }
    if (Node == Start)
        for (TUzel* Corner : StartCorners) Reach(Node, Corner);
    if (!TargetCorners.empty() && std::find(TargetCorners.begin(), TargetCorners.end(), Node) != TargetCorners.end())
        Reach(Node, Target);
}

void TAStar::Reach(TUzel* Node, TUzel* Neighbour)
{
    // An edge from the node to itself leads nowhere, and an expanded node
    // is never reopened.
    if (!Neighbour || Neighbour == Node || Neighbour->SearchMark == TUzel::TSearchMark::Closed) return;
    // The way to Neighbour through Node; its length is the same both ways
    // to the last bit, as the squares of opposite differences are.
    const double Way = Distance(Node, Neighbour) + Node->PathCost;
    const double Estimate = Way + Distance(Neighbour, Target);
    if (Neighbour->SearchMark == TUzel::TSearchMark::None) {
        Neighbour->Predecessor = Node;
        Neighbour->EstimatedCost = static_cast<float>(Estimate);
        Neighbour->PathCost = static_cast<float>(Way);
        Open(Neighbour);
        // Most nodes reached are expanded later: their lists of edges are
        // asked for now, while the node itself is at hand.
        __builtin_prefetch(Neighbour->Edges.data());
    } else {
        // Waiting for expansion: take the way through Node when it is
        // shorter. Its place among equal costs stays that of its first
        // reaching.
        const float Cost = static_cast<float>(Estimate);
        if (Cost < Neighbour->EstimatedCost) {
            Neighbour->Predecessor = Node;
            Neighbour->EstimatedCost = Cost;
            Neighbour->PathCost = static_cast<float>(Way);
            Push(Neighbour, Neighbour->SearchOrder);
        }
    }
}

// A cell is convex, so from a point of it the robot can drive straight to
// any corner of it; it fits when the straight way keeps the radius from
// the cell's generator, the nearest one all along it.
std::vector<TUzel*> TAStar::CornersWithin(const TUzel* Point, const TGenerator* Cell) const
{
    std::vector<TUzel*> Corners;
    if (!Point || !Cell) return Corners;
    for (const THrana* E : Cell->Edges)
        for (TUzel* Corner : {E->Node1, E->Node2}) {
            if (Corner == Point || Corner->Exact.Kind == TNodeKind::Far) continue;
            if (std::find(Corners.begin(), Corners.end(), Corner) != Corners.end()) continue;
            if (TVoronoiDiagram::NearestOnSegment(Cell, Point, Corner).Distance < Robot.Radius) continue;
            Corners.push_back(Corner);
        }
    return Corners;
}

// The join leaves Start one way only, towards Target. When a robot does
// not fit along any of Start's edges, it may still leave its cell by a
// corner; likewise into Target's cell. With edges it fits along, or with
// no radius at all, the graph is the joined one, unchanged.
void TAStar::FindCellExits()
{
    if (!(Robot.Radius > 0.0) || !Start || !Target) return;
    const auto NoEdgeFits = [this](const TUzel* Point) {
        return std::none_of(Point->Edges.begin(), Point->Edges.end(), [this](const THrana* E) { return Fits(E); });
    };
    if (NoEdgeFits(Start)) StartCorners = CornersWithin(Start, Robot.StartCell);
    if (NoEdgeFits(Target)) TargetCorners = CornersWithin(Target, Robot.TargetCell);
}

void TAStar::CollectPath()
{
    PathList.clear();
    // The Predecessor links of this search lead back to Start through
    // expanded nodes only; the bound is a guard, not a rule.
    for (TUzel* N = Target; N && N != Start && PathList.size() <= Reached.size(); N = N->Predecessor)
        PathList.push_back(N);
}

const THrana* TAStar::RouteEdge(const TUzel* N) const
{
    const THrana* Widest = nullptr;
    for (const THrana* E : N->Edges) {
        const TUzel* Other = E->Node1 == N ? E->Node2 : E->Node1;
        if (Other != N->Predecessor || !Fits(E)) continue;
        if (!Widest || E->Clearance > Widest->Clearance) Widest = E;
    }
    return Widest;
}

void TAStar::MeasureRoute()
{
    Length = 0.0;
    Clearance = std::numeric_limits<double>::infinity();
    const THrana* NarrowestEdge = nullptr;
    TVoronoiDiagram::TNearestPoint Narrowest{0.0, 0.0, Clearance};
    // From Start on, as the route is walked, so that the length is summed
    // in the order a reader of the route would sum it.
    for (std::size_t I = PathList.size(); I-- > 0;) {
        const TUzel* N = PathList[I];
        if (!N->Predecessor) continue;
        Length += Distance(N->Predecessor, N);
        if (const THrana* E = RouteEdge(N)) {
            if (E->Clearance < Clearance) {
                Clearance = E->Clearance;
                NarrowestEdge = E;
            }
        } else {
            // No edge: a way straight across Start's or Target's cell.
            const TVoronoiDiagram::TNearestPoint Near = AcrossCellPoint(N->Predecessor, N);
            if (Near.Distance < Clearance) {
                Clearance = Near.Distance;
                NarrowestEdge = nullptr;
                Narrowest = Near;
            }
        }
    }
    // Where on the narrowest edge, found once for that edge alone.
    if (NarrowestEdge) Narrowest = TVoronoiDiagram::NearestToGenerators(NarrowestEdge, Robot.StartCell, Robot.TargetCell);
    NarrowestX = Narrowest.X;
    NarrowestY = Narrowest.Y;
}

TVoronoiDiagram::TNearestPoint TAStar::AcrossCellPoint(const TUzel* From, const TUzel* To) const
{
    const TGenerator* Cell = From == Start ? Robot.StartCell : Robot.TargetCell;
    if (!Cell) return {From->X, From->Y, std::numeric_limits<double>::infinity()};
    return TVoronoiDiagram::NearestOnSegment(Cell, From, To);
}

