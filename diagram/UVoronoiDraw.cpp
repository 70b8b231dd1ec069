// How the diagram looks: thin black edges, small black generator circles
// filled with the brush, a thick lime Start and red Target, and removed
// edges in dotted silver. Each operation sets the pen and brush it needs,
// once for all of its figures, and leaves the rest (mode, brush colour) as
// the canvas holds it.
//
// A whole painting draws in layers: edges, the insides of the generator
// circles, their outlines, Start, Target. The figures of one layer look
// alike, so where they overlap the order among them never shows, and each
// pixel shows the topmost layer that covers it. That is what lets a click
// draw only a part of the picture again: every figure that meets the part,
// layer by layer, gives the part exactly what a whole painting gives it.
//
// In the clearance view the edges of one band look alike, but those of two
// bands do not, so the edge layer is drawn band by band: the widest first
// and the narrowest last, on top where edges meet, since a narrow way is
// what a user must not miss. A part drawn again takes its edges band by
// band too, and so gets what a whole painting gives it. Removed edges are
// traced as wide as the edges are drawn, so that a trace covers its edge.
#include "UVoronoi.h"

#include "Canvas.h"
#include "ScreenLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

constexpr int GeneratorRadius = 3;
constexpr int GeneratorPen = 2;
constexpr int MarkerRadius = 6;
constexpr int MarkerPen = 3;
// Wide enough that the colours of the clearance view can be told apart on
// lines, pale ones too.
constexpr int ClearancePen = 2;

struct TClearanceBand {
    double From;
    TColor Colour;
};

// Narrow to wide: dark red, orange, yellow, teal, blue and a pale blue,
// so that the wide ways, most of a picture, recede and the narrow ones
// stand out. Apart in hue and in lightness, so that they stay apart for
// colour-blind eyes too, and none is the route's navy or a marker's colour.
constexpr std::array<TClearanceBand, TVoronoiDiagram::ClearanceBands> ClearanceScale{{
    {0.0, 0x2D0FA5},
    {5.0, 0x1C60E8},
    {10.0, 0x30C2F2},
    {20.0, 0xA0B64D},
    {40.0, 0xD06F2C},
    {80.0, 0xE8B6A9},
}};

void SetLinePen(TCanvas& Canvas, TPenStyle Style, TColor Color, int Width = 1)
{
    Canvas.SetPenWidth(Width);
    Canvas.SetPenStyle(Style);
    Canvas.SetPenColor(Color);
}

void DrawEdgeLine(TCanvas& Canvas, const THrana* E)
{
    DrawClippedLine(Canvas, E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y);
}

// Generators are drawn at the low 32 bits of their coordinates.
std::int64_t Low32(std::int64_t Value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
}

struct TCentre {
    int X;
    int Y;
};

// A circle far outside every window is not drawn, so that its bounding
// square never leaves the integer range.
std::optional<TCentre> CentreAt(std::int64_t X, std::int64_t Y)
{
    if (std::abs(X) > DrawLimit || std::abs(Y) > DrawLimit) return std::nullopt;
    return TCentre{static_cast<int>(X), static_cast<int>(Y)};
}

std::optional<TCentre> CentreOf(const TGenerator* G)
{
    return CentreAt(Low32(G->X), Low32(G->Y));
}

void DrawCircle(TCanvas& Canvas, const TCentre& C, int Radius)
{
    Canvas.Ellipse(C.X - Radius, C.Y - Radius, C.X + Radius, C.Y + Radius);
}

void DrawGeneratorCircle(TCanvas& Canvas, const TGenerator* G)
{
    if (const auto C = CentreOf(G)) DrawCircle(Canvas, *C, GeneratorRadius);
}

void DrawMarker(TCanvas& Canvas, const TUzel* Node, TColor Color)
{
    Canvas.SetPenWidth(MarkerPen);
    Canvas.SetPenStyle(TPenStyle::psSolid);
    Canvas.SetPenColor(Color);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
    if (const auto C = CentreAt(ScreenCoordinate(Node->X), ScreenCoordinate(Node->Y)))
        DrawCircle(Canvas, *C, MarkerRadius);
}

// The edges and nodes of a large diagram lie scattered in memory, and a
// painting reads each of them once: the loads of an edge, and then of its
// nodes, are started steps before they are needed, so that the painting does
// not wait on memory edge by edge. The edges are handed on in their order.
template <class TEdges, class TDo>
void ForEachEdge(const TEdges& Edges, TDo&& Do)
{
    constexpr std::size_t Lag = 8;
    std::array<const THrana*, 2 * Lag> Ring{};
    std::size_t Count = 0;
    for (const THrana* E : Edges) {
        __builtin_prefetch(E);
        if (Count >= Lag) {
            const THrana* Loaded = Ring[(Count - Lag) % Ring.size()];
            __builtin_prefetch(Loaded->Node1);
            __builtin_prefetch(Loaded->Node2);
        }
        if (Count >= Ring.size()) Do(Ring[Count % Ring.size()]);
        Ring[Count % Ring.size()] = E;
        ++Count;
    }
    for (std::size_t I = Count > Ring.size() ? Count - Ring.size() : 0; I < Count; ++I) Do(Ring[I % Ring.size()]);
}

template <class TEdges>
void DrawPlainEdges(TCanvas& Canvas, const TEdges& Edges)
{
    SetLinePen(Canvas, TPenStyle::psSolid, clBlack);
    ForEachEdge(Edges, [&Canvas](const THrana* E) { DrawEdgeLine(Canvas, E); });
}

// Band by band, the widest first; each band's pen is set once, and only
// for a band that has edges.
template <class TEdges, class TBandOf>
void DrawEdgesByBand(TCanvas& Canvas, const TEdges& Edges, TBandOf BandOf)
{
    std::array<std::vector<const THrana*>, TVoronoiDiagram::ClearanceBands> Bands;
    for (const THrana* E : Edges) Bands[static_cast<std::size_t>(BandOf(E))].push_back(E);
    for (std::size_t Band = Bands.size(); Band-- > 0;) {
        if (Bands[Band].empty()) continue;
        SetLinePen(Canvas, TPenStyle::psSolid, ClearanceScale[Band].Colour, ClearancePen);
        ForEachEdge(Bands[Band], [&Canvas](const THrana* E) { DrawEdgeLine(Canvas, E); });
    }
}

// Where the circles of the generators stand, read once for both layers.
template <class TGenerators, class TGet>
std::vector<TCentre> CircleCentres(const TGenerators& Generators, TGet Get)
{
    constexpr std::size_t Ahead = 16;
    std::vector<TCentre> Centres;
    Centres.reserve(Generators.size());
    for (std::size_t I = 0; I < Generators.size(); ++I) {
        if (I + Ahead < Generators.size()) __builtin_prefetch(Get(Generators[I + Ahead]));
        if (const TGenerator* G = Get(Generators[I]))
            if (const auto C = CentreOf(G)) Centres.push_back(*C);
    }
    return Centres;
}

// The insides first, so that no inside covers another circle's outline.
void DrawGeneratorLayers(TCanvas& Canvas, const std::vector<TCentre>& Centres)
{
    Canvas.SetPenWidth(GeneratorPen);
    Canvas.SetPenStyle(TPenStyle::psClear);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
    for (const TCentre& C : Centres) DrawCircle(Canvas, C, GeneratorRadius);
    Canvas.SetPenStyle(TPenStyle::psSolid);
    Canvas.SetPenColor(clBlack);
    Canvas.SetBrushStyle(TBrushStyle::bsClear);
    for (const TCentre& C : Centres) DrawCircle(Canvas, C, GeneratorRadius);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
}

// A canvas that draws nothing and measures the box of every pixel that the
// figures drawn on it could touch on any canvas: a pen reaches out to its
// width, and a rounded line half a pixel beyond.
class TBoxCanvas final : public TCanvas {
public:
    TPixelRect Box;

    void SetPenWidth(int Width) override { PenWidth = std::max(Width, 1); }
    void SetPenColor(TColor) override {}
    void SetPenStyle(TPenStyle) override {}
    void SetPenMode(TPenMode) override {}
    void SetBrushColor(TColor) override {}
    void MoveTo(int X, int Y) override
    {
        PenX = X;
        PenY = Y;
    }
    void LineTo(int X, int Y) override
    {
        Add(std::min(PenX, X), std::min(PenY, Y), std::max(PenX, X), std::max(PenY, Y));
        MoveTo(X, Y);
    }
    void Ellipse(int X1, int Y1, int X2, int Y2) override
    {
        Add(std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2));
    }

private:
    void Add(int Left, int Top, int Right, int Bottom)
    {
        const int Margin = PenWidth + 1;
        const TPixelRect Figure{Left - Margin, Top - Margin, Right + Margin, Bottom + Margin};
        Box = Box.Empty() ? Figure
                          : TPixelRect{std::min(Box.Left, Figure.Left), std::min(Box.Top, Figure.Top),
                                       std::max(Box.Right, Figure.Right), std::max(Box.Bottom, Figure.Bottom)};
    }

    int PenWidth = 1;
    int PenX = 0;
    int PenY = 0;
};

TPixelRect Intersection(const TPixelRect& A, const TPixelRect& B)
{
    return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
}

// A rectangle of the plane, which an edge's exact segment can be tested
// against before any rounding.
struct TRegion {
    double Left;
    double Top;
    double Right;
    double Bottom;

    bool Holds(double X, double Y) const { return X >= Left && X <= Right && Y >= Top && Y <= Bottom; }

    bool Meets(const THrana* E) const
    {
        const double X1 = E->Node1->X;
        const double Y1 = E->Node1->Y;
        const double Dx = E->Node2->X - X1;
        const double Dy = E->Node2->Y - Y1;
        double T0 = 0.0;
        double T1 = 1.0;
        return ClipBoundary(-Dx, X1 - Left, T0, T1) && ClipBoundary(Dx, Right - X1, T0, T1) &&
               ClipBoundary(-Dy, Y1 - Top, T0, T1) && ClipBoundary(Dy, Bottom - Y1, T0, T1);
    }
};

TRegion Widened(const TPixelRect& Rect, double Margin)
{
    return {Rect.Left - Margin, Rect.Top - Margin, Rect.Right + Margin, Rect.Bottom + Margin};
}

} // namespace

void TVoronoiDiagram::SetEdgeColouring(TEdgeColouring NewColouring, double NewRobotRadius)
{
    Colouring = NewColouring;
    RobotRadius = NewRobotRadius;
}

double TVoronoiDiagram::ClearanceBandFrom(int Band)
{
    return ClearanceScale.at(static_cast<std::size_t>(Band)).From;
}

std::uint32_t TVoronoiDiagram::ClearanceBandColour(int Band)
{
    return ClearanceScale.at(static_cast<std::size_t>(Band)).Colour;
}

int TVoronoiDiagram::ClearanceBandOf(double Clearance, double RobotRadius)
{
    // The search's own test: an edge is too narrow when its clearance is
    // below the radius.
    if (Clearance < RobotRadius) return 0;
    int Band = 0;
    while (Band + 1 < ClearanceBands && Clearance >= ClearanceBandFrom(Band + 1)) ++Band;
    return Band;
}

int TVoronoiDiagram::EdgePenWidth() const
{
    return Colouring == TEdgeColouring::Plain ? 1 : ClearancePen;
}

template <class TEdges>
void TVoronoiDiagram::DrawEdgeLayer(const TEdges& Edges)
{
    if (Colouring == TEdgeColouring::Plain)
        DrawPlainEdges(*CanvasRef, Edges);
    else
        DrawEdgesByBand(*CanvasRef, Edges, [this](const THrana* E) { return BandOf(E); });
}

void TVoronoiDiagram::DrawEdge(const THrana* E)
{
    if (!CanvasRef) return;
    if (Colouring == TEdgeColouring::Plain)
        SetLinePen(*CanvasRef, TPenStyle::psSolid, clBlack);
    else
        SetLinePen(*CanvasRef, TPenStyle::psSolid, ClearanceBandColour(BandOf(E)), ClearancePen);
    DrawEdgeLine(*CanvasRef, E);
}

void TVoronoiDiagram::DrawRemovedEdge(const THrana* E)
{
    if (!CanvasRef) return;
    SetLinePen(*CanvasRef, TPenStyle::psDot, clSilver, EdgePenWidth());
    DrawEdgeLine(*CanvasRef, E);
    TBoxCanvas Trace;
    Trace.SetPenWidth(EdgePenWidth());
    Trace.Box = {TracesBox.Left, TracesBox.Top, TracesBox.Right, TracesBox.Bottom};
    DrawEdgeLine(Trace, E);
    TracesBox = {Trace.Box.Left, Trace.Box.Top, Trace.Box.Right, Trace.Box.Bottom};
}

void TVoronoiDiagram::DrawGenerator(const TGenerator* G)
{
    if (!CanvasRef) return;
    CanvasRef->SetPenWidth(GeneratorPen);
    CanvasRef->SetPenStyle(TPenStyle::psSolid);
    CanvasRef->SetPenColor(clBlack);
    CanvasRef->SetBrushStyle(TBrushStyle::bsSolid);
    DrawGeneratorCircle(*CanvasRef, G);
}

void TVoronoiDiagram::DrawStart()
{
    if (Start && CanvasRef) DrawMarker(*CanvasRef, Start, clLime);
}

void TVoronoiDiagram::DrawTarget()
{
    if (Target && CanvasRef) DrawMarker(*CanvasRef, Target, clRed);
}

void TVoronoiDiagram::DrawEdges()
{
    if (!CanvasRef) return;
    TCanvasBatch Batch(CanvasRef);
    DrawEdgeLayer(Edges);
}

void TVoronoiDiagram::DrawGenerators()
{
    if (!CanvasRef) return;
    TCanvasBatch Batch(CanvasRef);
    DrawGeneratorLayers(*CanvasRef,
                        CircleCentres(Generators, [](const std::unique_ptr<TGenerator>& G) { return G.get(); }));
}

void TVoronoiDiagram::Draw()
{
    // The picture starts afresh: no trace is left to draw over.
    TracesBox = {};
    if (!CanvasRef) return;
    TCanvasBatch Batch(CanvasRef);
    DrawEdges();
    DrawGenerators();
    DrawStart();
    DrawTarget();
}

void TVoronoiDiagram::DrawChanges(const TGenerator* G)
{
    if (!CanvasRef) {
        TracesBox = {};
        return;
    }
    // The pixels that changed: the traces, which cover every edge removed or
    // shortened, and the new cell's edges and circle. A shortened edge's
    // new part lies on its trace.
    TBoxCanvas Changed;
    Changed.Box = {TracesBox.Left, TracesBox.Top, TracesBox.Right, TracesBox.Bottom};
    TracesBox = {};
    if (G) {
        Changed.SetPenWidth(EdgePenWidth());
        for (const THrana* E : G->Edges) DrawEdgeLine(Changed, E);
        Changed.SetPenWidth(GeneratorPen);
        DrawGeneratorCircle(Changed, G);
    }
    const int Limit = static_cast<int>(DrawLimit);
    const TPixelRect Redrawn =
        Intersection(Intersection(Changed.Box, CanvasRef->Area()), TPixelRect{-Limit, -Limit, Limit, Limit});
    if (Redrawn.Empty()) return;

    // Every figure that can touch Redrawn: a circle's centre lies within its
    // radius and pen of it, a line within its pen and rounding. Each such
    // point lies in some cell that meets Near, and the cells that meet a
    // rectangle are joined to each other across edges that meet it, so a
    // walk from the cell at the centre across such edges finds them all.
    const TRegion Near = Widened(Redrawn, GeneratorRadius + GeneratorPen + 2);
    std::vector<const TGenerator*> Cells;
    std::unordered_set<const TGenerator*> SeenCells;
    std::vector<const THrana*> RedrawnEdges;
    std::unordered_set<const THrana*> SeenEdges;
    auto AddEdge = [&](const THrana* E) {
        if (!Near.Meets(E) || !SeenEdges.insert(E).second) return false;
        RedrawnEdges.push_back(E);
        return true;
    };
    auto AddCell = [&](const TGenerator* Cell) {
        if (Cell && SeenCells.insert(Cell).second) Cells.push_back(Cell);
    };
    const TUzel Centre(Redrawn.Left + (Redrawn.Right - Redrawn.Left) / 2,
                       Redrawn.Top + (Redrawn.Bottom - Redrawn.Top) / 2);
    if (const TGenerator* First = NearestGeneratorToNode(&Centre)) {
        AddCell(First);
    } else {
        // No cells yet: at most one generator and no edges between them.
        for (const auto& H : Generators) AddCell(H.get());
    }
    for (std::size_t I = 0; I < Cells.size(); ++I)
        for (const THrana* E : Cells[I]->Edges)
            if (AddEdge(E)) {
                AddCell(E->Generator1);
                AddCell(E->Generator2);
            }
    // The edges that join Start and Target belong to no cell.
    for (const TUzel* Point : {Start, Target})
        if (Point)
            for (const THrana* E : Point->Edges) AddEdge(E);

    const TRegion Circles = Widened(Redrawn, GeneratorRadius + GeneratorPen + 1);
    std::vector<TCentre> RedrawnCircles;
    for (const TGenerator* Cell : Cells)
        if (const auto C = CentreOf(Cell); C && Circles.Holds(C->X, C->Y)) RedrawnCircles.push_back(*C);
    const TRegion Markers = Widened(Redrawn, MarkerRadius + MarkerPen + 1);

    TCanvasPatch Patch(*CanvasRef, Redrawn);
    DrawEdgeLayer(RedrawnEdges);
    DrawGeneratorLayers(*CanvasRef, RedrawnCircles);
    if (Start && Markers.Holds(ScreenCoordinate(Start->X), ScreenCoordinate(Start->Y))) DrawStart();
    if (Target && Markers.Holds(ScreenCoordinate(Target->X), ScreenCoordinate(Target->Y))) DrawTarget();
}
