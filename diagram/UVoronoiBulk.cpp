// Whole point sets: the diagram of many points at once, made from their
// Delaunay triangulation. Every Voronoi vertex is its circle centre rounded
// once and every far node follows from its edge alone, so the nodes come out
// bit for bit as the insertion would make them, whatever the order.
#include "UVoronoi.h"

#include "ExactPredicates.h"
#include "TDelaunay.h"

#include <algorithm>

void TVoronoiDiagram::InsertPoints(const std::vector<TPointRecord>& Points)
{
    TCanvas* Owner = Canvas();
    SetCanvas(nullptr);
    if (!Generators.empty()) {
        // Points added to an existing diagram go in one at a time.
        for (const TPointRecord& P : Points) InsertGenerator(AddGenerator(P.X, P.Y));
        SetCanvas(Owner);
        return;
    }
    std::vector<TGenerator*> Added;
    Added.reserve(Points.size());
    for (const TPointRecord& P : Points)
        if (TGenerator* G = AddGenerator(P.X, P.Y)) Added.push_back(G);
    const TDelaunay Triangulation(std::move(Added));
    if (Triangulation.Triangles().empty())
        AddParallelLines(Triangulation.Points());
    else
        AddDualOf(Triangulation);
    SetCanvas(Owner);
}

// Generators on one line (or fewer than three) have cells that are strips:
// between each two neighbours along the line, their whole bisector.
void TVoronoiDiagram::AddParallelLines(std::vector<TGenerator*> Line)
{
    std::sort(Line.begin(), Line.end(),
              [](const TGenerator* A, const TGenerator* B) { return A->X != B->X ? A->X < B->X : A->Y < B->Y; });
    for (std::size_t I = 1; I < Line.size(); ++I) AddLineEdge(Line[I - 1], Line[I]);
}

// A node at every triangle's circle centre (triangles on one circle share
// it), an edge across every edge between two triangles with different
// centres, and a ray across every hull edge.
void TVoronoiDiagram::AddDualOf(const TDelaunay& Triangulation)
{
    const std::vector<TGenerator*>& Sites = Triangulation.Points();
    const std::vector<TDelaunay::TTriangle>& Triangles = Triangulation.Triangles();
    std::vector<TUzel*> Centre(Triangles.size(), nullptr);
    Nodes.Reserve(Triangles.size());
    for (std::size_t T = 0; T < Triangles.size(); ++T) {
        if (TDelaunay::AtInfinity(Triangles[T])) continue;
        TGenerator* A = Sites[Triangles[T].V[0]];
        TGenerator* B = Sites[Triangles[T].V[1]];
        TGenerator* C = Sites[Triangles[T].V[2]];
        const ExactGeometry::TCentre At = ExactGeometry::CircleCentre(A, B, C);
        TUzel* Node = Nodes.FindAt(At.X, At.Y);
        if (!Node) Node = Nodes.Add(std::make_unique<TUzel>(At.X, At.Y, TNodeExact{TNodeKind::Vertex, {A, B, C}}));
        Centre[T] = Node;
    }
    for (std::size_t T = 0; T < Triangles.size(); ++T) {
        const TDelaunay::TTriangle& Here = Triangles[T];
        if (TDelaunay::AtInfinity(Here)) continue;
        for (int I = 0; I < 3; ++I) {
            const std::uint32_t Across = Here.N[I];
            TGenerator* A = Sites[Here.V[(I + 1) % 3]];
            TGenerator* B = Sites[Here.V[(I + 2) % 3]];
            if (TDelaunay::AtInfinity(Triangles[Across])) {
                const TNodePoint Far = RayEnd(A, B, Centre[T], Sites[Here.V[I]]);
                TUzel* FarNode = Nodes.FindAt(Far.X, Far.Y);
                if (!FarNode) FarNode = Nodes.Add(std::make_unique<TUzel>(Far.X, Far.Y, Far.Exact));
                AddNewEdge(Centre[T], FarNode, A, B, A, B);
            } else if (T < Across && Centre[T] != Centre[Across]) {
                AddNewEdge(Centre[T], Centre[Across], A, B, A, B);
            }
        }
    }
}
