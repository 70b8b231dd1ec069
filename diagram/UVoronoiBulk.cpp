// Whole point sets: the diagram of many points at once.
#include "UVoronoi.h"

void TVoronoiDiagram::InsertPoints(const std::vector<TPointRecord>& Points)
{
    TCanvas* Owner = Canvas();
    SetCanvas(nullptr);
    for (const TPointRecord& P : Points) InsertGenerator(AddGenerator(P.X, P.Y));
    SetCanvas(Owner);
}
