// The drawing area's picture, read from its backing image.
#include "WindowFixture.h"

#include "TImageCanvas.h"

#include <QApplication>

namespace {

int CountPixels(const QImage& Image, TColor Color)
{
    const QRgb Wanted = ToQColor(Color).rgb();
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) == Wanted) ++Count;
    return Count;
}

} // namespace

class TPictureTest : public TWindowTest {
protected:
    QColor PixelAt(int X, int Y) const { return Form->PaintBox1->Image().pixelColor(X, Y); }
    static QColor Colour(TColor Color) { return ToQColor(Color); }

    // Two cells side by side, split by the bisector x = 400, with Start and
    // Target on either side: the route runs along y = 240 through (400, 240).
    void PlaceStartAndTargetAcrossABorder()
    {
        Press(300, 240);
        Press(500, 240);
        Form->SpeedButton3->click();
        Press(350, 240);
        Form->SpeedButton4->click();
        Press(450, 240);
    }
};

TEST_F(TPictureTest, TheDrawingAreaFillsTheClientAreaAndFollowsItsSize)
{
    EXPECT_EQ(Form->PaintBox1->size(), QSize(784, 484));
    EXPECT_EQ(Form->PaintBox1->Image().size(), Form->PaintBox1->size());
    Form->resize(Form->width() + 120, Form->height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(Form->PaintBox1->size(), QSize(904, 544));
    EXPECT_EQ(Form->PaintBox1->Image().size(), Form->PaintBox1->size());
}

TEST_F(TPictureTest, AGeneratorIsABlackCircleFilledWithTheBackground)
{
    Press(100, 50);
    Form->PaintBox1->Repaint();
    EXPECT_EQ(PixelAt(97, 50), Colour(clBlack));
    EXPECT_EQ(PixelAt(100, 47), Colour(clBlack));
    EXPECT_EQ(PixelAt(100, 50), Colour(clBtnHighlight));
    EXPECT_EQ(PixelAt(110, 50), Colour(clBtnHighlight));
}

TEST_F(TPictureTest, RemovedEdgesStayDottedSilverUntilTheNextFullPainting)
{
    for (const auto& [X, Y] : TPoints{{200, 150}, {400, 300}, {600, 120}, {300, 400}, {500, 220}, {150, 300}})
        Press(X, Y);
    EXPECT_GT(CountPixels(Form->PaintBox1->Image(), clSilver), 0);
    const QImage Incremental = Form->PaintBox1->Image();

    Form->PaintBox1->Repaint();
    EXPECT_EQ(CountPixels(Form->PaintBox1->Image(), clSilver), 0);
    EXPECT_GT(CountPixels(Form->PaintBox1->Image(), clBlack), 0);
    // A full painting draws exactly what the incremental drawing left in black.
    EXPECT_EQ(CountPixels(Form->PaintBox1->Image(), clBlack), CountPixels(Incremental, clBlack));
}

TEST_F(TPictureTest, PaintingsAreIdenticalToThePixel)
{
    for (const auto& [X, Y] : TPoints{{120, 80}, {640, 300}, {333, 222}, {50, 400}}) Press(X, Y);
    Form->PaintBox1->Repaint();
    const QImage First = Form->PaintBox1->Image();
    Form->PaintBox1->Repaint();
    EXPECT_EQ(Form->PaintBox1->Image(), First);
}

TEST_F(TPictureTest, StartIsALimeCircleAndTargetARedOne)
{
    PlaceStartAndTargetAcrossABorder();
    Form->PaintBox1->Repaint();
    EXPECT_EQ(PixelAt(350, 240 - 5), Colour(clLime));
    EXPECT_EQ(PixelAt(350, 240 + 5), Colour(clLime));
    EXPECT_EQ(PixelAt(450, 240 - 5), Colour(clRed));
    EXPECT_EQ(PixelAt(450, 240 + 5), Colour(clRed));
}

// Needs the real joining and search.
TEST_F(TPictureTest, TheRouteIsDrawnInNavyOverEverythingAtEveryPainting)
{
    PlaceStartAndTargetAcrossABorder();
    for (int Painting = 0; Painting < 2; ++Painting) {
        SCOPED_TRACE(Painting == 0 ? "the search's own drawing" : "a later full painting");
        for (int X : {360, 375, 400, 425, 440}) EXPECT_EQ(PixelAt(X, 240), Colour(clNavy)) << "x " << X;
        // Only the route is navy: nothing beside it, above or below.
        EXPECT_NE(PixelAt(375, 250), Colour(clNavy));
        EXPECT_NE(PixelAt(400, 230), Colour(clNavy));
        Form->PaintBox1->Repaint();
    }
    EXPECT_TRUE(Messages.Informations.empty());
}
