#include "ScenePicture.h"

#include "TSvgCanvas.h"
#include "UAStar.h"
#include "UVoronoi.h"

void PaintScene(TCanvas& Canvas, TVoronoiDiagram& Diagram, TAStar* Route, const TView& View)
{
    TCanvas* const OwnCanvas = Diagram.Canvas();
    const TView OwnView = Diagram.View();
    Diagram.SetCanvas(&Canvas);
    Diagram.SetView(View);
    Diagram.Draw();
    Diagram.SetCanvas(OwnCanvas);
    Diagram.SetView(OwnView);
    if (Route) {
        TCanvas* const RouteCanvas = Route->DrawingCanvas();
        const TView RouteView = Route->DrawingView();
        Route->SetCanvas(&Canvas);
        Route->SetView(View);
        Route->DrawPath();
        Route->SetCanvas(RouteCanvas);
        Route->SetView(RouteView);
    }
}

std::string SceneSvg(TVoronoiDiagram& Diagram, TAStar* Route, const TView& View, int Width, int Height)
{
    TSvgCanvas Canvas(Width, Height);
    PaintScene(Canvas, Diagram, Route, View);
    return Canvas.Finish();
}
