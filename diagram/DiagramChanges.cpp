// How an insertion or a join keeps the account of what it changed.
#include "DiagramChanges.h"

#include "UVoronoi.h"

#include <algorithm>

// The end positions are always copied. The dual is filled in only when both generators exist, so
// an edge with one generator keeps HasDual false and zero dual coordinates.
TEdgeTrace TraceOf(const THrana* E)
{
    TEdgeTrace Trace{E->Node1->X, E->Node1->Y, E->Node2->X, E->Node2->Y, false, 0.0, 0.0, 0.0, 0.0};
    if (E->Generator1 && E->Generator2) {
        Trace.HasDual = true;
        Trace.DualX1 = static_cast<double>(E->Generator1->X);
        Trace.DualY1 = static_cast<double>(E->Generator1->Y);
        Trace.DualX2 = static_cast<double>(E->Generator2->X);
        Trace.DualY2 = static_cast<double>(E->Generator2->Y);
    }
    return Trace;
}

void TVoronoiDiagram::BeginChanges()
{
    // Starts every change from an empty account.
    Pending = {};
    Recording = true;
}

TDiagramChanges TVoronoiDiagram::EndChanges()
{
    Recording = false;
    // Hands back the account and leaves Pending empty, so a second call returns nothing.
    return std::exchange(Pending, {});
}

void TVoronoiDiagram::RecordRemoved(const THrana* E)
{
    // This works only between BeginChanges and EndChanges, and E must still be valid when it is
    // called.
    if (Recording) Pending.RemovedEdges.push_back(TraceOf(E));
}
