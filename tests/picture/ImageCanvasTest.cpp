// The image canvas writes the shortest lines itself: they must be the
// pixels QPainter gives them, in a batch, beside waiting lines of another
// pen, and at the borders of the image and of a patch.
#include "TImageCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

struct TLine {
    int X1, Y1, X2, Y2;
    TColor Colour;
};

// The lines as QPainter draws them one by one, with the canvas's pen.
QImage PaintedByQt(const std::vector<TLine>& Lines, int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(ToQColor(clWhite));
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const TLine& L : Lines) {
        QPen Pen(ToQColor(L.Colour));
        Pen.setWidth(1);
        Pen.setCapStyle(Qt::RoundCap);
        Pen.setJoinStyle(Qt::RoundJoin);
        Painter.setPen(Pen);
        Painter.drawLine(L.X1, L.Y1, L.X2, L.Y2);
    }
    return Image;
}

QImage PaintedByCanvas(const std::vector<TLine>& Lines, int Width, int Height, bool Batch)
{
    TImageCanvas Canvas;
    Canvas.Resize(Width, Height, clWhite);
    {
        TCanvasBatch Painting(Batch ? &Canvas : nullptr);
        for (const TLine& L : Lines) {
            Canvas.SetPenColor(L.Colour);
            Canvas.MoveTo(L.X1, L.Y1);
            Canvas.LineTo(L.X2, L.Y2);
        }
    }
    return Canvas.Image().copy();
}

} // namespace

TEST(ImageCanvas, ShortLinesAreThePixelsQPainterGivesThem)
{
    constexpr int Width = 9;
    constexpr int Height = 7;
    // Every short line from pixels inside, at the corners and beyond the
    // borders of the image.
    for (const auto& [X, Y] : std::vector<std::pair<int, int>>{{4, 3}, {0, 0}, {8, 6}, {-1, 3}, {9, 6}, {4, -1}})
        for (int Dx = -1; Dx <= 1; ++Dx)
            for (int Dy = -1; Dy <= 1; ++Dy) {
                SCOPED_TRACE(testing::Message() << "from " << X << ", " << Y << " by " << Dx << ", " << Dy);
                const std::vector<TLine> Lines{{X, Y, X + Dx, Y + Dy, clBlack}};
                const QImage Expected = PaintedByQt(Lines, Width, Height);
                EXPECT_EQ(PaintedByCanvas(Lines, Width, Height, false), Expected);
                EXPECT_EQ(PaintedByCanvas(Lines, Width, Height, true), Expected);
            }
}

TEST(ImageCanvas, AShortLineGoesAfterTheWaitingLinesOfAnotherPen)
{
    // Long lines wait in a batch; short ones over them in other colours
    // must still come out on top, and a long one after them over them.
    const std::vector<TLine> Lines{{0, 3, 8, 3, clBlack},   {4, 3, 5, 3, clRed},   {2, 2, 2, 3, clRed},
                                   {0, 4, 8, 2, clBlack},   {6, 3, 6, 3, clGreen}, {1, 3, 7, 3, clNavy},
                                   {3, 3, 3, 3, clBlack}};
    EXPECT_EQ(PaintedByCanvas(Lines, 9, 7, true), PaintedByQt(Lines, 9, 7));
}

TEST(ImageCanvas, AShortLineInAPatchChangesOnlyThePatch)
{
    TImageCanvas Canvas;
    Canvas.Resize(9, 7, clWhite);
    Canvas.SetPenColor(clBlack);
    {
        TCanvasPatch Patch(Canvas, {3, 2, 5, 4});
        for (const auto& [X1, Y1, X2, Y2] : std::vector<std::array<int, 4>>{{2, 2, 3, 3}, {5, 4, 6, 5}, {1, 1, 1, 1}, {4, 3, 4, 3}}) {
            Canvas.MoveTo(X1, Y1);
            Canvas.LineTo(X2, Y2);
        }
    }
    for (int Y = 0; Y < 7; ++Y)
        for (int X = 0; X < 9; ++X) {
            const bool Drawn = (X == 3 && Y == 3) || (X == 5 && Y == 4) || (X == 4 && Y == 3);
            EXPECT_EQ(Canvas.Image().pixel(X, Y), ToQColor(Drawn ? clBlack : clWhite).rgb()) << X << ", " << Y;
        }
}
