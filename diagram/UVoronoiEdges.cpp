// The one door through which edges enter the diagram: a whole bisector, a
// ray from a crossing point, or a segment between two points. Every end is
// resolved to the node that already stands at exactly that point, so edges
// that meet share one node, and an equal edge is found before a new one is
// made.
#include "UVoronoi.h"

#include <cmath>

namespace {

using Int128 = __int128;

constexpr TNodeExact FarEnd{TNodeKind::Far, {nullptr, nullptr, nullptr}};

struct TFarEnds {
    TVoronoiDiagram::TNodePoint A; // on the + side in x (in y when vertical)
    TVoronoiDiagram::TNodePoint B; // on the - side
};

// How far the far ends of a bisector lie from its reference coordinate R:
// in x, or in y for a vertical bisector. Generators, Start and Target all lie
// in the signed 32-bit square, while R may be a vertex far outside it; an end
// FarReach + |R| away lies beyond +-FarReach, past that square and past R, so
// no segment between two points of the square reaches beyond a far end.
double ReachFrom(double R)
{
    return FarReach + std::fabs(R);
}

// The far ends of the bisector with the given slope through (Rx, Ry). A
// vertical bisector runs through VerticalX instead of Rx.
TFarEnds FarEnds(const TVoronoiDiagram::TSlope& Slope, double Rx, double Ry, double VerticalX)
{
    if (Slope.Vertical) {
        const double Reach = ReachFrom(Ry);
        return {{VerticalX, Ry + Reach, FarEnd}, {VerticalX, Ry - Reach, FarEnd}};
    }
    const double K = Slope.K;
    const double Reach = ReachFrom(Rx);
    const double Q = Ry - K * Rx;
    const double Ax = Rx + Reach;
    const double Ay = K * Ax + Q;
    const double Bx = Rx - Reach;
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

// Whether the far end A of the bisector of GenA and GenB lies in GenC's
// half of it, decided on integers: along the bisector, |X - GenA|^2 -
// |X - GenC|^2 grows like 2 t d.(GenC - GenA) for the direction d towards A.
// Comparing distances at the far end itself would need far more precision
// than a double has once the generators lie far apart. A tie counts for
// GenC.
bool FarEndALiesTowards(const TGenerator* GenA, const TGenerator* GenB, const TGenerator* GenC)
{
    Int128 Dx = 0;
    Int128 Dy = 1;
    if (GenA->Y != GenB->Y) {
        // Perpendicular to GenB - GenA, pointing to larger x.
        Dx = -(Int128(GenB->Y) - GenA->Y);
        Dy = Int128(GenB->X) - GenA->X;
        if (Dx < 0) {
            Dx = -Dx;
            Dy = -Dy;
        }
    }
    return Dx * (Int128(GenC->X) - GenA->X) + Dy * (Int128(GenC->Y) - GenA->Y) >= 0;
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
    // Generators one above the other have a horizontal bisector; side by
    // side (or at one point), a vertical one. A flag, not a slope value,
    // marks the vertical case: any finite value could also be a real slope.
    if (GenA->Y == GenB->Y) return {true, 0.0};
    if (GenA->X == GenB->X) return {false, 0.0};
    const double Dx = static_cast<double>(GenB->X - GenA->X);
    const double Dy = static_cast<double>(GenB->Y - GenA->Y);
    const double S = Dy / Dx;
    return {false, -1.0 / S};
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
    const TSlope K = BisectorSlope(GenA, GenB);
    const double Mx = MidpointCoordinate(GenA->X, GenB->X);
    const double My = MidpointCoordinate(GenA->Y, GenB->Y);
    const TFarEnds Ends = FarEnds(K, Mx, My, Mx);
    const TNodePair Pair = FindOrAddNode(Ends.A, Ends.B);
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
    const TNodePair Pair = FarEndALiesTowards(GenA, GenB, GenC) ? FindOrAddNode(PointOf(P), Far)
                                                                 : FindOrAddNode(Far, PointOf(P));
    return FindOrAddEdge(Pair.A, Pair.B, GenA, GenB, GenA, GenB);
}

TVoronoiDiagram::TNodePoint TVoronoiDiagram::RayEnd(const TGenerator* GenA, const TGenerator* GenB,
                                                    const TUzel* Vertex, const TGenerator* Away)
{
    return FarEndOf(GenA, GenB, !FarEndALiesTowards(GenA, GenB, Away), Vertex);
}

THrana* TVoronoiDiagram::AddSegmentEdge(TGenerator* GenA, TGenerator* GenB, const TUzel* NodeA, const TUzel* NodeB)
{
    const TNodePair Pair = FindOrAddNode(PointOf(NodeA), PointOf(NodeB));
    return FindOrAddEdge(Pair.A, Pair.B, GenB, GenA, GenA, GenB);
}

TVoronoiDiagram::TNodePoint TVoronoiDiagram::FarEndOf(const TGenerator* GenA, const TGenerator* GenB, bool EndA,
                                                      const TUzel* From)
{
    // Placed from the generators' midpoint, which is exact, the far end
    // keeps the edge's direction to the last bit that a double holds. Only
    // when the edge starts beyond that point (a vertex of nearly collinear
    // generators, far out) is it placed from the vertex instead, so that it
    // still lies past it.
    const TSlope K = BisectorSlope(GenA, GenB);
    const double Mx = MidpointCoordinate(GenA->X, GenB->X);
    const double My = MidpointCoordinate(GenA->Y, GenB->Y);
    const TFarEnds FromMidpoint = FarEnds(K, Mx, My, Mx);
    const TNodePoint& End = EndA ? FromMidpoint.A : FromMidpoint.B;
    if (!From) return End;
    const double Ahead = K.Vertical ? End.Y - From->Y : End.X - From->X;
    if (EndA ? Ahead > 0.0 : Ahead < 0.0) return End;
    const TFarEnds FromVertex = FarEnds(K, From->X, From->Y, Mx);
    return EndA ? FromVertex.A : FromVertex.B;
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

    return AddNewEdge(NA, NB, Generator1, Generator2, FirstLinked, SecondLinked);
}

THrana* TVoronoiDiagram::AddNewEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                                    TGenerator* FirstLinked, TGenerator* SecondLinked)
{
    auto Owned = std::make_unique<THrana>(NA, NB, Generator1, Generator2);
    THrana* E = Owned.get();
    if (FirstLinked) FirstLinked->Edges.push_back(E);
    if (SecondLinked) SecondLinked->Edges.push_back(E);
    NA->Edges.push_back(E);
    NB->Edges.push_back(E);
    Edges.Add(std::move(Owned));
    return E;
}
