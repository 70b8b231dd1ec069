#pragma once
// TVoronoiDiagram: the Voronoi diagram of integer points, kept up to date one
// insertion at a time. It draws nothing: each insertion and join reports
// what it changed (DiagramChanges.h), and a painter shows it (picture/).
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
// The diagram speaks through the messages that its owner hands in, which
// must outlive it; nil shows nothing.
#include "DiagramChanges.h"
#include "TGeneratorIndex.h"
#include "TNodeList.h"
#include "TOwnedList.h"
#include "ExactKernel.h"
#include "PointFile.h"
#include "UUzelGeneratorHrana.h"
#include "WorkProgress.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct TFlatDiagram;
class TMessages;

class TVoronoiDiagram {
public:
    explicit TVoronoiDiagram(TMessages* Messages = nullptr);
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
    // Calls Do with every generator that stands in the box, through the
    // position index (see TGeneratorIndex::ForEachWithin).
    template <class TDo>
    void ForEachGeneratorWithin(double Left, double Top, double Right, double Bottom, TDo&& Do) const
    {
        GeneratorIndex.ForEachWithin(Left, Top, Right, Bottom, std::forward<TDo>(Do));
    }

    // --- Whole point sets (UVoronoiBulk.cpp) ------------------------------
    // Adds Points as AddGenerator does, in their order (refused ones are
    // skipped, so Generators keeps that order), and gives the diagram that
    // inserting them one at a time would give: the same nodes, bit for bit,
    // and the same edges; only the order of Nodes and Edges may differ.
    // Reports nothing: the owner shows the whole diagram afterwards.
    // Progress hears of a large set's build; when it throws, the diagram is
    // left half built, for its owner to throw away (see WorkProgress.h).
    void InsertPoints(const std::vector<TPointRecord>& Points, const TWorkProgress& Progress = {});

    // --- Insertion ---------------------------------------------------------
    // Makes G, added by AddGenerator, a cell of the diagram (nil: nothing)
    // and tells what changed.
    TDiagramChanges InsertGenerator(TGenerator* G);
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
    // unjoined. Tells what changed.
    TDiagramChanges JoinStartTarget();
    // Takes Start and Target (either may be nil or unjoined) out of the
    // diagram and makes every edge the join split whole again, so that the
    // diagram is again the diagram of its generators; Start and Target
    // become nil. Reports nothing: the owner shows the whole diagram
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
    // Unlinks E from every list, frees it, and removes its end nodes left
    // without edges (never Start or Target). During an insertion or a join
    // it is told as removed.
    void RemoveEdge(THrana* E);
    // Frees N if it is a node of Nodes other than Start and Target.
    void RemoveNode(TUzel* N);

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
    // Unlinks E from every list that holds it and frees it; told as removed
    // only by the caller.
    void UnlinkAndFree(THrana* E);

    // What the insertion or join under way has changed so far; edges are
    // added to it and removed from it only while Recording.
    TDiagramChanges Pending;
    bool Recording = false;
    void BeginChanges();
    TDiagramChanges EndChanges();
    void RecordRemoved(const THrana* E);
    void InsertCell(TGenerator* G);
    void JoinBothPoints();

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
