/*
 * Keeps an image the size of the widget, drawn by OnPaint, and copies it to the screen with a
 * dashed overlay on top; mouse, wheel and key events become pixel coordinates for the callbacks.
 * ImageAhead decides what a paint event does: when set, it only copies the image; when clear, as
 * for a request from the window system, it paints the image again first. Figures drawn between
 * paintings reach ImageChanged through the canvas's OnChanged and update just their rectangle,
 * while Painting silences those reports during a full painting.
 */
#include "TPaintBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent)
{
    // Each paint event covers its whole rectangle with the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ShowCursor();
    ImageCanvas.OnChanged = [this](const QRect& Changed) { ImageChanged(Changed); };
}

void TPaintBox::Repaint()
{
    FullPainting();
    // Set after the painting, so the paint event that update() brings only copies this image.
    ImageAhead = true;
    update();
}

void TPaintBox::FullPainting()
{
    // Figures drawn here are part of the painting, not changes to announce.
    Painting = true;
    ImageCanvas.Clear(Color);
    ImageCanvas.SetBrushColor(Color);
    ImageCanvas.BeginBatch();
    try {
        if (OnPaint) OnPaint();
    } catch (...) {
        // The batch is closed and Painting reset before rethrowing, so later figures are reported
        // again and not held in an open batch.
        ImageCanvas.EndBatch();
        Painting = false;
        throw;
    }
    // A batch reports its changes once, at EndBatch, which must come while Painting is still true
    // so that the report is ignored.
    ImageCanvas.EndBatch();
    Painting = false;
}

void TPaintBox::ImageChanged(const QRect& Changed)
{
    if (Painting) return;
    ImageAhead = true;
    update(Changed);
}

void TPaintBox::paintEvent(QPaintEvent* Event)
{
    if (!ImageAhead) FullPainting();
    ImageAhead = false;
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), Image(), Event->rect());
    if (OverlayOutline.isEmpty()) return;
    Painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    Painter.setBrush(Qt::NoBrush);
    if (OverlayClosed)
        Painter.drawPolygon(OverlayOutline);
    else
        Painter.drawPolyline(OverlayOutline);
}

void TPaintBox::SetOverlay(const QPolygonF& Outline, bool Closed)
{
    if (Outline == OverlayOutline && Closed == OverlayClosed) return;
    // What the old outline covered and what the new one will cover, on the
    // widget: an outline may reach far beyond it.
    const QRectF Widget = QRectF(rect()).adjusted(-2, -2, 2, 2);
    // Two pixels of margin take in the pen: an outline spanning x 10 to 50 updates 8 to 52.
    auto Covered = [&Widget](const QPolygonF& Shape) {
        return Shape.boundingRect().adjusted(-2, -2, 2, 2).intersected(Widget).toAlignedRect();
    };
    const QRect Old = Covered(OverlayOutline);
    OverlayOutline = Outline;
    OverlayClosed = Closed;
    // Only the image is copied under the overlay; the picture itself has not changed.
    ImageAhead = true;
    update(QRegion(Old) + QRegion(Covered(OverlayOutline)));
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    ImageCanvas.Resize(width(), height(), Color);
    FullPainting();
    ImageAhead = true;
}

namespace {

QPoint PixelAt(const QPointF& P)
{
    // Floor rather than truncation keeps positions left of or above the widget negative: -0.5
    // gives pixel -1, not 0.
    return QPoint(static_cast<int>(std::floor(P.x())), static_cast<int>(std::floor(P.y())));
}

QPoint PixelOf(const QMouseEvent* Event)
{
    return PixelAt(Event->position());
}

bool IsArrow(int Key)
{
    return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
}

} // namespace

void TPaintBox::mousePressEvent(QMouseEvent* Event)
{
    const QPoint P = PixelOf(Event);
    if (OnMouseDown) OnMouseDown(Event->button(), P.x(), P.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint P = PixelOf(Event);
    if (OnMouseMove) OnMouseMove(P.x(), P.y(), Event->buttons());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint P = PixelOf(Event);
    if (OnMouseUp) OnMouseUp(Event->button(), P.x(), P.y());
}

void TPaintBox::leaveEvent(QEvent*)
{
    if (OnMouseLeave) OnMouseLeave();
}

void TPaintBox::wheelEvent(QWheelEvent* Event)
{
    const QPoint P = PixelAt(Event->position());
    const int Delta = Event->angleDelta().y();
    // A purely sideways scroll has no vertical delta and is not passed on.
    if (Delta != 0 && OnWheel) OnWheel(P.x(), P.y(), Delta);
    Event->accept();
}

void TPaintBox::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Space) {
        // Repeats of a held Space bar change nothing and are swallowed with it.
        if (!Event->isAutoRepeat()) {
            SpaceDown = true;
            ShowCursor();
        }
        return;
    }
    // The keypad's arrows count too.
    if (IsArrow(Event->key()) && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (OnArrowKey) OnArrowKey(Event->key());
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TPaintBox::keyReleaseEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Space) {
        if (!Event->isAutoRepeat()) {
            SpaceDown = false;
            ShowCursor();
        }
        return;
    }
    QWidget::keyReleaseEvent(Event);
}

// The release of a Space bar held while the focus leaves never comes here.
void TPaintBox::focusOutEvent(QFocusEvent* Event)
{
    SpaceDown = false;
    ShowCursor();
    QWidget::focusOutEvent(Event);
}

void TPaintBox::SetPanning(bool Panning)
{
    PanningNow = Panning;
    ShowCursor();
}

void TPaintBox::ShowCursor()
{
    // A pan in progress shows over a held Space bar.
    setCursor(PanningNow ? Qt::ClosedHandCursor : SpaceDown ? Qt::OpenHandCursor : Qt::CrossCursor);
}
