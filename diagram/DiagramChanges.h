#pragma once
// What one change to the diagram did, for whoever shows it: the diagram
// itself draws nothing. An edge that went is told by where it lay, since it
// is freed by the time anyone reads this; an edge cut shorter is told as
// gone, with its new part among the added ones.
#include <vector>

class TGenerator;
class THrana;

// Where an edge lay, and the Delaunay line of the generators it kept
// apart when it had two.
struct TEdgeTrace {
    double X1;
    double Y1;
    double X2;
    double Y2;
    bool HasDual;
    double DualX1;
    double DualY1;
    double DualX2;
    double DualY2;
};

TEdgeTrace TraceOf(const THrana* E);

struct TDiagramChanges {
    // The generator an insertion added; nil for other changes.
    const TGenerator* AddedGenerator = nullptr;
    // The edges the change made that are still in the diagram: valid until
    // the diagram changes again.
    std::vector<const THrana*> AddedEdges;
    // Where each edge that went, or was cut shorter, lay before, in the
    // order they went.
    std::vector<TEdgeTrace> RemovedEdges;
};
