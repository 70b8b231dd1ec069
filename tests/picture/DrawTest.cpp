// The look of the diagram, as the calls it makes on a recording canvas.
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "ScreenLine.h"
#include "TPainter.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

using Calls = std::vector<std::string>;

TEST(Draw, GeneratorIsASmallBlackCircle)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    // A generator at (100, 50) is drawn as a filled ellipse in the box 97..103 by 47..53, a circle
    // of radius 3 about its point, after a 2-pixel black pen and a solid brush are set.
    Painter.DrawGenerator(Diagram.AddGenerator(100, 50));
    EXPECT_EQ(Canvas.Calls,
              (Calls{"PenWidth 2", "PenStyle solid", "PenColor 000000", "BrushStyle solid", "Ellipse 97 47 103 53"}));
}

TEST(Draw, EdgesAndRemovedEdgesRoundHalvesToEven)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    // Ends at half pixels show the rounding: 10.5 and 20.5 go down to the even 10 and 20, while
    // 11.5 and 21.5 go up to the even 12 and 22.
    TUzel A(10.5, 20.5);
    TUzel B(11.5, 21.5);
    THrana E(&A, &B, nullptr, nullptr);
    Painter.DrawEdge(&E);
    // A trace of the same edge keeps the rounded ends and the width of 1 but draws dotted in
    // silver (C0C0C0).
    Painter.DrawRemovedEdge(TraceOf(&E));
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 1", "PenStyle solid", "PenColor 000000", "MoveTo 10 20", "LineTo 12 22",
                                   "PenWidth 1", "PenStyle dot", "PenColor C0C0C0", "MoveTo 10 20", "LineTo 12 22"}));
}

TEST(Draw, StartAndTargetAreThickCirclesOnlyOncePlaced)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    // With Start and Target as a fresh diagram holds them, both draw calls must record nothing at
    // all, not even a pen setting.
    Painter.DrawStart(Diagram.Start);
    Painter.DrawTarget(Diagram.Target);
    EXPECT_TRUE(Canvas.Calls.empty());

    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(20.0, 30.0));
    // Start (20, 30) gives the box 14..26 by 24..36, a radius of 6 with a 3-pixel pen; Target's
    // 40.5 rounds to the even 40, giving 34..46.
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(40.5, 50.0));
    Painter.DrawStart(Diagram.Start);
    Painter.DrawTarget(Diagram.Target);
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 3", "PenStyle solid", "PenColor 00FF00", "BrushStyle solid",
                                   "Ellipse 14 24 26 36", "PenWidth 3", "PenStyle solid", "PenColor 0000FF",
                                   "BrushStyle solid", "Ellipse 34 44 46 56"}));
}

// Far nodes lie beyond FarReach, far outside any window, as these ends
// 1.0e7 away are already; the line is clipped before rounding, so the part
// that crosses the window keeps its slope and nothing overflows.
TEST(Draw, FarEdgesAreClippedWithoutLosingTheirCourse)
{
    TRecordingCanvas Canvas;
    // Both ends lie on y = 3x + 100, ten million units out on either side.
    TUzel A(-1.0e7, -1.0e7 * 3 + 100);
    TUzel B(1.0e7, 1.0e7 * 3 + 100);
    DrawClippedLine(Canvas, A.X, A.Y, B.X, B.Y);
    ASSERT_EQ(Canvas.Calls.size(), 2u);
    int X1, Y1, X2, Y2;
    ASSERT_EQ(std::sscanf(Canvas.Calls[0].c_str(), "MoveTo %d %d", &X1, &Y1), 2);
    ASSERT_EQ(std::sscanf(Canvas.Calls[1].c_str(), "LineTo %d %d", &X2, &Y2), 2);
    // With slope 3 the line reaches y = ±DrawLimit while x is still about a third of that, so the
    // test expects both clipped ends on those two heights.
    EXPECT_EQ(Y1, -static_cast<int>(DrawLimit));
    EXPECT_EQ(Y2, static_cast<int>(DrawLimit));
    // On the line y = 3x + 100 within rounding at both clipped ends.
    EXPECT_NEAR(Y1, 3.0 * X1 + 100, 3.0);
    EXPECT_NEAR(Y2, 3.0 * X2 + 100, 3.0);

    Canvas.Calls.clear();
    // A horizontal segment that lies wholly beyond the limit records no call, not even a MoveTo.
    DrawClippedLine(Canvas, 5.0e6, 0, 6.0e6, 0);
    EXPECT_TRUE(Canvas.Calls.empty());
}

TEST(Draw, FarGeneratorsAreNotDrawnButSetThePen)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    // At x = 2147483647 the pen and brush are still set, but the ellipse call is left out.
    Painter.DrawGenerator(Diagram.AddGenerator(2147483647, 0));
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 2", "PenStyle solid", "PenColor 000000", "BrushStyle solid"}));
}

TEST(Draw, NoCanvasDrawsNothing)
{
    // A painter built without a canvas is given whole-diagram draws; the test only asks that they
    // return.
    TPainter Painter;
    TVoronoiDiagram Diagram;
    Diagram.AddGenerator(1, 1);
    Painter.DrawEdges(Diagram);
    Painter.DrawGenerators(Diagram);
    SUCCEED();
}

namespace {

// The figures of a stretch of calls, as the canvas would draw them.
struct TFigures {
    // Segments drawn with each pen, "width style colour".
    std::vector<std::tuple<std::string, int, int, int, int>> Lines;
    // Circles: the pen and brush in force, and the rectangle.
    std::vector<std::tuple<std::string, int, int, int, int>> Ellipses;
};

// Replays a run of recorded calls the way a canvas would. It keeps the current pen, brush and
// position, so a segment is known only from the MoveTo or LineTo before it. The pen fields start
// as "?" so that a figure drawn before any pen setting shows up in the comparisons.
TFigures Figures(Calls::const_iterator From, Calls::const_iterator To)
{
    TFigures Result;
    std::string Width = "?", Style = "?", Color = "?", Brush = "solid";
    int X = 0, Y = 0;
    for (auto C = From; C != To; ++C) {
        int A, B, P, Q;
        // %15s keeps each word within the 16-byte buffer.
        char Word[16];
        if (std::sscanf(C->c_str(), "PenWidth %15s", Word) == 1) Width = Word;
        else if (std::sscanf(C->c_str(), "PenStyle %15s", Word) == 1) Style = Word;
        else if (std::sscanf(C->c_str(), "PenColor %15s", Word) == 1) Color = Word;
        else if (std::sscanf(C->c_str(), "BrushStyle %15s", Word) == 1) Brush = Word;
        else if (std::sscanf(C->c_str(), "MoveTo %d %d", &A, &B) == 2) X = A, Y = B;
        else if (std::sscanf(C->c_str(), "LineTo %d %d", &A, &B) == 2) {
            // A LineTo draws from the current position and then moves there, so a chain of LineTo
            // calls yields consecutive segments.
            Result.Lines.emplace_back(Width + " " + Style + " " + Color, X, Y, A, B);
            X = A, Y = B;
        } else if (std::sscanf(C->c_str(), "Ellipse %d %d %d %d", &A, &B, &P, &Q) == 4)
            Result.Ellipses.emplace_back(Width + " " + Style + " " + Color + " brush " + Brush, A, B, P, Q);
    }
    return Result;
}

// Whether the segment between two pixels passes through the rectangle.
bool SegmentMeets(int X1, int Y1, int X2, int Y2, const TPixelRect& R)
{
    // Liang–Barsky clipping: T runs from 0 at the first pixel to 1 at the second, and each side of
    // the rectangle narrows the interval [T0, T1] that lies inside.
    double T0 = 0.0, T1 = 1.0;
    const double Dx = X2 - X1, Dy = Y2 - Y1;
    // P and Q give, for the left, right, top and bottom sides, how fast and how far the segment
    // goes before it crosses that side. The sides are inclusive, since Right and Bottom are pixels
    // inside the rectangle.
    const double P[4] = {-Dx, Dx, -Dy, Dy};
    const double Q[4] = {X1 - static_cast<double>(R.Left), R.Right - static_cast<double>(X1),
                         Y1 - static_cast<double>(R.Top), R.Bottom - static_cast<double>(Y1)};
    for (int I = 0; I < 4; ++I) {
        // A segment parallel to a side stays outside for its whole length exactly when its start
        // is outside that side. A single pixel has all P at zero, so it reduces to a
        // point-in-rectangle test.
        if (P[I] == 0.0) {
            if (Q[I] < 0.0) return false;
            continue;
        }
        // Example: from (0, 0) to (10, 0) against {5, -1, 20, 1}. The left side gives T = -5 / -10
        // = 0.5, so T0 becomes 0.5. The right side gives 2, so T1 stays 1. Both vertical sides are
        // parallel, with Q = 1. Since 0.5 <= 1, the segment meets the rectangle.
        const double T = Q[I] / P[I];
        if (P[I] < 0.0) T0 = std::max(T0, T);
        else T1 = std::min(T1, T);
    }
    return T0 <= T1;
}

bool RectsMeet(const TPixelRect& A, const TPixelRect& B)
{
    // Inclusive overlap on both axes; a rectangle {X, Y, X, Y} makes this a test of whether pixel
    // (X, Y) lies in the other rectangle.
    return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

// The segment an edge is drawn as.
std::tuple<int, int, int, int> ScreenSegment(const THrana* E, const TView& View = TView::ActualSize())
{
    // The edge is drawn through the view onto a scratch canvas, so the result is rounded and
    // clipped exactly as the painter draws it.
    TRecordingCanvas Line;
    DrawViewLine(Line, View, E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y);
    // A line clipped away whole is put far from every picture.
    int X1 = -1000000000, Y1 = -1000000000, X2 = -1000000000, Y2 = -1000000000;
    // Anything other than one MoveTo and one LineTo leaves the far point. That degenerate segment
    // meets no window or patch, so an edge clipped away is never expected on screen.
    if (Line.Calls.size() == 2) {
        std::sscanf(Line.Calls[0].c_str(), "MoveTo %d %d", &X1, &Y1);
        std::sscanf(Line.Calls[1].c_str(), "LineTo %d %d", &X2, &Y2);
    }
    return {X1, Y1, X2, Y2};
}

// The pens are given in the form Figures builds: width, style and colour, and for ellipses the
// brush as well. The inside is filled with the outline pen cleared; the outline is drawn with the
// fill cleared.
const std::string EdgePen = "1 solid 000000";
const std::string InsidePen = "2 clear 000000 brush solid";
const std::string OutlinePen = "2 solid 000000 brush clear";

// The calls of a whole painting of Points with the frame, Start and Target.
Calls WholePainting(const TPoints& Points)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    // Three far-off generators go in first, as in the other paintings here, and the tested points
    // follow.
    for (const auto& [X, Y] : TPoints{{5000, 26213}, {-23371, -15607}, {23371, -15607}}) AddAndInsert(Diagram, X, Y);
    for (const auto& [X, Y] : Points) AddAndInsert(Diagram, X, Y);
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(20.0, 30.0));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(40.0, 50.0));
    // The calls made while the diagram was built are dropped, so only Draw's calls are returned.
    Canvas.Calls.clear();
    Painter.Draw(Diagram);
    return Canvas.Calls;
}

std::size_t PenAndBrushSettings(const Calls& All)
{
    // rfind(..., 0) == 0 is a prefix test: every PenWidth, PenStyle, PenColor and BrushStyle call
    // counts.
    return std::count_if(All.begin(), All.end(),
                         [](const std::string& C) { return C.rfind("Pen", 0) == 0 || C.rfind("Brush", 0) == 0; });
}

} // namespace

TEST(Draw, AWholePaintingDrawsInLayersAndSetsEachPenOnce)
{
    const TPoints Points{{100, 100}, {200, 120}, {150, 200}, {104, 103}};
    const Calls All = WholePainting(Points);
    // The painting must be bracketed by BeginBatch and EndBatch.
    ASSERT_GE(All.size(), 2u);
    EXPECT_EQ(All.front(), "BeginBatch");
    EXPECT_EQ(All.back(), "EndBatch");
    const TFigures Drawn = Figures(All.begin(), All.end());
    for (const auto& Line : Drawn.Lines) EXPECT_EQ(std::get<0>(Line), EdgePen);
    // Every circle's inside, then every outline, then Start and Target.
    const std::size_t Count = 3 + Points.size();
    ASSERT_EQ(Drawn.Ellipses.size(), 2 * Count + 2);
    for (std::size_t I = 0; I < Count; ++I) {
        EXPECT_EQ(std::get<0>(Drawn.Ellipses[I]), InsidePen);
        EXPECT_EQ(std::get<0>(Drawn.Ellipses[Count + I]), OutlinePen);
    }
    EXPECT_EQ(std::get<0>(Drawn.Ellipses[2 * Count]), "3 solid 00FF00 brush solid");
    EXPECT_EQ(std::get<0>(Drawn.Ellipses[2 * Count + 1]), "3 solid 0000FF brush solid");
    // Ten times the figures, not one pen more.
    EXPECT_EQ(PenAndBrushSettings(WholePainting(RandomPixels(20261220, 40, 784, 484))), PenAndBrushSettings(All));
}

// A click draws again, within one patch, every figure that has a pixel in
// the patch, and the patch holds every pixel the click changed: the traces,
// the new circle and the new cell's edges. Generators a few pixels apart,
// so that circles overlap each other and the edges.
class TClickPatchTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(TClickPatchTest, DrawsEveryFigureThatMeetsThePatchAndNothingFarOff)
{
    TRecordingCanvas Canvas;
    // The window is 300 by 200 pixels, and the diagram is first filled with 300 random generators
    // inside it.
    Canvas.Window = {0, 0, 299, 199};
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    for (const auto& [X, Y] : TPoints{{5000, 26213}, {-23371, -15607}, {23371, -15607}}) AddAndInsert(Diagram, X, Y);
    for (const auto& [X, Y] : RandomPixels(GetParam(), 300, 300, 200)) AddAndInsert(Diagram, X, Y);

    // Clicks are drawn from 320 by 220 and shifted back by 10, so some fall just outside the
    // window.
    for (const auto& [X, Y] : RandomPixels(GetParam() + 1, 12, 320, 220)) {
        Canvas.Calls.clear();
        // A click that AddGenerator rejects is skipped without painting.
        if (!Diagram.AddGenerator(X - 10, Y - 10)) continue;
        SCOPED_TRACE("insertion at " + std::to_string(X - 10) + ", " + std::to_string(Y - 10));
        // G is taken before insertion, so its edges can be checked after PaintChanges.
        const TGenerator* G = Diagram.Generators.back().get();
        Painter.PaintChanges(Diagram, Diagram.InsertGenerator(Diagram.Generators.back().get()));

        const auto Begin = std::find_if(Canvas.Calls.begin(), Canvas.Calls.end(),
                                        [](const std::string& C) { return C.rfind("BeginPatch", 0) == 0; });
        // PaintChanges must open one patch with BeginPatch and its four pixel bounds, and close it
        // with EndPatch.
        ASSERT_NE(Begin, Canvas.Calls.end());
        const auto End = std::find(Begin, Canvas.Calls.end(), "EndPatch");
        ASSERT_NE(End, Canvas.Calls.end());
        TPixelRect Patch;
        ASSERT_EQ(std::sscanf(Begin->c_str(), "BeginPatch %d %d %d %d", &Patch.Left, &Patch.Top, &Patch.Right,
                              &Patch.Bottom),
                  4);
        // The patch must touch the window and be cut to it on the left and at the bottom.
        EXPECT_TRUE(RectsMeet(Patch, Canvas.Window) && Patch.Left >= 0 && Patch.Bottom <= 199);

        // What changed lies in the patch, where it lies in the window.
        const TFigures Before = Figures(Canvas.Calls.begin(), Begin);
        for (const auto& [Pen, X1, Y1, X2, Y2] : Before.Lines)
            for (const auto& [Px, Py] : {std::pair{X1, Y1}, std::pair{X2, Y2}, std::pair{(X1 + X2) / 2, (Y1 + Y2) / 2}})
                if (RectsMeet({Px, Py, Px, Py}, Canvas.Window)) {
                    EXPECT_TRUE(RectsMeet({Px, Py, Px, Py}, Patch)) << Pen << " trace at " << Px << ", " << Py;
                }
        // Each new edge of G that is visible in the window must cross the patch.
        for (const THrana* E : G->Edges) {
            const auto [X1, Y1, X2, Y2] = ScreenSegment(E);
            if (SegmentMeets(X1, Y1, X2, Y2, Canvas.Window)) {
                EXPECT_TRUE(SegmentMeets(X1, Y1, X2, Y2, Patch)) << "new edge " << X1 << " " << Y1 << " " << X2 << " " << Y2;
            }
        }

        const TFigures Drawn = Figures(Begin, End);
        std::set<std::tuple<int, int, int, int>> Lines;
        // Inside the patch, every line uses the plain edge pen and passes within 8 pixels of the
        // patch.
        for (const auto& [Pen, X1, Y1, X2, Y2] : Drawn.Lines) {
            EXPECT_EQ(Pen, EdgePen);
            Lines.emplace(X1, Y1, X2, Y2);
            // Nothing is drawn far from the patch.
            EXPECT_TRUE(SegmentMeets(X1, Y1, X2, Y2, {Patch.Left - 8, Patch.Top - 8, Patch.Right + 8, Patch.Bottom + 8}));
        }
        // Each edge of the diagram that crosses the patch must be redrawn there with exactly the
        // rounded ends that ScreenSegment gives.
        for (const THrana* E : Diagram.Edges) {
            const auto Segment = ScreenSegment(E);
            const auto [X1, Y1, X2, Y2] = Segment;
            if (SegmentMeets(X1, Y1, X2, Y2, Patch)) {
                EXPECT_TRUE(Lines.count(Segment)) << "edge " << X1 << " " << Y1 << " " << X2 << " " << Y2;
            }
        }
        std::set<std::tuple<std::string, int, int>> Circles;
        for (const auto& [Pen, X1, Y1, X2, Y2] : Drawn.Ellipses) {
            // With radius 3, X1 + 3 and Y1 + 3 are a circle's centre, keyed together with its pen.
            Circles.emplace(Pen, X1 + 3, Y1 + 3);
            EXPECT_TRUE(RectsMeet({X1 - 8, Y1 - 8, X2 + 8, Y2 + 8}, Patch));
        }
        // Insides before outlines.
        const auto FirstOutline = std::find_if(Drawn.Ellipses.begin(), Drawn.Ellipses.end(),
                                               [](const auto& E) { return std::get<0>(E) == OutlinePen; });
        // Once the first outline appears, only outlines may follow, so no fill covers an outline
        // drawn in the patch.
        EXPECT_TRUE(std::all_of(FirstOutline, Drawn.Ellipses.end(), [](const auto& E) { return std::get<0>(E) == OutlinePen; }));
        for (const auto& H : Diagram.Generators) {
            // A generator whose 7 by 7 box around its truncated position meets the patch must have
            // both its fill and its outline redrawn.
            const int Hx = static_cast<int>(H->X), Hy = static_cast<int>(H->Y);
            if (!RectsMeet({Hx - 3, Hy - 3, Hx + 3, Hy + 3}, Patch)) continue;
            EXPECT_TRUE(Circles.count({InsidePen, Hx, Hy})) << "inside of " << Hx << ", " << Hy;
            EXPECT_TRUE(Circles.count({OutlinePen, Hx, Hy})) << "outline of " << Hx << ", " << Hy;
        }
    }
}

// Each seed gives a different set of generators and clicks.
INSTANTIATE_TEST_SUITE_P(Seeds, TClickPatchTest, ::testing::Values(20261217u, 20261218u, 20261219u));

// --- The clearance view ------------------------------------------------------------------

struct TBandCase {
    // The edge's clearance.
    double Clearance;
    // The robot radius passed along with it.
    double RobotRadius;
    // The band that ClearanceBandOf is expected to return.
    int Band;
};

TEST(DrawClearance, EachClearanceFallsInOneBandAndTooNarrowOnesInTheFirst)
{
    const double Infinity = std::numeric_limits<double>::infinity();
    // The bands start at 0, 5, 10, 20, 40 and 80, and the upper bounds are exclusive, as 4.999 and
    // 5.0 show. Clearances of 80 and above, infinity included, fall in band 5.
    for (const TBandCase& C : std::vector<TBandCase>{{0.0, 0.0, 0},
                                                     {4.999, 0.0, 0},
                                                     {5.0, 0.0, 1},
                                                     {9.999, 0.0, 1},
                                                     {10.0, 0.0, 2},
                                                     {20.0, 0.0, 3},
                                                     {39.999, 0.0, 3},
                                                     {40.0, 0.0, 4},
                                                     {80.0, 0.0, 5},
                                                     {1.0e12, 0.0, 5},
                                                     {Infinity, 0.0, 5},
                                                     // The search's own test: an edge as wide as the
                                                     // robot still takes it.
                                                     {30.0, 30.0, 3},
                                                     {30.0, 30.5, 0},
                                                     {100.0, 50.0, 5},
                                                     {Infinity, 1.0e6, 5}})
        EXPECT_EQ(TPainter::ClearanceBandOf(C.Clearance, C.RobotRadius), C.Band)
            << C.Clearance << " with a robot of " << C.RobotRadius;
}

TEST(DrawClearance, TheBandsHaveDistinctColoursNoneOfThemTheRoutesOrAMarkers)
{
    std::set<TColor> Colours;
    // Each band's starting clearance must exceed the one before it, and each band's colour must be
    // its own.
    for (int Band = 0; Band < TPainter::ClearanceBands; ++Band) {
        Colours.insert(TPainter::ClearanceBandColour(Band));
        if (Band > 0) {
            EXPECT_LT(TPainter::ClearanceBandFrom(Band - 1), TPainter::ClearanceBandFrom(Band));
        }
    }
    EXPECT_EQ(Colours.size(), static_cast<std::size_t>(TPainter::ClearanceBands));
    // No band colour may equal any of the named colours listed here.
    for (TColor Taken : {clBlack, clSilver, clLime, clRed, clNavy, clWhite, clFuchsia}) EXPECT_FALSE(Colours.count(Taken));
}

namespace {

std::string BandPen(int Band, const char* Style = "solid")
{
    // The colour is printed as six uppercase hex digits, as the recording canvas writes PenColor,
    // so the string matches what Figures builds.
    char Colour[16];
    std::snprintf(Colour, sizeof Colour, "%06X", static_cast<unsigned>(TPainter::ClearanceBandColour(Band)));
    return std::string("2 ") + Style + " " + Colour;
}

} // namespace

TEST(DrawClearance, AnEdgeAndItsTraceAreAsWideAsEachOtherInItsBandsColour)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    TUzel A(10.0, 20.0);
    TUzel B(30.0, 20.0);
    THrana E(&A, &B, nullptr, nullptr);
    // A clearance of 12 with no robot radius falls in band 2 (10 to 20), drawn with a 2-pixel pen
    // in that band's colour.
    E.Clearance = 12.0;
    Painter.SetEdgeColouring(TPainter::TEdgeColouring::Clearance);
    Painter.DrawEdge(&E);
    // In this colouring a trace is dotted silver but 2 pixels wide, matching the edge rather than
    // the plain width of 1.
    Painter.DrawRemovedEdge(TraceOf(&E));
    // A robot radius of 12.5 exceeds the clearance of 12, so the same edge falls into band 0.
    Painter.SetEdgeColouring(TPainter::TEdgeColouring::Clearance, 12.5);
    Painter.DrawEdge(&E);
    const TFigures Drawn = Figures(Canvas.Calls.begin(), Canvas.Calls.end());
    ASSERT_EQ(Drawn.Lines.size(), 3u);
    EXPECT_EQ(std::get<0>(Drawn.Lines[0]), BandPen(2));
    EXPECT_EQ(std::get<0>(Drawn.Lines[1]), "2 dot C0C0C0");
    EXPECT_EQ(std::get<0>(Drawn.Lines[2]), BandPen(0));
}

TEST(DrawClearance, AWholePaintingDrawsTheEdgesBandByBandTheNarrowestLast)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    for (const auto& [X, Y] : TPoints{{5000, 26213}, {-23371, -15607}, {23371, -15607}}) AddAndInsert(Diagram, X, Y);
    // Spacings from 2 to 200 pixels: clearances in every band.
    for (const auto& [X, Y] : RandomPixels(20261221, 30, 784, 484)) AddAndInsert(Diagram, X, Y);
    // Generators 4, 10 and more pixels apart add narrow clearances, so several bands appear.
    for (const auto& [X, Y] : TPoints{{400, 300}, {404, 300}, {412, 306}, {430, 290}, {470, 330}, {550, 250}})
        AddAndInsert(Diagram, X, Y);
    Canvas.Calls.clear();
    Painter.Draw(Diagram);
    // The plain painting is kept, to be matched later call for call.
    const Calls Plain = Canvas.Calls;

    Painter.SetEdgeColouring(TPainter::TEdgeColouring::Clearance, 7.0);
    Canvas.Calls.clear();
    Painter.Draw(Diagram);
    const TFigures Drawn = Figures(Canvas.Calls.begin(), Canvas.Calls.end());
    std::map<std::tuple<int, int, int, int>, std::string> PenOfSegment;
    std::set<int> BandsSeen;
    for (const THrana* E : Diagram.Edges) {
        // Each edge's expected pen is keyed by its rounded screen segment.
        const int Band = TPainter::ClearanceBandOf(E->Clearance, 7.0);
        BandsSeen.insert(Band);
        if (const auto Segment = ScreenSegment(E); Segment != std::tuple{0, 0, 0, 0}) PenOfSegment[Segment] = BandPen(Band);
    }
    EXPECT_GE(BandsSeen.size(), 4u);
    std::vector<std::string> PenRuns;
    for (const auto& [Pen, X1, Y1, X2, Y2] : Drawn.Lines) {
        EXPECT_EQ(Pen, PenOfSegment[std::tuple(X1, Y1, X2, Y2)]) << X1 << " " << Y1 << " " << X2 << " " << Y2;
        // Consecutive lines with the same pen form one run, so a band drawn in two separate
        // stretches shows up as an extra run.
        if (PenRuns.empty() || PenRuns.back() != Pen) PenRuns.push_back(Pen);
    }
    // One run per band, widest first.
    std::vector<std::string> Expected;
    // BandsSeen is ordered by band, so walking it backwards lists the pens from the widest band
    // down to band 0.
    for (auto Band = BandsSeen.rbegin(); Band != BandsSeen.rend(); ++Band) Expected.push_back(BandPen(*Band));
    EXPECT_EQ(PenRuns, Expected);
    // Colouring by clearance must draw the same number of lines as the plain painting.
    EXPECT_EQ(Drawn.Lines.size(), Figures(Plain.begin(), Plain.end()).Lines.size());

    // Back to plain: the painting of before, call for call.
    Painter.SetEdgeColouring(TPainter::TEdgeColouring::Plain);
    Canvas.Calls.clear();
    Painter.Draw(Diagram);
    // Switching back must leave no trace of the clearance colouring in the calls.
    EXPECT_EQ(Canvas.Calls, Plain);
}

// --- Through a view ---------------------------------------------------------

TEST(DrawView, FiguresArePlacedThroughTheViewAndKeepTheirSizes)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    // A pixel shows the point ((X - 10) / 2, (Y - 20) / 2).
    TView View = TView::ActualSize();
    // Zooming by 2 about the origin, then panning by (10, 20), maps a point x to pixel 2x + 10 and
    // y to 2y + 20.
    View.ZoomAbout(0, 0, 2.0);
    View.PanBy(10, 20);
    Painter.SetView(View);
    Painter.DrawGenerator(Diagram.AddGenerator(100, 50));
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(20.0, 30.0));
    Painter.DrawStart(Diagram.Start);
    TUzel A(10.5, 20.5);
    TUzel B(11.25, 21.75);
    // The generator (100, 50) goes to (210, 120), and its box 207..213 keeps radius 3. Start (20,
    // 30) goes to (50, 80) and keeps radius 6. The edge goes from (31, 61) to (32.5, 63.5), which
    // rounds to the even (32, 64).
    THrana E(&A, &B, nullptr, nullptr);
    Painter.DrawEdge(&E);
    const TFigures Drawn = Figures(Canvas.Calls.begin(), Canvas.Calls.end());
    using TFigure = std::tuple<std::string, int, int, int, int>;
    EXPECT_EQ(Drawn.Ellipses, (std::vector<TFigure>{{"2 solid 000000 brush solid", 207, 117, 213, 123},
                                                    {"3 solid 00FF00 brush solid", 44, 74, 56, 86}}));
    EXPECT_EQ(Drawn.Lines, (std::vector<TFigure>{{EdgePen, 31, 61, 32, 64}}));
}

TEST(DrawView, RoundingToPixelsIsToTheNearestHalvesToEven)
{
    // Each value must round as nearbyint does in the default mode, ties going to the even integer.
    // -0.49999999999999994 rounds to 0, and 1048575.5 rounds to 1048576.
    for (const double Value : {-2.5, -1.5, -0.5, -0.49999999999999994, 0.5, 1.5, 2.5, 3.4999999, 1048575.5,
                               -1048575.5, 123.75, -123.25}) {
        EXPECT_EQ(ScreenCoordinate(Value), static_cast<int>(std::nearbyint(Value))) << Value;
        TRecordingCanvas Line;
        // Both ends stay within the limit, so the line is drawn unclipped, and the same rounding
        // applies to each of its coordinates.
        DrawClippedLine(Line, Value, -Value, -Value, Value);
        const int R = static_cast<int>(std::nearbyint(Value));
        const int Minus = static_cast<int>(std::nearbyint(-Value));
        EXPECT_EQ(Line.Calls, (Calls{"MoveTo " + std::to_string(R) + " " + std::to_string(Minus),
                                     "LineTo " + std::to_string(Minus) + " " + std::to_string(R)}));
    }
}

namespace {

// One way of viewing the plane, named for the trace output.
struct TCullCase {
    const char* Name;
    // The zoom applied about the window's centre.
    double Zoom;
    // The point of the plane at the window's centre.
    double CentreX;
    double CentreY;
};

} // namespace

// A painting on a canvas that holds a part of the plane draws every figure
// that meets it and nothing far from it, however the view shows the plane:
// zoomed in on points, on a stretch with no generator, far in.
TEST(DrawView, APaintingDrawsWhatMeetsTheCanvasAndNothingFarOff)
{
    // Four hundred random generators fill an area larger than the 300 by 200 window.
    TRecordingCanvas Canvas;
    Canvas.Window = {0, 0, 299, 199};
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    for (const auto& [X, Y] : TPoints{{5000, 26213}, {-23371, -15607}, {23371, -15607}}) AddAndInsert(Diagram, X, Y);
    for (const auto& [X, Y] : RandomPixels(20261213, 400, 784, 484)) AddAndInsert(Diagram, X, Y);
    // Far in on the middle of an edge, where no generator is near.
    const THrana* Middle = *std::find_if(Diagram.Edges.begin(), Diagram.Edges.end(), [](const THrana* E) {
        return std::fabs(E->Node1->X - 400) < 100 && std::fabs(E->Node1->Y - 240) < 100;
    });
    const double MiddleX = (Middle->Node1->X + Middle->Node2->X) / 2;
    const double MiddleY = (Middle->Node1->Y + Middle->Node2->Y) / 2;
    for (const TCullCase& Case : {TCullCase{"zoomed in", 5.0, 400.0, 240.0}, TCullCase{"actual size", 1.0, 150.0, 100.0},
                                  TCullCase{"zoomed out", 0.2, 392.0, 242.0}, TCullCase{"far in", 256.0, MiddleX, MiddleY},
                                  TCullCase{"beside the points", 1.0, -900.0, 240.0}}) {
        SCOPED_TRACE(Case.Name);
        TView View = TView::ActualSize();
        // The pan brings the case's centre to pixel (150, 100), and zooming about that pixel keeps
        // it there.
        View.PanBy(150.0 - Case.CentreX, 100.0 - Case.CentreY);
        View.ZoomAbout(150.0, 100.0, Case.Zoom);
        Painter.SetView(View);
        Canvas.Calls.clear();
        Painter.Draw(Diagram);
        const TFigures Drawn = Figures(Canvas.Calls.begin(), Canvas.Calls.end());
        // Near is the window grown by 8 pixels on each side. Every drawn line must pass through
        // it.
        const TPixelRect Near{-8, -8, 307, 207};
        std::set<std::tuple<int, int, int, int>> Lines;
        for (const auto& [Pen, X1, Y1, X2, Y2] : Drawn.Lines) {
            Lines.emplace(X1, Y1, X2, Y2);
            EXPECT_TRUE(SegmentMeets(X1, Y1, X2, Y2, Near));
        }
        std::size_t Meeting = 0;
        // Each edge that ScreenSegment places in the window must be drawn with the same rounded
        // ends. Meeting > 0 makes sure the case tests at least one edge.
        for (const THrana* E : Diagram.Edges) {
            const auto Segment = ScreenSegment(E, View);
            const auto [X1, Y1, X2, Y2] = Segment;
            if (!SegmentMeets(X1, Y1, X2, Y2, Canvas.Window)) continue;
            ++Meeting;
            EXPECT_TRUE(Lines.count(Segment)) << "edge " << X1 << " " << Y1 << " " << X2 << " " << Y2;
        }
        EXPECT_GT(Meeting, 0u);
        std::set<std::pair<int, int>> Circles;
        for (const auto& [Pen, X1, Y1, X2, Y2] : Drawn.Ellipses) {
            Circles.emplace(X1 + 3, Y1 + 3);
            // A circle's box grown by 3 must meet the window, so circles well outside it are not
            // drawn.
            EXPECT_TRUE(RectsMeet({X1 - 3, Y1 - 3, X2 + 3, Y2 + 3}, Canvas.Window));
        }
        for (const auto& G : Diagram.Generators) {
            const int Px = ScreenCoordinate(View.PixelX(static_cast<double>(G->X)));
            const int Py = ScreenCoordinate(View.PixelY(static_cast<double>(G->Y)));
            // A generator whose 9 by 9 box around its pixel meets the window must have a circle
            // centred on that pixel.
            if (RectsMeet({Px - 4, Py - 4, Px + 4, Py + 4}, Canvas.Window)) {
                EXPECT_TRUE(Circles.count({Px, Py})) << "generator " << G->X << ", " << G->Y;
            }
        }
    }
}

TEST(DrawView, CrowdedGeneratorsZoomedOutAreDotsAmongGreyEdges)
{
    TRecordingCanvas Canvas;
    Canvas.Window = {0, 0, 399, 299};
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    std::vector<TPointRecord> Points;
    // 3000 generators spread over 4000 by 3000 units go in through InsertPoints.
    for (const auto& [X, Y] : RandomPixels(20261214, 3000, 4000, 3000)) Points.push_back({X, Y});
    Diagram.InsertPoints(Points);
    Painter.Draw(Diagram);
    // At actual size the picture is as it has always been.
    EXPECT_EQ(std::get<0>(Figures(Canvas.Calls.begin(), Canvas.Calls.end()).Ellipses.front()), InsidePen);

    TView View = TView::ActualSize();
    View.ZoomAbout(0, 0, 0.1);
    Painter.SetView(View);
    Canvas.Calls.clear();
    Painter.Draw(Diagram);
    const TFigures Drawn = Figures(Canvas.Calls.begin(), Canvas.Calls.end());
    // At a tenth of actual size, every generator is drawn as exactly one ellipse: a 1-pixel black
    // outline with no fill, one pixel wide. The edges are drawn in grey (999999).
    ASSERT_EQ(Drawn.Ellipses.size(), 3000u);
    for (const auto& [Pen, X1, Y1, X2, Y2] : Drawn.Ellipses) {
        EXPECT_EQ(Pen, "1 solid 000000 brush clear");
        EXPECT_EQ(X2 - X1, 1);
    }
    for (const auto& Line : Drawn.Lines) EXPECT_EQ(std::get<0>(Line), "1 solid 999999");

    // Zoomed in on a few of them, they are circles again.
    View.ZoomAbout(0, 0, 20.0);
    Painter.SetView(View);
    Canvas.Calls.clear();
    Painter.Draw(Diagram);
    EXPECT_EQ(std::get<0>(Figures(Canvas.Calls.begin(), Canvas.Calls.end()).Ellipses.front()), InsidePen);
}

TEST(DrawView, TheDelaunayLinesJoinTheGeneratorsOfEveryEdgeUnderTheEdges)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    Diagram.InsertPoints({{100, 100}, {200, 120}, {150, 200}, {104, 103}, {300, 40}});
    Painter.SetShowDelaunay(true);
    Painter.Draw(Diagram);
    const TFigures Drawn = Figures(Canvas.Calls.begin(), Canvas.Calls.end());
    std::set<std::tuple<int, int, int, int>> Expected;
    // Each edge expects a line between its two generators, at their truncated coordinates. Edges
    // with the same generator pair merge into one entry in the set.
    for (const THrana* E : Diagram.Edges)
        Expected.emplace(static_cast<int>(E->Generator1->X), static_cast<int>(E->Generator1->Y),
                         static_cast<int>(E->Generator2->X), static_cast<int>(E->Generator2->Y));
    // Enough lines must exist for the duals and at least as many edges after them, so the indexing
    // below stays in range.
    ASSERT_GE(Drawn.Lines.size(), 2 * Expected.size());
    std::set<std::tuple<int, int, int, int>> Duals;
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        // The first lines, one per expected dual, are drawn in E6D2BE. The next line uses the edge
        // pen, so the Delaunay lines lie under the edges.
        const auto& [Pen, X1, Y1, X2, Y2] = Drawn.Lines[I];
        EXPECT_EQ(Pen, "1 solid E6D2BE");
        Duals.emplace(X1, Y1, X2, Y2);
    }
    EXPECT_EQ(Duals, Expected);
    EXPECT_EQ(std::get<0>(Drawn.Lines[Expected.size()]), EdgePen);
}

TEST(Draw, ChangesTraceRemovedEdgesDottedThenDrawTheirPartAgain)
{
    TRecordingCanvas Canvas;
    TPainter Painter(&Canvas);
    TVoronoiDiagram Diagram;
    InsertFrame(Diagram);
    AddAndInsert(Diagram, 300, 200);
    Canvas.Calls.clear();
    // The edges removed by inserting (500, 250) are traced before the patch redraws what replaced
    // them.
    Painter.PaintChanges(Diagram, Diagram.InsertGenerator(Diagram.AddGenerator(500, 250)));

    const std::vector<std::string>& C = Canvas.Calls;
    auto Count = [&](const std::string& Call) { return std::count(C.begin(), C.end(), Call); };
    auto Patch = std::find_if(C.begin(), C.end(), [](const std::string& S) { return S.rfind("BeginPatch", 0) == 0; });
    // base() of a reverse iterator is one past the element it points at. If that position is still
    // before BeginPatch, the last dotted pen came before the patch.
    auto LastDot = std::find(C.rbegin(), C.rend(), "PenStyle dot");
    ASSERT_NE(Patch, C.end());
    ASSERT_NE(LastDot, C.rend());
    EXPECT_LT(LastDot.base() - C.begin(), Patch - C.begin()) << "removed edges come before the redraw";
    EXPECT_GE(Count("PenColor C0C0C0"), 1);
    EXPECT_NE(std::find(Patch, C.end(), "EndPatch"), C.end());
    // Every pen change to dotted silver is followed by one line.
    for (std::size_t I = 0; I + 3 < C.size(); ++I)
        if (C[I] == "PenStyle dot") {
            EXPECT_EQ(C[I + 1], "PenColor C0C0C0");
            EXPECT_EQ(C[I + 2].rfind("MoveTo", 0), 0u);
            EXPECT_EQ(C[I + 3].rfind("LineTo", 0), 0u);
        }
    // The generators come last: after the final edge line only circles.
    auto LastLine = std::find_if(C.rbegin(), C.rend(), [](const std::string& S) { return S.rfind("LineTo", 0) == 0; });
    EXPECT_TRUE(std::none_of(C.rbegin(), LastLine, [](const std::string& S) { return S.rfind("MoveTo", 0) == 0; }));
    EXPECT_GT(std::count_if(C.rbegin(), LastLine, [](const std::string& S) { return S.rfind("Ellipse", 0) == 0; }), 0);
}
