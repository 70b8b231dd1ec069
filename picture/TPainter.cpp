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
//
// Every figure is placed through the view, while glyphs and pens keep their
// sizes in pixels. A painting on a canvas that holds a part of the plane
// draws only the figures that meet it: the cells that meet the canvas are
// found from the generators that stand on it, through the position index,
// and from those across the edges that cross it, so that its cost follows
// what is shown rather than the size of the diagram. Zoomed out over many
// generators, whose circles would only cover each other, generators are
// drawn as dots; the Delaunay view's lines are a layer under the edges.
#include "TPainter.h"

#include "Canvas.h"
#include "ScreenLine.h"
#include "TPointerSet.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int GeneratorRadius = 3;
constexpr int GeneratorPen = 2;
constexpr int MarkerRadius = 6;
constexpr int MarkerPen = 3;
constexpr int RoutePen = 3;
constexpr int NarrowestMarkRadius = 3;
constexpr int NarrowestMarkPen = 2;
// How far from a pixel rectangle a line or a generator's circle that
// touches it can be placed: the circle's radius, its pen and rounding.
// Start and Target are looked at on their own.
constexpr int FigureReach = GeneratorRadius + GeneratorPen + 2;
// Wide enough that the colours of the clearance view can be told apart on
// lines, pale ones too.
constexpr int ClearancePen = 2;
// A generator zoomed out among many: the smallest circle, a ring one pixel
// wide around a single pixel, which is a block of two by two pixels at the
// generator's own (the pixel's centre at its top left corner).
constexpr int DotPen = 1;
// Generators are drawn as dots when a view shows them zoomed out and so
// close together that their circles, 8 pixels across, would cover each
// other: when on average each has fewer than this many pixels of the
// picture's width and height to itself.
constexpr double DotSpacing = 12.0;
// Plain edges among generators drawn as dots: grey, so that the dots and
// where they crowd show through the mesh of edges rather than drown in it.
constexpr TColor CrowdedEdgeColour = 0x999999;
// The Delaunay view's lines: light, so that they stay under the diagram.
constexpr TColor DelaunayColour = 0xE6D2BE;

struct TClearanceBand {
    double From;
    TColor Colour;
};

// Narrow to wide: dark red, orange, yellow, teal, blue and a pale blue,
// so that the wide ways, most of a picture, recede and the narrow ones
// stand out. Apart in hue and in lightness, so that they stay apart for
// colour-blind eyes too, and none is the route's navy or a marker's colour.
constexpr std::array<TClearanceBand, TPainter::ClearanceBands> ClearanceScale{{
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

void DrawEdgeLine(TCanvas& Canvas, const TView& View, const THrana* E)
{
    DrawViewLine(Canvas, View, E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y);
}

// The Delaunay line of an edge: between the generators it keeps apart.
void DrawDualLine(TCanvas& Canvas, const TView& View, const THrana* E)
{
    DrawViewLine(Canvas, View, static_cast<double>(E->Generator1->X), static_cast<double>(E->Generator1->Y),
                 static_cast<double>(E->Generator2->X), static_cast<double>(E->Generator2->Y));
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
std::optional<TCentre> CentreAt(double Px, double Py)
{
    if (!(std::fabs(Px) <= DrawLimit) || !(std::fabs(Py) <= DrawLimit)) return std::nullopt;
    return TCentre{ScreenCoordinate(Px), ScreenCoordinate(Py)};
}

std::optional<TCentre> CentreOf(const TView& View, const TGenerator* G)
{
    return CentreAt(View.PixelX(static_cast<double>(Low32(G->X))), View.PixelY(static_cast<double>(Low32(G->Y))));
}

void DrawCircle(TCanvas& Canvas, const TCentre& C, int Radius)
{
    Canvas.Ellipse(C.X - Radius, C.Y - Radius, C.X + Radius, C.Y + Radius);
}

void DrawDot(TCanvas& Canvas, const TCentre& C)
{
    Canvas.Ellipse(C.X, C.Y, C.X + 1, C.Y + 1);
}

std::optional<TCentre> MarkerCentre(const TView& View, const TUzel* Node)
{
    return CentreAt(ScreenCoordinate(View.PixelX(Node->X)), ScreenCoordinate(View.PixelY(Node->Y)));
}

void DrawMarker(TCanvas& Canvas, const TView& View, const TUzel* Node, TColor Color)
{
    Canvas.SetPenWidth(MarkerPen);
    Canvas.SetPenStyle(TPenStyle::psSolid);
    Canvas.SetPenColor(Color);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
    if (const auto C = MarkerCentre(View, Node)) DrawCircle(Canvas, *C, MarkerRadius);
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
void DrawPlainEdges(TCanvas& Canvas, const TView& View, const TEdges& Edges, const TPainter::TEdgePen& Pen)
{
    SetLinePen(Canvas, TPenStyle::psSolid, Pen.Colour, Pen.Width);
    ForEachEdge(Edges, [&](const THrana* E) { DrawEdgeLine(Canvas, View, E); });
}

// Band by band, the widest first; each band's pen is set once, and only
// for a band that has edges.
template <class TEdges, class TBandOf, class TPenOf>
void DrawEdgesByBand(TCanvas& Canvas, const TView& View, const TEdges& Edges, TBandOf BandOf, TPenOf PenOf)
{
    std::array<std::vector<const THrana*>, TPainter::ClearanceBands> Bands;
    for (const THrana* E : Edges) Bands[static_cast<std::size_t>(BandOf(E))].push_back(E);
    for (std::size_t Band = Bands.size(); Band-- > 0;) {
        if (Bands[Band].empty()) continue;
        const TPainter::TEdgePen Pen = PenOf(static_cast<int>(Band));
        SetLinePen(Canvas, TPenStyle::psSolid, Pen.Colour, Pen.Width);
        ForEachEdge(Bands[Band], [&](const THrana* E) { DrawEdgeLine(Canvas, View, E); });
    }
}

void DrawDelaunayLayer(TCanvas& Canvas, const TView& View, const std::vector<const THrana*>& Duals)
{
    SetLinePen(Canvas, TPenStyle::psSolid, DelaunayColour);
    for (const THrana* E : Duals) DrawDualLine(Canvas, View, E);
}

// The end pixels of a line between these pixel positions, when they are
// the same or neighbouring pixels within the clip square: on a canvas of
// pixels the line is then those two pixels and no others.
struct TShortLine {
    TCentre From;
    TCentre To;
};

std::optional<TShortLine> ShortLine(double X1, double Y1, double X2, double Y2)
{
    constexpr double Within = DrawLimit - 2.0;
    if (!(std::fabs(X1) < Within) || !(std::fabs(Y1) < Within) || !(std::fabs(X2 - X1) < 2.0) ||
        !(std::fabs(Y2 - Y1) < 2.0))
        return std::nullopt;
    const TShortLine Line{{ScreenCoordinate(X1), ScreenCoordinate(Y1)}, {ScreenCoordinate(X2), ScreenCoordinate(Y2)}};
    if (std::abs(Line.To.X - Line.From.X) > 1 || std::abs(Line.To.Y - Line.From.Y) > 1) return std::nullopt;
    return Line;
}

// Where the circles of the generators stand, read once for both layers.
template <class TGenerators, class TGet>
std::vector<TCentre> CircleCentres(const TView& View, const TGenerators& Generators, TGet Get)
{
    constexpr std::size_t Ahead = 16;
    std::vector<TCentre> Centres;
    Centres.reserve(Generators.size());
    for (std::size_t I = 0; I < Generators.size(); ++I) {
        if (I + Ahead < Generators.size()) __builtin_prefetch(Get(Generators[I + Ahead]));
        if (const TGenerator* G = Get(Generators[I]))
            if (const auto C = CentreOf(View, G)) Centres.push_back(*C);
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

bool Unbounded(const TPixelRect& Area)
{
    return Area.Left == INT_MIN || Area.Top == INT_MIN || Area.Right == INT_MAX || Area.Bottom == INT_MAX;
}

// Which pixels of a rectangle a layer has put a figure at: a figure of the
// layer drawn again at the same pixel changes nothing on a canvas of
// pixels, and a zoomed-out painting holds millions of such repeats.
class TPixelMarks {
public:
    // Marks nothing, and so leaves nothing out, unless the canvas is one of
    // pixels.
    explicit TPixelMarks(const TCanvas& Canvas)
    {
        const TPixelRect Area = Canvas.Area();
        if (!Canvas.OfPixels() || Area.Empty() || Unbounded(Area)) return;
        Rect = Area;
        Width = static_cast<std::size_t>(Area.Right - Area.Left + 1);
        Bits.assign((Width * static_cast<std::size_t>(Area.Bottom - Area.Top + 1) + 63) / 64, 0);
    }

    // Whether (X, Y) was marked before; marks it.
    bool Repeat(int X, int Y)
    {
        if (Bits.empty() || X < Rect.Left || X > Rect.Right || Y < Rect.Top || Y > Rect.Bottom) return false;
        const std::size_t Index = static_cast<std::size_t>(Y - Rect.Top) * Width + static_cast<std::size_t>(X - Rect.Left);
        const std::uint64_t Bit = std::uint64_t{1} << (Index % 64);
        const bool Marked = (Bits[Index / 64] & Bit) != 0;
        Bits[Index / 64] |= Bit;
        return Marked;
    }

private:
    TPixelRect Rect;
    std::size_t Width = 0;
    std::vector<std::uint64_t> Bits;
};

// A dot is an outline alone; the brush goes back to solid after the dots.
void SetDotPen(TCanvas& Canvas)
{
    Canvas.SetPenWidth(DotPen);
    Canvas.SetPenStyle(TPenStyle::psSolid);
    Canvas.SetPenColor(clBlack);
    Canvas.SetBrushStyle(TBrushStyle::bsClear);
}

// Dots are alike, so one layer of them does, and one dot at each centre.
void DrawDotLayer(TCanvas& Canvas, const std::vector<TCentre>& Centres)
{
    SetDotPen(Canvas);
    TPixelMarks Drawn(Canvas);
    for (const TCentre& C : Centres)
        if (!Drawn.Repeat(C.X, C.Y)) DrawDot(Canvas, C);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
}

void DrawGeneratorGlyphs(TCanvas& Canvas, const std::vector<TCentre>& Centres, bool AsDots)
{
    if (AsDots)
        DrawDotLayer(Canvas, Centres);
    else
        DrawGeneratorLayers(Canvas, Centres);
}

// Whether Count generators on a picture of Area, seen at Scale, are drawn
// as dots. At a scale of one or more, circles always: a unit is then a
// pixel or more, and the picture at actual size is as it has always been.
bool DotsFor(std::size_t Count, const TPixelRect& Area, double Scale)
{
    if (Scale >= 1.0 || Area.Empty() || Unbounded(Area)) return false;
    const double Pixels = (static_cast<double>(Area.Right) - Area.Left + 1.0) *
                          (static_cast<double>(Area.Bottom) - Area.Top + 1.0);
    return static_cast<double>(Count) * DotSpacing * DotSpacing > Pixels;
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

    bool Meets(double X1, double Y1, double X2, double Y2) const
    {
        const double Dx = X2 - X1;
        const double Dy = Y2 - Y1;
        double T0 = 0.0;
        double T1 = 1.0;
        return ClipBoundary(-Dx, X1 - Left, T0, T1) && ClipBoundary(Dx, Right - X1, T0, T1) &&
               ClipBoundary(-Dy, Y1 - Top, T0, T1) && ClipBoundary(Dy, Bottom - Y1, T0, T1);
    }

    bool Meets(const THrana* E) const
    {
        const TUzel* A = E->Node1;
        const TUzel* B = E->Node2;
        return Holds(A->X, A->Y) || Holds(B->X, B->Y) || Meets(A->X, A->Y, B->X, B->Y);
    }

    // Whether the Delaunay line of E, between its generators, meets it.
    bool MeetsDual(const THrana* E) const
    {
        return Meets(static_cast<double>(E->Generator1->X), static_cast<double>(E->Generator1->Y),
                     static_cast<double>(E->Generator2->X), static_cast<double>(E->Generator2->Y));
    }

    // The smallest region that holds this one and the point (X, Y).
    TRegion With(double X, double Y) const
    {
        return {std::min(Left, X), std::min(Top, Y), std::max(Right, X), std::max(Bottom, Y)};
    }
};

// The part of the plane that the pixels of Rect, and Margin pixels around
// them, show.
TRegion RegionOf(const TView& View, const TPixelRect& Rect, double Margin)
{
    return {View.PlaneX(Rect.Left - Margin), View.PlaneY(Rect.Top - Margin), View.PlaneX(Rect.Right + Margin),
            View.PlaneY(Rect.Bottom + Margin)};
}

bool NearRect(const TPixelRect& Rect, int Margin, const TCentre& C)
{
    return C.X >= Rect.Left - Margin && C.X <= Rect.Right + Margin && C.Y >= Rect.Top - Margin &&
           C.Y <= Rect.Bottom + Margin;
}

bool HasGenerators(const THrana* E)
{
    return E->Generator1 && E->Generator2;
}

} // namespace

// The figures of a part of the picture: what a painting of that part draws.
struct TPainter::TShownFigures {
    // When true, the edges are those of the diagram's list that meet Near,
    // taken as they are drawn, and Edges holds only those that join Start
    // and Target.
    bool EveryEdgeMeetingNear = false;
    // When true, the Delaunay lines are those of every edge in the list
    // whose line meets Near, and Duals is empty.
    bool EveryDualMeetingNear = false;
    TRegion Near{};
    std::vector<const THrana*> Edges;
    // Edges whose Delaunay line meets the part; only with the Delaunay view.
    std::vector<const THrana*> Duals;
    std::vector<TCentre> Centres;
};

bool TPainter::TakeWholePaintingDue()
{
    const bool Due = WholePaintingDue;
    WholePaintingDue = false;
    return Due;
}

double TPainter::ClearanceBandFrom(int Band)
{
    return ClearanceScale.at(static_cast<std::size_t>(Band)).From;
}

std::uint32_t TPainter::ClearanceBandColour(int Band)
{
    return ClearanceScale.at(static_cast<std::size_t>(Band)).Colour;
}

int TPainter::ClearanceBandOf(double Clearance, double RobotRadius)
{
    // The search's own test: an edge is too narrow when its clearance is
    // below the radius.
    if (Clearance < RobotRadius) return 0;
    int Band = 0;
    while (Band + 1 < ClearanceBands && Clearance >= ClearanceBandFrom(Band + 1)) ++Band;
    return Band;
}

int TPainter::BandOf(const THrana* E) const
{
    return ClearanceBandOf(E->Clearance, RobotRadius);
}

// In the plain view every edge has one pen: black, or grey among
// generators drawn as dots; in the clearance view each band has its own.
TPainter::TEdgePen TPainter::BandPen(int Band) const
{
    if (Colouring == TEdgeColouring::Plain) return {GeneratorsAsDots ? CrowdedEdgeColour : clBlack, 1};
    return {ClearanceBandColour(Band), ClearancePen};
}

TPainter::TEdgePen TPainter::EdgePen(const THrana* E) const
{
    return BandPen(Colouring == TEdgeColouring::Plain ? 0 : BandOf(E));
}

template <class TEdges>
void TPainter::DrawEdgeLayer(const TEdges& Edges)
{
    if (Colouring == TEdgeColouring::Plain)
        DrawPlainEdges(*CanvasRef, ViewValue, Edges, BandPen(0));
    else
        DrawEdgesByBand(*CanvasRef, ViewValue, Edges, [this](const THrana* E) { return BandOf(E); },
                        [this](int Band) { return BandPen(Band); });
}

void TPainter::DrawEdge(const THrana* E)
{
    if (!CanvasRef) return;
    const TEdgePen Pen = EdgePen(E);
    SetLinePen(*CanvasRef, TPenStyle::psSolid, Pen.Colour, Pen.Width);
    DrawEdgeLine(*CanvasRef, ViewValue, E);
}

void TPainter::DrawRemovedEdge(const TEdgeTrace& E)
{
    if (!CanvasRef) return;
    // A trace covers its edge, as wide as the edges are drawn. With the
    // Delaunay view, the edge's Delaunay line may go with it, and only a
    // trace covers what went: it is traced too, in its own width.
    const int Width = BandPen(0).Width;
    const bool WithDual = ShowDelaunay && E.HasDual;
    SetLinePen(*CanvasRef, TPenStyle::psDot, clSilver, Width);
    DrawViewLine(*CanvasRef, ViewValue, E.X1, E.Y1, E.X2, E.Y2);
    TBoxCanvas Trace;
    Trace.SetPenWidth(Width);
    Trace.Box = TracesBox;
    DrawViewLine(Trace, ViewValue, E.X1, E.Y1, E.X2, E.Y2);
    if (WithDual) {
        CanvasRef->SetPenWidth(1);
        DrawViewLine(*CanvasRef, ViewValue, E.DualX1, E.DualY1, E.DualX2, E.DualY2);
        Trace.SetPenWidth(1);
        DrawViewLine(Trace, ViewValue, E.DualX1, E.DualY1, E.DualX2, E.DualY2);
    }
    TracesBox = Trace.Box;
}

void TPainter::DrawGenerator(const TGenerator* G)
{
    if (!CanvasRef) return;
    const auto C = CentreOf(ViewValue, G);
    if (GeneratorsAsDots) {
        SetDotPen(*CanvasRef);
        if (C) DrawDot(*CanvasRef, *C);
        CanvasRef->SetBrushStyle(TBrushStyle::bsSolid);
        return;
    }
    CanvasRef->SetPenWidth(GeneratorPen);
    CanvasRef->SetPenStyle(TPenStyle::psSolid);
    CanvasRef->SetPenColor(clBlack);
    CanvasRef->SetBrushStyle(TBrushStyle::bsSolid);
    if (C) DrawCircle(*CanvasRef, *C, GeneratorRadius);
}

void TPainter::DrawStart(const TUzel* Start)
{
    if (Start && CanvasRef) DrawMarker(*CanvasRef, ViewValue, Start, clLime);
}

void TPainter::DrawTarget(const TUzel* Target)
{
    if (Target && CanvasRef) DrawMarker(*CanvasRef, ViewValue, Target, clRed);
}

void TPainter::DrawEdges(const TVoronoiDiagram& Diagram)
{
    if (!CanvasRef) return;
    TCanvasBatch Batch(CanvasRef);
    DrawEdgeLayer(Diagram.Edges);
}

void TPainter::DrawGenerators(const TVoronoiDiagram& Diagram)
{
    if (!CanvasRef) return;
    TCanvasBatch Batch(CanvasRef);
    DrawGeneratorLayers(*CanvasRef, CircleCentres(ViewValue, Diagram.Generators,
                                                  [](const std::unique_ptr<TGenerator>& G) { return G.get(); }));
}

// The cells that meet Near are those whose generators stand in Near,
// found through the position index, and those that an edge meeting Near
// leads to from them: the cells that meet a rectangle are joined to each
// other across edges that meet it. Each edge is taken once, from its first
// generator's cell; both cells of an edge that meets Near are visited.
// When most generators stand in Near, so do most edges, and a pass over
// the list of edges, in the order they lie in memory, finds the same ones.
void TPainter::CollectShown(const TVoronoiDiagram& Diagram, const TPixelRect& Rect, TShownFigures& Shown) const
{
    const TRegion Near = RegionOf(ViewValue, Rect, FigureReach);
    std::vector<const TGenerator*> Cells;
    // Each circle's centre is worked out while its generator is at hand: a
    // large painting meets each of them once, not once more from memory.
    Diagram.ForEachGeneratorWithin(Near.Left, Near.Top, Near.Right, Near.Bottom, [&](const TGenerator* G) {
        Cells.push_back(G);
        if (const auto C = CentreOf(ViewValue, G); C && NearRect(Rect, GeneratorRadius + GeneratorPen + 1, *C))
            Shown.Centres.push_back(*C);
    });
    const bool CellsStandInNear = !Cells.empty();

    const bool MostStandInNear = 2 * Cells.size() > Diagram.Generators.size();
    Shown.Near = Near;
    // So, too, do most Delaunay lines, and the pass over every edge finds
    // them without a walk.
    Shown.EveryDualMeetingNear = MostStandInNear && ShowDelaunay;
    if (MostStandInNear && Colouring == TEdgeColouring::Plain) {
        // Plain edges are alike, so they can be drawn as the pass comes to
        // them, and the pass reads each edge once.
        Shown.EveryEdgeMeetingNear = true;
    } else if (MostStandInNear) {
        for (const THrana* E : Diagram.Edges)
            if (HasGenerators(E) && Near.Meets(E)) Shown.Edges.push_back(E);
    } else {
        TPointerSet Outside;
        if (Cells.empty()) {
            const double CentreX = Near.Left + (Near.Right - Near.Left) / 2.0;
            const double CentreY = Near.Top + (Near.Bottom - Near.Top) / 2.0;
            if (const TGenerator* First = Diagram.CellAtPoint(CentreX, CentreY)) {
                Cells.push_back(First);
                Outside.Insert(First);
            }
        }
        for (std::size_t I = 0; I < Cells.size(); ++I) {
            const TGenerator* Cell = Cells[I];
            for (const THrana* E : Cell->Edges) {
                const bool Taken = E->Generator1 == Cell;
                const TGenerator* Other = Taken ? E->Generator2 : E->Generator1;
                const bool LeadsOut = Other && !Near.Holds(static_cast<double>(Other->X), static_cast<double>(Other->Y)) &&
                                      !Outside.Contains(Other);
                if ((!Taken && !LeadsOut) || !Near.Meets(E)) continue;
                if (Taken) Shown.Edges.push_back(E);
                if (LeadsOut) {
                    Outside.Insert(Other);
                    Cells.push_back(Other);
                }
            }
        }
    }
    // The edges that join Start and Target belong to no cell; one that
    // joins the two is listed by both.
    const TUzel* Start = Diagram.Start;
    const TUzel* Target = Diagram.Target;
    for (const TUzel* Point : {Start, Target})
        if (Point)
            for (const THrana* E : Point->Edges)
                if (!HasGenerators(E) && Near.Meets(E) && !(Point == Target && Start && (E->Node1 == Start || E->Node2 == Start)))
                    Shown.Edges.push_back(E);
    if (ShowDelaunay && !Shown.EveryDualMeetingNear) CollectDuals(Rect, Cells, CellsStandInNear, Shown);
}

// A Delaunay line can cross cells other than its two generators', so the
// lines are found through the Delaunay faces (the diagram's vertices) that
// meet Near: they are joined to each other across the lines that meet
// Near, and those about a generator that stands in Near meet it. When no
// generator stands in Near, the faces are walked in the smallest region
// that holds Near and the generator of the cell at its centre, which
// holds every face that meets Near and is as well joined. A diagram
// without vertices (its generators on one line) has its lines between the
// cells that meet Near.
void TPainter::CollectDuals(const TPixelRect& Rect, const std::vector<const TGenerator*>& Cells, bool CellsStandInNear,
                            TShownFigures& Shown) const
{
    if (Cells.empty()) return;
    const TRegion Near = RegionOf(ViewValue, Rect, FigureReach);
    const TRegion Walked = CellsStandInNear ? Near
                                            : Near.With(static_cast<double>(Cells.front()->X),
                                                        static_cast<double>(Cells.front()->Y));
    TPointerSet Seen;
    std::vector<const TUzel*> Faces;
    auto Reach = [&](const TUzel* N) {
        if (N->Exact.Kind != TNodeKind::Far && Seen.Insert(N)) Faces.push_back(N);
    };
    const std::size_t Seeds = CellsStandInNear ? Cells.size() : 1;
    for (std::size_t I = 0; I < Seeds; ++I)
        for (const THrana* E : Cells[I]->Edges) {
            Reach(E->Node1);
            Reach(E->Node2);
        }
    if (Faces.empty()) {
        // No vertices: the generators stand on one line, and each line lies
        // in its two cells.
        for (const TGenerator* Cell : Cells)
            for (const THrana* E : Cell->Edges)
                if (E->Generator1 == Cell && HasGenerators(E) && Near.MeetsDual(E)) Shown.Duals.push_back(E);
        return;
    }
    // A line that meets the walked region has both its faces walked (one,
    // on the hull): it is taken from its first node's.
    for (std::size_t I = 0; I < Faces.size(); ++I)
        for (const THrana* E : Faces[I]->Edges) {
            if (!HasGenerators(E) || !Walked.MeetsDual(E)) continue;
            const TUzel* Other = E->Node1 == Faces[I] ? E->Node2 : E->Node1;
            const bool OnlyFace = Other->Exact.Kind == TNodeKind::Far;
            if ((OnlyFace || E->Node1 == Faces[I]) && Near.MeetsDual(E)) Shown.Duals.push_back(E);
            Reach(Other);
        }
}

void TPainter::DrawShown(const TVoronoiDiagram& Diagram, const TShownFigures& Shown)
{
    if (Shown.EveryDualMeetingNear) {
        SetLinePen(*CanvasRef, TPenStyle::psSolid, DelaunayColour);
        ForEachEdge(Diagram.Edges, [&](const THrana* E) {
            if (HasGenerators(E) && Shown.Near.MeetsDual(E)) DrawDualLine(*CanvasRef, ViewValue, E);
        });
    } else if (ShowDelaunay) {
        DrawDelaunayLayer(*CanvasRef, ViewValue, Shown.Duals);
    }
    if (Shown.EveryEdgeMeetingNear) {
        const TEdgePen Pen = BandPen(0);
        SetLinePen(*CanvasRef, TPenStyle::psSolid, Pen.Colour, Pen.Width);
        // Zoomed out, most edges are one or two pixels, most of them drawn
        // already by other edges.
        TPixelMarks Dots(*CanvasRef);
        ForEachEdge(Diagram.Edges, [&](const THrana* E) {
            if (!HasGenerators(E) || !Shown.Near.Meets(E)) return;
            const double X1 = ViewValue.PixelX(E->Node1->X);
            const double Y1 = ViewValue.PixelY(E->Node1->Y);
            const double X2 = ViewValue.PixelX(E->Node2->X);
            const double Y2 = ViewValue.PixelY(E->Node2->Y);
            const auto Short = ShortLine(X1, Y1, X2, Y2);
            if (!Short) {
                DrawClippedLine(*CanvasRef, X1, Y1, X2, Y2);
                return;
            }
            // Its ends rounded already, as the clipping would round them.
            const bool FromDrawn = Dots.Repeat(Short->From.X, Short->From.Y);
            const bool ToDrawn = Dots.Repeat(Short->To.X, Short->To.Y);
            if (FromDrawn && ToDrawn) return;
            CanvasRef->MoveTo(Short->From.X, Short->From.Y);
            CanvasRef->LineTo(Short->To.X, Short->To.Y);
        });
        for (const THrana* E : Shown.Edges) DrawEdgeLine(*CanvasRef, ViewValue, E);
    } else {
        DrawEdgeLayer(Shown.Edges);
    }
    DrawGeneratorGlyphs(*CanvasRef, Shown.Centres, GeneratorsAsDots);
}

void TPainter::DrawEverything(const TVoronoiDiagram& Diagram)
{
    if (ShowDelaunay) {
        std::vector<const THrana*> Duals;
        for (const THrana* E : Diagram.Edges)
            if (HasGenerators(E)) Duals.push_back(E);
        DrawDelaunayLayer(*CanvasRef, ViewValue, Duals);
    }
    DrawEdgeLayer(Diagram.Edges);
    DrawGenerators(Diagram);
}

void TPainter::Draw(const TVoronoiDiagram& Diagram)
{
    // The picture starts afresh: no trace is left to draw over.
    TracesBox = {};
    if (!CanvasRef) return;
    TCanvasBatch Batch(CanvasRef);
    const TPixelRect Area = CanvasRef->Area();
    GeneratorsAsDots = false;
    ShownGenerators = 0;
    if (Unbounded(Area)) {
        DrawEverything(Diagram);
    } else if (!Area.Empty()) {
        TShownFigures Shown;
        CollectShown(Diagram, Area, Shown);
        ShownGenerators = Shown.Centres.size();
        GeneratorsAsDots = DotsFor(ShownGenerators, Area, ViewValue.Scale());
        DrawShown(Diagram, Shown);
    }
    DrawStart(Diagram.Start);
    DrawTarget(Diagram.Target);
}

void TPainter::DrawChanges(const TVoronoiDiagram& Diagram, const TGenerator* G)
{
    if (!CanvasRef) {
        TracesBox = {};
        return;
    }
    const TPixelRect Area = CanvasRef->Area();
    // A generator more on the picture may be one too many for circles; the
    // whole picture then changes, which only the owner can paint.
    if (G && !Unbounded(Area)) {
        if (const auto C = CentreOf(ViewValue, G); C && NearRect(Area, GeneratorRadius + GeneratorPen + 1, *C))
            ++ShownGenerators;
        if (DotsFor(ShownGenerators, Area, ViewValue.Scale()) != GeneratorsAsDots) {
            WholePaintingDue = true;
            TracesBox = {};
            return;
        }
    }
    // The pixels that changed: the traces, which cover every edge removed or
    // shortened, and the new cell's edges and circle; with the Delaunay view,
    // the lines from G to its neighbours, whose box holds every Delaunay
    // line that went (it joined two of them). A shortened edge's new part
    // lies on its trace.
    TBoxCanvas Changed;
    Changed.Box = TracesBox;
    TracesBox = {};
    if (G) {
        Changed.SetPenWidth(BandPen(0).Width);
        for (const THrana* E : G->Edges) DrawEdgeLine(Changed, ViewValue, E);
        if (ShowDelaunay)
            for (const THrana* E : G->Edges)
                if (HasGenerators(E)) DrawDualLine(Changed, ViewValue, E);
        Changed.SetPenWidth(GeneratorPen);
        if (const auto C = CentreOf(ViewValue, G)) DrawCircle(Changed, *C, GeneratorRadius);
    }
    const int Limit = static_cast<int>(DrawLimit);
    const TPixelRect Redrawn =
        Intersection(Intersection(Changed.Box, Area), TPixelRect{-Limit, -Limit, Limit, Limit});
    if (Redrawn.Empty()) return;

    // Every figure that can touch Redrawn: a circle's centre lies within its
    // radius and pen of it, a line within its pen and rounding.
    TShownFigures Shown;
    CollectShown(Diagram, Redrawn, Shown);
    TCanvasPatch Patch(*CanvasRef, Redrawn);
    DrawShown(Diagram, Shown);
    const auto Touches = [&Redrawn](const TUzel* Marker, const TView& View) {
        const auto C = MarkerCentre(View, Marker);
        return C && NearRect(Redrawn, MarkerRadius + MarkerPen + 1, *C);
    };
    if (Diagram.Start && Touches(Diagram.Start, ViewValue)) DrawStart(Diagram.Start);
    if (Diagram.Target && Touches(Diagram.Target, ViewValue)) DrawTarget(Diagram.Target);
}

void TPainter::Paint(const TVoronoiDiagram& Diagram, const TAStar* Route)
{
    Draw(Diagram);
    if (Route) DrawRoute(*Route);
}

void TPainter::PaintChanges(const TVoronoiDiagram& Diagram, const TDiagramChanges& Changes)
{
    // One piece of work on the canvas.
    TCanvasBatch Batch(CanvasRef);
    for (const TEdgeTrace& Trace : Changes.RemovedEdges) DrawRemovedEdge(Trace);
    DrawChanges(Diagram, Changes.AddedGenerator);
}

// The narrowest point as a ring over the route, when it is on the picture
// at all; inside the rings of Start and Target, should the route be
// narrowest there.
void TPainter::DrawRoute(const TAStar& Route)
{
    if (!CanvasRef || Route.PathList.empty()) return;
    TCanvas& Canvas = *CanvasRef;
    Canvas.SetPenWidth(RoutePen);
    Canvas.SetPenColor(clNavy);
    // From the list alone: a later search on the same nodes may have
    // changed their Predecessor links since.
    const std::vector<TUzel*>& Path = Route.PathList;
    for (std::size_t I = Path.size(); I-- > 0;) {
        const TUzel* From = I + 1 < Path.size() ? Path[I + 1] : Route.Start;
        DrawViewLine(Canvas, ViewValue, Path[I]->X, Path[I]->Y, From->X, From->Y);
    }
    const double Px = ViewValue.PixelX(Route.NarrowestX);
    const double Py = ViewValue.PixelY(Route.NarrowestY);
    if (!std::isfinite(Route.Clearance) || !(std::fabs(Px) <= DrawLimit) || !(std::fabs(Py) <= DrawLimit)) return;
    const TCentre C{ScreenCoordinate(Px), ScreenCoordinate(Py)};
    Canvas.SetPenWidth(NarrowestMarkPen);
    Canvas.SetPenColor(clFuchsia);
    Canvas.SetBrushStyle(TBrushStyle::bsClear);
    DrawCircle(Canvas, C, NarrowestMarkRadius);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
}
