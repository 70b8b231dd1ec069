#pragma once
// TPainter: how a scene looks, and the one place that draws it. A scene is
// a diagram with its Start, Target and, when there is one, the route over
// it; the window's drawing area, the exported pictures and voronoi-cli's SVG
// are all painted by a painter.
//
// The painter owns what the picture is made of besides the scene: the
// canvas (not owned: its owner hands it in, and it must outlive the
// painter; nil draws nothing), the view, the colouring of the edges, the
// Delaunay layer, the rule that draws crowded generators as dots, and the
// account of which pixels a change to the diagram touched. After an
// insertion it paints only those pixels again, and they come out exactly
// as a whole painting would give them.
#include "Canvas.h"
#include "DiagramChanges.h"
#include "TView.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TAStar;
class TCanvas;
class TGenerator;
class THrana;
class TUzel;
class TVoronoiDiagram;

class TPainter {
public:
    explicit TPainter(TCanvas* Canvas = nullptr) : CanvasRef(Canvas) {}

    // Nil when the owner shows no picture; drawing is then skipped.
    TCanvas* Canvas() const { return CanvasRef; }
    void SetCanvas(TCanvas* Canvas) { CanvasRef = Canvas; }

    // Which part of the plane the picture shows, and how large: every
    // figure is placed through it, while glyph sizes and pen widths stay in
    // pixels. Actual size (the start) draws every point at its own pixel.
    // The owner paints the whole picture again after a change.
    void SetView(const TView& NewView) { ViewValue = NewView; }
    const TView& View() const { return ViewValue; }

    // The Delaunay triangulation, the dual of the diagram: a light line
    // between the two generators of every edge, under the edges. Off at the
    // start; the owner paints the whole picture again after a change.
    void SetShowDelaunay(bool Show) { ShowDelaunay = Show; }
    bool ShowsDelaunay() const { return ShowDelaunay; }

    // How the edges look. Plain: thin and black. Clearance: a little wider,
    // in the colour of their clearance's band on the scale below, so that
    // the narrow ways stand out from the wide ones; an edge narrower than
    // RobotRadius (when above 0) takes the narrowest band's colour, since
    // a robot of that size cannot use it. The owner paints the whole
    // picture again after a change.
    enum class TEdgeColouring { Plain, Clearance };
    void SetEdgeColouring(TEdgeColouring NewColouring, double NewRobotRadius = 0.0)
    {
        Colouring = NewColouring;
        RobotRadius = NewRobotRadius;
    }
    TEdgeColouring EdgeColouring() const { return Colouring; }
    // The clearance scale, narrowest band first: band B holds the
    // clearances from ClearanceBandFrom(B) up to ClearanceBandFrom(B + 1),
    // and the last band every clearance from its own up.
    static constexpr int ClearanceBands = 6;
    static double ClearanceBandFrom(int Band);
    // A TColor (0x00BBGGRR), as Canvas.h has them.
    static std::uint32_t ClearanceBandColour(int Band);
    static int ClearanceBandOf(double Clearance, double RobotRadius = 0.0);

    // The pen an edge is drawn with: every way of drawing edges takes it
    // from here.
    struct TEdgePen {
        std::uint32_t Colour;
        int Width;
    };
    TEdgePen EdgePen(const THrana* E) const;

    // --- Whole paintings ---------------------------------------------------
    // The whole picture of Diagram on a cleared canvas: every edge, then
    // every generator, then Start and Target, each layer over the ones
    // before, and Route (when not nil) over them all.
    void Paint(const TVoronoiDiagram& Diagram, const TAStar* Route = nullptr);
    // The same without the route: what the owner adds goes over it.
    void Draw(const TVoronoiDiagram& Diagram);

    // --- A change ----------------------------------------------------------
    // After an insertion (or any change it is told of): traces every edge
    // that went, then draws again every figure that meets the box of the
    // changed pixels, within that box only. The picture is then what a
    // whole painting gives, unless TakeWholePaintingDue says otherwise;
    // the owner's own figures in the box (a route) are the owner's to draw
    // again.
    void PaintChanges(const TVoronoiDiagram& Diagram, const TDiagramChanges& Changes);
    // The dotted trace of an edge that went. Every edge that a change
    // removes or shortens is traced, which DrawChanges relies on.
    void DrawRemovedEdge(const TEdgeTrace& Trace);
    // Draws again every figure that meets the box of G's cell (G nil:
    // none), its circle and the traces drawn since the last painting,
    // within that box only. Finds the figures from the cell at the box's
    // centre outwards, never by a scan.
    void DrawChanges(const TVoronoiDiagram& Diagram, const TGenerator* G);
    // True, once, after DrawChanges could not give what a whole painting
    // would: a generator more on the picture changed how all of them are
    // drawn. The owner then paints the whole picture again.
    bool TakeWholePaintingDue();

    // --- Single figures and layers ----------------------------------------
    void DrawEdge(const THrana* E);
    void DrawGenerator(const TGenerator* G);
    // Start in lime, Target in red; nil draws nothing.
    void DrawStart(const TUzel* Start);
    void DrawTarget(const TUzel* Target);
    void DrawEdges(const TVoronoiDiagram& Diagram);
    void DrawGenerators(const TVoronoiDiagram& Diagram);
    // The route in navy, pen width 3, one line per route edge from the
    // Start end, and a ring where it is narrowest; nothing after a failed
    // search.
    void DrawRoute(const TAStar& Route);

private:
    struct TShownFigures;
    // The figures that a painting of the pixels of Rect draws, found from
    // the cells that meet it.
    void CollectShown(const TVoronoiDiagram& Diagram, const TPixelRect& Rect, TShownFigures& Shown) const;
    // The Delaunay lines that meet Rect, from Cells, the cells that meet it
    // (those whose generators stand in it first, when CellsStandInNear).
    void CollectDuals(const TPixelRect& Rect, const std::vector<const TGenerator*>& Cells, bool CellsStandInNear,
                      TShownFigures& Shown) const;
    void DrawShown(const TVoronoiDiagram& Diagram, const TShownFigures& Shown);
    // A whole painting on a canvas that holds every pixel.
    void DrawEverything(const TVoronoiDiagram& Diagram);
    // The band of an edge in the clearance view.
    int BandOf(const THrana* E) const;
    // The pen of the edges of one band, or of every edge in the plain view.
    TEdgePen BandPen(int Band) const;
    // The edges of a whole painting, or of a part drawn again, in the
    // order that gives both the same pixels.
    template <class TEdges>
    void DrawEdgeLayer(const TEdges& Edges);

    TCanvas* CanvasRef;
    TView ViewValue = TView::ActualSize();
    TEdgeColouring Colouring = TEdgeColouring::Plain;
    double RobotRadius = 0.0;
    bool ShowDelaunay = false;
    // The pixels that the traces since the last painting may cover; none
    // when empty.
    TPixelRect TracesBox;
    // How the last whole painting drew the generators, and how many of them
    // it showed; each insertion on the picture counts one more.
    bool GeneratorsAsDots = false;
    std::size_t ShownGenerators = 0;
    bool WholePaintingDue = false;
};
