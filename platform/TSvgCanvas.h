#pragma once
// A TCanvas that writes an SVG document: the picture that the window
// shows, as a vector drawing that stays sharp at any size and that other
// programs can edit. Every pixel position the canvas receives stands for the
// pixel's centre, as on the window's image, so the drawing lies where the
// image's pixels do.
//
// Lines are cut where they pass LineMargin pixels (or the pen's width, when
// wider) outside the picture, and those wholly beyond that are left out: a
// far edge reaches the canvas over a million pixels long, which renderers
// draw wrongly or not at all, and the margin keeps a cut end's round cap
// out of sight. A cut end lies exactly on the margin, the other coordinate
// to a thousandth of a pixel; an end within it is written as it came.
#include "Canvas.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

class TSvgCanvas final : public TCanvas {
public:
    static constexpr int LineMargin = 4;

    // A white document of Width x Height pixels.
    TSvgCanvas(int Width, int Height);

    void SetPenWidth(int Width) override { PenWidth = Width; }
    void SetPenColor(TColor Color) override { PenColor = Color; }
    void SetPenStyle(TPenStyle Style) override { PenStyle = Style; }
    void SetPenMode(TPenMode) override {}
    void SetBrushColor(TColor Color) override { BrushColor = Color; }
    void SetBrushStyle(TBrushStyle Style) override { BrushStyle = Style; }

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;

    // The document's pixels, so that figures wholly outside are not drawn.
    TPixelRect Area() const override { return {0, 0, Width - 1, Height - 1}; }

    // The whole document. The canvas is spent afterwards.
    std::string Finish();

private:
    // A circle's inside that waits for its outline; see Ellipse.
    struct TWaitingInside {
        int X1, Y1, X2, Y2;
        TColor Fill;
        bool Written = false;
    };
    using TRectKey = std::tuple<int, int, int, int>;

    // The attributes that draw the pen's stroke; a dotted line cut at its
    // start keeps its dots where they were, DashStart pixels in.
    void AppendStroke(double DashStart = 0.0);
    void AppendShape(int X1, int Y1, int X2, int Y2);
    void WriteInsidesWaiting();

    int Width;
    int Height;
    std::string Text;

    int PenWidth = 1;
    TColor PenColor = clBlack;
    TPenStyle PenStyle = TPenStyle::psSolid;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    int PenX = 0;
    int PenY = 0;

    // In the order drawn; by rectangle, those not yet written, first drawn
    // first.
    std::vector<TWaitingInside> Insides;
    std::multimap<TRectKey, std::size_t> InsideAt;
};
