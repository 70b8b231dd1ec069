#pragma once
// The outline that the window draws under the mouse cursor in point mode:
// the cell that a click there would create, found without changing the
// diagram and fast enough to follow the mouse over a large diagram.
#include "ExactKernel.h"

#include <cstdint>
#include <vector>

class TVoronoiDiagram;

using TPreviewPoint = TRealPoint;

// The cell that a new generator at (X, Y) would get, as a closed polygon
// (vertices in order, last not repeating first) clipped to the box
// Left..Right x Top..Bottom. Empty when (X, Y) already holds a generator or
// lies outside the signed 32-bit range, or when the diagram has no
// generators (the cell would be the whole plane), or when the cell misses
// the box. The window passes its visible area grown by a few pixels, so the
// sides that come from the clipping lie outside the view and only the
// cell's real borders show.
std::vector<TPreviewPoint> CellPreview(const TVoronoiDiagram& Diagram, std::int64_t X, std::int64_t Y, double Left,
                                       double Top, double Right, double Bottom);
