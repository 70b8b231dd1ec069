#pragma once
// The drawing surface that the diagram and the route search paint on. It
// keeps its pen, brush and current position between calls, as a painter's
// canvas does; the owner of the diagram hands one in and keeps it alive.
#include <climits>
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
constexpr TColor clFuchsia = 0xFF00FF;

// psClear draws no line and no outline; bsClear leaves the inside of a
// figure as it was.
enum class TPenStyle { psSolid, psDot, psClear };
enum class TPenMode { pmCopy };
enum class TBrushStyle { bsSolid, bsClear };

// The pixels from (Left, Top) to (Right, Bottom), both corners included;
// empty when either side is reversed.
struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;

    bool Empty() const { return Left > Right || Top > Bottom; }
    bool operator==(const TPixelRect&) const = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetPenWidth(int Width) = 0;
    virtual void SetPenColor(TColor Color) = 0;
    virtual void SetPenStyle(TPenStyle Style) = 0;
    virtual void SetPenMode(TPenMode Mode) = 0;
    virtual void SetBrushColor(TColor Color) = 0;
    // Solid until set otherwise.
    virtual void SetBrushStyle(TBrushStyle) {}

    virtual void MoveTo(int X, int Y) = 0;
    // Draws from the current position to (X, Y) and makes (X, Y) current.
    virtual void LineTo(int X, int Y) = 0;
    // Outline with the pen, inside filled with the brush, within the
    // bounding rectangle (X1, Y1)-(X2, Y2).
    virtual void Ellipse(int X1, int Y1, int X2, int Y2) = 0;

    // The pixels the canvas holds: a figure elsewhere leaves no mark. A
    // canvas that keeps no picture holds every pixel.
    virtual TPixelRect Area() const { return {INT_MIN, INT_MIN, INT_MAX, INT_MAX}; }

    // Marks many figures drawn as one piece of work (a whole painting, the
    // drawing of one click), so that the canvas can set itself up once for
    // all of them. Pairs nest; a canvas that keeps no picture may ignore them.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // Between BeginPatch and EndPatch, figures change only the pixels within
    // Rect, and each of them changes those exactly as it would in a whole
    // painting: a figure that reaches beyond Rect is not drawn differently
    // for it. So a part of the picture can be drawn again by drawing again,
    // in the order of a whole painting, every figure that meets it. Patches
    // do not nest; a canvas that keeps no picture may ignore them.
    virtual void BeginPatch(const TPixelRect&) {}
    virtual void EndPatch() {}

    // Whether the canvas is a picture of pixels, where a figure drawn again
    // over itself changes nothing, and a solid line one pixel wide whose
    // ends are the same or neighbouring pixels is those pixels alone: a
    // painting may then leave out a figure whose pixels it has drawn
    // already. A canvas that keeps every figure (a vector picture, a test's
    // record) is not.
    virtual bool OfPixels() const { return false; }
};

// A batch for as long as it lives; nothing when the canvas is nil.
class TCanvasBatch {
public:
    explicit TCanvasBatch(TCanvas* Canvas) : Canvas(Canvas)
    {
        if (Canvas) Canvas->BeginBatch();
    }
    ~TCanvasBatch()
    {
        if (Canvas) Canvas->EndBatch();
    }
    TCanvasBatch(const TCanvasBatch&) = delete;
    TCanvasBatch& operator=(const TCanvasBatch&) = delete;

private:
    TCanvas* Canvas;
};

// A patch for as long as it lives, within a batch of its own.
class TCanvasPatch {
public:
    TCanvasPatch(TCanvas& Canvas, const TPixelRect& Rect) : Batch(&Canvas), Canvas(Canvas)
    {
        Canvas.BeginPatch(Rect);
    }
    ~TCanvasPatch() { Canvas.EndPatch(); }
    TCanvasPatch(const TCanvasPatch&) = delete;
    TCanvasPatch& operator=(const TCanvasPatch&) = delete;

private:
    TCanvasBatch Batch;
    TCanvas& Canvas;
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
    // Nothing to draw on, so nothing is ever drawn again.
    TPixelRect Area() const override { return {}; }
};
