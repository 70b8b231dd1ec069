// Whole point sets: the diagram of many points at once, made as a flat
// diagram from their Delaunay triangulation and then taken over into the
// diagram's own nodes and edges.
#include "UVoronoi.h"

#include "Beside.h"
#include "TFlatDiagram.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Room for what usually follows a file (clicks, Start and Target and their
// joins), so that it does not move a whole large list at once.
std::size_t WithHeadroom(std::size_t Count)
{
    return Count + Count / 64 + 64;
}

// The generators in the order in which the nodes first name them, those
// that name none (on a line, or fewer than three) after them in their own
// order. Nodes come in the order of the triangulation's walk, so neighbours
// in this order are mostly neighbours in the plane.
std::vector<std::uint32_t> WalkOrder(const TFlatDiagram& Flat)
{
    std::vector<bool> Named(Flat.Generators.size(), false);
    std::vector<std::uint32_t> Order;
    Order.reserve(Flat.Generators.size());
    const auto Name = [&](std::uint32_t G) {
        if (G == TFlatDiagram::None || Named[G]) return;
        Named[G] = true;
        Order.push_back(G);
    };
    for (const TFlatDiagram::TNode& N : Flat.Nodes)
        for (const std::uint32_t G : N.Sites) Name(G);
    for (std::uint32_t G = 0; G < Flat.Generators.size(); ++G) Name(G);
    return Order;
}

// The clearance of every edge of Flat, as AddNewEdge finds it, from the
// flat arrays alone.
std::vector<double> ClearancesOf(const TFlatDiagram& Flat)
{
    std::vector<double> Clearance(Flat.Edges.size(), std::numeric_limits<double>::infinity());
    for (std::size_t I = 0; I < Flat.Edges.size(); ++I) {
        const TFlatDiagram::TEdge& E = Flat.Edges[I];
        if (E.Generator1 == TFlatDiagram::None || E.Generator2 == TFlatDiagram::None) continue;
        const TIntPoint& A = Flat.Generators[E.Generator1];
        const TIntPoint& B = Flat.Generators[E.Generator2];
        const TIntPoint& G = TVoronoiDiagram::FirstByPosition(A.X, A.Y, B.X, B.Y) ? A : B;
        const TFlatDiagram::TNode& N1 = Flat.Nodes[E.Node1];
        const TFlatDiagram::TNode& N2 = Flat.Nodes[E.Node2];
        Clearance[I] = TVoronoiDiagram::NearestOnSegment(static_cast<double>(G.X), static_cast<double>(G.Y), N1.X,
                                                         N1.Y, N2.X, N2.Y)
                           .Distance;
    }
    return Clearance;
}

} // namespace

void TVoronoiDiagram::InsertPoints(const std::vector<TPointRecord>& Points, const TWorkProgress& Progress)
{
    if (Generators.empty()) {
        // The flat diagram is the first half of the work, its take-over
        // the second.
        const TWorkProgress FirstHalf = [&Progress](std::uint64_t Done, std::uint64_t Total) {
            if (Progress) Progress(Done, 2 * Total);
        };
        Adopt(FlatDiagramOf(Points, FirstHalf), Progress);
    } else {
        // Points added to an existing diagram go in one at a time.
        for (std::size_t I = 0; I < Points.size(); ++I) {
            TellProgress(Progress, I, Points.size(), 0, Points.size(), Points.size());
            InsertGenerator(AddGenerator(Points[I].X, Points[I].Y));
        }
    }
}

// The clearances, the generator index and the nodes' index are worked out
// on other threads, beside the making of nodes and edges, which reads none
// of them until the edges are made. Nodes and edges come from pools that
// serve one thread, so only this one makes them.
void TVoronoiDiagram::Adopt(const TFlatDiagram& Flat, const TWorkProgress& Progress)
{
    const std::size_t Size = Flat.Generators.size();
    std::future<std::vector<double>> Clearances = Beside(Size, [&Flat] { return ClearancesOf(Flat); });
    // Each cell's list of edges is made at its full length at once.
    std::vector<std::uint32_t> EdgeCount(Flat.Generators.size(), 0);
    for (const TFlatDiagram::TEdge& E : Flat.Edges)
        for (const std::uint32_t G : {E.Generator1, E.Generator2})
            if (G != TFlatDiagram::None) ++EdgeCount[G];
    // The flat diagram's generators are distinct and in range already.
    // Their list keeps their order, but they are made, and so lie in
    // memory, in the order of the plane, each beside its list of edges:
    // the edges are linked to them, and pictures and searches read them,
    // cell by neighbouring cell.
    Generators.resize(Flat.Generators.size());
    for (const std::uint32_t G : WalkOrder(Flat)) {
        Generators[G] = std::make_unique<TGenerator>(Flat.Generators[G].X, Flat.Generators[G].Y);
        Generators[G]->Edges.reserve(EdgeCount[G]);
    }
    EdgeCount = {};
    std::vector<TGenerator*> GeneratorAt;
    GeneratorAt.reserve(Flat.Generators.size());
    for (const auto& G : Generators) GeneratorAt.push_back(G.get());
    std::future<void> Indexed = Beside(Size, [this, &GeneratorAt] { GeneratorIndex.AddAll(GeneratorAt); });

    const auto Generator = [&GeneratorAt](std::uint32_t I) {
        return I == TFlatDiagram::None ? nullptr : GeneratorAt[I];
    };

    std::vector<TUzel*> NodeAt;
    NodeAt.reserve(Flat.Nodes.size());
    Nodes.Reserve(WithHeadroom(Flat.Nodes.size()));
    // Nodes and edges take about as long as each other.
    const std::uint64_t Total = 4 * std::max<std::uint64_t>(Flat.Edges.size(), 1);
    const std::uint64_t Half = Total / 2;
    for (const TFlatDiagram::TNode& N : Flat.Nodes) {
        TellProgress(Progress, NodeAt.size(), Flat.Nodes.size(), Half, Half + Half / 2, Total);
        const TNodeExact Exact{N.Kind, {Generator(N.Sites[0]), Generator(N.Sites[1]), Generator(N.Sites[2])}};
        NodeAt.push_back(Nodes.AddUnindexed(std::make_unique<TUzel>(N.X, N.Y, Exact)));
    }
    std::future<void> NodesIndexed = Beside(Size, [this] { Nodes.IndexAll(); });
    Edges.Reserve(WithHeadroom(Flat.Edges.size()));
    const std::vector<double> Clearance = Clearances.get();
    for (std::size_t I = 0; I < Flat.Edges.size(); ++I) {
        TellProgress(Progress, I, Flat.Edges.size(), Half + Half / 2, Total, Total);
        const TFlatDiagram::TEdge& E = Flat.Edges[I];
        TGenerator* G1 = Generator(E.Generator1);
        TGenerator* G2 = Generator(E.Generator2);
        AddNewEdge(NodeAt[E.Node1], NodeAt[E.Node2], G1, G2, G1, G2, Clearance[I]);
    }
    Indexed.get();
    NodesIndexed.get();
}
