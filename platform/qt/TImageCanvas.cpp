#include "TImageCanvas.h"

#include <QPainter>
#include <QPen>

QColor ToQColor(TColor Color)
{
    return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>((Color >> 16) & 0xFF));
}

namespace {

// Wide pens end and join round, so the segments of a route meet without
// notches.
QPen MakePen(const TImageCanvas& C)
{
    QPen Pen(ToQColor(C.PenColor));
    Pen.setWidth(C.PenWidth);
    Pen.setStyle(C.PenStyle == TPenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    return Pen;
}

void PreparePainter(QPainter& Painter, const TImageCanvas& C)
{
    Painter.setBrush(Qt::NoBrush);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // pmCopy, the one mode the drawing uses, puts the pen's colour as it is.
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.setPen(MakePen(C));
}

} // namespace

TImageCanvas::TImageCanvas() : Picture(1, 1, QImage::Format_RGB32)
{
    Picture.fill(ToQColor(clBtnHighlight));
}

void TImageCanvas::Resize(int Width, int Height, TColor Background)
{
    Picture = QImage(qMax(Width, 1), qMax(Height, 1), QImage::Format_RGB32);
    Clear(Background);
}

void TImageCanvas::Clear(TColor Background)
{
    if (BatchPainter) {
        BatchPainter->setCompositionMode(QPainter::CompositionMode_Source);
        BatchPainter->fillRect(Picture.rect(), ToQColor(Background));
        return;
    }
    Picture.fill(ToQColor(Background));
}

void TImageCanvas::MoveTo(int X, int Y)
{
    PenPos = QPoint(X, Y);
}

void TImageCanvas::BeginBatch()
{
    if (BatchDepth++ == 0) BatchPainter = std::make_unique<QPainter>(&Picture);
}

void TImageCanvas::EndBatch()
{
    if (BatchDepth > 0 && --BatchDepth == 0) BatchPainter.reset();
}

QPainter& TImageCanvas::PainterFor(std::optional<QPainter>& Local)
{
    QPainter& Painter = BatchPainter ? *BatchPainter : Local.emplace(&Picture);
    PreparePainter(Painter, *this);
    return Painter;
}

void TImageCanvas::LineTo(int X, int Y)
{
    const QPoint To(X, Y);
    {
        std::optional<QPainter> Local;
        QPainter& Painter = PainterFor(Local);
        if (PenStyle == TPenStyle::psDot) {
            // The gaps between the dots take the brush's colour, so a dotted
            // line covers what lay beneath it, as an opaque background does.
            QPen Gaps = Painter.pen();
            Gaps.setStyle(Qt::SolidLine);
            Gaps.setColor(ToQColor(BrushColor));
            Painter.setPen(Gaps);
            Painter.drawLine(PenPos, To);
            Painter.setPen(MakePen(*this));
        }
        Painter.drawLine(PenPos, To);
    }
    PenPos = To;
    Changed();
}

void TImageCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    {
        std::optional<QPainter> Local;
        QPainter& Painter = PainterFor(Local);
        Painter.setBrush(ToQColor(BrushColor));
        // The bounding rectangle excludes its right and bottom edges.
        Painter.drawEllipse(QRect(QPoint(X1, Y1), QPoint(X2, Y2)).normalized().adjusted(0, 0, -1, -1));
    }
    Changed();
}

void TImageCanvas::Changed()
{
    if (OnChanged) OnChanged();
}
