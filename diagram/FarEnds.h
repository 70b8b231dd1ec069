#pragma once
// Where the unbounded edges of a diagram end: far nodes, which stand for the
// point at infinity along a bisector. A far end depends only on the two
// generators of its bisector, on which end it is, and on the vertex its edge
// starts at, so every way of building a diagram (one insertion at a time in
// any order, or a whole set at once) puts it at the same bits.
#include "ExactKernel.h"

namespace FarEnds {

// The slope of a bisector; a vertical one has no finite slope.
struct TSlope {
    bool Vertical;
    double K;
};

struct TPoint {
    double X;
    double Y;
};

// The two ends of the whole bisector of A and B: End A towards +x (+y when
// the bisector is vertical), End B the other way.
struct TLineEnds {
    TPoint A;
    TPoint B;
};

TSlope BisectorSlope(const TIntPoint& A, const TIntPoint& B);

// Both ends of the bisector of A and B, placed from the generators'
// midpoint.
TLineEnds LineEnds(const TIntPoint& A, const TIntPoint& B);

// The far end of the bisector of A and B at its A end or its B end, for an
// edge that starts at From (nil for a whole line).
TPoint FarEndOf(const TIntPoint& A, const TIntPoint& B, bool EndA, const TPoint* From);

// Whether the far end A of the bisector of A and B lies in C's half of it,
// decided on integers. A tie counts for C.
bool FarEndALiesTowards(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C);

// The far end of the ray of the bisector of A and B from Vertex, running
// away from the generator Away.
TPoint RayEnd(const TIntPoint& A, const TIntPoint& B, const TPoint& Vertex, const TIntPoint& Away);

} // namespace FarEnds
