#include "DiagramDump.h"

#include "UVoronoi.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <unordered_map>

namespace {

// %.17g: enough digits that the text reads back to the same double.
std::string Exact(double Value)
{
    char Buffer[40];
    std::snprintf(Buffer, sizeof Buffer, "%.17g", Value);
    return Buffer;
}

template <class T>
long PositionOf(const std::unordered_map<const T*, long>& Positions, const T* Item)
{
    if (!Item) return -1;
    auto It = Positions.find(Item);
    return It == Positions.end() ? -1 : It->second;
}

} // namespace

void WriteDiagramDump(std::ostream& Out, const TVoronoiDiagram& Diagram)
{
    std::unordered_map<const TGenerator*, long> GeneratorAt;
    std::unordered_map<const TUzel*, long> NodeAt;
    for (const auto& G : Diagram.Generators) GeneratorAt.emplace(G.get(), static_cast<long>(GeneratorAt.size()));
    for (const TUzel* N : Diagram.Nodes) NodeAt.emplace(N, static_cast<long>(NodeAt.size()));

    Out << "generators " << Diagram.Generators.size() << '\n';
    Out << "nodes " << Diagram.Nodes.Count() << '\n';
    Out << "edges " << Diagram.Edges.Count() << '\n';
    for (const auto& G : Diagram.Generators) Out << "G " << G->X << ' ' << G->Y << '\n';
    for (const TUzel* N : Diagram.Nodes) Out << "N " << Exact(N->X) << ' ' << Exact(N->Y) << '\n';
    for (const THrana* E : Diagram.Edges)
        Out << "E " << PositionOf(NodeAt, E->Node1) << ' ' << PositionOf(NodeAt, E->Node2) << ' '
            << PositionOf(GeneratorAt, E->Generator1) << ' ' << PositionOf(GeneratorAt, E->Generator2) << '\n';
}
