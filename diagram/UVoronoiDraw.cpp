// How the diagram looks: thin black edges, small black generator circles,
// a thick lime Start and red Target, and removed edges in dotted silver.
// Each operation sets its pen in the order width, style, colour, and leaves
// everything else (mode, brush, the style of circles) as the canvas holds it.
#include "UVoronoi.h"

#include "Canvas.h"
#include "ScreenLine.h"

#include <cmath>

namespace {

void DrawNodeLine(TCanvas& Canvas, const THrana* E)
{
    DrawClippedLine(Canvas, E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y);
}

// Generators are drawn at the low 32 bits of their coordinates.
std::int64_t Low32(std::int64_t Value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
}

} // namespace

void TVoronoiDiagram::DrawEdge(const THrana* E)
{
    if (!CanvasRef) return;
    TCanvas& C = *CanvasRef;
    C.SetPenWidth(1);
    C.SetPenStyle(TPenStyle::psSolid);
    C.SetPenColor(clBlack);
    DrawNodeLine(C, E);
}

void TVoronoiDiagram::DrawRemovedEdge(const THrana* E)
{
    if (!CanvasRef) return;
    TCanvas& C = *CanvasRef;
    C.SetPenWidth(1);
    C.SetPenStyle(TPenStyle::psDot);
    C.SetPenColor(clSilver);
    DrawNodeLine(C, E);
}

// A circle far outside every window is not drawn, so that its bounding
// square never leaves the integer range.
void TVoronoiDiagram::DrawCircle(std::int64_t X, std::int64_t Y, int Radius)
{
    if (std::abs(X) > DrawLimit || std::abs(Y) > DrawLimit) return;
    const int Cx = static_cast<int>(X);
    const int Cy = static_cast<int>(Y);
    CanvasRef->Ellipse(Cx - Radius, Cy - Radius, Cx + Radius, Cy + Radius);
}

void TVoronoiDiagram::DrawGenerator(const TGenerator* G)
{
    if (!CanvasRef) return;
    TCanvas& C = *CanvasRef;
    C.SetPenWidth(2);
    C.SetPenColor(clBlack);
    DrawCircle(Low32(G->X), Low32(G->Y), 3);
}

void TVoronoiDiagram::DrawStart()
{
    if (!Start || !CanvasRef) return;
    TCanvas& C = *CanvasRef;
    C.SetPenWidth(3);
    C.SetPenColor(clLime);
    DrawCircle(ScreenCoordinate(Start->X), ScreenCoordinate(Start->Y), 6);
}

void TVoronoiDiagram::DrawTarget()
{
    if (!Target || !CanvasRef) return;
    TCanvas& C = *CanvasRef;
    C.SetPenWidth(3);
    C.SetPenColor(clRed);
    DrawCircle(ScreenCoordinate(Target->X), ScreenCoordinate(Target->Y), 6);
}

void TVoronoiDiagram::DrawEdges()
{
    if (!CanvasRef) return;
    for (const THrana* E : Edges) DrawEdge(E);
}

void TVoronoiDiagram::DrawGenerators()
{
    if (!CanvasRef) return;
    for (const auto& G : Generators)
        if (G) DrawGenerator(G.get());
}
