// How the diagram looks: thin black edges, small black generator circles,
// a thick lime Start and red Target, and removed edges in dotted silver.
// Each operation sets its pen in the order width, style, colour, and leaves
// everything else (mode, brush, the style of circles) as the canvas holds it.
#include "UVoronoi.h"

#include "Canvas.h"
#include "ScreenLine.h"

#include <cmath>

namespace {

void DrawEdgeLine(TCanvas& Canvas, const THrana* E, TPenStyle Style, TColor Color)
{
    Canvas.SetPenWidth(1);
    Canvas.SetPenStyle(Style);
    Canvas.SetPenColor(Color);
    DrawClippedLine(Canvas, E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y);
}

// A circle far outside every window is not drawn, so that its bounding
// square never leaves the integer range; the pen is set all the same.
void DrawCircle(TCanvas& Canvas, std::int64_t X, std::int64_t Y, int Radius, int Width, TColor Color)
{
    Canvas.SetPenWidth(Width);
    Canvas.SetPenColor(Color);
    if (std::abs(X) > DrawLimit || std::abs(Y) > DrawLimit) return;
    const int Cx = static_cast<int>(X);
    const int Cy = static_cast<int>(Y);
    Canvas.Ellipse(Cx - Radius, Cy - Radius, Cx + Radius, Cy + Radius);
}

void DrawMarker(TCanvas& Canvas, const TUzel* Node, TColor Color)
{
    DrawCircle(Canvas, ScreenCoordinate(Node->X), ScreenCoordinate(Node->Y), 6, 3, Color);
}

// Generators are drawn at the low 32 bits of their coordinates.
std::int64_t Low32(std::int64_t Value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
}

} // namespace

void TVoronoiDiagram::DrawEdge(const THrana* E)
{
    if (CanvasRef) DrawEdgeLine(*CanvasRef, E, TPenStyle::psSolid, clBlack);
}

void TVoronoiDiagram::DrawRemovedEdge(const THrana* E)
{
    if (CanvasRef) DrawEdgeLine(*CanvasRef, E, TPenStyle::psDot, clSilver);
}

void TVoronoiDiagram::DrawGenerator(const TGenerator* G)
{
    if (CanvasRef) DrawCircle(*CanvasRef, Low32(G->X), Low32(G->Y), 3, 2, clBlack);
}

void TVoronoiDiagram::DrawStart()
{
    if (Start && CanvasRef) DrawMarker(*CanvasRef, Start, clLime);
}

void TVoronoiDiagram::DrawTarget()
{
    if (Target && CanvasRef) DrawMarker(*CanvasRef, Target, clRed);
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
