// Pictures of the diagram through a view, on the image canvas the window
// shows: at actual size exactly the pictures from before there were views,
// and at any view, after any insertion, what a whole painting gives.
#include "DiagramView.h"
#include "RecordingCanvas.h"
#include "TPainter.h"
#include "ScreenLine.h"
#include "TImageCanvas.h"
#include "TestPoints.h"
#include "TraceKeeper.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Width = 784;
constexpr int Height = 484;

// Frame generators and Count points spread a little beyond the picture.
std::vector<TPointRecord> ScenePoints(int Count)
{
    std::vector<TPointRecord> Points{{5000, 26213}, {-23371, -15607}, {23371, -15607}};
    std::uint64_t State = 20261213;
    auto Next = [&State](int Range) {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::int64_t>((State >> 33) % static_cast<std::uint64_t>(Range));
    };
    for (int I = 0; I < Count; ++I) {
        const std::int64_t X = Next(900) - 60;
        const std::int64_t Y = Next(560) - 40;
        Points.push_back({X, Y});
    }
    return Points;
}

struct TScene {
    std::string Name;
    int Count;
    bool Clearance;
    int Radius;
};

void BuildScene(TVoronoiDiagram& Diagram, TPainter& Painter, const TScene& Scene)
{
    if (Scene.Clearance) Painter.SetEdgeColouring(TPainter::TEdgeColouring::Clearance, Scene.Radius);
    Diagram.InsertPoints(ScenePoints(Scene.Count));
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(30.0, 30.0));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(750.0, 450.0));
    Diagram.JoinStartTarget();
}

QImage Reference(const std::string& Name)
{
    return QImage(QString::fromStdString(std::string(PICTURE_DATA_DIR) + "/actual-size-" + Name + ".png"))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The reference pictures were painted, from these very scenes, by the
// drawing as it was before it had views.
TEST(ActualSize, IsThePictureFromBeforeViewsPixelForPixel)
{
    for (const TScene& Scene : {TScene{"dense", 400, false, 0}, TScene{"sparse", 12, false, 0},
                                TScene{"clearance", 150, true, 6}}) {
        SCOPED_TRACE(Scene.Name);
        const QImage Expected = Reference(Scene.Name);
        ASSERT_FALSE(Expected.isNull());

        TImageCanvas Canvas;
        Canvas.Resize(Width, Height, clBtnHighlight);
        TVoronoiDiagram Diagram;
        TPainter Painter(&Canvas);
        BuildScene(Diagram, Painter, Scene);
        Painter.Draw(Diagram);
        TAStar Route(Diagram.Start, Diagram.Target, RobotIn(Diagram, Scene.Radius));
        Painter.DrawRoute(Route);
        EXPECT_TRUE(Canvas.Image() == Expected);

        // The same through the scene painting at actual size.
        TImageCanvas Scene2;
        Scene2.Resize(Width, Height, clBtnHighlight);
        Painter.SetCanvas(&Scene2);
        Painter.Paint(Diagram, &Route);
        EXPECT_TRUE(Scene2.Image() == Expected);
    }
}

namespace {

struct TViewCase {
    std::string Name;
    // Zoom about the picture's centre by this factor, then pan by (Dx, Dy).
    double Zoom;
    double Dx;
    double Dy;
    int Count;
    bool Delaunay;
    bool Clearance;
};

void PrintTo(const TViewCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

TView ViewOf(const TViewCase& Case)
{
    TView View = TView::ActualSize();
    View.ZoomAbout(Width / 2.0, Height / 2.0, Case.Zoom);
    View.PanBy(Case.Dx, Case.Dy);
    return View;
}

class TViewPictureTest : public ::testing::TestWithParam<TViewCase> {
protected:
    TImageCanvas Shown;
    TTraceKeeper Keeper{Shown};
    TVoronoiDiagram Diagram;
    TPainter Painter{&Keeper};

    TViewPictureTest()
    {
        Shown.Resize(Width, Height, clBtnHighlight);
        Shown.SetBrushColor(clBtnHighlight);
        Painter.SetView(ViewOf(GetParam()));
        Painter.SetShowDelaunay(GetParam().Delaunay);
        if (GetParam().Clearance) Painter.SetEdgeColouring(TPainter::TEdgeColouring::Clearance, 3.0);
    }

    void PaintWhole()
    {
        Keeper.Traces.clear();
        Shown.Clear(clBtnHighlight);
        Painter.Draw(Diagram);
    }

    // The traces kept since the last whole painting, under a whole painting.
    QImage WholePainting()
    {
        TImageCanvas Fresh;
        Fresh.Resize(Width, Height, clBtnHighlight);
        Keeper.DrawTraces(Fresh, clBtnHighlight);
        TPainter Whole = Painter;
        Whole.SetCanvas(&Fresh);
        Whole.Draw(Diagram);
        return Fresh.Image().copy();
    }
};

} // namespace

TEST_P(TViewPictureTest, EveryInsertionLeavesWhatAWholePaintingGives)
{
    const TViewCase& Case = GetParam();
    for (const TPointRecord& P : ScenePoints(0)) Diagram.InsertGenerator(Diagram.AddGenerator(P.X, P.Y));
    PaintWhole();
    // Points over a square of the plane twice the picture's size around
    // what the view shows, so that some fall outside it.
    const double Left = Painter.View().PlaneX(-Width / 2.0);
    const double Top = Painter.View().PlaneY(-Height / 2.0);
    const double Span = 2.0 * Width / Painter.View().Scale();
    int Checked = 0;
    for (const auto& [Rx, Ry] : RandomPixels(20261213, Case.Count, 100000, 100000)) {
        const auto X = static_cast<std::int64_t>(Left + Span * static_cast<double>(Rx) / 100000.0);
        const auto Y = static_cast<std::int64_t>(Top + Span * static_cast<double>(Ry) / 100000.0 * Height / Width);
        TGenerator* G = Diagram.AddGenerator(X, Y);
        if (!G) continue;
        Painter.PaintChanges(Diagram, Diagram.InsertGenerator(G));
        if (Painter.TakeWholePaintingDue()) PaintWhole();
        // Every insertion is checked while few, then every tenth.
        if (Checked++ > 40 && Checked % 10 != 0) continue;
        ASSERT_TRUE(Shown.Image() == WholePainting()) << "after inserting " << X << ", " << Y;
    }
    ASSERT_TRUE(Shown.Image() == WholePainting());
}

INSTANTIATE_TEST_SUITE_P(
    Views, TViewPictureTest,
    ::testing::Values(TViewCase{"ZoomedIn", 4.0, 37.0, -21.0, 120, false, false},
                      TViewCase{"ZoomedInFar", 256.0, 0.0, 0.0, 60, false, false},
                      TViewCase{"ZoomedOutToDots", 0.125, 5.0, 3.0, 1500, false, false},
                      TViewCase{"DelaunayAtActualSize", 1.0, 0.0, 0.0, 150, true, false},
                      TViewCase{"DelaunayZoomedOut", 0.5, -11.0, 7.0, 300, true, false},
                      TViewCase{"ClearanceZoomedIn", 3.0, 0.0, 0.0, 150, false, true}),
    [](const ::testing::TestParamInfo<TViewCase>& Info) { return Info.param.Name; });

// A diagram may hold Start when a generator is inserted into it: the
// insertion's changes leave Start over the cells inserted around it, as a
// whole painting draws it.
TEST(ChangesPicture, StartStaysOverTheCellsInsertedAroundIt)
{
    TImageCanvas Shown;
    Shown.Resize(Width, Height, clBtnHighlight);
    TTraceKeeper Keeper{Shown};
    TPainter Painter{&Keeper};
    TVoronoiDiagram Diagram;
    for (const TPointRecord& P : ScenePoints(0)) Diagram.InsertGenerator(Diagram.AddGenerator(P.X, P.Y));
    for (const auto& [X, Y] : TPoints{{200, 150}, {400, 300}, {600, 120}})
        Diagram.InsertGenerator(Diagram.AddGenerator(X, Y));
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(350.0, 220.0));
    Painter.Draw(Diagram);

    for (const auto& [X, Y] : TPoints{{352, 224}, {345, 214}, {360, 220}, {340, 230}})
        Painter.PaintChanges(Diagram, Diagram.InsertGenerator(Diagram.AddGenerator(X, Y)));
    TImageCanvas Whole;
    Whole.Resize(Width, Height, clBtnHighlight);
    Keeper.DrawTraces(Whole, clBtnHighlight);
    Painter.SetCanvas(&Whole);
    Painter.Draw(Diagram);
    EXPECT_EQ(Shown.Image().pixelColor(350, 220 - 5), ToQColor(clLime));
    EXPECT_TRUE(Shown.Image() == Whole.Image());
}
