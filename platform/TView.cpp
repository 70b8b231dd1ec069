/*
 * Maps between window pixels and plane coordinates: fitting a view to a box, turning a click into
 * an integer point, zooming about a pixel and panning. Every new scale passes through ClampScale,
 * and zoom and pan move Left and Top so that Left + Px / Scale keeps the chosen point under its
 * pixel.
 */
#include "TView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

double ClampScale(double Scale)
{
    // NaN, zero and negative scales fail this test and become MinScale; std::clamp alone would
    // pass NaN through.
    if (!(Scale > 0.0)) return TView::MinScale;
    return std::clamp(Scale, TView::MinScale, TView::MaxScale);
}

// The nearest integer, a half rounded up, within the signed 32-bit range.
std::int64_t NearestCoordinate(double Value)
{
    constexpr double Low = std::numeric_limits<std::int32_t>::min();
    constexpr double High = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(Value)) return 0;
    // Adding 0.5 before floor rounds a half up: 2.5 gives 3 and -2.5 gives -2. Infinities clamp to
    // the range's ends.
    return static_cast<std::int64_t>(std::clamp(std::floor(Value + 0.5), Low, High));
}

} // namespace

TView TView::Fitting(double X1, double Y1, double X2, double Y2, int Width, int Height, int Margin)
{
    const double BoxWidth = std::fabs(X2 - X1);
    const double BoxHeight = std::fabs(Y2 - Y1);
    const double RoomX = std::max(1, Width - 2 * Margin);
    const double RoomY = std::max(1, Height - 2 * Margin);
    double Scale = 1.0;
    // An axis of zero extent offers MaxScale, so only the other axis limits: a box 100 wide and 0
    // high, with 780 pixels of room, gets scale 7.8.
    if (BoxWidth > 0.0 || BoxHeight > 0.0)
        Scale = std::min(BoxWidth > 0.0 ? RoomX / BoxWidth : MaxScale, BoxHeight > 0.0 ? RoomY / BoxHeight : MaxScale);
    Scale = ClampScale(Scale);
    // The box's centre at the window's centre.
    const double CentreX = X1 + (X2 - X1) / 2.0;
    const double CentreY = Y1 + (Y2 - Y1) / 2.0;
    return TView(Scale, CentreX - Width / 2.0 / Scale, CentreY - Height / 2.0 / Scale);
}

TPointRecord TView::PointAt(int Px, int Py) const
{
    return {NearestCoordinate(PlaneX(Px)), NearestCoordinate(PlaneY(Py))};
}

void TView::ZoomAbout(double Px, double Py, double Factor)
{
    const double X = PlaneX(Px);
    const double Y = PlaneY(Py);
    ScaleValue = ClampScale(ScaleValue * Factor);
    // This divides by the clamped scale, so PlaneX(Px) gives X again even when the limits cut the
    // factor short.
    LeftValue = X - Px / ScaleValue;
    TopValue = Y - Py / ScaleValue;
}

void TView::PanBy(double Dx, double Dy)
{
    LeftValue -= Dx / ScaleValue;
    TopValue -= Dy / ScaleValue;
}
