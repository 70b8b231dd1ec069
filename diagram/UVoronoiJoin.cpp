// Joining Start and Target into the edge graph. Rounding must never lose a
// crossing, and nothing the window or the search holds may be freed:
// - a crossing is decided by exact orientation tests on the end points and
//   only then computed (on a border edge, from its generators' bisector
//   exactly) and clamped into the edge, so horizontal and vertical borders,
//   segments that end on a border, borders through Start or Target and rays
//   from vertices far outside the picture are all found where they are;
// - a crossing at an end node of the crossed edge joins to that node and
//   leaves the edge whole;
// - Start and Target are never removed or freed, and at one position they
//   are left unjoined;
// - a diagram with fewer than two generators is one free region: Start and
//   Target are joined to each other directly.
// Taking them out again checks first that everything at Start and Target is
// the join's own work, and only then changes anything, so that the window
// can move them or edit generators without rebuilding the diagram.
#include "UVoronoi.h"

#include "ExactKernel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

TRealPoint PositionOf(const TUzel* N)
{
    return {N->X, N->Y};
}

bool SamePosition(const TUzel* A, const TUzel* B)
{
    return A->X == B->X && A->Y == B->Y;
}

bool SamePosition(const TUzel* A, double X, double Y)
{
    return A->X == X && A->Y == Y;
}

bool OnBorderOf(const TUzel* N, const TGenerator* G)
{
    for (const THrana* E : N->Edges)
        if (E->Generator1 == G || E->Generator2 == G) return true;
    return false;
}

bool IsBorderEdge(const THrana* E)
{
    return E->Generator1 || E->Generator2;
}

TUzel* OtherEnd(const THrana* E, const TUzel* N)
{
    return E->Node1 == N ? E->Node2 : E->Node1;
}

template <class T>
void AddOnce(std::vector<T>& List, const T& Item)
{
    if (std::find(List.begin(), List.end(), Item) == List.end()) List.push_back(Item);
}

// A border edge that the join cut at a node, as the two halves it left
// there: First from the cut edge's first node to the cut, Second from the
// cut to its second node. AddSegmentEdge named the generators of both the
// other way round from the cut edge.
struct TCutEdge {
    THrana* First;
    THrana* Second;

    TUzel* Cut() const { return First->Node2; }
};

// The border edges at Cut as the two halves of one edge cut there, when
// that is all they are. A vertex has three or more, and a node that the
// join did not make has none of this shape.
bool HalvesAt(const TUzel* Cut, TCutEdge& Halves)
{
    THrana* Border[2] = {nullptr, nullptr};
    std::size_t Count = 0;
    for (THrana* E : Cut->Edges) {
        if (!IsBorderEdge(E)) continue;
        if (Count == 2) return false;
        Border[Count++] = E;
    }
    if (Count != 2) return false;
    THrana* First = Border[0]->Node2 == Cut ? Border[0] : Border[1];
    THrana* Second = First == Border[0] ? Border[1] : Border[0];
    const bool OneEdgeCut = First->Node2 == Cut && First->Node1 != Cut && Second->Node1 == Cut &&
                            Second->Node2 != Cut && First->Generator1 && First->Generator2 &&
                            First->Generator1 == Second->Generator1 && First->Generator2 == Second->Generator2;
    if (OneEdgeCut) Halves = {First, Second};
    return OneEdgeCut;
}

// What taking Start and Target out will change, all found before anything
// changes, so that a refusal leaves the diagram as it was.
struct TUnjoining {
    TUzel* Start = nullptr;
    TUzel* Target = nullptr;
    // The edges without generators at Start and Target.
    std::vector<THrana*> Joins;
    // Their other ends, but for Start and Target.
    std::vector<TUzel*> Crossings;
    // The edges that the join cut, to be made whole.
    std::vector<TCutEdge> Cuts;

    bool IsStartOrTarget(const TUzel* N) const { return N == Start || N == Target; }
};

// Start or Target on a cell border cut that border at itself; any other
// border edge at it came with a node that it took over, whose own exact
// meaning is lost.
bool PlanPoint(TUzel* Point, TUnjoining& Plan)
{
    bool OnBorder = false;
    for (THrana* E : Point->Edges) {
        if (IsBorderEdge(E)) {
            OnBorder = true;
            continue;
        }
        AddOnce(Plan.Joins, E);
        TUzel* Other = OtherEnd(E, Point);
        if (!Plan.IsStartOrTarget(Other)) AddOnce(Plan.Crossings, Other);
    }
    if (!OnBorder) return true;
    TCutEdge Cut;
    if (!HalvesAt(Point, Cut)) return false;
    Plan.Cuts.push_back(Cut);
    return true;
}

// A crossing that the join made stands for nothing but its position, cuts
// one edge and is joined to nothing but Start and Target. Any other node
// that they were joined to (a vertex the Start-Target segment passed
// through) was there before and stays, with its border edges; a node
// without any would be left with no edge at all, which no join makes.
bool PlanCrossing(const TUzel* Crossing, TUnjoining& Plan)
{
    TCutEdge Cut;
    if (Crossing->Exact.Kind == TNodeKind::Point && HalvesAt(Crossing, Cut)) {
        for (const THrana* E : Crossing->Edges)
            if (E != Cut.First && E != Cut.Second && !Plan.IsStartOrTarget(OtherEnd(E, Crossing))) return false;
        Plan.Cuts.push_back(Cut);
        return true;
    }
    return std::any_of(Crossing->Edges.begin(), Crossing->Edges.end(), IsBorderEdge);
}

// The whole edge must end at the nodes the cut edge ended at, and
// AddSegmentEdge finds a node by its position: neither end may be going,
// and each must be the node found at its position.
bool CanBeMadeWhole(const TCutEdge& Cut, const TUnjoining& Plan, const TNodeList& Nodes)
{
    for (const TUzel* End : {Cut.First->Node1, Cut.Second->Node2}) {
        if (Plan.IsStartOrTarget(End) || Nodes.FindAt(End->X, End->Y) != End) return false;
        for (const TCutEdge& Other : Plan.Cuts)
            if (Other.Cut() == End) return false;
    }
    return Cut.First->Node1 != Cut.Second->Node2;
}

// False when something at Start or Target is not the join's own work.
bool PlanUnjoining(TUnjoining& Plan, const TNodeList& Nodes)
{
    for (TUzel* Point : {Plan.Start, Plan.Target == Plan.Start ? nullptr : Plan.Target})
        if (Point && !PlanPoint(Point, Plan)) return false;
    for (const TUzel* Crossing : Plan.Crossings)
        if (!PlanCrossing(Crossing, Plan)) return false;
    for (const TCutEdge& Cut : Plan.Cuts)
        if (!CanBeMadeWhole(Cut, Plan, Nodes)) return false;
    return true;
}

} // namespace

TDiagramChanges TVoronoiDiagram::JoinStartTarget()
{
    BeginChanges();
    JoinBothPoints();
    return EndChanges();
}

void TVoronoiDiagram::JoinBothPoints()
{
    TUzel* S = Start;
    TUzel* T = Target;
    if (!S || !T) return;
    // Two nodes at one position: there is nothing to join, and an edge from
    // that position to itself would only be removed again. The search then
    // says that there is no route.
    if (S == T || SamePosition(S, T)) return;

    TakeOverNodeAt(S);
    TakeOverNodeAt(T);

    if (Generators.size() < 2) {
        AddSegmentEdge(nullptr, nullptr, S, T);
        RemoveZeroLengthEdges();
        SetJoinClearances(Generators.empty() ? nullptr : Generators.front().get(), nullptr);
        return;
    }

    // Both cells are found before the diagram changes.
    TGenerator* GS = CellOf(S);
    TGenerator* GT = CellOf(T);
    if (!GS || !GT) return;

    TUzel* StartCrossing = JoinAtFirstCrossing(GS, S, GS != GT);

    bool TargetPending = false;
    if (StartCrossing) {
        // The segment passes from Start's cell straight into Target's when
        // the crossing lies on the border of Target's cell too.
        if (GS != GT && OnBorderOf(StartCrossing, GT)) {
            if (StartCrossing != T) AddSegmentEdge(nullptr, nullptr, T, StartCrossing);
        } else {
            TargetPending = true;
        }
    }

    if (TargetPending) JoinAtFirstCrossing(GT, T, GS != GT);

    if (GS == GT) AddSegmentEdge(nullptr, nullptr, S, T);

    RemoveZeroLengthEdges();
    SetJoinClearances(GS, GT);
}

void TVoronoiDiagram::SetJoinClearances(const TGenerator* StartCell, const TGenerator* TargetCell)
{
    for (TUzel* Point : {Start, Target}) {
        if (!Point) continue;
        for (THrana* E : Point->Edges)
            if (!IsBorderEdge(E)) E->Clearance = NearestToGenerators(E, StartCell, TargetCell).Distance;
    }
}

TUzel* TVoronoiDiagram::JoinAtFirstCrossing(TGenerator* Cell, TUzel* Point, bool ApartFromOther)
{
    // Only the first crossed edge of the cell, in list order, is used; the
    // loop leaves as soon as the joining has changed the list.
    for (std::size_t I = 0; I < Cell->Edges.size(); ++I) {
        THrana* E = Cell->Edges[I];
        std::unique_ptr<TPrusecik> P = IntersectEdge(E, Start, Target);
        if (P) return JoinAtCrossing(E, *P, Point);
    }
    // Start and Target in different cells, yet the segment crosses this
    // cell's border nowhere: Point lies on that border to within rounding.
    return ApartFromOther ? JoinToNearestBorderPoint(Cell, Point) : nullptr;
}


void TVoronoiDiagram::TakeOverNodeAt(TUzel* Point)
{
    // Point must be the node that the edge construction finds at its
    // position, or the edges moved onto it would not be found there again.
    if (Nodes.FindAt(Point->X, Point->Y) != Point) return;
    TUzel* Old = Nodes.LatestAt(Point->X, Point->Y, {Point, Start, Target});
    if (!Old) return;
    // The edges keep their identity, their generators and their places in
    // every list; only the end that was Old is now Point, at the very same
    // position.
    for (THrana* E : Old->Edges) {
        if (E->Node1 == Old) E->SetNode1(Point);
        if (E->Node2 == Old) E->SetNode2(Point);
        Point->Edges.push_back(E);
    }
    Old->Edges.clear();
    // Old was found in Nodes and is neither Start nor Target.
    Nodes.Delete(Old);
}

TUzel* TVoronoiDiagram::JoinAtCrossing(THrana* E, const TPrusecik& P, TUzel* Point)
{
    TUzel* A = E->Node1;
    TUzel* B = E->Node2;
    TUzel* Crossing;
    if (SamePosition(A, P.X, P.Y)) {
        Crossing = A;
    } else if (SamePosition(B, P.X, P.Y)) {
        Crossing = B;
    } else {
        TGenerator* G1 = E->Generator1;
        TGenerator* G2 = E->Generator2;
        // The two halves separate the same two generators; the first makes
        // the node at the crossing, the second finds it.
        AddSegmentEdge(G1, G2, A, &P);
        AddSegmentEdge(G1, G2, &P, B);
        Crossing = Nodes.FindAt(P.X, P.Y);
        RemoveEdge(E);
    }
    if (Crossing != Point) AddSegmentEdge(nullptr, nullptr, Point, Crossing);
    return Crossing;
}

TUzel* TVoronoiDiagram::JoinToNearestBorderPoint(TGenerator* G, TUzel* Point)
{
    THrana* Nearest = nullptr;
    TRealPoint NearestPoint{0.0, 0.0};
    double Best = 0.0;
    for (THrana* E : G->Edges) {
        const TRealPoint P = ExactKernel::NearestOnEdge(PositionOf(Point), PositionOf(E->Node1), PositionOf(E->Node2));
        const double D = std::hypot(Point->X - P.X, Point->Y - P.Y);
        if (!Nearest || D < Best) {
            Nearest = E;
            Best = D;
            NearestPoint = P;
        }
    }
    if (!Nearest) return nullptr;
    const TPrusecik P(Nearest, NearestPoint.X, NearestPoint.Y);
    return JoinAtCrossing(Nearest, P, Point);
}

std::unique_ptr<TPrusecik> TVoronoiDiagram::IntersectEdge(THrana* E, const TUzel* P1, const TUzel* P2) const
{
    if (!E || !E->Node1 || !E->Node2 || !P1 || !P2) return nullptr;
    // A border edge lies on its generators' bisector, which is known
    // exactly; from whole points, the crossing is found on that.
    std::optional<ExactKernel::TBisector> Bisector;
    if (E->Generator1 && E->Generator2 && P1->OnThePixelGrid() && P2->OnThePixelGrid())
        Bisector = {ExactKernel::PointOf(E->Generator1), ExactKernel::PointOf(E->Generator2)};
    const std::optional<TRealPoint> At = ExactKernel::SegmentCrossing(PositionOf(E->Node1), PositionOf(E->Node2),
                                                                      PositionOf(P1), PositionOf(P2), Bisector);
    if (!At) return nullptr;
    return std::make_unique<TPrusecik>(E, At->X, At->Y);
}

void TVoronoiDiagram::RemoveEdge(THrana* E)
{
    if (!E) return;
    TGenerator* Gen1 = E->Generator1;
    TGenerator* Gen2 = E->Generator2;
    TUzel* End1 = E->Node1;
    TUzel* End2 = E->Node2;
    if (Gen1) RemoveFirst(Gen1->Edges, E);
    if (Gen2) RemoveFirst(Gen2->Edges, E);
    // An edge from a node to itself is listed there twice: both go.
    if (End1) RemoveFirst(End1->Edges, E);
    if (End2) RemoveFirst(End2->Edges, E);
    RecordRemoved(E);
    // As in UnlinkAndFree.
    if (Recording) std::erase(Pending.AddedEdges, E);
    Edges.Delete(E);
    if (End1 && End1->Edges.empty()) RemoveNode(End1);
    if (End2 && End2 != End1 && End2->Edges.empty()) RemoveNode(End2);
}

void TVoronoiDiagram::RemoveNode(TUzel* N)
{
    // Start and Target stay: the window and the search hold them.
    if (!N || N == Start || N == Target) return;
    bool Listed = Nodes.FindAt(N->X, N->Y) == N;
    if (!Listed)
        for (const TUzel* M : Nodes)
            if (M == N) {
                Listed = true;
                break;
            }
    // A node that is not in Nodes is not the diagram's to free.
    if (Listed) Nodes.Delete(N);
}

void TVoronoiDiagram::RemoveZeroLengthEdges()
{
    // Every edge the joining makes or moves ends at Start, at Target or at a
    // crossing; it can end at one node at both ends only where that node
    // stands at Start's or Target's position, so those nodes' lists hold
    // every such edge, and the rest of the diagram need not be looked at.
    std::vector<THrana*> ZeroLength;
    for (const TUzel* Point : {Start, Target}) {
        if (!Point) continue;
        for (const TUzel* N : {Point, static_cast<const TUzel*>(Nodes.FindAt(Point->X, Point->Y))}) {
            if (!N) continue;
            for (THrana* E : N->Edges)
                if (E->Node1 == E->Node2 && std::find(ZeroLength.begin(), ZeroLength.end(), E) == ZeroLength.end())
                    ZeroLength.push_back(E);
        }
    }
    for (THrana* E : ZeroLength) RemoveEdge(E);
}

bool TVoronoiDiagram::RemoveStartTarget()
{
    TUnjoining Plan;
    Plan.Start = Start;
    Plan.Target = Target;
    if (!PlanUnjoining(Plan, Nodes)) return false;

    // No dotted traces: they would mark the restored borders as removed and
    // leave dots where the joins were, none of which the picture of the
    // restored diagram shows; the owner paints it whole anyway.
    for (THrana* E : Plan.Joins) UnlinkAndFree(E);
    for (const TCutEdge& Cut : Plan.Cuts) {
        // Named the other way round once more, the generators are in the
        // cut edge's own order again.
        AddSegmentEdge(Cut.First->Generator1, Cut.First->Generator2, Cut.First->Node1, Cut.Second->Node2);
        UnlinkAndFree(Cut.First);
        UnlinkAndFree(Cut.Second);
    }
    // Frees the crossings, now without edges; Start and Target are spared
    // while they are still Start and Target.
    RemoveIsolatedNodes();
    Start = nullptr;
    Target = nullptr;
    RemoveNode(Plan.Start);
    if (Plan.Target != Plan.Start) RemoveNode(Plan.Target);
    return true;
}
