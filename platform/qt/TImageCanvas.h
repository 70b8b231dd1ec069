#pragma once
// A TCanvas that draws into a QImage, without antialiasing, so that drawing
// the same figures twice gives the same pixels. The image is the paint box's
// picture between two paintings.
//
// Lines go through QPainter, except the shortest: a solid line one pixel
// wide whose ends are the same or neighbouring pixels is exactly those
// pixels in QPainter's drawing too, and is written straight into the image,
// since a zoomed-out painting holds millions of them. A circle of a given size always has the same
// pixels wherever it stands: they are worked out once per size with
// QPainter, and from then on written straight into the image, since a
// painting holds a hundred thousand of them and QPainter takes microseconds
// for each.
#include "Canvas.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class QPainter;

// The background of the drawing area and the fill of circles.
constexpr TColor clBtnHighlight = clWhite;

QColor ToQColor(TColor Color);

class TImageCanvas final : public TCanvas {
public:
    TImageCanvas();
    ~TImageCanvas() override;
    TImageCanvas(const TImageCanvas&) = delete;
    TImageCanvas& operator=(const TImageCanvas&) = delete;

    void SetPenWidth(int Width) override { PenWidth = Width; }
    void SetPenColor(TColor Color) override { PenColor = Color; }
    void SetPenStyle(TPenStyle Style) override { PenStyle = Style; }
    void SetPenMode(TPenMode Mode) override { PenMode = Mode; }
    void SetBrushColor(TColor Color) override { BrushColor = Color; }
    void SetBrushStyle(TBrushStyle Style) override { BrushStyle = Style; }

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;

    TPixelRect Area() const override;
    // Between BeginBatch and EndBatch (nested pairs allowed) all lines go
    // through one painter, and runs of lines with one pen go to it together.
    void BeginBatch() override;
    void EndBatch() override;
    // Lines are drawn whole, exactly as in a whole painting, rather than
    // trusting QPainter's clipping to choose the same pixels inside the
    // patch, which nothing promises; EndPatch puts back what they changed
    // outside it. Circles are written into the patch alone.
    void BeginPatch(const TPixelRect& Rect) override;
    void EndPatch() override;
    bool OfPixels() const override { return true; }

    int PenWidth = 1;
    TColor PenColor = clBlack;
    TPenStyle PenStyle = TPenStyle::psSolid;
    TPenMode PenMode = TPenMode::pmCopy;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    QPoint PenPos;

    // Within a batch, lines may still wait to be drawn; EndBatch draws them.
    QImage& Image() { return Picture; }
    const QImage& Image() const { return Picture; }
    // Keeps the pen and brush; the picture is cleared to Background. Not
    // within a patch.
    void Resize(int Width, int Height, TColor Background);
    void Clear(TColor Background);

    // Told which pixels changed: after every figure drawn outside a batch,
    // once at the end of a batch for all of its figures, so that the owner
    // can show the change.
    std::function<void(const QRect& Changed)> OnChanged;

private:
    struct TPenKey {
        int Width;
        TColor Color;
        TPenStyle Style;
        bool operator==(const TPenKey&) const = default;
    };
    // Which pixels of a circle its outline and its inside cover, relative
    // to the top left corner of its rectangle, and the box they fill.
    struct TStamp {
        struct TPixel {
            int Dx;
            int Dy;
            bool Outline;
            bool Inside;
        };
        std::vector<TPixel> Pixels;
        TPixelRect Box;
    };

    TPenKey Pen() const { return {PenWidth, PenColor, PenStyle}; }
    // The batch's painter, or a fresh one in Local.
    QPainter& PainterFor(std::optional<QPainter>& Local);
    void UsePen(QPainter& Painter, const TPenKey& Key);
    void FlushLines();
    void WriteShortLine(const QPoint& From, const QPoint& To);
    // Figures that QPainter draws may reach beyond a patch; what they would
    // change there is kept, to be put back when the patch ends.
    void KeepOutsidePatch(const TPixelRect& Box);
    const TStamp& StampFor(int Width, int Height, int OutlineWidth);
    bool StampEllipse(int Left, int Top, int Width, int Height);
    void Changed(const TPixelRect& Box);
    void SetReach(const TPixelRect& Rect);

    QImage Picture;
    TPixelRect Bounds;
    // Where a figure may change pixels now: the patch, or the whole image.
    TPixelRect Reach;
    std::unique_ptr<QPainter> BatchPainter;
    int BatchDepth = 0;
    std::optional<TPenKey> PainterPen;
    TPixelRect BatchChanged;

    std::vector<QLine> PendingLines;
    TPenKey PendingPen{};

    bool Patching = false;
    TPixelRect PatchRect;
    QImage Kept;
    TPixelRect KeptRect;

    std::map<std::tuple<int, int, int>, TStamp> Stamps;
    const TStamp* LastStamp = nullptr;
    std::tuple<int, int, int> LastStampKey{};
};
