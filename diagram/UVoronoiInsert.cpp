// Incremental insertion: the walk round the new generator's cell, then the
// clean-up of what the new cell covers.
#include "UVoronoi.h"

#include "ExactKernel.h"
#include "Messages.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// Worded as the program always has; the window shows it translated (see
// MessageForm.h).
const char* const MoreCrossingsText = "Chyba,nasel jsem vice pruseciku";

// Only Start, Target and their joining crossings are known by coordinates
// alone; the insertion never meets them in a diagram it keeps up to date.
int PointNearness(const TUzel* V, const TGenerator* A, const TGenerator* B)
{
    const long double Ax = static_cast<long double>(A->X) - V->X;
    const long double Ay = static_cast<long double>(A->Y) - V->Y;
    const long double Bx = static_cast<long double>(B->X) - V->X;
    const long double By = static_cast<long double>(B->Y) - V->Y;
    const long double Difference = (Ax * Ax + Ay * Ay) - (Bx * Bx + By * By);
    return (Difference > 0) - (Difference < 0);
}

// A far node stands for the point at infinity along its edge, the bisector
// of the edge's generators P1 and P2; which way it lies from the edge's
// other end is plain, as it lies FarReach away.
int FarNearness(const TUzel* V, const THrana* E, const TGenerator* A, const TGenerator* B)
{
    using ExactKernel::PointOf;
    const TGenerator* P1 = E->Generator1;
    const TGenerator* P2 = E->Generator2;
    const TUzel* Other = E->Node1 == V ? E->Node2 : E->Node1;
    const double Rx = static_cast<double>(P1->Y - P2->Y);
    const double Ry = static_cast<double>(P2->X - P1->X);
    // The far node lies beyond FarReach, out past the other end of its edge,
    // so its side is plain.
    const double Along = (V->X - Other->X) * Rx + (V->Y - Other->Y) * Ry;
    const int Direction = (Along > 0) - (Along < 0);
    if (Direction == 0) return PointNearness(V, A, B);
    return ExactKernel::FarEndNearness(PointOf(P1), PointOf(P2), Direction, PointOf(A), PointOf(B));
}

// Sign of |V - A|^2 - |V - B|^2 for the exact point that node V, an end of
// edge E, stands for: negative when V is strictly nearer to A.
int NodeNearness(const TUzel* V, const THrana* E, const TGenerator* A, const TGenerator* B)
{
    const TNodeExact& Exact = V->Exact;
    if (Exact.Kind == TNodeKind::Vertex)
        return ExactKernel::CentreNearness(Exact.Sites[0], Exact.Sites[1], Exact.Sites[2], A, B);
    if (Exact.Kind == TNodeKind::Far && E->Generator1 && E->Generator2) return FarNearness(V, E, A, B);
    return PointNearness(V, A, B);
}

// True when end node V of E is strictly nearer to G than to Than.
bool StrictlyNearer(const TUzel* V, const THrana* E, const TGenerator* G, const TGenerator* Than)
{
    return Than && NodeNearness(V, E, G, Than) < 0;
}

} // namespace

// Every crossing of the new bisector with an edge of N's cell is the centre
// of the circle through G, N and the generator across the edge. Whether it
// lies on the edge follows from which generator, G or N, each end node is
// nearer to; both questions are answered exactly, so Entry, the anchor of
// the crossing, is not needed.
std::unique_ptr<TPrusecik> TVoronoiDiagram::IntersectBisector(const TGenerator* G, const TGenerator* N, THrana* E,
                                                              const TPrusecik* /*Entry*/) const
{
    if (G->X == N->X && G->Y == N->Y) return nullptr;
    const TUzel* Node1 = E->Node1;
    const TUzel* Node2 = E->Node2;
    const int Side1 = NodeNearness(Node1, E, G, N);
    const int Side2 = NodeNearness(Node2, E, G, N);

    // An edge on the new bisector itself (one this insertion made) is not
    // crossed.
    if (Side1 == 0 && Side2 == 0) return nullptr;
    // A crossing on an end node belongs to the edge only when the edge runs
    // on into the new cell: of the edges that meet at that node, it picks
    // the one that the new cell cuts.
    if (Side1 == 0 || Side2 == 0) {
        const TUzel* On = Side1 == 0 ? Node1 : Node2;
        const int OtherSide = Side1 == 0 ? Side2 : Side1;
        if (OtherSide > 0) return nullptr;
        return std::make_unique<TPrusecik>(E, On->X, On->Y, On->Exact);
    }
    if (Side1 == Side2) return nullptr;

    const TGenerator* Across = E->Generator1 == N ? E->Generator2 : E->Generator1;
    if (!Across || ExactKernel::Orientation(G, N, Across) == 0) return nullptr;
    const TRealPoint Centre = ExactKernel::CircleCentre(G, N, Across);
    const TNodeExact Vertex{TNodeKind::Vertex, {G, N, Across}};
    return std::make_unique<TPrusecik>(E, Centre.X, Centre.Y, Vertex);
}

bool TVoronoiDiagram::IsNewIntersection(const TPrusecik* P, const std::vector<TPrusecik*>& L)
{
    for (const TPrusecik* Q : L)
        if (Q->Edge == P->Edge && Q->X == P->X && Q->Y == P->Y) return false;
    return true;
}

TGenerator* TVoronoiDiagram::GeneratorAcross(const TPrusecik* P, const TGenerator* A, const TGenerator* B)
{
    const THrana* E = P->Edge;
    return (E->Generator1 == A || E->Generator1 == B) ? E->Generator2 : E->Generator1;
}

TDiagramChanges TVoronoiDiagram::InsertGenerator(TGenerator* G)
{
    if (!G) return {};
    BeginChanges();
    InsertCell(G);
    TDiagramChanges Changes = EndChanges();
    Changes.AddedGenerator = G;
    return Changes;
}

void TVoronoiDiagram::InsertCell(TGenerator* G)
{
    if (Generators.size() < 2) return;
    TGenerator* Neighbour = NearestGenerator(G);

    std::vector<std::unique_ptr<TPrusecik>> Intersections;
    std::vector<TPrusecik*> Found;
    std::vector<TGenerator*> Visited;
    const TPrusecik* Entry = nullptr;
    const TPrusecik* FirstCrossing = nullptr;
    TGenerator* ClosingNeighbour = nullptr;

    // A piece of the new cell's boundary that shrinks to a point (the walk
    // passing through a vertex where several cells meet) is no edge. Two
    // vertices that only round to one position are two points, and the
    // piece between them is an edge.
    auto AddBoundarySegment = [&](TGenerator* GenA, TGenerator* GenB, const TUzel* A, const TUzel* B) {
        if (!SameNodePoint(A, B)) AddSegmentEdge(GenA, GenB, A, B);
    };
    auto EndWalk = [&] {
        Neighbour = nullptr;
        Entry = nullptr;
    };
    // Closes the new cell's boundary between the last entry and the first
    // crossing, or with a ray when the first cell gave only one crossing. A
    // walk that came back to G itself has no bisector left to add.
    auto CloseBoundary = [&] {
        if (FirstCrossing)
            AddBoundarySegment(G, Neighbour, Entry, FirstCrossing);
        else if (Neighbour != G)
            AddRayEdge(G, Neighbour, Entry);
        EndWalk();
    };
    // The boundary ran out to a far node, so the new cell is unbounded. When
    // the first cell had two crossings, the boundary also runs on beyond the
    // first of them: the walk goes on from there, into the cell across it,
    // until that side runs out too.
    auto TurnBack = [&] {
        if (!FirstCrossing) return;
        Neighbour = ClosingNeighbour;
        Entry = FirstCrossing;
        FirstCrossing = nullptr;
        ClosingNeighbour = nullptr;
    };

    // Steps through the exit crossing into the next cell; the walk closes
    // when it reaches the cell across its first crossing, or G itself.
    auto MoveAcross = [&](const TPrusecik* Exit) {
        Entry = Exit;
        Neighbour = GeneratorAcross(Entry, G, Neighbour);
        if (!Neighbour)
            EndWalk();
        else if (Neighbour == ClosingNeighbour || Neighbour == G)
            CloseBoundary();
    };

    // A walk never crosses more cells than there are generators; one that
    // would has gone astray and is stopped like an inconsistent cell.
    std::size_t StepsLeft = Generators.size();

    while (Neighbour) {
        if (StepsLeft-- == 0) {
            Messages().Warning(MoreCrossingsText);
            EndWalk();
            Visited.push_back(nullptr);
            break;
        }
        const bool FirstCell = Visited.empty();

        for (THrana* E : Neighbour->Edges) {
            std::unique_ptr<TPrusecik> P = IntersectBisector(G, Neighbour, E, Entry);
            if (!P || !IsNewIntersection(P.get(), Found)) continue;
            // The crossing through which the walk came in is not an exit.
            if (Entry && P->Edge == Entry->Edge) continue;
            Found.push_back(P.get());
            Intersections.push_back(std::move(P));
        }

        switch (Found.size()) {
        case 0:
            if (!Entry) {
                AddLineEdge(G, Neighbour);
                TGenerator* Beyond = FirstCell ? LineNeighbourBeyond(G, Neighbour) : nullptr;
                EndWalk();
                Neighbour = Beyond;
            } else {
                AddRayEdge(G, Neighbour, Entry);
                EndWalk();
                TurnBack();
            }
            break;
        case 1:
            if (Entry)
                AddBoundarySegment(Neighbour, G, Entry, Found[0]);
            else
                AddRayEdge(Neighbour, G, Found[0]);
            MoveAcross(Found[0]);
            break;
        case 2:
            FirstCrossing = Found[0];
            ClosingNeighbour = GeneratorAcross(FirstCrossing, G, Neighbour);
            AddBoundarySegment(Neighbour, G, Found[0], Found[1]);
            MoveAcross(Found[1]);
            break;
        default:
            Messages().Warning(MoreCrossingsText);
            EndWalk();
            break;
        }

        Visited.push_back(Neighbour);
        Found.clear();
    }

    if (!Intersections.empty()) CutEdges(Intersections, G);
    RemoveEnclosedEdges(G, Visited);
    RemoveIsolatedNodes();
}

// The whole bisector of G and N lies in N's cell only when every generator,
// G included, stands on one line: the cells are strips between parallel
// lines. G's cell is then the strip between its bisectors with its two
// neighbours on that line: N, and the generator across N's border on G's
// side, if there is one.
TGenerator* TVoronoiDiagram::LineNeighbourBeyond(const TGenerator* G, const TGenerator* N)
{
    for (const THrana* E : N->Edges) {
        TGenerator* Other = E->Generator1 == N ? E->Generator2 : E->Generator1;
        if (!Other || Other == G) continue;
        if (ExactKernel::DotSign(ExactKernel::PointOf(N), ExactKernel::PointOf(Other), ExactKernel::PointOf(G)) > 0)
            return Other;
    }
    return nullptr;
}

void TVoronoiDiagram::CutEdges(const std::vector<std::unique_ptr<TPrusecik>>& L, const TGenerator* G)
{
    for (std::size_t I = 0; I < L.size(); ++I) {
        THrana* E = L[I]->Edge;
        // Skipped: an edge that an earlier crossing already replaced.
        if (!E) continue;
        const TGenerator* G1 = E->Generator1;
        const TGenerator* G2 = E->Generator2;
        TUzel* End1 = E->Node1;
        TUzel* End2 = E->Node2;
        const bool Inside1 = StrictlyNearer(End1, E, G, G1) && StrictlyNearer(End1, E, G, G2);
        const bool Inside2 = StrictlyNearer(End2, E, G, G1) && StrictlyNearer(End2, E, G, G2);
        if (Inside1 == Inside2) continue;

        // E is about to be freed: no later crossing may reach it.
        for (std::size_t J = I + 1; J < L.size(); ++J)
            if (L[J]->Edge == E) L[J]->Edge = nullptr;
        ShortenEdge(E, Inside1 ? End2 : End1, L[I].get());
    }
}

void TVoronoiDiagram::ShortenEdge(THrana* E, TUzel* Keep, const TPrusecik* P)
{
    TGenerator* G1 = E->Generator1;
    TGenerator* G2 = E->Generator2;
    const TUzel* Cut = E->Node1 == Keep ? E->Node2 : E->Node1;
    // A far end that is kept is placed anew for the new end P, in the same
    // direction: a far node depends only on its edge's generators and the
    // vertex the edge starts at, never on the order in which the points
    // came, so every order gives the same diagram.
    const bool KeepsFarEnd = Keep->Exact.Kind == TNodeKind::Far && G1 && G2;
    const bool TowardsA = KeepsFarEnd && (BisectorSlope(G1, G2).Vertical ? Keep->Y > Cut->Y : Keep->X > Cut->X);
    RecordRemoved(E);
    UnlinkAndFree(E);
    if (KeepsFarEnd) {
        const TNodePoint End = FarEndOf(G1, G2, TowardsA, P);
        const TUzel Far(End.X, End.Y, End.Exact);
        AddSegmentEdge(G1, G2, &Far, P);
        return;
    }
    // The cut-off end node stays until RemoveIsolatedNodes. A crossing on
    // the kept node itself leaves nothing of the edge.
    if (!SameNodePoint(Keep, P)) AddSegmentEdge(G1, G2, Keep, P);
}

void TVoronoiDiagram::UnlinkAndFree(THrana* E)
{
    // An edge made and removed again within one change was never there for
    // anyone who shows the diagram, and its pointer must not outlive it.
    if (Recording) std::erase(Pending.AddedEdges, E);
    RemoveFirst(E->Node1->Edges, E);
    RemoveFirst(E->Node2->Edges, E);
    if (E->Node1->Edges.empty()) Orphans.push_back(E->Node1);
    if (E->Node2->Edges.empty() && E->Node2 != E->Node1) Orphans.push_back(E->Node2);
    if (E->Generator1) RemoveFirst(E->Generator1->Edges, E);
    if (E->Generator2) RemoveFirst(E->Generator2->Edges, E);
    Edges.Delete(E);
}

void TVoronoiDiagram::RemoveEnclosedEdges(const TGenerator* G, const std::vector<TGenerator*>& L)
{
    for (auto V = L.rbegin(); V != L.rend(); ++V) {
        if (!*V) continue;
        std::vector<THrana*>& CellEdges = (*V)->Edges;
        for (std::size_t I = CellEdges.size(); I-- > 0;) {
            THrana* E = CellEdges[I];
            const TGenerator* G1 = E->Generator1;
            const TGenerator* G2 = E->Generator2;
            const TUzel* End1 = E->Node1;
            const TUzel* End2 = E->Node2;
            // The ends of an edge are equally far from both its generators,
            // so the first generator's distances decide.
            const bool Enclosed = StrictlyNearer(End1, E, G, G1) && StrictlyNearer(End2, E, G, G1) &&
                                  End1 != End2 && G1 != G && G2 != G;
            if (Enclosed) {
                RecordRemoved(E);
                UnlinkAndFree(E);
            } else if (End1 == End2) {
                UnlinkAndFree(E);
            }
        }
    }
}

void TVoronoiDiagram::RemoveIsolatedNodes()
{
    // A node may have been orphaned twice, or found again for a new edge
    // since; duplicates go first, so that nothing is freed twice.
    std::sort(Orphans.begin(), Orphans.end(), std::less<>());
    Orphans.erase(std::unique(Orphans.begin(), Orphans.end()), Orphans.end());
    for (TUzel* N : Orphans)
        // Start and Target wait without edges until they are joined; the
        // window still holds them.
        if (N->Edges.empty() && N != Start && N != Target) Nodes.Delete(N);
    Orphans.clear();
}
