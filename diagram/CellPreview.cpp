// The cell of a new point is the part of the plane at least as near to it
// as to every generator: the box cut by the bisector of the point and each
// generator, keeping the point's side. Only a few bisectors matter, and the
// polygon's own corners tell which: a corner that some generator is
// strictly nearer to lies outside the cell, and that generator's bisector
// cuts it off. Once no corner has such a generator, every corner lies in the
// cell, and so does the convex polygon they span: it is the cell within the
// box. Each cut only ever removes what lies outside the cell, so any
// generator may cut in any order; the neighbours of the generator nearest
// to the point cut first, which nearly always leaves the whole cell at
// once, and one look-up per corner then confirms it.
//
// The diagram's topology is read only for the neighbours of a generator, so
// collinear sets and sets without the frame need nothing of their own.
// Doubles suffice: the outline is drawn, never made into a node. Working
// relative to the new point keeps the numbers as small as the box.
#include "CellPreview.h"

#include "ExactKernel.h"
#include "UVoronoi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Int32Low = std::numeric_limits<std::int32_t>::min();
constexpr double Int32High = std::numeric_limits<std::int32_t>::max();

// Far beyond any pixel, yet small enough that products of coordinates and
// generator offsets stay finite.
constexpr double BoxReach = 1.0e15;

// A nearest generator with very many neighbours (points round a circle
// about it) would cost more to cut by than the corners' look-ups; the
// look-ups find whatever the first cuts leave out.
constexpr std::size_t MostFirstCuts = 64;

// Every round cuts by at least one generator not used before, so this only
// stops a polygon that rounding keeps from settling; what is left then
// still holds the cell.
constexpr int MostRounds = 1000;

struct TCorner {
    // Relative to the new point.
    double X;
    double Y;
    // Its nearest generator has been looked up. A corner that survives a
    // cut is copied unchanged and need not be looked up again.
    bool Checked;
};

using TPolygon = std::vector<TCorner>;

// The new point, from which the generators are seen.
struct TNewPoint {
    const TVoronoiDiagram& Diagram;
    double X;
    double Y;

    double OffsetX(const TGenerator* G) const { return static_cast<double>(G->X) - X; }
    double OffsetY(const TGenerator* G) const { return static_cast<double>(G->Y) - Y; }

    double SquaredDistance(const TGenerator* G, double Px, double Py) const
    {
        const double Dx = OffsetX(G) - Px;
        const double Dy = OffsetY(G) - Py;
        return Dx * Dx + Dy * Dy;
    }
};

struct TBox {
    double Left;
    double Top;
    double Right;
    double Bottom;

    bool Finite() const
    {
        return std::isfinite(Left) && std::isfinite(Top) && std::isfinite(Right) && std::isfinite(Bottom);
    }
    bool Empty() const { return !(Left < Right && Top < Bottom); }
};

TBox WithinReach(const TBox& Box)
{
    const auto Clamp = [](double V) { return std::clamp(V, -BoxReach, BoxReach); };
    return {Clamp(Box.Left), Clamp(Box.Top), Clamp(Box.Right), Clamp(Box.Bottom)};
}

bool SamePosition(const TPreviewPoint& A, const TPreviewPoint& B)
{
    return A.X == B.X && A.Y == B.Y;
}

const TGenerator* OtherGenerator(const THrana* E, const TGenerator* G)
{
    return E->Generator1 == G ? E->Generator2 : E->Generator1;
}

// The generator that the index finds nearest to the pixel nearest to
// (Px, Py): exact for that pixel, which lies within a pixel of the point.
const TGenerator* NearestToPixel(const TNewPoint& Point, double Px, double Py)
{
    const double X = std::nearbyint(std::clamp(Point.X + Px, Int32Low, Int32High));
    const double Y = std::nearbyint(std::clamp(Point.Y + Py, Int32Low, Int32High));
    const TUzel Pixel(X, Y);
    return Point.Diagram.CellOf(&Pixel);
}

// The generator nearest to (Px, Py). Whenever a generator is not the
// nearest, one of its Voronoi neighbours is nearer, so stepping to the
// nearest neighbour while it is nearer ends at the nearest generator; from
// the pixel's nearest that is rarely more than a step.
const TGenerator* NearestTo(const TNewPoint& Point, double Px, double Py)
{
    const TGenerator* Best = NearestToPixel(Point, Px, Py);
    double BestDistance = Point.SquaredDistance(Best, Px, Py);
    for (const TGenerator* Current = nullptr; Current != Best;) {
        Current = Best;
        for (const THrana* E : Current->Edges) {
            const TGenerator* Neighbour = OtherGenerator(E, Current);
            if (!Neighbour) continue;
            const double Distance = Point.SquaredDistance(Neighbour, Px, Py);
            if (Distance < BestDistance) {
                Best = Neighbour;
                BestDistance = Distance;
            }
        }
    }
    return Best;
}

// Keeps the part of Polygon at least as near to the new point as to the
// generator at offset (Wx, Wy), cutting along their bisector
// (Sutherland-Hodgman against one line). A corner on the line is kept and
// no crossing is added next to it.
void Cut(TPolygon& Polygon, TPolygon& Scratch, double Wx, double Wy)
{
    const double Half = (Wx * Wx + Wy * Wy) / 2.0;
    // Positive on the generator's side.
    const auto Side = [&](const TCorner& C) { return C.X * Wx + C.Y * Wy - Half; };
    Scratch.clear();
    const std::size_t Count = Polygon.size();
    for (std::size_t I = 0; I < Count; ++I) {
        const TCorner& A = Polygon[I];
        const TCorner& B = Polygon[(I + 1) % Count];
        const double SideA = Side(A);
        const double SideB = Side(B);
        if (SideA <= 0.0) Scratch.push_back(A);
        if ((SideA < 0.0 && SideB > 0.0) || (SideA > 0.0 && SideB < 0.0)) {
            const double Along = SideA / (SideA - SideB);
            Scratch.push_back({A.X + Along * (B.X - A.X), A.Y + Along * (B.Y - A.Y), false});
        }
    }
    Polygon.swap(Scratch);
}

class TCellCutter {
public:
    TCellCutter(const TNewPoint& Point, TPolygon Box) : Point(Point), Polygon(std::move(Box)) {}

    bool Collapsed() const { return Polygon.size() < 3; }

    void CutBy(const TGenerator* G)
    {
        if (Collapsed() || std::find(Used.begin(), Used.end(), G) != Used.end()) return;
        Used.push_back(G);
        Cut(Polygon, Scratch, Point.OffsetX(G), Point.OffsetY(G));
    }

    void CutByNearestAndItsNeighbours()
    {
        const TGenerator* Nearest = NearestTo(Point, 0.0, 0.0);
        CutBy(Nearest);
        const std::size_t Count = std::min(Nearest->Edges.size(), MostFirstCuts);
        for (std::size_t I = 0; I < Count; ++I)
            if (const TGenerator* Neighbour = OtherGenerator(Nearest->Edges[I], Nearest)) CutBy(Neighbour);
    }

    // Looks up every corner not looked up yet and cuts by each generator
    // found strictly nearer to one than the new point is. False when no
    // corner had one: the polygon is the cell.
    bool CutOffCornersOutsideTheCell()
    {
        Nearer.clear();
        for (TCorner& C : Polygon) {
            if (C.Checked) continue;
            C.Checked = true;
            const TGenerator* Nearest = NearestTo(Point, C.X, C.Y);
            const bool Outside = Point.SquaredDistance(Nearest, C.X, C.Y) < C.X * C.X + C.Y * C.Y;
            // A generator cut by already leaves at most rounding outside.
            const bool New = std::find(Used.begin(), Used.end(), Nearest) == Used.end();
            if (Outside && New && std::find(Nearer.begin(), Nearer.end(), Nearest) == Nearer.end())
                Nearer.push_back(Nearest);
        }
        for (const TGenerator* G : Nearer) CutBy(G);
        return !Nearer.empty();
    }

    // A line through a corner that rounding moved a little off it cuts the
    // two sides next to it at crossings a hair apart, which may come out as
    // one point once the new point's position is added back.
    std::vector<TPreviewPoint> Outline() const
    {
        std::vector<TPreviewPoint> Points;
        if (Collapsed()) return Points;
        Points.reserve(Polygon.size());
        for (const TCorner& C : Polygon) {
            const TPreviewPoint P{Point.X + C.X, Point.Y + C.Y};
            if (Points.empty() || !SamePosition(Points.back(), P)) Points.push_back(P);
        }
        if (Points.size() > 1 && SamePosition(Points.back(), Points.front())) Points.pop_back();
        if (Points.size() < 3) Points.clear();
        return Points;
    }

private:
    const TNewPoint& Point;
    TPolygon Polygon;
    TPolygon Scratch;
    std::vector<const TGenerator*> Used;
    std::vector<const TGenerator*> Nearer;
};

TPolygon Corners(const TBox& Box, const TNewPoint& Point)
{
    const double Left = Box.Left - Point.X;
    const double Right = Box.Right - Point.X;
    const double Top = Box.Top - Point.Y;
    const double Bottom = Box.Bottom - Point.Y;
    return {{Left, Top, false}, {Right, Top, false}, {Right, Bottom, false}, {Left, Bottom, false}};
}

} // namespace

std::vector<TPreviewPoint> CellPreview(const TVoronoiDiagram& Diagram, std::int64_t X, std::int64_t Y, double Left,
                                       double Top, double Right, double Bottom)
{
    if (!InCoordinateRange(X) || !InCoordinateRange(Y)) return {};
    if (Diagram.Generators.empty() || Diagram.GeneratorExists(X, Y)) return {};
    const TBox Asked{Left, Top, Right, Bottom};
    if (!Asked.Finite()) return {};
    const TBox Box = WithinReach(Asked);
    if (Box.Empty()) return {};

    const TNewPoint Point{Diagram, static_cast<double>(X), static_cast<double>(Y)};
    TCellCutter Cutter(Point, Corners(Box, Point));
    Cutter.CutByNearestAndItsNeighbours();
    for (int Round = 0; Round < MostRounds && !Cutter.Collapsed(); ++Round)
        if (!Cutter.CutOffCornersOutsideTheCell()) break;
    return Cutter.Outline();
}
