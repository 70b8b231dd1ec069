#pragma once
// Helpers of the joining and search tests: placing Start and Target as the
// window does, checking that every cell border is still whole, a plain
// Dijkstra over the diagram's graph.
#include "TestPoints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TAStar;
class TGenerator;
class THrana;
class TUzel;
class TVoronoiDiagram;


// A new node at (X, Y), appended to Nodes, as the window places Start and
// Target.
TUzel* PlaceNode(TVoronoiDiagram& Diagram, double X, double Y);

// Places Start, then Target, as the window does (without joining).
void PlaceStartTarget(TVoronoiDiagram& Diagram, double Sx, double Sy, double Tx, double Ty);

// One line per fault: an edge of a cell border that the other generator does
// not list, an edge listed twice, or a node of a border (other than a far
// end) that does not join exactly two of that border's edges.
std::string BorderFaults(const TVoronoiDiagram& Diagram);

// The total length of each generator's border, in the order of Generators.
std::vector<double> BorderLengths(const TVoronoiDiagram& Diagram);

// The length of the shortest path from From to To over the diagram's edges
// with a clearance of at least MinClearance, edge costs being straight-line
// distances in double precision; nothing when To cannot be reached.
std::optional<double> ShortestPathLength(const TVoronoiDiagram& Diagram, const TUzel* From, const TUzel* To,
                                         double MinClearance = 0.0);

// The route a search found, from Start to Target inclusive; empty when it
// found none.
std::vector<const TUzel*> RouteOf(const TAStar& Search);

// The length of a route given from Start to Target.
double RouteLength(const std::vector<const TUzel*>& Route);


// The frame, then Points; empty faults text when the diagram is valid.
std::string BuildDiagram(TVoronoiDiagram& Diagram, const TPoints& Points);

// Points alone, without the frame: cells on the convex hull of Points are
// unbounded. Empty faults text when the diagram is valid.
std::string BuildFramelessDiagram(TVoronoiDiagram& Diagram, const TPoints& Points);

// A node of Nodes with exactly this many edges and no far position, or nil.
TUzel* InnerNodeWithEdges(const TVoronoiDiagram& Diagram, std::size_t Count);

// The edges of Diagram whose generators are A and B, in either order.
std::vector<const THrana*> EdgesBetween(const TVoronoiDiagram& Diagram, const TGenerator* A, const TGenerator* B);
