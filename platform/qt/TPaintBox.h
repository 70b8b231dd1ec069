#pragma once
// The drawing area: a widget that shows a backing image. Figures drawn
// between two paintings go into the image and appear at the next update; a
// full painting clears the image to the background and lets OnPaint draw
// the whole picture again. The window system's requests (first showing,
// exposure, a new size) give full paintings; the updates that show figures
// drawn between paintings only copy the image.
//
// It takes the keyboard focus when clicked, so that the arrow keys and the
// Space bar held down reach it.
#include "TImageCanvas.h"

#include <QPolygonF>
#include <QWidget>

#include <functional>

class TPaintBox final : public QWidget {
public:
    explicit TPaintBox(QWidget* Parent = nullptr);

    TCanvas& Canvas() { return ImageCanvas; }
    const QImage& Image() const { return ImageCanvas.Image(); }
    TColor Color = clBtnHighlight;

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton Button, int X, int Y)> OnMouseDown;
    // Buttons: the mouse buttons held while it moves.
    std::function<void(int X, int Y, Qt::MouseButtons Buttons)> OnMouseMove;
    std::function<void(Qt::MouseButton Button, int X, int Y)> OnMouseUp;
    std::function<void()> OnMouseLeave;
    // A turn of the wheel over pixel (X, Y), in eighths of a degree (120 a
    // notch; a touchpad sends less at a time); away from the user is positive.
    std::function<void(int X, int Y, int AngleDelta)> OnWheel;
    // An arrow key (Qt::Key_Left, ...), each repeat of a held key too.
    std::function<void(int Key)> OnArrowKey;

    // Whether the Space bar is held down, which turns a drag with the left
    // button into a move of the picture.
    bool SpaceHeld() const { return SpaceDown; }
    // While the picture is being moved, the cursor shows a closed hand.
    void SetPanning(bool Panning);

    // A dashed outline drawn over the picture on the screen only: it never
    // enters the image, so it leaves no trace when it changes or goes.
    // Empty: none. Closed: the last point joins the first.
    void SetOverlay(const QPolygonF& Outline, bool Closed);
    const QPolygonF& Overlay() const { return OverlayOutline; }

    // A full painting now, shown at the next update of the screen.
    void Repaint();

    QSize sizeHint() const override { return QSize(784, 484); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void FullPainting();
    void ImageChanged(const QRect& Changed);
    void ShowCursor();

    TImageCanvas ImageCanvas;
    QPolygonF OverlayOutline;
    bool OverlayClosed = false;
    // True while the next paint event only has to copy the image.
    bool ImageAhead = false;
    bool Painting = false;
    bool SpaceDown = false;
    bool PanningNow = false;
};
