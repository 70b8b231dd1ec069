#pragma once
// The drawing area: a widget that shows a backing image. Figures drawn
// between two paintings go into the image and appear at the next update; a
// full painting clears the image to the background and lets OnPaint draw
// the whole picture again. The window system's requests (first showing,
// exposure, a new size) give full paintings; the updates that show figures
// drawn between paintings only copy the image.
#include "TImageCanvas.h"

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
    std::function<void(int X, int Y)> OnMouseMove;

    // A full painting now, shown at the next update of the screen.
    void Repaint();

    QSize sizeHint() const override { return QSize(784, 484); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void FullPainting();
    void ImageChanged(const QRect& Changed);

    TImageCanvas ImageCanvas;
    // True while the next paint event only has to copy the image.
    bool ImageAhead = false;
    bool Painting = false;
};
