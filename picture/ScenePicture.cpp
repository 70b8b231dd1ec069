/*
 * Paints the scene onto a fresh SVG canvas through a copy of Look, set to View, and returns the
 * finished SVG text.
 */
#include "ScenePicture.h"

#include "TPainter.h"
#include "TSvgCanvas.h"

std::string SceneSvg(const TPainter& Look, const TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View,
                     int Width, int Height)
{
    TSvgCanvas Canvas(Width, Height);
    // A copy, so that Look, which is const, keeps its own canvas and view.
    TPainter Painter = Look;
    Painter.SetCanvas(&Canvas);
    Painter.SetView(View);
    Painter.Paint(Diagram, Route);
    return Canvas.Finish();
}
