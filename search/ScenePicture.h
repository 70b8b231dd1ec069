#pragma once
// The whole picture of a document: the diagram with Start, Target and the
// route, through a view, on any canvas. The window paints its drawing area
// with it and exports pictures with it; the command-line tool writes SVG.
#include "TView.h"

#include <string>

class TAStar;
class TCanvas;
class TVoronoiDiagram;

// Paints Diagram and, when Route is not nil, its route over it, through
// View on Canvas, which the caller has cleared. The diagram draws on its
// own canvas in its own view again afterwards.
void PaintScene(TCanvas& Canvas, TVoronoiDiagram& Diagram, TAStar* Route, const TView& View);

// The same picture as an SVG document of Width x Height pixels.
std::string SceneSvg(TVoronoiDiagram& Diagram, TAStar* Route, const TView& View, int Width, int Height);
