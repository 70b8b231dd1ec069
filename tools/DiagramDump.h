#pragma once
// The text form of a diagram that voronoi-cli prints: counts, then every
// generator, node and edge in list order, edges by the positions of their
// nodes and generators (-1 for none), coordinates of nodes as %.17g.
#include <iosfwd>

class TTextOut;
class TVoronoiDiagram;
struct TFlatDiagram;

void WriteDiagramDump(TTextOut& Out, const TVoronoiDiagram& Diagram);
void WriteDiagramDump(TTextOut& Out, const TFlatDiagram& Diagram);
void WriteDiagramDump(std::ostream& Out, const TVoronoiDiagram& Diagram);
