// The one door through which edges enter the diagram: a whole bisector, a
// ray from a crossing point, or a segment between two points. Every end is
// resolved to the node that already stands at exactly that point, so edges
// that meet share one node, and an equal edge is found before a new one is
// made.
#include "UVoronoi.h"

#include <cmath>

namespace {

constexpr double FarReach = 1.0e7;

constexpr TNodeExact FarEnd{TNodeKind::Far, {nullptr, nullptr, nullptr}};

struct TFarEnds {
    TVoronoiDiagram::TNodePoint A; // on the +1.0e7 side in x
    TVoronoiDiagram::TNodePoint B; // on the -1.0e7 side in x
};

// The far ends of the bisector with slope K through (Rx, Ry). A vertical
// bisector runs through VerticalX instead of Rx.
TFarEnds FarEnds(double K, double Rx, double Ry, double VerticalX)
{
    if (K == FarLimit) return {{VerticalX, Ry + FarReach, FarEnd}, {VerticalX, Ry - FarReach, FarEnd}};
    const double Q = Ry - K * Rx;
    const double Ax = Rx + FarReach;
    const double Ay = K * Ax + Q;
    const double Bx = Rx - FarReach;
    const double By = K * Bx + Q;
    return {{Ax, Ay, FarEnd}, {Bx, By, FarEnd}};
}

// Halfway between two integers, exact: differences are taken in 64 bits.
double MidpointCoordinate(std::int64_t From, std::int64_t To)
{
    return static_cast<double>(To - From) / 2.0 + static_cast<double>(From);
}

double DistanceTo(const TGenerator* G, double X, double Y)
{
    const double Dx = static_cast<double>(G->X) - X;
    const double Dy = static_cast<double>(G->Y) - Y;
    const double Dx2 = Dx * Dx;
    const double Dy2 = Dy * Dy;
    const double Sum = Dx2 + Dy2;
    return std::sqrt(Sum);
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

double TVoronoiDiagram::BisectorSlope(const TGenerator* GenA, const TGenerator* GenB)
{
    double K = 0.0;
    if (GenA->X == GenB->X) K = 0.0;
    if (GenA->Y == GenB->Y) K = FarLimit;
    if (GenA->X != GenB->X && GenA->Y != GenB->Y) {
        const double Dx = static_cast<double>(GenB->X - GenA->X);
        const double Dy = static_cast<double>(GenB->Y - GenA->Y);
        const double S = Dy / Dx;
        K = -1.0 / S;
    }
    return K;
}

bool TVoronoiDiagram::NearerToSecond(const TGenerator* GenA, const TGenerator* GenB, double X, double Y)
{
    const double DA = DistanceTo(GenA, X, Y);
    const double DB = DistanceTo(GenB, X, Y);
    return DB <= DA;
}

THrana* TVoronoiDiagram::AddLineEdge(TGenerator* GenA, TGenerator* GenB)
{
    if (GenA->X == GenB->X && GenA->Y == GenB->Y) return nullptr;
    const double K = BisectorSlope(GenA, GenB);
    const double Mx = MidpointCoordinate(GenA->X, GenB->X);
    const double My = MidpointCoordinate(GenA->Y, GenB->Y);
    const TFarEnds Ends = FarEnds(K, Mx, My, Mx);
    const TNodePair Pair = FindOrAddNode(Ends.A, Ends.B);
    return FindOrAddEdge(Pair.A, Pair.B, GenA, GenB, GenA, GenB);
}

THrana* TVoronoiDiagram::AddRayEdge(TGenerator* GenA, TGenerator* GenB, const TPrusecik* P)
{
    const double K = BisectorSlope(GenA, GenB);
    // A vertical ray keeps the generators' exact midpoint x, whatever the
    // last bits of the crossing's x are.
    const double Mx = MidpointCoordinate(GenA->X, GenB->X);
    TFarEnds Ends = FarEnds(K, P->X, P->Y, Mx);
    const THrana* Crossed = P->Edge;
    const TGenerator* GenC =
        (Crossed->Generator1 == GenA || Crossed->Generator1 == GenB) ? Crossed->Generator2 : Crossed->Generator1;
    // The ray runs away from the third generator: the far end that lies in
    // the third generator's cell is the one replaced by the crossing.
    if (NearerToSecond(GenA, GenC, Ends.A.X, Ends.A.Y))
        Ends.A = PointOf(P);
    else
        Ends.B = PointOf(P);
    const TNodePair Pair = FindOrAddNode(Ends.A, Ends.B);
    return FindOrAddEdge(Pair.A, Pair.B, GenA, GenB, GenA, GenB);
}

THrana* TVoronoiDiagram::AddSegmentEdge(TGenerator* GenA, TGenerator* GenB, const TUzel* NodeA, const TUzel* NodeB)
{
    const TNodePair Pair = FindOrAddNode(PointOf(NodeA), PointOf(NodeB));
    return FindOrAddEdge(Pair.A, Pair.B, GenB, GenA, GenA, GenB);
}

TVoronoiDiagram::TNodePoint TVoronoiDiagram::PointOf(const TUzel* Node)
{
    return {Node->X, Node->Y, Node->Exact};
}

TVoronoiDiagram::TNodePair TVoronoiDiagram::FindOrAddNode(const TNodePoint& A, const TNodePoint& B)
{
    // Both look-ups come before either node is made, so two equal points
    // with no node there get two separate nodes. A node found keeps what it
    // stands for: equal coordinates mean the same vertex.
    TNodePair Pair{Nodes.FindAt(A.X, A.Y), Nodes.FindAt(B.X, B.Y)};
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

    auto Owned = std::make_unique<THrana>(NA, NB, Generator1, Generator2);
    THrana* E = Owned.get();
    if (FirstLinked) FirstLinked->Edges.push_back(E);
    if (SecondLinked) SecondLinked->Edges.push_back(E);
    NA->Edges.push_back(E);
    NB->Edges.push_back(E);
    Edges.Add(std::move(Owned));
    return E;
}
