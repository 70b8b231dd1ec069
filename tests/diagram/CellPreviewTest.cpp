// The outline of the cell that a click would create, against the cell that
// inserting the point really creates, and the diagram left as it was.
#include "CellPreview.h"
#include "DiagramCompare.h"
#include "DiagramValidator.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Top is the smaller y and Bottom the larger: ClipSegment measures A->Y - Top and Bottom - A->Y as
// distances inside the box, so the y axis grows downward, as in Picture {0, 0, 784, 484}.
struct TBox {
    double Left;
    double Top;
    double Right;
    double Bottom;
};

std::vector<TPreviewPoint> Preview(const TVoronoiDiagram& Diagram, std::int64_t X, std::int64_t Y, const TBox& Box)
{
    // The box is unpacked into the left, top, right, bottom argument order that CellPreview takes.
    return CellPreview(Diagram, X, Y, Box.Left, Box.Top, Box.Right, Box.Bottom);
}

// Every diagram that a test compares is built through here from the same points in the same order,
// frame first, so two builds from one input can be compared side by side.
void Build(TVoronoiDiagram& Diagram, const TPoints& Points, bool Frame)
{
    if (Frame) InsertFrame(Diagram);
    for (const auto& [X, Y] : Points) AddAndInsert(Diagram, X, Y);
}

// The part of the segment A-B inside the box (Liang-Barsky), as its two
// ends; false when it misses the box.
bool ClipSegment(const TUzel* A, const TUzel* B, const TBox& Box, TPreviewPoint& From, TPreviewPoint& To)
{
    const double Dx = B->X - A->X;
    const double Dy = B->Y - A->Y;
    double Low = 0.0;
    double High = 1.0;
    // Each pair (P[I], Q[I]) is one side of the box: the point A + t (B - A) stays inside that
    // side while P[I] * t <= Q[I]. For the left side this reads -Dx * t <= A.X - Left.
    const double P[4] = {-Dx, Dx, -Dy, Dy};
    const double Q[4] = {A->X - Box.Left, Box.Right - A->X, A->Y - Box.Top, Box.Bottom - A->Y};
    for (int I = 0; I < 4; ++I) {
        // A zero P[I] means the segment runs parallel to that side, so it lies wholly outside when
        // Q[I] is negative and is otherwise not limited by that side.
        if (P[I] == 0.0) {
            if (Q[I] < 0.0) return false;
            continue;
        }
        const double T = Q[I] / P[I];
        // A negative P[I] is a side the segment enters through, so it raises Low; a positive one
        // is left through, so it lowers High. With A = (-10, 5), B = (10, 5) and Picture, the left
        // side gives T = -10 / -20 = 0.5, the right side gives T = 794 / 20 = 39.7, and the result
        // runs from (0, 5) to (10, 5).
        if (P[I] < 0.0)
            Low = std::max(Low, T);
        else
            High = std::min(High, T);
    }
    // No t in [0, 1] keeps the point inside all four sides.
    if (Low > High) return false;
    From = {A->X + Low * Dx, A->Y + Low * Dy};
    To = {A->X + High * Dx, A->Y + High * Dy};
    return true;
}

double SquaredDistance(const TGenerator* G, double X, double Y)
{
    // Generator coordinates are whole numbers and are turned into doubles before subtracting the
    // possibly fractional box corner.
    const double Dx = static_cast<double>(G->X) - X;
    const double Dy = static_cast<double>(G->Y) - Y;
    return Dx * Dx + Dy * Dy;
}

// The corners of G's cell within the box, taken from the diagram's own
// edges: their ends clipped to the box, and the corners of the box that lie
// in the cell.
std::vector<TPreviewPoint> CellWithinBox(const TVoronoiDiagram& Diagram, const TGenerator* G, const TBox& Box)
{
    std::vector<TPreviewPoint> Corners;
    // Both ends of each clipped edge are pushed, so a corner shared by two edges appears twice.
    // CornerDifference matches points as sets within the tolerance, so the duplicates do no harm.
    for (const THrana* E : G->Edges) {
        TPreviewPoint From;
        TPreviewPoint To;
        if (!ClipSegment(E->Node1, E->Node2, Box, From, To)) continue;
        Corners.push_back(From);
        Corners.push_back(To);
    }
    const TPreviewPoint BoxCorners[4] = {
        {Box.Left, Box.Top}, {Box.Right, Box.Top}, {Box.Right, Box.Bottom}, {Box.Left, Box.Bottom}};
    for (const TPreviewPoint& C : BoxCorners) {
        // A box corner counts as inside the cell when no generator is strictly nearer. The list
        // includes G itself, which passes because Own <= Own, and a tie keeps a corner that lies
        // on a border.
        const double Own = SquaredDistance(G, C.X, C.Y);
        const bool InCell = std::all_of(Diagram.Generators.begin(), Diagram.Generators.end(),
                                        [&](const auto& H) { return Own <= SquaredDistance(H.get(), C.X, C.Y); });
        if (InCell) Corners.push_back(C);
    }
    // A cell that only touches the box is no outline.
    if (Corners.size() < 3) Corners.clear();
    return Corners;
}

// An absolute tolerance applied to each coordinate separately.
constexpr double Tolerance = 1e-4;

bool Near(const TPreviewPoint& A, const TPreviewPoint& B)
{
    return std::fabs(A.X - B.X) <= Tolerance && std::fabs(A.Y - B.Y) <= Tolerance;
}

std::string Describe(const std::vector<TPreviewPoint>& Points)
{
    std::ostringstream Out;
    // Ten significant digits, so that points which differ only beyond the tolerance still print
    // differently in a failure message.
    Out.precision(10);
    for (const TPreviewPoint& P : Points) Out << " (" << P.X << ", " << P.Y << ")";
    return Out.str();
}

// Empty when every corner of each has a corner of the other within the
// tolerance.
std::string CornerDifference(const std::vector<TPreviewPoint>& Expected, const std::vector<TPreviewPoint>& Actual)
{
    const auto Covered = [](const std::vector<TPreviewPoint>& By, const TPreviewPoint& P) {
        return std::any_of(By.begin(), By.end(), [&](const TPreviewPoint& Q) { return Near(P, Q); });
    };
    // Both directions are checked, so a missing corner and an extra corner are each reported.
    // Order and repeats are ignored, and only the first difference is returned.
    for (const TPreviewPoint& P : Expected)
        if (!Covered(Actual, P)) return "missing" + Describe({P}) + "; got" + Describe(Actual);
    for (const TPreviewPoint& P : Actual)
        if (!Covered(Expected, P)) return "extra" + Describe({P}) + "; expected" + Describe(Expected);
    return "";
}

// Empty when the polygon is convex and goes round one way, with no corner
// repeated at once: what the window needs to draw it as one outline.
std::string OutlineFaults(const std::vector<TPreviewPoint>& Polygon)
{
    // An empty polygon passes, since the loop does not run. A single point fails as repeated,
    // because (I + 1) % 1 brings B back to A.
    const std::size_t Count = Polygon.size();
    int Turn = 0;
    for (std::size_t I = 0; I < Count; ++I) {
        const TPreviewPoint& A = Polygon[I];
        const TPreviewPoint& B = Polygon[(I + 1) % Count];
        const TPreviewPoint& C = Polygon[(I + 2) % Count];
        if (A.X == B.X && A.Y == B.Y) return "corner" + Describe({A}) + " repeated";
        // The cross product of A->B and B->C: its sign tells a left turn from a right turn at B.
        const double Cross = (B.X - A.X) * (C.Y - B.Y) - (B.Y - A.Y) * (C.X - B.X);
        const double Scale = std::hypot(B.X - A.X, B.Y - A.Y) * std::hypot(C.X - B.X, C.Y - B.Y);
        // A nearly straight turn, such as a middle corner where an edge end meets a box side, is
        // skipped rather than allowed to fix the direction. The threshold scales with both side
        // lengths, so it holds equally for small coordinates and for those near 2^31.
        if (std::fabs(Cross) <= 1e-9 * Scale) continue;
        const int Sign = Cross > 0 ? 1 : -1;
        // The first real turn sets Turn, and any later turn the other way breaks convexity.
        if (Turn != 0 && Sign != Turn) return "not convex at" + Describe({B});
        Turn = Sign;
    }
    return "";
}

// The preview at (X, Y) against the cell that inserting (X, Y) makes, and
// the diagram unchanged.
void ExpectPreviewIsTheInsertedCell(const TPoints& Points, bool Frame, std::int64_t X, std::int64_t Y,
                                    const TBox& Box)
{
    TVoronoiDiagram Diagram;
    Build(Diagram, Points, Frame);
    // The preview is taken on this diagram, which must come out of it unchanged; the last check
    // compares it with Untouched.
    const std::vector<TPreviewPoint> Outline = Preview(Diagram, X, Y, Box);

    TVoronoiDiagram Inserted;
    Build(Inserted, Points, Frame);
    // A second, separate build receives the point, so its new cell is the reference and the
    // previewed diagram is never touched by the insertion.
    TGenerator* G = AddAndInsert(Inserted, X, Y);
    // ASSERT_* in a void helper returns only from the helper; the calling test goes on.
    ASSERT_NE(G, nullptr);
    // The reference cell is only trusted once the inserted diagram passes validation.
    ASSERT_EQ(DiagramFaults(Inserted), "");
    EXPECT_EQ(CornerDifference(CellWithinBox(Inserted, G, Box), Outline), "");
    EXPECT_EQ(OutlineFaults(Outline), "");

    TVoronoiDiagram Untouched;
    Build(Untouched, Points, Frame);
    // A fresh build from the same input shows whether CellPreview left any change in Diagram.
    EXPECT_EQ(DiagramDifference(Untouched, Diagram), "");
}

// All five generators lie inside Picture.
const TPoints Scattered = {{200, 240}, {400, 250}, {600, 230}, {300, 100}, {350, 400}};
// All four on one circle round (300, 200).
const TPoints Square = {{290, 190}, {310, 190}, {310, 210}, {290, 210}};
const TPoints Triangle = {{100, 100}, {300, 120}, {180, 300}};
const TPoints Row = {{100, 100}, {200, 100}, {300, 100}};
// The window's drawing area, used as the box in most cases.
const TBox Picture{0, 0, 784, 484};

struct TPreviewCase {
    const char* Name;
    const TPoints* Points;
    bool Frame;
    std::int64_t X;
    std::int64_t Y;
    TBox Box;
    // The expected emptiness of the preview: true only when the new cell has no outline inside the
    // box.
    bool MissesTheBox;
};

// Googletest uses this to show a case by its name in failure messages, instead of as raw bytes.
void PrintTo(const TPreviewCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

} // namespace

class CellPreviewCases : public testing::TestWithParam<TPreviewCase> {};

TEST_P(CellPreviewCases, IsTheCellThatInsertingThePointMakes)
{
    const TPreviewCase& Case = GetParam();
    ExpectPreviewIsTheInsertedCell(*Case.Points, Case.Frame, Case.X, Case.Y, Case.Box);
    TVoronoiDiagram Diagram;
    Build(Diagram, *Case.Points, Case.Frame);
    // Rebuilt from scratch, because the helper keeps its diagrams to itself.
    EXPECT_EQ(Preview(Diagram, Case.X, Case.Y, Case.Box).empty(), Case.MissesTheBox);
}

// FarOutInTheRange clicks at x = 2^31 - 1 and y = -2^31, the ends of the range, in a box at that
// corner. NothingWhereNoCellCouldBeMade expects nothing one step beyond them.
INSTANTIATE_TEST_SUITE_P(
    SmallDiagrams, CellPreviewCases,
    testing::Values(TPreviewCase{"InsideThePicture", &Scattered, true, 300, 250, Picture, false},
                    TPreviewCase{"CellHoldsTheWholeBox", &Scattered, true, 300, 250, {290, 240, 310, 260}, false},
                    TPreviewCase{"CellCutByTheBox", &Scattered, true, 100, 100, Picture, false},
                    TPreviewCase{"PointOutsideTheBox", &Scattered, true, -40, 300, Picture, false},
                    TPreviewCase{"CellMissesTheBox", &Scattered, true, 700, 400, {0, 0, 200, 200}, true},
                    TPreviewCase{"NextToAGenerator", &Scattered, true, 201, 240, Picture, false},
                    TPreviewCase{"CornersOnCircles", &Square, true, 300, 200, Picture, false},
                    TPreviewCase{"FramelessBeyondTheHull", &Triangle, false, 400, 400, Picture, false},
                    TPreviewCase{"FramelessInsideTheHull", &Triangle, false, 190, 170, Picture, false},
                    TPreviewCase{"RowOnItsLine", &Row, false, 250, 100, Picture, false},
                    TPreviewCase{"RowBeyondItsEnd", &Row, false, 400, 100, Picture, false},
                    TPreviewCase{"RowOffItsLine", &Row, false, 200, 130, Picture, false},
                    TPreviewCase{"FarOutInTheRange", &Row, false, 2147483647, -2147483648,
                                 {2147483000, -2147483648, 2147483647, -2147483000}, false}),
    [](const testing::TestParamInfo<TPreviewCase>& Info) { return std::string(Info.param.Name); });

TEST(CellPreview, SingleGeneratorGivesAHalfPlane)
{
    const TPoints One = {{100, 100}};
    // With one generator and no frame, the new cell is the half-plane beyond their bisector. The
    // second click lies straight below the generator, so the bisector is horizontal, at y = 250.
    ExpectPreviewIsTheInsertedCell(One, false, 150, 160, Picture);
    ExpectPreviewIsTheInsertedCell(One, false, 100, 400, Picture);
}

TEST(CellPreview, NothingWhereNoCellCouldBeMade)
{
    struct TCase {
        const char* Name;
        TPoints Points;
        std::int64_t X;
        std::int64_t Y;
    };
    const TCase Cases[] = {
        {"on a generator", Scattered, 400, 250},
        {"beyond the range in x", Scattered, std::int64_t{1} << 31, 250},
        {"beyond the range in y", Scattered, 400, -(std::int64_t{1} << 31) - 1},
        {"no generators", {}, 400, 250},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TVoronoiDiagram Diagram;
        // A frame is added only with generators, so the no-generators case previews on a fully
        // empty diagram.
        Build(Diagram, Case.Points, !Case.Points.empty());
        EXPECT_TRUE(Preview(Diagram, Case.X, Case.Y, Picture).empty());
        TVoronoiDiagram Untouched;
        Build(Untouched, Case.Points, !Case.Points.empty());
        EXPECT_EQ(DiagramDifference(Untouched, Diagram), "");
    }
}

// Every free pixel round forty points crowded on 12 x 10 pixels: many new
// cells have corners on circles through four or more points, borders along
// the axes, and sides that the box cuts.
TEST(CellPreview, EveryPixelOfACrowdedDiagram)
{
    const TPoints Points = RandomPixels(23, 40, 12, 10);
    const TBox Box{-2, -2, 14, 12};
    // The loop runs one pixel beyond the box on every side (box x from -2 to 14, loop from -3 to
    // 15), so clicks outside the box are covered too.
    for (std::int64_t Y = -3; Y <= 13; ++Y)
        for (std::int64_t X = -3; X <= 15; ++X) {
            // Pixels holding a generator are skipped, since the preview there is empty (see
            // NothingWhereNoCellCouldBeMade).
            if (std::find(Points.begin(), Points.end(), TIntPoint{X, Y}) != Points.end()) continue;
            SCOPED_TRACE(testing::Message() << "(" << X << ", " << Y << ")");
            ExpectPreviewIsTheInsertedCell(Points, true, X, Y, Box);
            // Stops at the first failing pixel, so one fault does not repeat over hundreds of
            // traces.
            if (HasFailure()) return;
        }
}
