#pragma once
// Compares two diagrams as what they are, sets of nodes and edges, not as
// lists in the order their operations happened to leave them.
#include <string>

class TVoronoiDiagram;

// Empty when both diagrams hold the same generators in the same order, the
// same nodes (coordinates bit for bit, and what they stand for: vertex, far
// end or point) and the same edges (by the positions of their two nodes and
// their two generators, either way round); otherwise the first differences.
std::string DiagramDifference(const TVoronoiDiagram& Expected, const TVoronoiDiagram& Actual);
