// The view of the plane in the window: pixels to points and back, zoom
// about the cursor, pan, fitting a box, and actual size, pixel for pixel.
#include "TView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Zooms the actual-size view about pixel (Px, Py), then pans by (Dx, Dy) pixels. Panning after the
// zoom keeps the shift in screen pixels: with factor 0.25 and a pan of (10, 10), plane x 40 lands
// at pixel 0.25 * 40 + 10 = 20.
TView Zoomed(double Factor, double Px, double Py, double Dx = 0, double Dy = 0)
{
    TView View = TView::ActualSize();
    View.ZoomAbout(Px, Py, Factor);
    View.PanBy(Dx, Dy);
    return View;
}

} // namespace

TEST(View, AtActualSizeEveryPixelIsItsOwnPoint)
{
    const TView View = TView::ActualSize();
    // The values reach -2147483647 and 2000000, so the identity must hold across the whole int
    // range and not just on screen.
    for (const int P : {0, 1, 17, 783, -5, 2000000, -2147483647}) {
        EXPECT_EQ(View.PlaneX(P), P);
        EXPECT_EQ(View.PlaneY(P), P);
        EXPECT_EQ(View.PixelX(P), P);
        EXPECT_EQ(View.PointAt(P, -P), (TPointRecord{P, -P}));
    }
}

struct TPointCase {
    const char* Name;
    TView View;
    int Px, Py;
    TPointRecord Expected;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const TPointCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ViewPointAt : public testing::TestWithParam<TPointCase> {};

// A click places the integer point nearest to what its pixel shows; a half
// goes up, on either side of 0.
TEST_P(ViewPointAt, IsTheNearestIntegerPoint)
{
    const TPointCase& C = GetParam();
    EXPECT_EQ(C.View.PointAt(C.Px, C.Py), C.Expected);
}

// Worked cases: at scale 4 about (100, 200), pixel 102 shows x 100 + 2/4 = 100.5, which goes up to
// 101, and pixel 198 shows y 199.5, which goes up to 200. At scale 2, pixel -1 shows -0.5, which
// goes up to 0. At the smallest scale, pixels 1000 and -1000 lie beyond the 32-bit range, and the
// expected point is held at its limits.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewPointAt,
    testing::Values(TPointCase{"TwiceAtTheOrigin", Zoomed(2, 0, 0), 1, 3, {1, 2}},
                    TPointCase{"TwiceBelowZero", Zoomed(2, 0, 0), -1, -3, {0, -1}},
                    TPointCase{"Half", Zoomed(0.5, 0, 0), 3, -3, {6, -6}},
                    TPointCase{"AboutTheCursor", Zoomed(4, 100, 200), 100, 200, {100, 200}},
                    TPointCase{"AboutTheCursorNextPixel", Zoomed(4, 100, 200), 102, 198, {101, 200}},
                    TPointCase{"Panned", Zoomed(1, 0, 0, 30, -40), 30, -40, {0, 0}},
                    TPointCase{"ZoomedAndPanned", Zoomed(0.25, 0, 0, 10, 10), 20, 10, {40, 0}},
                    TPointCase{"BeyondThe32BitRange", Zoomed(TView::MinScale, 0, 0), 1000, -1000,
                               {2147483647, -2147483648LL}}),
    [](const testing::TestParamInfo<TPointCase>& Info) { return std::string(Info.param.Name); });

TEST(View, ZoomKeepsThePointUnderTheCursorAndPanMovesThePicture)
{
    TView View = TView::ActualSize();
    // Each step is {factor, cursor x, cursor y}. One view carries through all the steps, so every
    // zoom starts from the zoom and pan left by the steps before it.
    const std::vector<std::vector<double>> Steps = {{1.25, 300, 200}, {1.25, 310, 190}, {0.8, 50, 400},
                                                    {64, 700, 10},    {1.0 / 3, 0, 0},  {1e-6, 400, 300}};
    for (const std::vector<double>& Step : Steps) {
        const double X = View.PlaneX(Step[1]);
        const double Y = View.PlaneY(Step[2]);
        View.ZoomAbout(Step[1], Step[2], Step[0]);
        // The tolerance grows with the coordinate's size, since the earlier steps move the point
        // under the cursor far from the origin.
        EXPECT_NEAR(View.PlaneX(Step[1]), X, 1e-9 * std::fmax(1, std::fabs(X)));
        EXPECT_NEAR(View.PlaneY(Step[2]), Y, 1e-9 * std::fmax(1, std::fabs(Y)));
        EXPECT_NEAR(View.PixelX(View.PlaneX(123)), 123, 1e-6);

        const double Before = View.PixelX(X);
        View.PanBy(17, -9);
        EXPECT_NEAR(View.PixelX(X), Before + 17, 1e-6);
        // Y was under the cursor at pixel Step[2], so after the pan it must sit 9 pixels higher on
        // the screen.
        EXPECT_NEAR(View.PixelY(Y), Step[2] - 9, 1e-6);
    }
}

TEST(View, TheScaleStaysWithinItsLimits)
{
    TView View = TView::ActualSize();
    // A factor of 1e12 goes past MaxScale, and the scale stops there. Even when the scale is held
    // at its limit, the point under the cursor must stay put.
    View.ZoomAbout(10, 10, 1e12);
    EXPECT_EQ(View.Scale(), TView::MaxScale);
    EXPECT_NEAR(View.PlaneX(10), 10, 1e-12);
    View.ZoomAbout(10, 10, 1e-30);
    EXPECT_EQ(View.Scale(), TView::MinScale);
    // A zero factor gives the same result as an underflowing one: the smallest scale, not a zero
    // scale.
    View.ZoomAbout(10, 10, 0);
    EXPECT_EQ(View.Scale(), TView::MinScale);
}

struct TFitCase {
    const char* Name;
    double X1, Y1, X2, Y2;
};

void PrintTo(const TFitCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ViewFitting : public testing::TestWithParam<TFitCase> {};

// The box shows whole, centred, inside the margins, and as large as they
// let it: one of its sides spans the room between them.
TEST_P(ViewFitting, ShowsTheBoxWholeAndCentred)
{
    const TFitCase& C = GetParam();
    const int Width = 784, Height = 484, Margin = 10;
    const TView View = TView::Fitting(C.X1, C.Y1, C.X2, C.Y2, Width, Height, Margin);
    const double Left = View.PixelX(std::fmin(C.X1, C.X2)), Right = View.PixelX(std::fmax(C.X1, C.X2));
    // Top comes from the smaller y, so plane y and pixel y grow in the same direction.
    const double Top = View.PixelY(std::fmin(C.Y1, C.Y2)), Bottom = View.PixelY(std::fmax(C.Y1, C.Y2));
    const double Slack = 1e-6;
    EXPECT_GE(Left, Margin - Slack);
    EXPECT_LE(Right, Width - Margin + Slack);
    EXPECT_GE(Top, Margin - Slack);
    EXPECT_LE(Bottom, Height - Margin + Slack);
    EXPECT_NEAR((Left + Right) / 2, Width / 2.0, Slack);
    EXPECT_NEAR((Top + Bottom) / 2, Height / 2.0, Slack);
    // Once the scale is held at MaxScale, a small box may not fill the room between the margins.
    // Only the margin and centring checks then apply.
    if (View.Scale() < TView::MaxScale) {
        EXPECT_TRUE(std::fabs(Right - Left - (Width - 2 * Margin)) < Slack ||
                    std::fabs(Bottom - Top - (Height - 2 * Margin)) < Slack);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ViewFitting,
    testing::Values(TFitCase{"Wide", 0, 0, 4000, 100}, TFitCase{"Tall", -50, -2000, 50, 2000},
                    TFitCase{"Square", 0, 0, 3999, 3999}, TFitCase{"Reversed", 3999, 3999, 0, 0},
                    TFitCase{"Flat", 100, 240, 700, 240}, TFitCase{"Tiny", 5, 5, 6, 6},
                    TFitCase{"The32BitSquare", -2147483648.0, -2147483648.0, 2147483647.0, 2147483647.0}),
    [](const testing::TestParamInfo<TFitCase>& Info) { return std::string(Info.param.Name); });

TEST(View, OnePointIsFittedAtOneUnitPerPixelInTheMiddle)
{
    // A box that is a single point has no size to fit. It gets scale 1 and sits at the middle
    // pixel, (800 / 2, 600 / 2).
    const TView View = TView::Fitting(1000, -300, 1000, -300, 800, 600, 10);
    EXPECT_EQ(View.Scale(), 1.0);
    EXPECT_EQ(View.PixelX(1000), 400.0);
    EXPECT_EQ(View.PixelY(-300), 300.0);
}
