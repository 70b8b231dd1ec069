#pragma once
// Pictures of a whole scene made apart from any window: the window's
// exports and voronoi-cli's SVG.
#include "TView.h"

#include <string>

class TAStar;
class TPainter;
class TVoronoiDiagram;

// Paints Diagram and, when Route is not nil, its route over it, as Look
// paints them (its colouring and layers) but through View, as an SVG
// document of Width x Height pixels.
std::string SceneSvg(const TPainter& Look, const TVoronoiDiagram& Diagram, const TAStar* Route, const TView& View,
                     int Width, int Height);
