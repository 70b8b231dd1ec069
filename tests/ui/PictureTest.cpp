// The drawing area's picture, read from its backing image.
#include "WindowFixture.h"

#include "TImageCanvas.h"
#include "TraceKeeper.h"

#include <QApplication>

#include <vector>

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
        Click(300, 240);
        Click(500, 240);
        Form->SpeedButton3->click();
        Click(350, 240);
        Form->SpeedButton4->click();
        Click(450, 240);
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
    Click(100, 50);
    Form->PaintBox1->Repaint();
    EXPECT_EQ(PixelAt(97, 50), Colour(clBlack));
    EXPECT_EQ(PixelAt(100, 47), Colour(clBlack));
    EXPECT_EQ(PixelAt(100, 50), Colour(clBtnHighlight));
    EXPECT_EQ(PixelAt(110, 50), Colour(clBtnHighlight));
}

TEST_F(TPictureTest, RemovedEdgesStayDottedSilverUntilTheNextFullPainting)
{
    for (const auto& [X, Y] : TPoints{{200, 150}, {400, 300}, {600, 120}, {300, 400}, {500, 220}, {150, 300}})
        Click(X, Y);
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
    for (const auto& [X, Y] : TPoints{{120, 80}, {640, 300}, {333, 222}, {50, 400}}) Click(X, Y);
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

// A click draws only what it changed. What it leaves must be what a whole
// painting of the diagram gives, over the traces that the clicks since the
// last painting drew: those stay, beneath everything a painting draws.
class TClickPictureTest : public TPictureTest {
protected:
    TTraceKeeper Keeper{Form->PaintBox1->Canvas()};

    TClickPictureTest() { Form->Painter.SetCanvas(&Keeper); }
    ~TClickPictureTest() override { Form->Painter.SetCanvas(&Form->PaintBox1->Canvas()); }

    // A whole painting of the diagram as it is, on a fresh image, with the
    // traces drawn first, as the painter draws them.
    QImage WholePainting()
    {
        const QImage& Shown = Form->PaintBox1->Image();
        TImageCanvas Reference;
        Reference.Resize(Shown.width(), Shown.height(), Form->PaintBox1->Color);
        Keeper.DrawTraces(Reference, Form->PaintBox1->Color);
        TPainter Whole = Form->Painter;
        Whole.SetCanvas(&Reference);
        Whole.Draw(Form->Document.Diagram());
        return Reference.Image().copy();
    }

    // Presses each point and compares the picture after each press.
    void ExpectEveryClickLeavesAWholePainting(const TPoints& Points)
    {
        for (const auto& [X, Y] : Points) {
            Click(static_cast<int>(X), static_cast<int>(Y));
            // Lets the drawing area show the change, as it does between clicks.
            QApplication::processEvents();
            ASSERT_EQ(Form->PaintBox1->Image(), WholePainting()) << "after the click at " << X << ", " << Y;
        }
        EXPECT_FALSE(Keeper.Traces.empty());
        // The reference is the paint box's own painting: without the traces
        // it is what a repaint gives.
        Keeper.Traces.clear();
        Form->PaintBox1->Repaint();
        EXPECT_EQ(Form->PaintBox1->Image(), WholePainting());
    }
};

TEST_F(TClickPictureTest, CirclesThatOverlapEachOtherAndTheEdgesAndTraces)
{
    // Generators a few pixels apart: their circles overlap, edges run
    // through circles, and the traces of removed edges cross circles that
    // stay.
    TPoints Points{{300, 200}, {306, 203}, {303, 196}, {309, 198}, {298, 207}, {304, 200}, {301, 204}, {307, 194}};
    for (const auto& P : RandomPixels(20261215, 60, 90, 60)) Points.emplace_back(P.X + 420, P.Y + 260);
    ExpectEveryClickLeavesAWholePainting(Points);
}

TEST_F(TClickPictureTest, SparsePointsWithEdgesAcrossTheWholeAreaAndBeyondItsBorders)
{
    // Early clicks give long edges from border to border; later ones cut
    // them. Points on and beyond the borders change pixels only partly
    // inside the picture, or none at all.
    TPoints Points{{0, 0}, {783, 483}, {392, 242}, {-40, 200}, {783, 0}, {0, 483}, {820, 300}, {391, 3}};
    for (const auto& P : RandomPixels(20261216, 40, 784, 484)) Points.push_back(P);
    ExpectEveryClickLeavesAWholePainting(Points);
}

// The clearance view: edges of different colours overlap where they meet,
// and a click must draw them again in the order of a whole painting.
class TClearanceClickPictureTest : public TClickPictureTest {
protected:
    TClearanceClickPictureTest() { Form->Clearance1->trigger(); }
};

TEST_F(TClearanceClickPictureTest, CirclesThatOverlapEachOtherAndTheEdgesAndTraces)
{
    // Narrow edges among the close points, wide ones out to the frame.
    TPoints Points{{300, 200}, {306, 203}, {303, 196}, {309, 198}, {298, 207}, {304, 200}, {301, 204}, {307, 194}};
    for (const auto& P : RandomPixels(20261222, 40, 160, 100)) Points.emplace_back(P.X + 420, P.Y + 260);
    ExpectEveryClickLeavesAWholePainting(Points);
}

TEST_F(TClearanceClickPictureTest, SparsePointsWithARobotThatFitsOnlyTheWiderEdges)
{
    Form->SpinEdit3->setValue(12);
    TPoints Points{{0, 0}, {783, 483}, {392, 242}, {-40, 200}, {783, 0}, {0, 483}, {820, 300}, {391, 3}};
    for (const auto& P : RandomPixels(20261223, 60, 784, 484)) Points.push_back(P);
    ExpectEveryClickLeavesAWholePainting(Points);
}

TEST_F(TPictureTest, TheClearanceViewOnAndOffAgainGivesThePlainPictureBack)
{
    for (const auto& [X, Y] : TPoints{{120, 80}, {640, 300}, {333, 222}, {50, 400}, {340, 230}}) Click(X, Y);
    Form->PaintBox1->Repaint();
    const QImage Plain = Form->PaintBox1->Image().copy();
    const QRect Area = Form->PaintBox1->geometry();
    Form->Clearance1->trigger();
    QApplication::processEvents();
    EXPECT_NE(Form->PaintBox1->Image(), Plain);
    // The legend takes its room from the bottom of the drawing area: the
    // picture stays where it was.
    EXPECT_EQ(Form->PaintBox1->geometry().topLeft(), Area.topLeft());
    EXPECT_EQ(Form->PaintBox1->width(), Area.width());
    Form->Clearance1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Form->PaintBox1->geometry(), Area);
    EXPECT_EQ(Form->PaintBox1->Image(), Plain);
}
