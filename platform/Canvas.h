#pragma once
// The drawing surface that the diagram and the route search paint on. It
// keeps its pen, brush and current position between calls, as a painter's
// canvas does; the owner of the diagram hands one in and keeps it alive.
#include <cstdint>

// 0x00BBGGRR, the colour encoding that point files and pictures share.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWhite = 0xFFFFFF;

enum class TPenStyle { psSolid, psDot };
enum class TPenMode { pmCopy };

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetPenWidth(int Width) = 0;
    virtual void SetPenColor(TColor Color) = 0;
    virtual void SetPenStyle(TPenStyle Style) = 0;
    virtual void SetPenMode(TPenMode Mode) = 0;
    virtual void SetBrushColor(TColor Color) = 0;

    virtual void MoveTo(int X, int Y) = 0;
    // Draws from the current position to (X, Y) and makes (X, Y) current.
    virtual void LineTo(int X, int Y) = 0;
    // Outline with the pen, inside filled with the brush, within the
    // bounding rectangle (X1, Y1)-(X2, Y2).
    virtual void Ellipse(int X1, int Y1, int X2, int Y2) = 0;
};

// For owners that show nothing: the command-line tool, the search's metric.
class TNullCanvas final : public TCanvas {
public:
    void SetPenWidth(int) override {}
    void SetPenColor(TColor) override {}
    void SetPenStyle(TPenStyle) override {}
    void SetPenMode(TPenMode) override {}
    void SetBrushColor(TColor) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
};
