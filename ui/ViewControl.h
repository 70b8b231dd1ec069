#pragma once
// How the window's view follows the wheel, the zoom keys and the arrow
// keys, and which view a document read from a file opens in.
#include "PointFile.h"
#include "TView.h"

#include <vector>

// One notch of the wheel, and one press of a zoom key, zooms by this.
constexpr double ZoomStep = 1.25;

// The factor that a turn of the wheel of AngleDelta eighths of a degree
// zooms by: a notch (120) by ZoomStep, a touchpad's smaller turns by as
// much of it, so that the turns of one notch add up to it. Away from the
// user zooms in.
double WheelZoomFactor(int AngleDelta);

// View zoomed by Factor about the centre of a drawing area of Width x
// Height pixels.
TView ZoomedAtCentre(TView View, double Factor, int Width, int Height);

// View moved by an arrow key: a tenth of the drawing area further in the
// direction (Dx, Dy), each -1, 0 or 1, so that the picture moves the other
// way, as a scroll bar moves it.
TView ScrolledView(TView View, int Dx, int Dy, int Width, int Height);

// The view that a document of Points opens in, in a drawing area of Width x
// Height pixels: actual size when that shows the points (the frame
// generators aside) whole, otherwise the view that fits them. Only the
// frame, or nothing, opens at actual size.
TView OpeningView(const std::vector<TPointRecord>& Points, int Width, int Height);
