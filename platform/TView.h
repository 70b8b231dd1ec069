#pragma once
// A view of the plane in a window: which point of the plane each pixel
// shows. Pixel (Px, Py) shows the point (Left + Px / Scale, Top + Py /
// Scale); Scale is in pixels per unit. At actual size (Scale 1, the origin
// at the top left) every pixel shows the point of its own coordinates, to
// the last bit, which is how the window has always drawn: a picture at
// actual size is the picture without a view.
#include "PointFile.h"

class TView {
public:
    // The scales a view keeps to: from the whole 32-bit square in a few
    // hundred pixels to a unit spread over many pixels.
    static constexpr double MinScale = 1.0 / 16777216.0;
    static constexpr double MaxScale = 256.0;

    static TView ActualSize() { return TView(1.0, 0.0, 0.0); }
    // The view that shows the box from (X1, Y1) to (X2, Y2) whole, centred
    // in a window of Width x Height pixels with Margin pixels to spare on
    // every side, at the largest scale that does (within the scale limits).
    // A box of one point is shown at actual size scale, centred.
    static TView Fitting(double X1, double Y1, double X2, double Y2, int Width, int Height, int Margin);

    double Scale() const { return ScaleValue; }
    double Left() const { return LeftValue; }
    double Top() const { return TopValue; }

    // The plane's coordinates at a pixel position, and back.
    double PlaneX(double Px) const { return LeftValue + Px / ScaleValue; }
    double PlaneY(double Py) const { return TopValue + Py / ScaleValue; }
    double PixelX(double X) const { return (X - LeftValue) * ScaleValue; }
    double PixelY(double Y) const { return (Y - TopValue) * ScaleValue; }

    // The point that a click on pixel (Px, Py) places: the integer point
    // nearest to what the pixel shows, a half rounded up, kept within the
    // signed 32-bit range.
    TPointRecord PointAt(int Px, int Py) const;

    // Multiplies the scale by Factor (kept within the limits), keeping the
    // point under pixel (Px, Py) where it is.
    void ZoomAbout(double Px, double Py, double Factor);
    // Moves the picture by (Dx, Dy) pixels: what was at pixel P is then at
    // P + (Dx, Dy).
    void PanBy(double Dx, double Dy);

    bool operator==(const TView&) const = default;

private:
    TView(double Scale, double Left, double Top) : ScaleValue(Scale), LeftValue(Left), TopValue(Top) {}

    double ScaleValue;
    double LeftValue;
    double TopValue;
};
