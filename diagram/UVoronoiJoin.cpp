// Joining Start and Target into the edge graph.
#include "UVoronoi.h"

// Placeholders until the joining lands: they keep the window linkable.
void TVoronoiDiagram::JoinStartTarget() {}

std::unique_ptr<TPrusecik> TVoronoiDiagram::IntersectEdge(THrana*, const TUzel*, const TUzel*) const
{
    return nullptr;
}

void TVoronoiDiagram::RemoveEdge(THrana*) {}

void TVoronoiDiagram::RemoveNode(TUzel*) {}
