#pragma once
// The views a window or a picture of the diagram starts from: the frame
// generators that every new document holds, and the view that fits the
// user's own points.
#include "PointFile.h"
#include "TView.h"

#include <array>
#include <cstdint>
#include <vector>

class TVoronoiDiagram;

// The three generators far around the drawing area that a new document
// starts with, so that the cells of the user's points are closed.
std::array<TPointRecord, 3> FrameGeneratorPoints();
bool IsFrameGenerator(std::int64_t X, std::int64_t Y);

// The smallest box that holds Points, frame generators aside, or all of
// them when there are no others; empty (Found false) when there are none.
struct TPlaneBox {
    bool Found = false;
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
};
TPlaneBox UserPointBox(const std::vector<TPointRecord>& Points);
TPlaneBox UserPointBox(const TVoronoiDiagram& Diagram);

// The view that shows Box whole in Width x Height pixels, a margin to spare
// (actual size when Box is empty).
TView FittedView(const TPlaneBox& Box, int Width, int Height);
// Whether every point of Box is on the picture of View in Width x Height.
bool ShowsWhole(const TView& View, const TPlaneBox& Box, int Width, int Height);
