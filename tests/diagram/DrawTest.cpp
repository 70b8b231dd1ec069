// The look of the diagram, as the calls it makes on a recording canvas.
#include "RecordingCanvas.h"
#include "ScreenLine.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

using Calls = std::vector<std::string>;

// The generator is drawn as a circle of radius 3 round (100, 50), from 97 to 103 in x and from 47
// to 53 in y.
TEST(Draw, GeneratorIsASmallBlackCircle)
{
    TRecordingCanvas Canvas;
    TVoronoiDiagram Diagram(&Canvas);
    Diagram.AddGenerator(100, 50);
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 2", "PenColor 000000", "Ellipse 97 47 103 53"}));
}

TEST(Draw, EdgesAndRemovedEdgesRoundHalvesToEven)
{
    TRecordingCanvas Canvas;
    TVoronoiDiagram Diagram(&Canvas);
    TUzel A(10.5, 20.5);
    TUzel B(11.5, 21.5);
    THrana E(&A, &B, nullptr, nullptr);
    Diagram.DrawEdge(&E);
    Diagram.DrawRemovedEdge(&E);
    // 10.5 rounds to 10 and 11.5 to 12; likewise 20.5 to 20 and 21.5 to 22. The removed edge
    // differs from a normal edge only in its dotted style and grey C0C0C0 colour.
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 1", "PenStyle solid", "PenColor 000000", "MoveTo 10 20", "LineTo 12 22",
                                   "PenWidth 1", "PenStyle dot", "PenColor C0C0C0", "MoveTo 10 20", "LineTo 12 22"}));
}

TEST(Draw, StartAndTargetAreThickCirclesOnlyOncePlaced)
{
    TRecordingCanvas Canvas;
    TVoronoiDiagram Diagram(&Canvas);
    Diagram.DrawStart();
    Diagram.DrawTarget();
    // Start and Target are still unset here, so nothing is drawn, not even pen settings.
    EXPECT_TRUE(Canvas.Calls.empty());

    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(20.0, 30.0));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(40.5, 50.0));
    Diagram.DrawStart();
    Diagram.DrawTarget();
    // The circles have radius 6, and the target's 40.5 rounds to 40, giving 34 to 46.
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 3", "PenColor 00FF00", "Ellipse 14 24 26 36", "PenWidth 3",
                                   "PenColor 0000FF", "Ellipse 34 44 46 56"}));
}

// Far nodes lie 1.0e7 away; the line is clipped before rounding, so the
// part that crosses the window keeps its slope and nothing overflows.
TEST(Draw, FarEdgesAreClippedWithoutLosingTheirCourse)
{
    TRecordingCanvas Canvas;
    TUzel A(-1.0e7, -1.0e7 * 3 + 100);
    TUzel B(1.0e7, 1.0e7 * 3 + 100);
    DrawClippedLine(Canvas, A.X, A.Y, B.X, B.Y);
    ASSERT_EQ(Canvas.Calls.size(), 2u);
    int X1, Y1, X2, Y2;
    ASSERT_EQ(std::sscanf(Canvas.Calls[0].c_str(), "MoveTo %d %d", &X1, &Y1), 2);
    ASSERT_EQ(std::sscanf(Canvas.Calls[1].c_str(), "LineTo %d %d", &X2, &Y2), 2);
    // With slope 3, the line reaches the limit in y before it does in x, so y is the coordinate
    // that lands exactly on -DrawLimit and DrawLimit.
    EXPECT_EQ(Y1, -static_cast<int>(DrawLimit));
    EXPECT_EQ(Y2, static_cast<int>(DrawLimit));
    // On the line y = 3x + 100 within rounding at both clipped ends.
    EXPECT_NEAR(Y1, 3.0 * X1 + 100, 3.0);
    EXPECT_NEAR(Y2, 3.0 * X2 + 100, 3.0);

    Canvas.Calls.clear();
    DrawClippedLine(Canvas, 5.0e6, 0, 6.0e6, 0);
    // The segment stays beyond the limit along y = 0, so no call at all is made.
    EXPECT_TRUE(Canvas.Calls.empty());
}

TEST(Draw, FarGeneratorsAreNotDrawnButSetThePen)
{
    TRecordingCanvas Canvas;
    TVoronoiDiagram Diagram(&Canvas);
    Diagram.AddGenerator(2147483647, 0);
    // The pen is set before the position is checked, so only the ellipse is left out.
    EXPECT_EQ(Canvas.Calls, (Calls{"PenWidth 2", "PenColor 000000"}));
}

TEST(Draw, NoCanvasDrawsNothing)
{
    // No canvas is passed; the calls below must simply run without drawing.
    TVoronoiDiagram Diagram;
    Diagram.AddGenerator(1, 1);
    Diagram.DrawEdges();
    Diagram.DrawGenerators();
    SUCCEED();
}
