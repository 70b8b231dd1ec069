// The one door through which edges enter the diagram: a whole bisector, a
// ray from a crossing point, or a segment between two points. Every end is
// resolved to the node that already stands at exactly that point, so edges
// that meet share one node, and an equal edge is found before a new one is
// made.
#include "UVoronoi.h"

#include "ExactKernel.h"

#include <cmath>
#include <limits>

namespace {

constexpr TNodeExact FarEnd{TNodeKind::Far, {nullptr, nullptr, nullptr}};

TVoronoiDiagram::TNodePoint FarNodePoint(const TRealPoint& P)
{
    return {P.X, P.Y, FarEnd};
}

bool SameGenerators(const THrana* E, const TGenerator* G1, const TGenerator* G2)
{
    return (E->Generator1 == G1 && E->Generator2 == G2) || (E->Generator1 == G2 && E->Generator2 == G1);
}

bool SameEnds(const THrana* E, const TUzel* NA, const TUzel* NB)
{
    return (E->Node1 == NA && E->Node2 == NB) || (E->Node1 == NB && E->Node2 == NA);
}

} // namespace

TVoronoiDiagram::TSlope TVoronoiDiagram::BisectorSlope(const TGenerator* GenA, const TGenerator* GenB)
{
    return ExactKernel::BisectorSlope(ExactKernel::PointOf(GenA), ExactKernel::PointOf(GenB));
}

THrana* TVoronoiDiagram::AddLineEdge(TGenerator* GenA, TGenerator* GenB)
{
    if (GenA->X == GenB->X && GenA->Y == GenB->Y) return nullptr;
    const ExactKernel::TLineEnds Ends = ExactKernel::LineEnds(ExactKernel::PointOf(GenA), ExactKernel::PointOf(GenB));
    const TNodePair Pair = FindOrAddNode(FarNodePoint(Ends.A), FarNodePoint(Ends.B));
    return FindOrAddEdge(Pair.A, Pair.B, GenA, GenB, GenA, GenB);
}

THrana* TVoronoiDiagram::AddRayEdge(TGenerator* GenA, TGenerator* GenB, const TPrusecik* P)
{
    const THrana* Crossed = P->Edge;
    const TGenerator* GenC =
        (Crossed->Generator1 == GenA || Crossed->Generator1 == GenB) ? Crossed->Generator2 : Crossed->Generator1;
    // The ray runs away from the third generator: the far end that lies in
    // the third generator's cell is the one replaced by the crossing.
    const TNodePoint Far = RayEnd(GenA, GenB, P, GenC);
    const bool AtEndA = ExactKernel::FarEndALiesTowards(ExactKernel::PointOf(GenA), ExactKernel::PointOf(GenB),
                                                        ExactKernel::PointOf(GenC));
    const TNodePair Pair = AtEndA ? FindOrAddNode(PointOf(P), Far) : FindOrAddNode(Far, PointOf(P));
    return FindOrAddEdge(Pair.A, Pair.B, GenA, GenB, GenA, GenB);
}

TVoronoiDiagram::TNodePoint TVoronoiDiagram::RayEnd(const TGenerator* GenA, const TGenerator* GenB,
                                                    const TUzel* Vertex, const TGenerator* Away)
{
    return FarNodePoint(ExactKernel::RayEnd(ExactKernel::PointOf(GenA), ExactKernel::PointOf(GenB),
                                            {Vertex->X, Vertex->Y}, ExactKernel::PointOf(Away)));
}

THrana* TVoronoiDiagram::AddSegmentEdge(TGenerator* GenA, TGenerator* GenB, const TUzel* NodeA, const TUzel* NodeB)
{
    const TNodePair Pair = FindOrAddNode(PointOf(NodeA), PointOf(NodeB));
    return FindOrAddEdge(Pair.A, Pair.B, GenB, GenA, GenA, GenB);
}

TVoronoiDiagram::TNodePoint TVoronoiDiagram::FarEndOf(const TGenerator* GenA, const TGenerator* GenB, bool EndA,
                                                      const TUzel* From)
{
    const TRealPoint Start{From->X, From->Y};
    return FarNodePoint(ExactKernel::FarEndOf(ExactKernel::PointOf(GenA), ExactKernel::PointOf(GenB), EndA, &Start));
}

TVoronoiDiagram::TNodePoint TVoronoiDiagram::PointOf(const TUzel* Node)
{
    return {Node->X, Node->Y, Node->Exact};
}

TVoronoiDiagram::TNodePair TVoronoiDiagram::FindOrAddNode(const TNodePoint& A, const TNodePoint& B)
{
    // Both look-ups come before either node is made, so two equal points
    // with no node there get two separate nodes. A node is the point it
    // stands for: two circle centres that round to one double without being
    // one point (far out, where doubles are sparse) are two nodes.
    auto Find = [this](const TNodePoint& P) {
        return Nodes.LatestWhere(P.X, P.Y, [&P](const TUzel* N) { return SamePoint(N->Exact, P.Exact); });
    };
    TNodePair Pair{Find(A), Find(B)};
    if (!Pair.A) Pair.A = Nodes.Add(std::make_unique<TUzel>(A.X, A.Y, A.Exact));
    if (!Pair.B) Pair.B = Nodes.Add(std::make_unique<TUzel>(B.X, B.Y, B.Exact));
    return Pair;
}

THrana* TVoronoiDiagram::FindOrAddEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                                       TGenerator* FirstLinked, TGenerator* SecondLinked)
{
    // Every edge at NA is in NA's list, and all edges enter through here, so
    // there is at most one equal edge and NA's short list holds it.
    for (THrana* E : NA->Edges)
        if (SameEnds(E, NA, NB) && SameGenerators(E, Generator1, Generator2)) return E;

    return AddNewEdge(NA, NB, Generator1, Generator2, FirstLinked, SecondLinked);
}

THrana* TVoronoiDiagram::AddNewEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                                    TGenerator* FirstLinked, TGenerator* SecondLinked)
{
    THrana* E = AddNewEdge(NA, NB, Generator1, Generator2, FirstLinked, SecondLinked,
                           std::numeric_limits<double>::infinity());
    // A joining edge gets its clearance from the join.
    if (Generator1 && Generator2) E->Clearance = NearestToGenerators(E, nullptr, nullptr).Distance;
    if (Recording) Pending.AddedEdges.push_back(E);
    return E;
}

THrana* TVoronoiDiagram::AddNewEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                                    TGenerator* FirstLinked, TGenerator* SecondLinked, double Clearance)
{
    auto Owned = std::make_unique<THrana>(NA, NB, Generator1, Generator2);
    THrana* E = Owned.get();
    E->Clearance = Clearance;
    if (FirstLinked) FirstLinked->Edges.push_back(E);
    if (SecondLinked) SecondLinked->Edges.push_back(E);
    NA->Edges.push_back(E);
    NB->Edges.push_back(E);
    Edges.Add(std::move(Owned));
    return E;
}
