#pragma once
// The text form of a diagram that voronoi-cli prints: counts, then every
// generator, node and edge in list order, edges by the positions of their
// nodes and generators.
#include <iosfwd>

class TVoronoiDiagram;

void WriteDiagramDump(std::ostream& Out, const TVoronoiDiagram& Diagram);
