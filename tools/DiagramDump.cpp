/*
 * Writes a diagram in its text dump form. A TVoronoiDiagram is first flattened with FlatDiagramOf,
 * and the TFlatDiagram writer then produces counts, generators, nodes and edges. The ostream
 * overload wraps the stream in a TTextOut whose destructor flushes its buffer, so the text is
 * fully written when the call returns.
 */
#include "DiagramDump.h"

#include "TFlatDiagram.h"
#include "TextOut.h"
#include "UVoronoi.h"

#include <cstdint>
#include <ostream>
#include <vector>

void WriteDiagramDump(TTextOut& Out, const TVoronoiDiagram& Diagram)
{
    WriteDiagramDump(Out, FlatDiagramOf(Diagram));
}

void WriteDiagramDump(TTextOut& Out, const TFlatDiagram& Diagram)
{
    // TFlatDiagram::None becomes -1, and any other position, such as 5, stays 5. Widening to int64
    // keeps every uint32 position non-negative.
    const auto Index = [](std::uint32_t I) { return I == TFlatDiagram::None ? std::int64_t{-1} : std::int64_t{I}; };
    Out.Text("generators ").Integer(static_cast<std::int64_t>(Diagram.Generators.size())).Char('\n');
    Out.Text("nodes ").Integer(static_cast<std::int64_t>(Diagram.Nodes.size())).Char('\n');
    Out.Text("edges ").Integer(static_cast<std::int64_t>(Diagram.Edges.size())).Char('\n');
    for (const auto& G : Diagram.Generators) Out.Text("G ").Integer(G.X).Char(' ').Integer(G.Y).Char('\n');
    // Node coordinates go through Exact for 17 significant digits, while generators are written
    // through Integer.
    for (const auto& N : Diagram.Nodes) Out.Text("N ").Exact(N.X).Char(' ').Exact(N.Y).Char('\n');
    for (const auto& E : Diagram.Edges)
        Out.Text("E ")
            .Integer(Index(E.Node1))
            .Char(' ')
            .Integer(Index(E.Node2))
            .Char(' ')
            .Integer(Index(E.Generator1))
            .Char(' ')
            .Integer(Index(E.Generator2))
            .Char('\n');
}

void WriteDiagramDump(std::ostream& Out, const TVoronoiDiagram& Diagram)
{
    // The buffer reaches Out when Text is destroyed at the end of this function.
    TTextOut Text(Out);
    WriteDiagramDump(Text, Diagram);
}
