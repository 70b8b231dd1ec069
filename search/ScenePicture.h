#pragma once
// The whole picture of a document: the diagram with Start, Target and the
// route, through a view, on any canvas. The window paints its drawing area
// with it and exports pictures with it; the command-line tool writes SVG.
#include "TView.h"

#include <string>

class TAStar;
class TCanvas;
class TVoronoiDiagram;

// The route in navy, pen width 3, one line per route edge from the Start
// end, and a ring where it is narrowest; nothing after a failed search.
void DrawRoute(TCanvas& Canvas, const TView& View, const TAStar& Route);

// Paints Diagram and, when Route is not nil, its route over it, through
// View on Canvas, which the caller has cleared. The diagram draws on its
// own canvas in its own view again afterwards.
void PaintScene(TCanvas& Canvas, TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View);

// The same picture as an SVG document of Width x Height pixels.
std::string SceneSvg(TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View, int Width, int Height);
