#include "ScenePicture.h"

#include "Canvas.h"
#include "ScreenLine.h"
#include "TSvgCanvas.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <cmath>

namespace {

// Inside the rings of Start and Target, should the route be narrowest there.
constexpr int NarrowestMarkRadius = 3;

// The narrowest point as a ring over the route, when it is on the picture
// at all.
void DrawNarrowestMark(TCanvas& Canvas, const TView& View, const TAStar& Route)
{
    const double Px = View.PixelX(Route.NarrowestX);
    const double Py = View.PixelY(Route.NarrowestY);
    if (!std::isfinite(Route.Clearance) || !(std::fabs(Px) <= DrawLimit) || !(std::fabs(Py) <= DrawLimit)) return;
    const int X = ScreenCoordinate(Px);
    const int Y = ScreenCoordinate(Py);
    Canvas.SetPenWidth(2);
    Canvas.SetPenColor(clFuchsia);
    Canvas.SetBrushStyle(TBrushStyle::bsClear);
    Canvas.Ellipse(X - NarrowestMarkRadius, Y - NarrowestMarkRadius, X + NarrowestMarkRadius, Y + NarrowestMarkRadius);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
}

} // namespace

void DrawRoute(TCanvas& Canvas, const TView& View, const TAStar& Route)
{
    if (Route.PathList.empty()) return;
    Canvas.SetPenWidth(3);
    Canvas.SetPenColor(clNavy);
    // From the list alone: a later search on the same nodes may have
    // changed their Predecessor links since.
    const std::vector<TUzel*>& Path = Route.PathList;
    for (std::size_t I = Path.size(); I-- > 0;) {
        const TUzel* From = I + 1 < Path.size() ? Path[I + 1] : Route.Start;
        DrawViewLine(Canvas, View, Path[I]->X, Path[I]->Y, From->X, From->Y);
    }
    DrawNarrowestMark(Canvas, View, Route);
}

void PaintScene(TCanvas& Canvas, TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View)
{
    TCanvas* const OwnCanvas = Diagram.Canvas();
    const TView OwnView = Diagram.View();
    Diagram.SetCanvas(&Canvas);
    Diagram.SetView(View);
    Diagram.Draw();
    Diagram.SetCanvas(OwnCanvas);
    Diagram.SetView(OwnView);
    if (Route) DrawRoute(Canvas, View, *Route);
}

std::string SceneSvg(TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View, int Width, int Height)
{
    TSvgCanvas Canvas(Width, Height);
    PaintScene(Canvas, Diagram, Route, View);
    return Canvas.Finish();
}
