#pragma once
// The entities of a Voronoi diagram. All coordinates are pixels of the
// drawing area, x to the right and y downwards.
//
// Ownership: the diagram (TVoronoiDiagram) owns every generator, node and
// edge through its three lists. The Edges lists of a generator and of a node
// only refer to edges that the diagram owns; an edge refers to its nodes and
// generators without owning them. A TPrusecik is a temporary crossing point
// owned by the operation that made it and never enters the diagram.
#include "TBlockPool.h"
#include "TOwnedList.h"
#include "TSmallList.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

class THrana;

// A site placed by the user. Its position never changes.
class TGenerator {
public:
    TGenerator(std::int64_t X, std::int64_t Y) : X(X), Y(Y) {}
    TGenerator(const TGenerator&) = delete;
    TGenerator& operator=(const TGenerator&) = delete;

    const std::int64_t X;
    const std::int64_t Y;
    // The edges that bound this generator's cell, in the order they were linked.
    std::vector<THrana*> Edges;
};

// What a node stands for, beyond its rounded coordinates, so that the
// insertion can decide exactly which generator is nearer to it:
// - Vertex: the centre of the circle through the three Sites;
// - Far: the far end of an unbounded edge, taken as lying at infinity in
//   the edge's direction;
// - Point: nothing more than its coordinates (Start, Target, and the
//   crossings that join them to the graph).
enum class TNodeKind : unsigned char { Point, Vertex, Far };

struct TNodeExact {
    TNodeKind Kind = TNodeKind::Point;
    const TGenerator* Sites[3] = {nullptr, nullptr, nullptr};
};

// Whether two nodes at one position stand for the same point. Vertices
// are their circles' exact centres, and two centres can round to one double
// without being one point (far out, where doubles are sparse); every other
// node is known by its position alone.
bool SamePoint(const TNodeExact& A, const TNodeExact& B);

// A node: a Voronoi vertex, the far end of an unbounded edge, or the Start
// or Target point. Nodes are identified by their exact position, which
// therefore never changes. Nodes come from a pool of their own: a large
// diagram has millions.
class TUzel : public TPooled<TUzel> {
public:
    TUzel(double X, double Y, const TNodeExact& Exact = {}) : X(X), Y(Y), Exact(Exact) {}
    TUzel(const TUzel&) = delete;
    TUzel& operator=(const TUzel&) = delete;

    const double X;
    const double Y;
    const TNodeExact Exact;
    // Path-search bookkeeping, written only by the route search.
    TUzel* Predecessor = nullptr;
    float EstimatedCost = 10000000.0f;
    float PathCost = 0.0f;
    // While one search runs: whether it has reached the node (Open) or
    // expanded it (Closed), and the order in which it first reached it.
    // Every search leaves them at None and 0 when it ends.
    enum class TSearchMark : unsigned char { None, Open, Closed };
    TSearchMark SearchMark = TSearchMark::None;
    std::uint32_t SearchOrder = 0;
    // The edges that end at this node.
    TSmallList<THrana*, 3> Edges;

    // Where the diagram's node list keeps this node; see TOwnedList.
    TOwnedList<TUzel>::TSlot ListSlot;

    // Whether the node stands on a whole pixel of the 32-bit range, as Start
    // and Target always do: its position is then exact integers, and
    // questions about it can be answered exactly.
    bool OnThePixelGrid() const { return Whole(X) && Whole(Y); }

private:
    static bool Whole(double V) { return std::fabs(V) <= 4.0e9 && std::nearbyint(V) == V; }
};

// A straight piece of the bisector of two generators, between two nodes. An
// edge that joins Start or Target to the graph has no generators. Edges
// come from a pool of their own, as nodes do.
class THrana : public TPooled<THrana> {
public:
    THrana(TUzel* Node1, TUzel* Node2, TGenerator* Generator1, TGenerator* Generator2)
        : Generator1(Generator1), Generator2(Generator2)
    {
        SetNode1(Node1);
        SetNode2(Node2);
    }
    THrana(const THrana&) = delete;
    THrana& operator=(const THrana&) = delete;

    TUzel* Node1 = nullptr;
    TUzel* Node2 = nullptr;
    // How near the edge comes to the points it keeps apart: the least
    // distance from a point of the edge to its generators, or, for an edge
    // that joins Start or Target (which lies inside one cell), to that
    // cell's generator; infinite when there is none. Set by the diagram
    // when it makes the edge, so a route search can judge every edge for a
    // robot's size at no cost; kept next to the ends, which the search
    // reads with it.
    double Clearance = std::numeric_limits<double>::infinity();
    TGenerator* Generator1;
    TGenerator* Generator2;

    // A nil node leaves the end as it was.
    void SetNode1(TUzel* Node) { if (Node) Node1 = Node; }
    void SetNode2(TUzel* Node) { if (Node) Node2 = Node; }

    // Where the diagram's edge list keeps this edge; see TOwnedList.
    TOwnedList<THrana>::TSlot ListSlot;
};

// A point where a new bisector crosses the existing edge Edge. Only its
// coordinates outlive it: the edge construction copies them into a node.
// Whether A and B are one node: the same point, at the same position.
inline bool SameNodePoint(const TUzel* A, const TUzel* B)
{
    return A->X == B->X && A->Y == B->Y && SamePoint(A->Exact, B->Exact);
}

// Always owned and freed as a TPrusecik, never through a TUzel pointer.
class TPrusecik : public TUzel {
public:
    TPrusecik(THrana* Edge, double X, double Y, const TNodeExact& Exact = {}) : TUzel(X, Y, Exact), Edge(Edge) {}

    THrana* Edge;
};

// Removes the first occurrence of Item, if any; the order of the rest stays.
template <class TList, class T>
bool RemoveFirst(TList& List, const T* Item)
{
    for (auto It = List.begin(); It != List.end(); ++It) {
        if (*It == Item) {
            List.erase(It);
            return true;
        }
    }
    return false;
}
