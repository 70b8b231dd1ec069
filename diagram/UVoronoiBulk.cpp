// Whole point sets: the diagram of many points at once, made as a flat
// diagram from their Delaunay triangulation and then taken over into the
// diagram's own nodes and edges.
#include "UVoronoi.h"

#include "TFlatDiagram.h"

#include <algorithm>

namespace {

// Room for what usually follows a file (clicks, Start and Target and their
// joins), so that it does not move a whole large list at once.
std::size_t WithHeadroom(std::size_t Count)
{
    return Count + Count / 64 + 64;
}

} // namespace

void TVoronoiDiagram::InsertPoints(const std::vector<TPointRecord>& Points, const TBuildProgress& Progress)
{
    TCanvas* Owner = Canvas();
    SetCanvas(nullptr);
    if (Generators.empty()) {
        // The flat diagram is the first half of the work, its take-over
        // the second.
        const TBuildProgress FirstHalf = [&Progress](std::uint64_t Done, std::uint64_t Total) {
            if (Progress) Progress(Done, 2 * Total);
        };
        Adopt(FlatDiagramOf(Points, FirstHalf), Progress);
    } else {
        // Points added to an existing diagram go in one at a time.
        for (std::size_t I = 0; I < Points.size(); ++I) {
            TellBuildProgress(Progress, I, Points.size(), 0, Points.size(), Points.size());
            InsertGenerator(AddGenerator(Points[I].X, Points[I].Y));
        }
    }
    SetCanvas(Owner);
}

void TVoronoiDiagram::Adopt(const TFlatDiagram& Flat, const TBuildProgress& Progress)
{
    // The flat diagram's generators are distinct and in range already.
    std::vector<TGenerator*> GeneratorAt;
    GeneratorAt.reserve(Flat.Generators.size());
    Generators.reserve(Flat.Generators.size());
    for (const ExactGeometry::TIntPoint& P : Flat.Generators) {
        Generators.push_back(std::make_unique<TGenerator>(P.X, P.Y));
        GeneratorAt.push_back(Generators.back().get());
    }
    GeneratorIndex.AddAll(GeneratorAt);
    // Each cell's list of edges is made at its full length at once.
    std::vector<std::uint32_t> EdgeCount(Flat.Generators.size(), 0);
    for (const TFlatDiagram::TEdge& E : Flat.Edges)
        for (const std::uint32_t G : {E.Generator1, E.Generator2})
            if (G != TFlatDiagram::None) ++EdgeCount[G];
    for (std::size_t I = 0; I < GeneratorAt.size(); ++I) GeneratorAt[I]->Edges.reserve(EdgeCount[I]);
    EdgeCount = {};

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
        TellBuildProgress(Progress, NodeAt.size(), Flat.Nodes.size(), Half, Half + Half / 2, Total);
        const TNodeExact Exact{N.Kind, {Generator(N.Sites[0]), Generator(N.Sites[1]), Generator(N.Sites[2])}};
        NodeAt.push_back(Nodes.Add(std::make_unique<TUzel>(N.X, N.Y, Exact)));
    }
    Edges.Reserve(WithHeadroom(Flat.Edges.size()));
    for (std::size_t I = 0; I < Flat.Edges.size(); ++I) {
        TellBuildProgress(Progress, I, Flat.Edges.size(), Half + Half / 2, Total, Total);
        const TFlatDiagram::TEdge& E = Flat.Edges[I];
        TGenerator* G1 = Generator(E.Generator1);
        TGenerator* G2 = Generator(E.Generator2);
        AddNewEdge(NodeAt[E.Node1], NodeAt[E.Node2], G1, G2, G1, G2);
    }
}
