#pragma once
// From diagram coordinates to the canvas's integer pixels. Far nodes lie
// beyond FarReach, and on a steep edge much farther out in y, so lines are
// clipped in floating point to a rectangle far larger than any window before
// they are rounded; the part of a line that crosses the drawing area keeps
// its place.
class TCanvas;
class TView;

// Half the side of the square, centred on the origin, that lines are
// clipped to.
constexpr double DrawLimit = 1048576.0;

// One Liang-Barsky boundary of a clip: narrows [T0, T1] to where
// P * t <= Q holds; false when nothing is left.
bool ClipBoundary(double P, double Q, double& T0, double& T1);

// std::nearbyint for a value within the clip square, without a library
// call (a painting rounds millions of them): adding 1.5 * 2^52 leaves no
// bits below the unit, so the sum is rounded to an integer as the current
// rounding (to nearest, halves to even) does, and taking it away again is
// exact.
inline int NearestWithin(double Value)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<int>((Value + Shift) - Shift);
}

// Rounds to the nearest integer, halves to even, within the clip square.
inline int ScreenCoordinate(double Value)
{
    if (!(Value > -DrawLimit)) return static_cast<int>(-DrawLimit);
    if (!(Value < DrawLimit)) return static_cast<int>(DrawLimit);
    return NearestWithin(Value);
}

// MoveTo and LineTo for the part of the segment inside the clip square;
// draws nothing when no part is inside.
void DrawClippedLine(TCanvas& Canvas, double X1, double Y1, double X2, double Y2);

// DrawClippedLine for a segment of the plane, placed through View. At actual
// size the pixel coordinates are the plane's own, to the last bit.
void DrawViewLine(TCanvas& Canvas, const TView& View, double X1, double Y1, double X2, double Y2);
