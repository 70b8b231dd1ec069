#pragma once
// Checks a whole diagram against what a Voronoi diagram must be. Any test
// can run it after every insertion; it returns one line per fault found.
//
// Always checked, whatever the options: the links between edges, nodes and
// generators; that every cell's border is one chain (a closed cycle, or a
// path from far node to far node; a strip between two whole lines when all
// generators lie on one line); that exactly the generators on the boundary
// of their convex hull have unbounded cells; that every far node ends one
// edge, and the border of two generators reaches far nodes exactly when
// they are neighbours on the hull; and the distances of every node that is
// not a far node.
#include "ExactKernel.h"

#include <cstdint>
#include <string>
#include <vector>

class TVoronoiDiagram;
class TGenerator;
class TUzel;

struct TValidation {
    // How far apart the distances from a node to its generators, and to any
    // nearer generator, may be: Absolute pixels plus Relative times the
    // distance, on top of how far rounding the node's coordinates to doubles
    // may move it (some 1e13 for a vertex 1e29 away).
    double Absolute = 1e-4;
    double Relative = 0.0;
    // The edges and nodes of the diagram proper (those bounding cells) obey
    // Euler's relation with one point at infinity, whatever the generators:
    // edges = nodes + generators - 1, far nodes not counted; and every node
    // joins at least three cells. Switch off once Start and Target are
    // joined: the crossings that join them are nodes of two cells only.
    bool Counts = true;
    // Decided on integers, for generators within +-2^20: every node that is
    // not a far node is the centre of a circle through the generators of its
    // edges, no generator lies inside that circle, and the node has one edge
    // per generator on the circle (a vertex where k cells meet is one node
    // of degree k, never nodes joined by a tiny edge).
    bool Exact = false;
};

std::vector<std::string> ValidateDiagram(const TVoronoiDiagram& Diagram, const TValidation& Options = {});

// All faults on one string, for an assertion message; empty when valid.
std::string DiagramFaults(const TVoronoiDiagram& Diagram, const TValidation& Options = {});

// A far node is the end of an unbounded edge, known by what it stands for
// rather than by how far out it lies.
bool IsFarNode(const TUzel* N);

// The three far-away generators that every window diagram starts with.
const std::vector<TIntPoint>& FramePoints();

// Adds and inserts the frame generators.
void InsertFrame(TVoronoiDiagram& Diagram);

// Adds and inserts one point; returns the new generator or nil.
TGenerator* AddAndInsert(TVoronoiDiagram& Diagram, std::int64_t X, std::int64_t Y);
