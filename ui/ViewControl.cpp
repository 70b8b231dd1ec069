#include "ViewControl.h"

#include "DiagramView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

double WheelZoomFactor(int AngleDelta)
{
    return std::pow(ZoomStep, AngleDelta / 120.0);
}

TView ZoomedAtCentre(TView View, double Factor, int Width, int Height)
{
    View.ZoomAbout(Width / 2.0, Height / 2.0, Factor);
    return View;
}

TView ScrolledView(TView View, int Dx, int Dy, int Width, int Height)
{
    // Whole pixels, so that a picture at actual size stays on its pixels.
    const int StepX = std::max(1, Width / 10);
    const int StepY = std::max(1, Height / 10);
    View.PanBy(-Dx * StepX, -Dy * StepY);
    return View;
}

TView OpeningView(const std::vector<TPointRecord>& Points, int Width, int Height)
{
    // A file of the frame alone is a fresh document, which opens as New
    // shows it.
    std::vector<TPointRecord> Own;
    std::copy_if(Points.begin(), Points.end(), std::back_inserter(Own),
                 [](const TPointRecord& P) { return !IsFrameGenerator(P.X, P.Y); });
    const TPlaneBox Box = UserPointBox(Own);
    if (ShowsWhole(TView::ActualSize(), Box, Width, Height)) return TView::ActualSize();
    return FittedView(Box, Width, Height);
}
