#include "ScreenLine.h"

#include "Canvas.h"
#include "TView.h"

#include <cmath>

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
