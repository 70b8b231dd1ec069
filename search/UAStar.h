#pragma once
// TAStar: an A* search from Start to Target along the diagram's edges.
// The cost of an edge is the straight-line distance between its
// ends, the estimate of the rest of the way the straight line to Target;
// both costs are kept on the nodes as 32-bit floats.
//
// A far node stands for the point at infinity along its edge, so no route
// passes through it. It is reached like any other node (it waits among the
// open nodes) but never chosen, and it is known by its kind, not by how far
// out it lies: a real vertex of nearly collinear 32-bit points can lie
// farther out than the far nodes of another diagram, so no distance tells
// the two apart. For the same reason the cost itself has no bound: every
// finite cost can be chosen, and only one that is infinite or not a number
// cannot. Distances are taken in double and only their sums are stored; a
// float holds sums up to about 3.4e38, far beyond any route a 32-bit
// diagram needs, to a relative 2^-24 (about 256 per rounding on a route
// across the whole 32-bit range), so only ways about that close in length
// can be taken in the wrong order.
//
// The open nodes wait in a four-ary heap ordered by (EstimatedCost, the order
// in which they were first reached), so that of equal costs the node reached
// first is expanded first, as a scan of the open list from its front would
// choose. A node already open gets the node being expanded as its
// Predecessor when that gives it a smaller EstimatedCost; its old heap entry
// then goes stale and is skipped when it comes up. An expanded node is never
// reopened. A node's state in the search (reached, expanded, the order of
// its first reaching) is kept on the node itself, so that no look-up stands
// between an edge and its far end; the search lists every node it marks and
// clears them all when it ends, so each search starts from unmarked nodes.
//
// Cost: proportional to the nodes reached (times the log of the number
// waiting, for the heap), never to the size of the whole diagram.
#include "TQuadHeap.h"
#include "UVoronoi.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a round robot needs of a route: every edge at least Radius from the
// generators it keeps apart (its Clearance), and Start and Target at least
// Radius from every generator. A radius of 0 asks nothing.
struct TRobot {
    double Radius = 0.0;
    // How far Start and Target lie from their nearest generators, and
    // those generators (nil when the diagram has none).
    double StartClearance = std::numeric_limits<double>::infinity();
    double TargetClearance = std::numeric_limits<double>::infinity();
    const TGenerator* StartCell = nullptr;
    const TGenerator* TargetCell = nullptr;
};

// A robot of the given radius at the diagram's Start and Target.
TRobot RobotIn(const TVoronoiDiagram& Diagram, double Radius);

class TAStar {
public:
    // Runs the whole search: when the constructor returns, Outcome says how
    // it ended and a found route is in PathList with its figures. Start and
    // Target must be nodes of one joined graph that stays unchanged while
    // this object lives. With a robot of some radius, only the edges it
    // fits along are used, and a Start or Target too near a generator gives
    // no route. Progress hears of a long search by the nodes it has
    // expanded; when it throws, the search ends there, leaving the nodes
    // unmarked, and the exception goes on.
    TAStar(TUzel* Start, TUzel* Target, const TRobot& Robot = {}, const TWorkProgress& Progress = {});
    // Touches no node.
    ~TAStar();
    TAStar(const TAStar&) = delete;
    TAStar& operator=(const TAStar&) = delete;

    // How a search ends. OnePlace: Start and Target are one node or stand
    // at one position, so there is no way to go.
    enum class TOutcome { Found, OnePlace, NoRoute, StartTooNear, TargetTooNear, NoWayForRobot };
    TOutcome Outcome = TOutcome::NoRoute;
    // What the user is told of a search that found nothing, as the program
    // has always worded it (voronoi-cli prints it so, and the window
    // translates it, see MessageForm.h): "Cesta nebyla nalezena" for
    // OnePlace, otherwise "Cesta nenalezena", for a robot followed by why.
    // Empty after a found route.
    std::string OutcomeText() const;

    TUzel* Start;
    TUzel* Target;
    // Target after a successful search, nil after a failed one.
    TUzel* Current = nullptr;
    // Nodes reached but not expanded, in the order in which they were
    // reached; written when the search ends.
    std::vector<TUzel*> OpenList;
    // Nodes expanded, in expansion order.
    std::vector<TUzel*> ClosedList;
    // The route's nodes, Target first, Start not included; empty after a
    // failed search.
    std::vector<TUzel*> PathList;
    // A found route's figures: its length, the sum of its straight pieces;
    // the least clearance of its edges; and the point where it comes
    // nearest to a generator, marked on the picture.
    double Length = 0.0;
    double Clearance = std::numeric_limits<double>::infinity();
    double NarrowestX = 0.0;
    double NarrowestY = 0.0;

private:
    void Search(TUzel* Start, TUzel* Target);
    // Whether the robot cannot go from Start or to Target at all, and why.
    std::optional<TOutcome> RobotMisfit() const;
    // Follows the Predecessor links from Target back to Start into PathList.
    void CollectPath();
    // Length, Clearance and the narrowest point, from PathList.
    void MeasureRoute();
    // The edge the route takes from N to its Predecessor: of those joining
    // them that the robot fits along, the widest.
    const THrana* RouteEdge(const TUzel* N) const;
    // Whether the robot fits along E.
    bool Fits(const THrana* E) const { return !(E->Clearance < Robot.Radius); }
    // The open node to expand next, or nil when no open node can be chosen.
    // Takes it off the heap; it stays open until expanded.
    TUzel* SelectBestOpen();
    // Reaches the neighbours of Node.
    void ExpandNode(TUzel* Node);
    // Reaches Neighbour from Node, or finds a shorter way to it.
    void Reach(TUzel* Node, TUzel* Neighbour);
    // The corners of Cell that a robot at Point can drive to straight.
    std::vector<TUzel*> CornersWithin(const TUzel* Point, const TGenerator* Cell) const;
    // Fills StartCorners and TargetCorners when the robot needs them.
    void FindCellExits();
    // The point of the straight way From-To across Start's or Target's
    // cell nearest to that cell's generator.
    TVoronoiDiagram::TNearestPoint AcrossCellPoint(const TUzel* From, const TUzel* To) const;
    // Marks Node open, reached now, and puts it on the heap.
    void Open(TUzel* Node);
    // Puts Node on the heap at its EstimatedCost, unless it can never be
    // chosen: a far node, or a cost that is infinite or not a number.
    void Push(TUzel* Node, std::uint32_t Order);
    // Writes OpenList from the nodes still open, in the order reached.
    void GatherOpenList();
    // Leaves every node this search marked unmarked again.
    void ClearMarks();

    // (Cost, Order) as one number that orders entries the same way, so the
    // heap compares one integer: a cost that can be chosen is a finite sum
    // of distances, never below +0, and the bits of such a float grow with
    // its value.
    struct TEntry {
        std::uint64_t Key;
        TUzel* Node;
        float Cost() const { return std::bit_cast<float>(static_cast<std::uint32_t>(Key >> 32)); }
    };
    static std::uint64_t KeyOf(float Cost, std::uint32_t Order)
    {
        // Adding +0 turns a -0 into +0, the same cost.
        return std::uint64_t{std::bit_cast<std::uint32_t>(Cost + 0.0f)} << 32 | Order;
    }

    TRobot Robot;
    TWorkProgress Progress;
    // Where a robot that fits along none of Start's (Target's) edges may
    // leave Start's cell (enter Target's): its corners within straight
    // reach.
    std::vector<TUzel*> StartCorners;
    std::vector<TUzel*> TargetCorners;
    // The top is the entry with the smallest (Cost, Order).
    TQuadHeap<TEntry> Heap;
    // Every node marked, in the order reached: a node's SearchOrder is its
    // place here (a 32-bit order: no diagram that fits in memory has 2^32
    // nodes).
    std::vector<TUzel*> Reached;
};
