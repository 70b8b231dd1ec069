#include "ScreenLine.h"

#include "Canvas.h"
#include "TView.h"

#include <cmath>

namespace {

// std::nearbyint for a value within the clip square, without a library
// call (a painting rounds millions of them): adding 1.5 * 2^52 leaves no bits below the unit, so the sum is
// rounded to an integer as the current rounding (to nearest, halves to
// even) does, and taking it away again is exact.
int NearestWithin(double Value)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<int>((Value + Shift) - Shift);
}

} // namespace

int ScreenCoordinate(double Value)
{
    if (!(Value > -DrawLimit)) return static_cast<int>(-DrawLimit);
    if (!(Value < DrawLimit)) return static_cast<int>(DrawLimit);
    return NearestWithin(Value);
}

bool ClipBoundary(double P, double Q, double& T0, double& T1)
{
    if (P == 0.0) return Q >= 0.0;
    const double T = Q / P;
    if (P < 0.0) {
        if (T > T1) return false;
        if (T > T0) T0 = T;
    } else {
        if (T < T0) return false;
        if (T < T1) T1 = T;
    }
    return true;
}


void DrawClippedLine(TCanvas& Canvas, double X1, double Y1, double X2, double Y2)
{
    // A segment within the square needs no clipping, and gets none: its
    // ends are rounded as they are, which is what the clipping would leave.
    if (std::fabs(X1) < DrawLimit && std::fabs(Y1) < DrawLimit && std::fabs(X2) < DrawLimit && std::fabs(Y2) < DrawLimit) {
        Canvas.MoveTo(NearestWithin(X1), NearestWithin(Y1));
        Canvas.LineTo(NearestWithin(X2), NearestWithin(Y2));
        return;
    }
    if (std::isnan(X1) || std::isnan(Y1) || std::isnan(X2) || std::isnan(Y2)) return;
    const double Dx = X2 - X1;
    const double Dy = Y2 - Y1;
    double T0 = 0.0;
    double T1 = 1.0;
    if (!ClipBoundary(-Dx, X1 + DrawLimit, T0, T1) || !ClipBoundary(Dx, DrawLimit - X1, T0, T1) ||
        !ClipBoundary(-Dy, Y1 + DrawLimit, T0, T1) || !ClipBoundary(Dy, DrawLimit - Y1, T0, T1))
        return;
    // An end inside the square keeps its exact value, so ordinary edges are
    // drawn from the rounded node positions themselves.
    const double Ax = T0 > 0.0 ? X1 + T0 * Dx : X1;
    const double Ay = T0 > 0.0 ? Y1 + T0 * Dy : Y1;
    const double Bx = T1 < 1.0 ? X1 + T1 * Dx : X2;
    const double By = T1 < 1.0 ? Y1 + T1 * Dy : Y2;
    Canvas.MoveTo(ScreenCoordinate(Ax), ScreenCoordinate(Ay));
    Canvas.LineTo(ScreenCoordinate(Bx), ScreenCoordinate(By));
}

void DrawViewLine(TCanvas& Canvas, const TView& View, double X1, double Y1, double X2, double Y2)
{
    DrawClippedLine(Canvas, View.PixelX(X1), View.PixelY(Y1), View.PixelX(X2), View.PixelY(Y2));
}
