#pragma once
// A TCanvas that draws into a QImage, without antialiasing, so that drawing
// the same figures twice gives the same pixels. The image is the paint box's
// picture between two paintings.
#include "Canvas.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

// The background of the drawing area and the fill of circles.
constexpr TColor clBtnHighlight = clWhite;

QColor ToQColor(TColor Color);

class TImageCanvas final : public TCanvas {
public:
    TImageCanvas();

    void SetPenWidth(int Width) override { PenWidth = Width; }
    void SetPenColor(TColor Color) override { PenColor = Color; }
    void SetPenStyle(TPenStyle Style) override { PenStyle = Style; }
    void SetPenMode(TPenMode Mode) override { PenMode = Mode; }
    void SetBrushColor(TColor Color) override { BrushColor = Color; }

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;

    int PenWidth = 1;
    TColor PenColor = clBlack;
    TPenStyle PenStyle = TPenStyle::psSolid;
    TPenMode PenMode = TPenMode::pmCopy;
    TColor BrushColor = clWhite;
    QPoint PenPos;

    QImage& Image() { return Picture; }
    const QImage& Image() const { return Picture; }
    // Keeps the pen and brush; the picture is cleared to Background. Not
    // within a batch.
    void Resize(int Width, int Height, TColor Background);
    void Clear(TColor Background);

    // Between BeginBatch and EndBatch (nested pairs allowed) all figures go
    // through one painter: a full painting draws tens of thousands of lines,
    // and opening a painter for each costs more than drawing it.
    void BeginBatch();
    void EndBatch();

    // Told after every figure drawn, so that its owner can show the change.
    std::function<void()> OnChanged;

private:
    void Changed();
    // The batch's painter, or a fresh one in Local, set up for a figure.
    QPainter& PainterFor(std::optional<QPainter>& Local);

    QImage Picture;
    std::unique_ptr<QPainter> BatchPainter;
    int BatchDepth = 0;
};
