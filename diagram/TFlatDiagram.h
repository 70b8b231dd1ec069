#pragma once
// A diagram as plain arrays: generators, nodes and edges by index. A whole
// point set's diagram is made this way first, from its Delaunay
// triangulation, and a diagram is written out from it: a few dozen bytes per
// generator, with no objects, lists or pointers to chase.
#include "ExactKernel.h"
#include "PointFile.h"
#include "UUzelGeneratorHrana.h"
#include "WorkProgress.h"

#include <cstdint>
#include <vector>

class TVoronoiDiagram;

struct TFlatDiagram {
    static constexpr std::uint32_t None = UINT32_MAX;

    struct TNode {
        double X;
        double Y;
        TNodeKind Kind;
        // For a vertex, three generators on its circle; None otherwise.
        std::uint32_t Sites[3];
    };
    // Generators are None for an edge that joins Start or Target.
    struct TEdge {
        std::uint32_t Node1;
        std::uint32_t Node2;
        std::uint32_t Generator1;
        std::uint32_t Generator2;
    };

    std::vector<TIntPoint> Generators;
    std::vector<TNode> Nodes;
    std::vector<TEdge> Edges;
};

// The diagram that adding and inserting Points one at a time, in this
// order, gives: points outside the signed 32-bit range and repeats of an
// earlier point are left out, the rest keep their order; nodes are the same
// bit for bit and edges the same, only their order may differ. Progress,
// when given, hears of the triangulation and of the diagram made from it.
TFlatDiagram FlatDiagramOf(const std::vector<TPointRecord>& Points, const TWorkProgress& Progress = {});

// The diagram as it stands, nodes and edges in the order of its lists.
TFlatDiagram FlatDiagramOf(const TVoronoiDiagram& Diagram);
