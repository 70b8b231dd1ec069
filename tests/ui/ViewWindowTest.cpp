// The window's view of the plane: presses through it, zoom, pan, Fit and
// Actual size, the view a file opens in, the Delaunay layer, and the
// exported pictures.
#include "WindowFixture.h"

#include "DiagramView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace {

// Actual size zoomed by Factor about pixel (Px, Py), then moved by (Dx, Dy)
// pixels.
TView ViewOf(double Factor, double Px, double Py, double Dx = 0, double Dy = 0)
{
    // The zoom comes before the pan, so Dx and Dy are pixels at the new scale.
    TView View = TView::ActualSize();
    View.ZoomAbout(Px, Py, Factor);
    View.PanBy(Dx, Dy);
    return View;
}

std::string TextOf(const TPoints& Points)
{
    std::string Text;
    // Each point becomes a "G" line followed by its two coordinates, with every line ending in CR
    // LF. For example, {{10, 20}} gives "G\r\n10\r\n20\r\n", the text the open tests write to a
    // file.
    for (const auto& [X, Y] : Points) Text += "G\r\n" + std::to_string(X) + "\r\n" + std::to_string(Y) + "\r\n";
    return Text;
}

TIntPoint IntPoint(const TPointRecord& P)
{
    // Keeps only the coordinates, so a view's PointAt result compares with the entries of
    // Generators().
    return {P.X, P.Y};
}

} // namespace

// Adds wheel, key and drag helpers, checks of where plane points land in pixels, and a check that
// the shown picture equals a full repaint.
class TViewWindowTest : public TWindowTest {
protected:
    int Width() const { return Form->PaintBox1->width(); }
    int Height() const { return Form->PaintBox1->height(); }
    const TView& View() const { return Form->View(); }

    // An angle delta of 120 is one wheel notch in Qt's units. The event goes straight to the
    // drawing area, so the cursor need not be there.
    void Wheel(int X, int Y, int AngleDelta)
    {
        const QPointF Local(X, Y);
        QWheelEvent Event(Local, Form->PaintBox1->mapToGlobal(Local), QPoint(), QPoint(0, AngleDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form->PaintBox1, &Event);
    }

    void SpaceBar(QEvent::Type Type)
    {
        // Sent directly to the drawing area, so it needs no keyboard focus. The window sees Space
        // held only between the press and the release.
        QKeyEvent Event(Type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(Form->PaintBox1, &Event);
    }

    // A press with Button at From, a few moves with it held, its release at To.
    void DragWith(Qt::MouseButton Button, QPoint From, QPoint To)
    {
        MouseEvent(QEvent::MouseButtonPress, From.x(), From.y(), Button, Button);
        for (int I = 1; I <= 4; ++I) {
            const QPoint At = From + (To - From) * I / 4;
            MouseEvent(QEvent::MouseMove, At.x(), At.y(), Qt::NoButton, Button);
        }
        MouseEvent(QEvent::MouseButtonRelease, To.x(), To.y(), Button, Qt::NoButton);
    }

    void Insert(std::int64_t X, std::int64_t Y)
    {
        // Places a generator at exact plane coordinates whatever the view, which a click at a
        // coarse scale cannot do.
        Form->SpinEdit1->setValue(static_cast<int>(X));
        Form->SpinEdit2->setValue(static_cast<int>(Y));
        Form->SpeedButton5->click();
    }

    // Points and a route across the middle of the drawing area.
    void MakeADiagramWithARoute()
    {
        // After SpeedButton3, the next two clicks place Start and Target, and the route is checked
        // only once both are down.
        for (const auto& [X, Y] : TPoints{{200, 150}, {400, 300}, {600, 120}, {300, 400}, {520, 230}}) Click(X, Y);
        Form->SpeedButton3->click();
        Click(150, 300);
        Click(650, 260);
        ASSERT_NE(Form->Document.Route(), nullptr);
    }

    bool OnPicture(std::int64_t X, std::int64_t Y) const
    {
        // Maps the plane point to its pixel. Anything from 0 to the last pixel column or row
        // counts as on the picture.
        const double Px = View().PixelX(static_cast<double>(X));
        const double Py = View().PixelY(static_cast<double>(Y));
        return Px >= 0 && Py >= 0 && Px <= Width() - 1 && Py <= Height() - 1;
    }

    // The picture shown is what a whole painting of the window's state gives.
    void ExpectWholePainting()
    {
        // A deep copy of what the incremental painting left, taken before Repaint redraws
        // everything.
        const QImage Shown = Form->PaintBox1->Image().copy();
        Form->PaintBox1->Repaint();
        EXPECT_EQ(Form->PaintBox1->Image(), Shown);
    }

    // Exports through the scripted answers; Extent 0 is the current view,
    // 1 the whole diagram.
    void Export(std::size_t Extent, const std::string& Name)
    {
        // The extent is queued before the file because the export asks for it first. The cancel
        // test shows that no file dialog opens when the extent is cancelled.
        Dialogs.Choices.push_back(Extent);
        Dialogs.Files.push_back(PathOf(Name));
        Form->ExportPicture1->trigger();
    }

    QImage ExportedImage(const std::string& Name) const
    {
        // Converted to the paint box's format so that equality compares pixels, not the stored
        // format of the file.
        return QImage(QString::fromStdString(PathOf(Name))).convertToFormat(Form->PaintBox1->Image().format());
    }
};

// --- Presses through the view -----------------------------------------------------------

TEST_F(TViewWindowTest, APressStandsForThePointItsPixelShows)
{
    struct TCase {
        const char* Name;
        TView View;
    };
    // The views are a zoom in, a deep zoom out with a half-pixel pan, and three notches of zoom
    // with half-pixel pans. Each is checked at three pixels.
    const TCase Cases[] = {
        {"ZoomedIn", ViewOf(4, 100, 100)},
        {"ZoomedOutAndMoved", ViewOf(1.0 / 1000, 0, 0, 250.5, -40)},
        {"ZoomedInByNotchesAndMovedByHalves", ViewOf(1.25 * 1.25 * 1.25, 37, 411, -13.5, 7)},
    };
    for (const TCase& C : Cases) {
        Form->ShowView(C.View);
        for (const QPoint P : {QPoint(10, 20), QPoint(391, 242), QPoint(700, 450)}) {
            SCOPED_TRACE(std::string(C.Name) + " at " + std::to_string(P.x()) + ", " + std::to_string(P.y()));
            // The expected point comes from the view itself, so the test checks that the status
            // bar and the click use the view's mapping.
            const TPointRecord Expected = C.View.PointAt(P.x(), P.y());
            MoveOver(Form->PaintBox1, P.x(), P.y());
            // After the move, panels 2 and 3 of the status bar show the coordinates of the point
            // under the cursor.
            EXPECT_EQ(Form->PanelText(2), " x : " + QString::number(Expected.X));
            EXPECT_EQ(Form->PanelText(3), " y : " + QString::number(Expected.Y));
            Click(P.x(), P.y());
            // Each click appends a generator, so the last entry is this click's point.
            EXPECT_EQ(Generators().back(), IntPoint(Expected));
        }
    }
    // Start and Target go where the pixels show, too.
    Form->SpeedButton3->click();
    Click(200, 100);
    Click(600, 300);
    ASSERT_NE(Form->Document.Diagram().Start, nullptr);
    ASSERT_NE(Form->Document.Diagram().Target, nullptr);
    const TPointRecord Start = View().PointAt(200, 100);
    const TPointRecord Target = View().PointAt(600, 300);
    EXPECT_EQ(Form->Document.Diagram().Start->X, Start.X);
    EXPECT_EQ(Form->Document.Diagram().Start->Y, Start.Y);
    EXPECT_EQ(Form->Document.Diagram().Target->X, Target.X);
    EXPECT_EQ(Form->Document.Diagram().Target->Y, Target.Y);
    // Empty means the shown diagram matches one rebuilt from the points, with the same Start and
    // Target, and that no warning appeared.
    EXPECT_EQ(MismatchWithPoints(), "");
}

// A generator at (1000, 1000) drawn at pixel (300, 200), and a right press
// Off pixels to its right.
TEST_F(TViewWindowTest, GripsOnPointsAreInPixelsAtEveryScale)
{
    struct TCase {
        double Scale;
        int Off;
        bool Deletes;
    };
    // Six pixels at scale 8 are less than a unit; three at scale 1/8 are 24.
    const TCase Cases[] = {{8, 3, true}, {8, 6, false}, {1.0 / 8, 3, true}, {1.0 / 8, 6, false}};
    // Inserted rather than clicked, so it sits at exactly (1000, 1000) at both scales.
    Insert(1000, 1000);
    for (const TCase& C : Cases) {
        SCOPED_TRACE("scale " + std::to_string(C.Scale) + ", " + std::to_string(C.Off) + " pixels off");
        TView Placed = ViewOf(C.Scale, 0, 0);
        // Pans so that plane 1000 lands on pixels 300 and 200. At scale 8 the pan is 300 - 8000 =
        // -7700 across and 200 - 8000 = -7800 down.
        Placed.PanBy(300 - 1000 * C.Scale, 200 - 1000 * C.Scale);
        Form->ShowView(Placed);
        Click(300 + C.Off, 200, Qt::RightButton);
        // At both scales, three pixels off must hit the point and six must miss, so the grip is
        // measured in pixels, not plane units.
        EXPECT_EQ(Generators(), C.Deletes ? FramePlus() : FramePlus({{1000, 1000}}));
        // Undo restores the deleted generator for the next case.
        if (C.Deletes) Form->Undo1->trigger();
    }
    // A drag takes hold of it a few pixels off, and puts it where the
    // release's pixel shows.
    Form->ShowView(ViewOf(8, 0, 0, 300 - 8000, 200 - 8000));
    // The press is two pixels right of and one below the generator's pixel (300, 200).
    Drag(QPoint(302, 201), QPoint(340, 232));
    const TPointRecord Moved = View().PointAt(340, 232);
    // The generator list keeps its count: the frame plus the moved point, with no new point added.
    EXPECT_EQ(Generators(), FramePlus({IntPoint(Moved)}));
    EXPECT_EQ(MismatchWithPoints(), "");
}

TEST_F(TViewWindowTest, ThePreviewSurroundsTheCursorAtAnyView)
{
    for (const auto& [X, Y] : TPoints{{300, 200}, {420, 260}, {350, 330}, {500, 150}}) Click(X, Y);
    // A zoomed and moved view, so the preview must follow the view's mapping rather than raw
    // pixels.
    Form->ShowView(ViewOf(3, 400, 250, -120, 60));
    for (const QPoint P : {QPoint(390, 240), QPoint(100, 100), QPoint(700, 420)}) {
        SCOPED_TRACE(std::to_string(P.x()) + ", " + std::to_string(P.y()));
        MoveOver(Form->PaintBox1, P.x(), P.y());
        const QPolygonF& Outline = Form->PaintBox1->Overlay();
        ASSERT_FALSE(Outline.isEmpty());
        const TPointRecord At = View().PointAt(P.x(), P.y());
        // The point under the cursor is mapped back to its pixel, so the outline must contain that
        // pixel, not the raw cursor position.
        const QPointF AtPixel(View().PixelX(static_cast<double>(At.X)), View().PixelY(static_cast<double>(At.Y)));
        EXPECT_TRUE(Outline.containsPoint(AtPixel, Qt::OddEvenFill));
        // Clipped just outside the drawing area.
        EXPECT_TRUE(QRectF(-5, -5, Width() + 10, Height() + 10).contains(Outline.boundingRect()));
    }
}

// --- Zoom and pan -------------------------------------------------------------------------

TEST_F(TViewWindowTest, TheWheelZoomsAboutTheCursor)
{
    struct TCase {
        const char* Name;
        std::vector<int> Turns;
        double Factor;
    };
    // One notch gives 1.25, its inverse 0.8, and two notches 1.25 × 1.25 = 1.5625. Eight turns of
    // 15 add up to one 120 notch, so they also give 1.25.
    const TCase Cases[] = {
        {"NotchAway", {120}, 1.25},
        {"NotchTowards", {-120}, 0.8},
        {"TwoNotches", {120, 120}, 1.5625},
        // A touchpad turns in small steps, which add up to the notch's zoom.
        {"TouchpadNotch", {15, 15, 15, 15, 15, 15, 15, 15}, 1.25},
    };
    MakeADiagramWithARoute();
    const TView Start = ViewOf(2, 0, 0, -30, 10);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts again from the same zoomed and moved view.
        Form->ShowView(Start);
        for (int Turn : C.Turns) Wheel(250, 170, Turn);
        EXPECT_NEAR(View().Scale(), Start.Scale() * C.Factor, 1e-12);
        // The plane point under the cursor at (250, 170) must stay under it.
        EXPECT_NEAR(View().PlaneX(250), Start.PlaneX(250), 1e-9);
        EXPECT_NEAR(View().PlaneY(170), Start.PlaneY(170), 1e-9);
        // The painter must use the window's new view, or the later repaint would not match.
        EXPECT_EQ(Form->Painter.View(), View());
        ExpectWholePainting();
    }
}

TEST_F(TViewWindowTest, ZoomCommandsKeepTheCentreOfTheDrawingArea)
{
    MakeADiagramWithARoute();
    const TView Start = ViewOf(1, 0, 0, -500, 300);
    Form->ShowView(Start);
    // Half the drawing area's size gives its centre, the fixed point of the menu zooms.
    const double Cx = Width() / 2.0;
    const double Cy = Height() / 2.0;
    for (const auto& [Command, Factor] : {std::pair{Form->ZoomIn1, 1.25}, std::pair{Form->ZoomOut1, 0.8}}) {
        SCOPED_TRACE(Command->text().toStdString());
        Form->ShowView(Start);
        const QImage Before = Form->PaintBox1->Image().copy();
        Command->trigger();
        // Start has scale 1, so the expected scale is the factor itself.
        EXPECT_NEAR(View().Scale(), Factor, 1e-12);
        EXPECT_NEAR(View().PlaneX(Cx), Start.PlaneX(Cx), 1e-9);
        EXPECT_NEAR(View().PlaneY(Cy), Start.PlaneY(Cy), 1e-9);
        // The picture must change as well as the view.
        EXPECT_NE(Form->PaintBox1->Image(), Before);
        ExpectWholePainting();
    }
}

struct TPanCase {
    const char* Name;
    Qt::MouseButton Button;
    bool Space;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TPanCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TPanTest : public TViewWindowTest, public ::testing::WithParamInterface<TPanCase> {};

// Held from a generator, which neither moves nor counts as a click.
TEST_P(TPanTest, MovesThePictureWithTheMouseAndChangesNoPoint)
{
    Click(300, 200);
    Click(450, 260);
    const TPoints Points = Generators();
    const TView Before = ViewOf(1.25, 0, 0, 7, -3);
    Form->ShowView(Before);
    // The pixel where plane (300, 200), the first clicked generator, is drawn in the new view, so
    // the hold starts on a generator.
    const QPoint From(static_cast<int>(Before.PixelX(300)), static_cast<int>(Before.PixelY(200)));
    const QPoint To = From + QPoint(60, -35);
    // Space is held around the whole left-button drag and released only after it.
    if (GetParam().Space) SpaceBar(QEvent::KeyPress);
    DragWith(GetParam().Button, From, To);
    if (GetParam().Space) SpaceBar(QEvent::KeyRelease);

    EXPECT_EQ(Generators(), Points);
    // Panning keeps the scale exactly.
    EXPECT_EQ(View().Scale(), Before.Scale());
    // The plane point that was under From before the drag is under To after it.
    EXPECT_NEAR(View().PlaneX(To.x()), Before.PlaneX(From.x()), 1e-9);
    EXPECT_NEAR(View().PlaneY(To.y()), Before.PlaneY(From.y()), 1e-9);
    ExpectWholePainting();
    // The hold ended with the release: a click adds again.
    Click(600, 400);
    // The click lands at the view's point for its pixel, after the pan.
    EXPECT_EQ(Generators().back(), IntPoint(View().PointAt(600, 400)));
}

INSTANTIATE_TEST_SUITE_P(Holds, TPanTest,
                         ::testing::Values(TPanCase{"MiddleButton", Qt::MiddleButton, false},
                                           TPanCase{"SpaceAndLeftButton", Qt::LeftButton, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TViewWindowTest, ArrowKeysMoveTheViewByATenthOfTheDrawingArea)
{
    struct TCase {
        int Key;
        int Dx, Dy;
    };
    MakeADiagramWithARoute();
    for (const TCase& C : {TCase{Qt::Key_Left, -1, 0}, TCase{Qt::Key_Right, 1, 0}, TCase{Qt::Key_Up, 0, -1},
                           TCase{Qt::Key_Down, 0, 1}}) {
        SCOPED_TRACE(QKeySequence(C.Key).toString().toStdString());
        // Each key starts from actual size, so Left() and Top() are exactly the move. For example,
        // a width of 800 gives -80 for Left.
        Form->ShowView(TView::ActualSize());
        KeyClick(Form->PaintBox1, C.Key);
        // The view goes the arrow's way; the picture the other.
        EXPECT_NEAR(View().Left(), C.Dx * Width() / 10.0, 1.0);
        EXPECT_NEAR(View().Top(), C.Dy * Height() / 10.0, 1.0);
        EXPECT_EQ(View().Scale(), 1.0);
        ExpectWholePainting();
    }
}

// --- Fit, Actual size and the view a file opens in --------------------------------------------

TEST_F(TViewWindowTest, FitShowsTheOwnPointsWithoutTheFrameAndActualSizeGoesBack)
{
    // The points are inserted at exact coordinates, far from the frame.
    const TPoints Own{{2000, 2000}, {2400, 2100}, {2100, 2300}};
    for (const auto& [X, Y] : Own) Insert(X, Y);
    Form->Fit1->trigger();
    for (const auto& [X, Y] : Own) EXPECT_TRUE(OnPicture(X, Y)) << X << ", " << Y;
    // Fit covers only the document's own points, so the frame generators fall off the picture.
    for (const auto& [X, Y] : FramePlus()) EXPECT_FALSE(OnPicture(X, Y)) << X << ", " << Y;
    EXPECT_GT(View().Scale(), 1.0);
    ExpectWholePainting();

    Form->ActualSize1->trigger();
    // Actual size is checked both in the window and in the painter.
    EXPECT_EQ(View(), TView::ActualSize());
    EXPECT_EQ(Form->Painter.View(), TView::ActualSize());
}

TEST_F(TViewWindowTest, FitOfAFreshDocumentShowsTheFrame)
{
    // A fresh document has only the frame, so Fit shows the frame.
    Form->Fit1->trigger();
    for (const auto& [X, Y] : FramePlus()) EXPECT_TRUE(OnPicture(X, Y)) << X << ", " << Y;
}

struct TOpenCase {
    const char* Name;
    TPoints Points;
    bool Fits;
};

void PrintTo(const TOpenCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TOpenViewTest : public TViewWindowTest, public ::testing::WithParamInterface<TOpenCase> {};

// Opened from a zoomed view; New goes back to actual size.
TEST_P(TOpenViewTest, ShowsTheFilesOwnPointsWhole)
{
    const TOpenCase& C = GetParam();
    // The file is opened from a zoomed view, so the open must set the view itself.
    Form->ShowView(ViewOf(3, 10, 10));
    WriteBytes(PathOf("in.txt"), TextOf(C.Points));
    Dialogs.Files.push_back(PathOf("in.txt"));
    Form->Open1->trigger();
    ASSERT_TRUE(Dialogs.Errors.empty());
    ASSERT_EQ(Generators(), C.Points);

    // When a file's own points fall outside the actual-size picture, the view is fitted; otherwise
    // actual size is used.
    if (C.Fits) {
        EXPECT_NE(View(), TView::ActualSize());
        for (const auto& [X, Y] : C.Points) {
            // Frame generators are skipped because Fit ignores them.
            if (!IsFrameGenerator(X, Y)) {
                EXPECT_TRUE(OnPicture(X, Y)) << X << ", " << Y;
            }
        }
    } else {
        EXPECT_EQ(View(), TView::ActualSize());
    }
    EXPECT_EQ(Form->Painter.View(), View());
    ExpectWholePainting();

    Form->ShowView(ViewOf(3, 10, 10));
    // New must reset a zoomed view to actual size.
    Form->New1->trigger();
    EXPECT_EQ(View(), TView::ActualSize());
    EXPECT_EQ(Form->Painter.View(), TView::ActualSize());
}

// Near points, with or without the frame, keep actual size. Far points, or one point just past the
// right border, get a fitted view.
INSTANTIATE_TEST_SUITE_P(
    Files, TOpenViewTest,
    ::testing::Values(TOpenCase{"SmallPoints", {{10, 20}, {700, 400}}, false},
                      TOpenCase{"SmallPointsWithTheFrame", FramePlus({{10, 20}, {700, 400}}), false},
                      TOpenCase{"TheFrameAlone", FramePlus(), false},
                      TOpenCase{"FarPoints", {{100000, 5000}, {120000, 9000}, {110000, -3000}}, true},
                      TOpenCase{"APointJustBeyondTheRightBorder", FramePlus({{10, 20}, {900, 300}}), true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Zoomed out over crowded points, circles give way to dots when one point
// more makes them too many for the picture: the click that does it cannot
// draw only what it changed.
TEST_F(TViewWindowTest, AClickThatTurnsCirclesIntoDotsPaintsTheWholePicture)
{
    // As many random points as MostCircles, offset 20 pixels into the picture, with a fixed seed
    // so each run repeats.
    const int MostCircles = Width() * Height() / 144;
    TPoints Points;
    for (const auto& [X, Y] : RandomPixels(20261213, MostCircles, 700, 440)) Points.emplace_back(X + 20, Y + 20);
    WriteBytes(PathOf("crowded.txt"), TextOf(FramePlus(Points)));
    Dialogs.Files.push_back(PathOf("crowded.txt"));
    Form->Open1->trigger();
    ASSERT_TRUE(Dialogs.Errors.empty());
    // The crowded points are shown at scale 0.8.
    Form->ShowView(ViewOf(0.8, 0, 0));
    const QImage Circles = Form->PaintBox1->Image().copy();

    // Scans row 470 from pixel 600 for a pixel whose plane point holds no generator. The click
    // there adds one point instead of grabbing an existing one.
    for (int X = 600; X < 780; ++X) {
        const TPointRecord At = View().PointAt(X, 470);
        if (Form->Document.Diagram().GeneratorExists(At.X, At.Y)) continue;
        Click(X, 470);
        break;
    }
    // The frame generators, the random points and exactly one new point.
    ASSERT_EQ(Generators().size(), 3 + Points.size() + 1);
    EXPECT_NE(Form->PaintBox1->Image(), Circles);
    ExpectWholePainting();
}

// --- The Delaunay triangulation ------------------------------------------------------------------

TEST_F(TViewWindowTest, TheDelaunayTriangulationIsAViewThatEveryNewDiagramKeeps)
{
    // The Delaunay view is a checkable command that starts off, both in the menu and in the
    // painter.
    EXPECT_TRUE(Form->Delaunay1->isCheckable());
    EXPECT_FALSE(Form->Delaunay1->isChecked());
    EXPECT_FALSE(Form->Painter.ShowsDelaunay());
    MakeADiagramWithARoute();
    // A full repaint, so Plain is a whole painting without the triangulation.
    Form->PaintBox1->Repaint();
    const QImage Plain = Form->PaintBox1->Image().copy();

    Form->Delaunay1->trigger();
    EXPECT_TRUE(Form->Painter.ShowsDelaunay());
    EXPECT_NE(Form->PaintBox1->Image(), Plain);
    ExpectWholePainting();
    Form->Delaunay1->trigger();
    // Turning the layer off gives back exactly the plain picture.
    EXPECT_EQ(Form->PaintBox1->Image(), Plain);

    // Diagrams built anew, for an undo or a new document, show it too.
    Form->Delaunay1->trigger();
    // Undo rebuilds the diagram, and the layer stays on.
    Form->Undo1->trigger();
    EXPECT_TRUE(Form->Painter.ShowsDelaunay());
    // Answers No to the question that New asks about the modified document.
    Dialogs.Answers.push_back(TModalResult::mrNo);
    Form->New1->trigger();
    EXPECT_TRUE(Form->Painter.ShowsDelaunay());
}

TEST_F(TViewWindowTest, DiagramsBuiltAnewAndRoutesAreDrawnThroughTheView)
{
    // The view is zoomed and moved before anything is drawn.
    Form->ShowView(ViewOf(2, 400, 240, 15, -8));
    MakeADiagramWithARoute();
    // After the undo a route is still present, and the rebuilt diagram and its route must use the
    // current view.
    Form->Undo1->trigger();
    EXPECT_EQ(Form->Painter.View(), View());
    ASSERT_NE(Form->Document.Route(), nullptr);
    ExpectWholePainting();
}

// --- Menus ---------------------------------------------------------------------------------------

TEST_F(TViewWindowTest, TheMenusHoldTheViewCommandsAndTheExportWithTheirKeys)
{
    QStringList ViewMenu;
    // Separators are skipped and mnemonic ampersands removed, so only the command texts are
    // compared, in their order.
    for (const QAction* Action : Form->View1->actions())
        if (!Action->isSeparator()) ViewMenu.append(Action->text().remove('&'));
    EXPECT_EQ(ViewMenu,
              QStringList({"Zoom in", "Zoom out", "Fit", "Actual size", "Clearance", "Delaunay triangulation"}));
    // Zoom in answers to both Ctrl++ and Ctrl+=.
    EXPECT_TRUE(Form->ZoomIn1->shortcuts().contains(QKeySequence("Ctrl++")));
    EXPECT_TRUE(Form->ZoomIn1->shortcuts().contains(QKeySequence("Ctrl+=")));
    EXPECT_EQ(Form->ZoomOut1->shortcut(), QKeySequence("Ctrl+-"));
    EXPECT_EQ(Form->Fit1->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_EQ(Form->ActualSize1->shortcut(), QKeySequence("Ctrl+1"));

    const QList<QAction*> FileMenu = Form->File1->actions();
    ASSERT_TRUE(FileMenu.contains(Form->ExportPicture1));
    // Export picture sits directly after Save As in the File menu.
    EXPECT_EQ(FileMenu.indexOf(Form->ExportPicture1), FileMenu.indexOf(Form->SaveAs1) + 1);
}

// --- Export ----------------------------------------------------------------------------------------

TEST_F(TViewWindowTest, AnExportedPngIsThePictureOfTheChosenView)
{
    MakeADiagramWithARoute();
    Form->ShowView(ViewOf(2.5, 400, 240));
    Form->PaintBox1->Repaint();
    // A whole painting of the zoomed view, which the view export must equal.
    const QImage Shown = Form->PaintBox1->Image().copy();

    Export(0, "view.png");
    Export(1, "whole.png");
    EXPECT_TRUE(Dialogs.Errors.empty());
    ASSERT_EQ(Dialogs.Questions.size(), 2u);
    // The first entry of the question is skipped. The rest are the offered extents, in the order
    // of Export's Extent indices.
    EXPECT_EQ(std::vector<std::string>(Dialogs.Questions[0].begin() + 1, Dialogs.Questions[0].end()),
              std::vector<std::string>({"Current view", "Whole diagram"}));
    EXPECT_EQ(Dialogs.Shown[0].Kind, TFileDialogKind::fdSave);
    EXPECT_EQ(Dialogs.Shown[0].Title, "Export picture");
    EXPECT_NE(Dialogs.Shown[0].Filter.find("*.svg"), std::string::npos);

    EXPECT_EQ(ExportedImage("view.png"), Shown);
    // The export left the window's view and picture as they were.
    EXPECT_EQ(Form->PaintBox1->Image(), Shown);
    // The whole-diagram export differs from the zoomed view.
    EXPECT_NE(ExportedImage("whole.png"), Shown);
    // The whole diagram is what Fit shows.
    Form->Fit1->trigger();
    // The whole-diagram export equals what Fit then shows.
    EXPECT_EQ(ExportedImage("whole.png"), Form->PaintBox1->Image());
}

TEST_F(TViewWindowTest, AnExportedSvgIsAnSvgDocumentOfTheChosenView)
{
    MakeADiagramWithARoute();
    Form->ShowView(ViewOf(2.5, 400, 240));
    Export(0, "view.svg");
    // An upper-case extension still yields SVG.
    Export(1, "whole.SVG");
    ASSERT_TRUE(Dialogs.Errors.empty());
    const std::string ViewText = ReadBytes(PathOf("view.svg"));
    const std::string WholeText = ReadBytes(PathOf("whole.SVG"));
    for (const std::string& Text : {ViewText, WholeText}) {
        // Each text starts with an XML declaration.
        EXPECT_EQ(Text.rfind("<?xml", 0), 0u);
        QXmlStreamReader Reader(QByteArray::fromStdString(Text));
        std::optional<QString> Root;
        while (!Reader.atEnd()) {
            Reader.readNext();
            // Only the first start element is recorded, as the root.
            if (Reader.isStartElement() && !Root) Root = Reader.name().toString();
        }
        EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
        EXPECT_EQ(Root, QString("svg"));
    }
    // The two extents give different documents.
    EXPECT_NE(ViewText, WholeText);
}

TEST_F(TViewWindowTest, AnExportCancelledAtEitherQuestionWritesNothing)
{
    // Cancelling the extent question opens no file dialog.
    Dialogs.Choices.push_back(std::nullopt);
    Form->ExportPicture1->trigger();
    EXPECT_TRUE(Dialogs.Shown.empty());
    Dialogs.Choices.push_back(0);
    // Cancelling the file dialog after an extent was chosen.
    Dialogs.Files.push_back(std::nullopt);
    Form->ExportPicture1->trigger();
    EXPECT_EQ(Dialogs.Shown.size(), 1u);
    // Neither cancel writes any file into the folder.
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TViewWindowTest, AnExportThatCannotBeWrittenIsReported)
{
    // "file" is a regular file, so "file/picture.png" cannot be created.
    WriteBytes(PathOf("file"), "kept");
    Export(0, "file/picture.png");
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    // The error starts with Cannot save, then the quoted path and a colon.
    EXPECT_EQ(Dialogs.Errors[0].rfind("Cannot save \"" + PathOf("file/picture.png") + "\": ", 0), 0u)
        << Dialogs.Errors[0];
    // The failed export leaves the existing file's bytes as they were.
    EXPECT_EQ(ReadBytes(PathOf("file")), "kept");
    // The failed export does not mark the document modified.
    EXPECT_FALSE(Form->Document.Modified());
}
