#pragma once
// The picture files that File > Export picture writes: the scene as the
// drawing area paints it, through any view.
#include "Canvas.h"
#include "TView.h"

#include <string>

class TAStar;
class TPainter;
class TVoronoiDiagram;

// The bytes of a Width x Height picture of Diagram and Route (nil: none),
// painted as Look paints them but through View: an SVG document when Name
// ends in ".svg" (in any case), otherwise a PNG file on Background. Throws
// EInOutError naming Name when the picture cannot be encoded.
std::string PictureFileBytes(const std::string& Name, const TPainter& Look, const TVoronoiDiagram& Diagram,
                             const TAStar* Route, const TView& View, int Width, int Height, TColor Background);
