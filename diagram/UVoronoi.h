#pragma once
// TVoronoiDiagram: the Voronoi diagram of integer points, kept up to date one
// insertion at a time, with its drawing.
//
// CONTRACT
// - Input: generators with integer coordinates in the signed 32-bit range;
//   a point outside it, or one that already holds a generator, is refused
//   (nil). Any input is fine: shared x or y, grids, points on one circle.
// - Result: Generators, Edges and Nodes hold the Voronoi diagram of every
//   point set, bounded cells or not, collinear sets included. Every
//   decision of the insertion is exact; every Voronoi vertex is its circle
//   centre rounded once to the nearest double, so the generators of one
//   circle meet at one node. Unbounded edges end at far nodes, known by
//   their kind: each lies beyond +-FarReach in x (in y when its edge is
//   vertical), past every generator, and past every vertex of its edge.
// - Cost: an insertion finds its nearest generator through a grid and then
//   touches only the cells that the new cell takes from.
//
// OWNERSHIP AND INVARIANTS
// - Generators, Edges and Nodes own every generator, edge and node; Start
//   and Target, once placed, are also in Nodes and freed with them.
// - An edge in Edges is listed in Node1.Edges, Node2.Edges and in the Edges
//   of each of its generators that is not nil, and nowhere else; removing an
//   edge unlinks it from all of these before it is freed.
// - No two generators stand at the same point.
// - Nodes are shared: the edge construction reuses the node that stands at
//   exactly the required point before it makes a new one.
// - After an insertion no node is left without edges (Start and Target
//   excepted until they are joined).
//
// The diagram draws through the canvas and speaks through the messages that
// its owner hands in; both must outlive it. Either may be nil: nothing is
// then drawn or shown.
#include "Canvas.h"
#include "TGeneratorIndex.h"
#include "TNodeList.h"
#include "TOwnedList.h"
#include "ExactKernel.h"
#include "PointFile.h"
#include "TView.h"
#include "UUzelGeneratorHrana.h"
#include "WorkProgress.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCanvas;
struct TFlatDiagram;
class TMessages;

class TVoronoiDiagram {
public:
    explicit TVoronoiDiagram(TCanvas* Canvas = nullptr, TMessages* Messages = nullptr);
    ~TVoronoiDiagram();
    TVoronoiDiagram(const TVoronoiDiagram&) = delete;
    TVoronoiDiagram& operator=(const TVoronoiDiagram&) = delete;

    TNodeList Nodes;
    TOwnedList<THrana> Edges;
    // Grows only through AddGenerator, which keeps the position index.
    std::vector<std::unique_ptr<TGenerator>> Generators;
    // Placed by the window; owned through Nodes, not through these fields.
    TUzel* Start = nullptr;
    TUzel* Target = nullptr;

    // --- Model -------------------------------------------------------------
    TGenerator* AddGenerator(std::int64_t X, std::int64_t Y);
    bool GeneratorExists(std::int64_t X, std::int64_t Y) const;
    static double Distance(const TGenerator* A, const TGenerator* B);
    static double Distance(const TGenerator* A, const TUzel* B);
    static double Distance(const TUzel* A, const TUzel* B);
    TGenerator* NearestGenerator(const TGenerator* G) const;
    // The point of the segment A-B nearest to G, and how far it is.
    struct TNearestPoint {
        double X;
        double Y;
        double Distance;
    };
    static TNearestPoint NearestOnSegment(const TGenerator* G, const TUzel* A, const TUzel* B);
    // The same on bare coordinates: G at (Gx, Gy), the segment from (Ax, Ay)
    // to (Bx, By).
    static TNearestPoint NearestOnSegment(double Gx, double Gy, double Ax, double Ay, double Bx, double By);
    // Whether the generator at (X1, Y1) comes before the one at (X2, Y2) by
    // position. Both generators of an edge are equally far from each of its
    // points; the figures of an edge are those of the first, so that they
    // do not depend on the order the two are named in.
    static bool FirstByPosition(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2)
    {
        return X1 != X2 ? X1 < X2 : Y1 < Y2;
    }
    // The point of E nearest to the generators it keeps apart, and how far:
    // its own two, or for an edge that joins Start or Target (inside one
    // cell) that cell's, found among StartCell, TargetCell and the cells
    // that meet at the edge's ends, which always include it.
    static TNearestPoint NearestToGenerators(const THrana* E, const TGenerator* StartCell,
                                             const TGenerator* TargetCell);
    TGenerator* NearestGeneratorToNode(const TUzel* N) const;
    // The generator whose cell holds N: its nearest one, the only one when
    // there is one, nil when there is none.
    TGenerator* CellOf(const TUzel* N) const;
    // The generator whose cell holds the point (X, Y), which need not be a
    // whole point, found through the position index rather than a scan (of
    // equally near ones, any); nil when there is none.
    TGenerator* CellAtPoint(double X, double Y) const;

    // --- Whole point sets (UVoronoiBulk.cpp) ------------------------------
    // Adds Points as AddGenerator does, in their order (refused ones are
    // skipped, so Generators keeps that order), and gives the diagram that
    // inserting them one at a time would give: the same nodes, bit for bit,
    // and the same edges; only the order of Nodes and Edges may differ.
    // Draws nothing: the owner paints the whole picture afterwards.
    // Progress hears of a large set's build; when it throws, the diagram is
    // left half built, for its owner to throw away (see WorkProgress.h).
    void InsertPoints(const std::vector<TPointRecord>& Points, const TWorkProgress& Progress = {});

    // --- Insertion ---------------------------------------------------------
    void InsertGenerator(TGenerator* G);
    std::unique_ptr<TPrusecik> IntersectBisector(const TGenerator* G, const TGenerator* N, THrana* E,
                                                 const TPrusecik* Entry) const;
    static bool IsNewIntersection(const TPrusecik* P, const std::vector<TPrusecik*>& L);
    static TGenerator* GeneratorAcross(const TPrusecik* P, const TGenerator* A, const TGenerator* B);
    void CutEdges(const std::vector<std::unique_ptr<TPrusecik>>& L, const TGenerator* G);
    void ShortenEdge(THrana* E, TUzel* Keep, const TPrusecik* P);
    static TGenerator* LineNeighbourBeyond(const TGenerator* G, const TGenerator* N);
    void RemoveEnclosedEdges(const TGenerator* G, const std::vector<TGenerator*>& L);
    // Frees every node left without edges (Start and Target excepted).
    void RemoveIsolatedNodes();

    // --- Edge and node construction -----------------------------------------
    static bool NearerToSecond(const TGenerator* GenA, const TGenerator* GenB, double X, double Y);
    THrana* AddLineEdge(TGenerator* GenA, TGenerator* GenB);
    THrana* AddRayEdge(TGenerator* GenA, TGenerator* GenB, const TPrusecik* P);
    THrana* AddSegmentEdge(TGenerator* GenA, TGenerator* GenB, const TUzel* NodeA, const TUzel* NodeB);

    // --- Start and Target ----------------------------------------------------
    // Joins Start and Target into the edge graph where the Start-Target
    // segment leaves Start's cell and enters Target's, or to each other when
    // they share a cell (or the diagram has fewer than two generators). Every
    // stretch of every cell border stays one edge listed by both generators;
    // a crossing at an end node of a border edge joins to that node. Start
    // and Target are never removed or freed; at one position they are left
    // unjoined.
    void JoinStartTarget();
    // Takes Start and Target (either may be nil or unjoined) out of the
    // diagram and makes every edge the join split whole again, so that the
    // diagram is again the diagram of its generators; Start and Target
    // become nil. Draws nothing: the owner paints the whole picture
    // afterwards. False, with the diagram left untouched, when that cannot
    // be done because Start or Target took over a node of the diagram
    // (stood exactly at a Voronoi vertex) or otherwise cannot be undone
    // exactly; the owner then rebuilds from the points.
    bool RemoveStartTarget();
    // Where the segment P1-P2 crosses E, decided exactly by orientation tests
    // and clamped into the edge; nil when they do not meet or lie on one line.
    // An end node of either lying on the other is returned at its exact
    // position.
    std::unique_ptr<TPrusecik> IntersectEdge(THrana* E, const TUzel* P1, const TUzel* P2) const;
    // Unlinks E from every list, draws it as removed, frees it, and removes
    // its end nodes left without edges (never Start or Target).
    void RemoveEdge(THrana* E);
    // Frees N if it is a node of Nodes other than Start and Target.
    void RemoveNode(TUzel* N);

    // --- Drawing (UVoronoiDraw.cpp) -----------------------------------------
    // The whole picture on a cleared canvas: every edge, then every
    // generator, then Start and Target, each layer over the ones before.
    // Whatever the owner adds (the route) goes over it.
    void Draw();
    void DrawEdge(const THrana* E);
    // The dotted trace of an edge that is about to go. Every edge that an
    // insertion removes or shortens is drawn so, which DrawChanges relies on.
    void DrawRemovedEdge(const THrana* E);
    void DrawGenerator(const TGenerator* G);
    void DrawStart();
    void DrawTarget();
    void DrawEdges();
    void DrawGenerators();
    // After the insertion of G (nil: none): draws again every figure that
    // meets the box of G's cell, its circle and the traces drawn since the
    // last Draw or DrawChanges, within that box only. The picture is then
    // what Draw would give after drawing those traces first; the owner's
    // own figures in the box are the owner's to draw again. Finds the
    // figures from the cell at the box's centre outwards, never by a scan.
    void DrawChanges(const TGenerator* G);
    // True, once, after DrawChanges could not give what a whole painting
    // would: a generator more on the picture changed how all of them are
    // drawn. The owner then paints the whole picture again.
    bool TakeWholePaintingDue();

    // Which part of the plane the picture shows, and how large: every
    // figure is placed through it, while glyph sizes and pen widths stay in
    // pixels. Actual size (the start) draws every point at its own pixel.
    // The owner paints the whole picture again after a change.
    void SetView(const TView& NewView);
    const TView& View() const { return ViewValue; }
    // The Delaunay triangulation, the dual of the diagram: a light line
    // between the two generators of every edge, under the edges. Off at the
    // start; the owner paints the whole picture again after a change.
    void SetShowDelaunay(bool Show) { ShowDelaunay = Show; }
    bool ShowsDelaunay() const { return ShowDelaunay; }

    // Nil when the owner shows no picture; drawing is then skipped entirely.
    TCanvas* Canvas() const { return CanvasRef; }
    // Lets the owner stop drawing for a while and go on later.
    void SetCanvas(TCanvas* Canvas) { CanvasRef = Canvas; }

    // How the edges look. Plain: thin and black. Clearance: a little wider,
    // in the colour of their clearance's band on the scale below, so that
    // the narrow ways stand out from the wide ones; an edge narrower than
    // RobotRadius (when above 0) takes the narrowest band's colour, since
    // a robot of that size cannot use it. The owner paints the whole
    // picture again after a change.
    enum class TEdgeColouring { Plain, Clearance };
    void SetEdgeColouring(TEdgeColouring Colouring, double RobotRadius = 0.0);
    TEdgeColouring EdgeColouring() const { return Colouring; }
    // The clearance scale, narrowest band first: band B holds the
    // clearances from ClearanceBandFrom(B) up to ClearanceBandFrom(B + 1),
    // and the last band every clearance from its own up.
    static constexpr int ClearanceBands = 6;
    static double ClearanceBandFrom(int Band);
    // A TColor (0x00BBGGRR), as Canvas.h has them.
    static std::uint32_t ClearanceBandColour(int Band);
    static int ClearanceBandOf(double Clearance, double RobotRadius = 0.0);

private:
    // The pixels that the traces since the last painting may cover, from
    // (Left, Top) to (Right, Bottom); none when reversed.
    struct TTracesBox {
        int Left = 0;
        int Top = 0;
        int Right = -1;
        int Bottom = -1;
    };
    TTracesBox TracesBox;
    TEdgeColouring Colouring = TEdgeColouring::Plain;
    TView ViewValue = TView::ActualSize();
    bool ShowDelaunay = false;
    // How the last whole painting drew the generators, and how many of them
    // it showed; each insertion on the picture counts one more.
    bool GeneratorsAsDots = false;
    std::size_t ShownGenerators = 0;
    bool WholePaintingDue = false;
    struct TShownFigures;
    // The figures that a painting of the pixels of Rect draws, found from
    // the cells that meet it.
    void CollectShown(const TPixelRect& Rect, TShownFigures& Shown) const;
    // The Delaunay lines that meet Rect, from Cells, the cells that meet it
    // (those whose generators stand in it first, when CellsStandInNear).
    void CollectDuals(const TPixelRect& Rect, const std::vector<const TGenerator*>& Cells, bool CellsStandInNear,
                      TShownFigures& Shown) const;
    void DrawShown(const TShownFigures& Shown);
    // A whole painting on a canvas that holds every pixel.
    void DrawEverything();
    double RobotRadius = 0.0;
    // The band of an edge in the clearance view.
    int BandOf(const THrana* E) const { return ClearanceBandOf(E->Clearance, RobotRadius); }
    // The pen width of edges and of their traces.
    int EdgePenWidth() const;
    // The colour of plain edges: black, grey among generators drawn as dots.
    TColor PlainEdgeColour() const;
    // The edges of a whole painting, or of a part drawn again, in the
    // order that gives both the same pixels.
    template <class TEdges>
    void DrawEdgeLayer(const TEdges& Edges);

public:
    TMessages& Messages() const { return *MessagesRef; }

    // The slope of a bisector; a vertical one has no finite slope.
    using TSlope = ExactKernel::TSlope;

    // A point that an edge must end at, with what it stands for.
    struct TNodePoint {
        double X;
        double Y;
        TNodeExact Exact;
    };

private:
    static TSlope BisectorSlope(const TGenerator* GenA, const TGenerator* GenB);
    // The far end of the bisector of GenA and GenB at its A end (towards
    // +x, or +y when vertical) or its B end, for an edge that starts at
    // From (see ExactKernel.h).
    static TNodePoint FarEndOf(const TGenerator* GenA, const TGenerator* GenB, bool EndA, const TUzel* From);
    // Takes over a flat diagram into this empty one; Progress hears of it
    // as of the second half of the work, after the flat diagram's.
    void Adopt(const TFlatDiagram& Flat, const TWorkProgress& Progress);

    static TNodePoint PointOf(const TUzel* Node);
    struct TNodePair {
        TUzel* A;
        TUzel* B;
    };
    TNodePair FindOrAddNode(const TNodePoint& A, const TNodePoint& B);
    THrana* FindOrAddEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                          TGenerator* FirstLinked, TGenerator* SecondLinked);
    // Makes the edge and links it, for a caller that knows no equal edge
    // exists.
    THrana* AddNewEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                       TGenerator* FirstLinked, TGenerator* SecondLinked);
    // The same with the edge's clearance known already.
    THrana* AddNewEdge(TUzel* NA, TUzel* NB, TGenerator* Generator1, TGenerator* Generator2,
                       TGenerator* FirstLinked, TGenerator* SecondLinked, double Clearance);
    // The far end of the ray of the bisector of GenA and GenB from Vertex,
    // running away from the generator Away.
    static TNodePoint RayEnd(const TGenerator* GenA, const TGenerator* GenB, const TUzel* Vertex,
                             const TGenerator* Away);
    // Unlinks E from every list that holds it and frees it; draws nothing.
    void UnlinkAndFree(THrana* E);

    TCanvas* CanvasRef;
    TMessages* MessagesRef;
    TGeneratorIndex GeneratorIndex;
    // Nodes that lost their last edge since the last RemoveIsolatedNodes:
    // the only nodes that can be isolated, so no scan of Nodes is needed.
    std::vector<TUzel*> Orphans;

private:
    // --- Joining Start and Target (UVoronoiJoin.cpp) -------------------------
    // When another node stands exactly at Point's position, Point takes its
    // place in the graph: that node's edges end at Point and it is freed.
    void TakeOverNodeAt(TUzel* Point);
    // Joins Point (Start or Target) at the first edge of Cell that the
    // Start-Target segment crosses, or, when ApartFromOther and none is
    // crossed, at the nearest point of Cell's border. The node it is joined
    // to, or nil.
    TUzel* JoinAtFirstCrossing(TGenerator* Cell, TUzel* Point, bool ApartFromOther);
    // Splits E at P (unless P is at an end node of E), joins Point to the
    // node at the crossing and returns that node.
    TUzel* JoinAtCrossing(THrana* E, const TPrusecik& P, TUzel* Point);
    // For a Point that lies on G's border to within rounding, so that the
    // segment crosses no edge of G: joins it to the nearest point of that
    // border, as at a crossing. Nil when G has no edges.
    TUzel* JoinToNearestBorderPoint(TGenerator* G, TUzel* Point);
    // Removes every edge whose two ends are one node at Start's or Target's
    // position, the only places where the joining can make one.
    void RemoveZeroLengthEdges();
    // Gives each edge that joins Start or Target its clearance, from the
    // cells of Start and Target (either may be nil) and those around it.
    void SetJoinClearances(const TGenerator* StartCell, const TGenerator* TargetCell);
};
