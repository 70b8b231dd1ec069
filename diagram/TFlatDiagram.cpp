#include "TFlatDiagram.h"

#include "Beside.h"
#include "ExactKernel.h"
#include "MixHash.h"
#include "TDelaunay.h"
#include "UVoronoi.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

constexpr std::uint32_t None = TFlatDiagram::None;

std::size_t TableSizeFor(std::size_t Count)
{
    return std::bit_ceil(std::max<std::size_t>(16, 2 * Count));
}

// The points that AddGenerator would take, in their order: within the
// 32-bit range and not at the position of an earlier one.
std::vector<TIntPoint> AcceptedPoints(const std::vector<TPointRecord>& Points)
{
    // Open addressing on the packed position; a position packs to 0 only at
    // (0, 0), which Seen0 keeps apart from an empty place.
    std::vector<std::uint64_t> Table(TableSizeFor(Points.size()), 0);
    const std::size_t Mask = Table.size() - 1;
    bool Seen0 = false;
    std::vector<TIntPoint> Accepted;
    Accepted.reserve(Points.size());
    for (const TPointRecord& P : Points) {
        if (!InCoordinateRange(P.X) || !InCoordinateRange(P.Y)) continue;
        const std::uint64_t Key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(P.X)) << 32) |
                                  static_cast<std::uint32_t>(P.Y);
        bool Repeated = false;
        if (Key == 0) {
            Repeated = Seen0;
            Seen0 = true;
        } else {
            for (std::size_t I = MixHash(Key) & Mask;; I = (I + 1) & Mask) {
                if (Table[I] == Key) {
                    Repeated = true;
                    break;
                }
                if (Table[I] == 0) {
                    Table[I] = Key;
                    break;
                }
            }
        }
        if (!Repeated) Accepted.push_back({P.X, P.Y});
    }
    return Accepted;
}

// Nodes by exact position: as the insertion shares the node standing at a
// point, every node made here at an equal point is the same node; two
// circle centres that only round to one position are two. Places hold a
// fingerprint of the position and the node's index, so most probes need not
// look at the node itself.
class TNodesByPosition {
public:
    TNodesByPosition(std::vector<TFlatDiagram::TNode>& Nodes, const std::vector<TIntPoint>& Generators,
                     std::size_t Expected)
        : Nodes(Nodes), Generators(Generators), Table(TableSizeFor(Expected), TPlace{0, None})
    {
    }


    // Asks for the place of a position ahead of its look-up, so that a
    // batch of look-ups waits for memory once rather than one by one.
    void Prefetch(std::uint64_t Hash) const { __builtin_prefetch(&Table[Hash & (Table.size() - 1)]); }

    std::uint32_t FindOrAdd(double X, double Y, TNodeKind Kind, const std::uint32_t (&Sites)[3])
    {
        return FindOrAdd(X, Y, PositionHash(X, Y), Kind, Sites);
    }

    std::uint32_t FindOrAdd(double X, double Y, std::uint64_t Hash, TNodeKind Kind, const std::uint32_t (&Sites)[3])
    {
        // Adding 0.0 turns -0.0 into +0.0: both zeros are one position.
        X += 0.0;
        Y += 0.0;
        if (4 * (Nodes.size() + 1) > 3 * Table.size()) {
            Grow();
            Hash = PositionHash(X, Y);
        }
        const std::uint32_t Fingerprint = static_cast<std::uint32_t>(Hash >> 32);
        const std::size_t Mask = Table.size() - 1;
        for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
            TPlace& Place = Table[I];
            if (Place.Node == None) {
                Place = {Fingerprint, static_cast<std::uint32_t>(Nodes.size())};
                Nodes.push_back({X, Y, Kind, {Sites[0], Sites[1], Sites[2]}});
                return Place.Node;
            }
            if (Place.Fingerprint == Fingerprint && Nodes[Place.Node].X == X && Nodes[Place.Node].Y == Y &&
                SamePoint(Nodes[Place.Node], Kind, Sites))
                return Place.Node;
        }
    }

private:
    struct TPlace {
        std::uint32_t Fingerprint;
        std::uint32_t Node;
    };

    void Grow()
    {
        std::vector<TPlace> Old(2 * Table.size(), TPlace{0, None});
        Old.swap(Table);
        const std::size_t Mask = Table.size() - 1;
        for (const TPlace& Place : Old) {
            if (Place.Node == None) continue;
            const TFlatDiagram::TNode& N = Nodes[Place.Node];
            std::size_t I = PositionHash(N.X, N.Y) & Mask;
            while (Table[I].Node != None) I = (I + 1) & Mask;
            Table[I] = Place;
        }
    }

    bool SamePoint(const TFlatDiagram::TNode& Node, TNodeKind Kind, const std::uint32_t (&Sites)[3]) const
    {
        if (Node.Kind != TNodeKind::Vertex || Kind != TNodeKind::Vertex) return true;
        const std::vector<TIntPoint>& G = Generators;
        return ExactKernel::SameCentre(G[Node.Sites[0]], G[Node.Sites[1]], G[Node.Sites[2]], G[Sites[0]],
                                       G[Sites[1]], G[Sites[2]]);
    }

    std::vector<TFlatDiagram::TNode>& Nodes;
    const std::vector<TIntPoint>& Generators;
    std::vector<TPlace> Table;
};

// The position of each item of a list, found by its address. An edge line
// asks four times, and a million points make three million edges: a table
// of address and position side by side, open addressing, at most half full,
// answers with one access to memory where a node-based hash map makes
// several.
class TPositions {
public:
    explicit TPositions(std::size_t Count)
        : Bits(static_cast<int>(std::bit_width(2 * Count | 1))), Slots(std::size_t{1} << Bits, TSlot{0, None})
    {
    }

    // Item is not nil and not added yet.
    void Add(const void* Item, std::uint32_t Position)
    {
        const auto Key = reinterpret_cast<std::uintptr_t>(Item);
        std::size_t I = Home(Key);
        while (Slots[I].Key != 0) I = (I + 1) & Mask();
        Slots[I] = {Key, Position};
    }

    // Asks memory for the slot where a look-up of Item starts.
    void Prefetch(const void* Item) const
    {
        __builtin_prefetch(&Slots[Home(reinterpret_cast<std::uintptr_t>(Item))]);
    }

    // None for nil or an item not in the list.
    std::uint32_t Of(const void* Item) const
    {
        const auto Key = reinterpret_cast<std::uintptr_t>(Item);
        if (Key == 0) return None;
        for (std::size_t I = Home(Key);; I = (I + 1) & Mask()) {
            if (Slots[I].Key == Key) return Slots[I].Position;
            if (Slots[I].Key == 0) return None;
        }
    }

private:
    struct TSlot {
        std::uintptr_t Key;
        std::uint32_t Position;
    };

    std::size_t Mask() const { return Slots.size() - 1; }
    // Fibonacci hashing: the top bits of the product mix every bit of the
    // address, of which the low ones are all alike.
    std::size_t Home(std::uintptr_t Key) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(Key) * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }

    int Bits;
    std::vector<TSlot> Slots;
};

constexpr std::uint32_t NoSites[3] = {None, None, None};

// Generators on one line (or fewer than three) have cells that are strips:
// between each two neighbours along the line, their whole bisector.
void AddParallelLines(TFlatDiagram& Flat)
{
    std::vector<std::uint32_t> Line(Flat.Generators.size());
    for (std::uint32_t I = 0; I < Line.size(); ++I) Line[I] = I;
    const std::vector<TIntPoint>& G = Flat.Generators;
    std::sort(Line.begin(), Line.end(),
              [&G](std::uint32_t A, std::uint32_t B) { return G[A].X != G[B].X ? G[A].X < G[B].X : G[A].Y < G[B].Y; });
    TNodesByPosition ByPosition(Flat.Nodes, Flat.Generators, 2 * Line.size());
    for (std::size_t I = 1; I < Line.size(); ++I) {
        const ExactKernel::TLineEnds Ends = ExactKernel::LineEnds(G[Line[I - 1]], G[Line[I]]);
        const std::uint32_t A = ByPosition.FindOrAdd(Ends.A.X, Ends.A.Y, TNodeKind::Far, NoSites);
        const std::uint32_t B = ByPosition.FindOrAdd(Ends.B.X, Ends.B.Y, TNodeKind::Far, NoSites);
        Flat.Edges.push_back({A, B, Line[I - 1], Line[I]});
    }
}

// The centre of every triangle's circle (none for those at infinity), the
// second half of them worked out on another thread.
std::vector<TRealPoint> CircleCentres(const std::vector<TIntPoint>& G,
                                      const std::vector<TDelaunay::TTriangle>& Triangles,
                                      const TWorkProgress& Progress)
{
    std::vector<TRealPoint> At(Triangles.size());
    // The centres are the third quarter of the flat diagram's work.
    const std::uint64_t Quarter = Triangles.size() / 2;
    const auto WorkOut = [&](std::size_t From, std::size_t To, const TWorkProgress& Told) {
        for (std::size_t T = From; T < To; ++T) {
            TellProgress(Told, T - From, To - From, 2 * Quarter, 3 * Quarter, 4 * Quarter);
            const TDelaunay::TTriangle& Here = Triangles[T];
            if (TDelaunay::AtInfinity(Here)) continue;
            At[T] = ExactKernel::CircleCentre(G[Here.V[0]], G[Here.V[1]], G[Here.V[2]]);
        }
    };
    const std::size_t Middle = Triangles.size() / 2;
    std::future<void> SecondHalf =
        Beside(Triangles.size(), [&WorkOut, Middle, &Triangles] { WorkOut(Middle, Triangles.size(), {}); });
    WorkOut(0, Middle, Progress);
    SecondHalf.get();
    return At;
}

// A node at every triangle's circle centre (triangles on one circle share
// it), an edge across every edge between two triangles with different
// centres, and a ray across every hull edge.
void AddDualOf(TFlatDiagram& Flat, const TDelaunay& Triangulation, const TWorkProgress& Progress)
{
    const std::vector<TIntPoint>& G = Flat.Generators;
    const std::vector<TDelaunay::TTriangle>& Triangles = Triangulation.Triangles();
    TNodesByPosition ByPosition(Flat.Nodes, Flat.Generators, Triangles.size());
    Flat.Nodes.reserve(Triangles.size());
    // The triangulation was the first half of the work, the centres the
    // third quarter; the nodes and edges are the last.
    const std::uint64_t Half = Triangles.size();
    const std::vector<TRealPoint> At = CircleCentres(G, Triangles, Progress);
    std::vector<std::uint32_t> Centre(Triangles.size(), None);
    // In batches: the places of a batch's centres are fetched before the
    // first is looked up.
    constexpr std::size_t Batch = 64;
    std::uint64_t Hash[Batch];
    for (std::size_t First = 0; First < Triangles.size(); First += Batch) {
        TellProgress(Progress, First, Triangles.size(), Half + Half / 2, 2 * Half, 2 * Half);
        const std::size_t Count = std::min(Batch, Triangles.size() - First);
        for (std::size_t I = 0; I < Count; ++I) {
            if (TDelaunay::AtInfinity(Triangles[First + I])) continue;
            Hash[I] = PositionHash(At[First + I].X, At[First + I].Y);
            ByPosition.Prefetch(Hash[I]);
        }
        for (std::size_t I = 0; I < Count; ++I) {
            const TDelaunay::TTriangle& Here = Triangles[First + I];
            if (TDelaunay::AtInfinity(Here)) continue;
            Centre[First + I] =
                ByPosition.FindOrAdd(At[First + I].X, At[First + I].Y, Hash[I], TNodeKind::Vertex, Here.V);
        }
    }
    Flat.Edges.reserve(3 * G.size());
    for (std::size_t T = 0; T < Triangles.size(); ++T) {
        const TDelaunay::TTriangle& Here = Triangles[T];
        if (TDelaunay::AtInfinity(Here)) continue;
        for (int I = 0; I < 3; ++I) {
            const std::uint32_t Across = Here.N[I];
            const std::uint32_t A = Here.V[(I + 1) % 3];
            const std::uint32_t B = Here.V[(I + 2) % 3];
            if (TDelaunay::AtInfinity(Triangles[Across])) {
                const TFlatDiagram::TNode& From = Flat.Nodes[Centre[T]];
                const TRealPoint Far = ExactKernel::RayEnd(G[A], G[B], {From.X, From.Y}, G[Here.V[I]]);
                const std::uint32_t FarNode = ByPosition.FindOrAdd(Far.X, Far.Y, TNodeKind::Far, NoSites);
                Flat.Edges.push_back({Centre[T], FarNode, A, B});
            } else if (T < Across && Centre[T] != Centre[Across]) {
                Flat.Edges.push_back({Centre[T], Centre[Across], A, B});
            }
        }
    }
}

} // namespace

TFlatDiagram FlatDiagramOf(const std::vector<TPointRecord>& Points, const TWorkProgress& Progress)
{
    TFlatDiagram Flat;
    Flat.Generators = AcceptedPoints(Points);
    // About two triangles a point: the triangulation's steps are counted in
    // triangles, as the dual's are.
    const std::uint64_t Half = 2 * Flat.Generators.size();
    const TDelaunay::TOnInserted OnInserted = [&Progress, Half](std::size_t Inserted) {
        if (Progress) Progress(2 * Inserted, 2 * Half);
    };
    const TDelaunay Triangulation(Flat.Generators, OnInserted);
    if (Triangulation.Triangles().empty())
        AddParallelLines(Flat);
    else
        AddDualOf(Flat, Triangulation, Progress);
    return Flat;
}

TFlatDiagram FlatDiagramOf(const TVoronoiDiagram& Diagram)
{
    TFlatDiagram Flat;
    TPositions GeneratorAt(Diagram.Generators.size());
    TPositions NodeAt(Diagram.Nodes.Count());
    Flat.Generators.reserve(Diagram.Generators.size());
    for (const auto& G : Diagram.Generators) {
        GeneratorAt.Add(G.get(), static_cast<std::uint32_t>(Flat.Generators.size()));
        Flat.Generators.push_back({G->X, G->Y});
    }
    Flat.Nodes.reserve(Diagram.Nodes.Count());
    for (const TUzel* N : Diagram.Nodes) {
        NodeAt.Add(N, static_cast<std::uint32_t>(Flat.Nodes.size()));
        const TNodeExact& Exact = N->Exact;
        Flat.Nodes.push_back({N->X, N->Y, Exact.Kind,
                              {GeneratorAt.Of(Exact.Sites[0]), GeneratorAt.Of(Exact.Sites[1]),
                               GeneratorAt.Of(Exact.Sites[2])}});
    }
    // The places of a whole group of edges are asked for before the first
    // is looked up, so that their waits for memory overlap instead of
    // coming one after another.
    Flat.Edges.reserve(Diagram.Edges.Count());
    constexpr std::size_t GroupSize = 64;
    const THrana* Group[GroupSize];
    std::size_t Count = 0;
    const auto AddGroup = [&] {
        for (std::size_t I = 0; I < Count; ++I) {
            const THrana* E = Group[I];
            Flat.Edges.push_back({NodeAt.Of(E->Node1), NodeAt.Of(E->Node2), GeneratorAt.Of(E->Generator1),
                                  GeneratorAt.Of(E->Generator2)});
        }
        Count = 0;
    };
    for (const THrana* E : Diagram.Edges) {
        NodeAt.Prefetch(E->Node1);
        NodeAt.Prefetch(E->Node2);
        GeneratorAt.Prefetch(E->Generator1);
        GeneratorAt.Prefetch(E->Generator2);
        Group[Count++] = E;
        if (Count == GroupSize) AddGroup();
    }
    AddGroup();
    return Flat;
}
