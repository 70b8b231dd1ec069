/*
 * Builds the three frame generators, the box around the user's own points, and views fitted to
 * that box or tested against it. BoxOf reads any list of points through an accessor, so the record
 * list and the diagram's generators share one rule for leaving frame generators out.
 * IsFrameGenerator compares against FrameGeneratorPoints, so both always agree. FittedView and
 * ShowsWhole take the box BoxOf returns.
 */
#include "DiagramView.h"

#include "UVoronoi.h"

#include <algorithm>
#include <cmath>

namespace {

// llround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
std::int64_t Rounded(double Value)
{
    return static_cast<std::int64_t>(std::llround(Value));
}

// Pixels kept free around fitted points, so that their circles show whole.
constexpr int FitMargin = 12;

template <class TPoints, class TGet>
TPlaneBox BoxOf(const TPoints& Points, TGet Get)
{
    // Own skips frame generators and All keeps every point, so a document holding only frame
    // generators still gets a box. With no points, both stay unfound.
    TPlaneBox Own;
    TPlaneBox All;
    auto Grow = [](TPlaneBox& Box, double X, double Y) {
        // The first point sets all four sides to itself, so the zero defaults of an unfound box
        // never widen it.
        if (!Box.Found) {
            Box = {true, X, Y, X, Y};
            return;
        }
        Box.Left = std::min(Box.Left, X);
        Box.Top = std::min(Box.Top, Y);
        Box.Right = std::max(Box.Right, X);
        Box.Bottom = std::max(Box.Bottom, Y);
    };
    for (const auto& P : Points) {
        const TPointRecord R = Get(P);
        const double X = static_cast<double>(R.X);
        const double Y = static_cast<double>(R.Y);
        Grow(All, X, Y);
        if (!IsFrameGenerator(R.X, R.Y)) Grow(Own, X, Y);
    }
    return Own.Found ? Own : All;
}

} // namespace

std::array<TPointRecord, 3> FrameGeneratorPoints()
{
    const double Sqrt2 = std::sqrt(2.0);
    const double Sqrt6 = std::sqrt(6.0);
    // The results are rounded to whole numbers because generators stand on integer coordinates.
    const std::int64_t TopY = Rounded((Sqrt2 * 3 / 2 + 0.5) * 10000);
    const std::int64_t SideX = Rounded((Sqrt6 * 3 / 4 + 0.5) * 10000);
    const std::int64_t SideY = Rounded((Sqrt2 * 3 / 4 + 0.5) * 10000);
    return {TPointRecord{5000, TopY}, TPointRecord{-SideX, -SideY}, TPointRecord{SideX, -SideY}};
}

bool IsFrameGenerator(std::int64_t X, std::int64_t Y)
{
    // Computed once, on the first call, and reused afterwards.
    static const std::array<TPointRecord, 3> Frame = FrameGeneratorPoints();
    return std::any_of(Frame.begin(), Frame.end(), [&](const TPointRecord& F) { return F.X == X && F.Y == Y; });
}

TPlaneBox UserPointBox(const std::vector<TPointRecord>& Points)
{
    return BoxOf(Points, [](const TPointRecord& P) { return P; });
}

TPlaneBox UserPointBox(const TVoronoiDiagram& Diagram)
{
    return BoxOf(Diagram.Generators, [](const std::unique_ptr<TGenerator>& G) { return TPointRecord{G->X, G->Y}; });
}

TView FittedView(const TPlaneBox& Box, int Width, int Height)
{
    // With nothing to fit, the view falls back to actual size.
    if (!Box.Found) return TView::ActualSize();
    return TView::Fitting(Box.Left, Box.Top, Box.Right, Box.Bottom, Width, Height, FitMargin);
}

bool ShowsWhole(const TView& View, const TPlaneBox& Box, int Width, int Height)
{
    if (!Box.Found) return true;
    // Each side must map inside the first and last pixel in its direction; a box with no points
    // counts as shown.
    return View.PixelX(Box.Left) >= 0.0 && View.PixelY(Box.Top) >= 0.0 && View.PixelX(Box.Right) <= Width - 1 &&
           View.PixelY(Box.Bottom) <= Height - 1;
}
