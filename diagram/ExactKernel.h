#pragma once
// The exact kernel: every decision and construction of the diagram's
// geometry whose rounding could change the diagram, on one integer point
// type, TIntPoint, argued in one place.
//
// CONTRACT
// - Input: generators are TIntPoint in the signed 32-bit range; a whole
//   pixel (Start, Target: TUzel::OnThePixelGrid) lies within +-2^32. Node
//   positions are TRealPoint, doubles, below 2^100 in size (a vertex of
//   nearly collinear generators lies far out; a far end beyond FarReach).
// - Decisions (which side, which is nearer, inside a circle or not) are
//   exact signs. A construction is rounded once, to the nearest double, ties
//   to even, so the same point gets the same bits whichever way it is
//   reached: a Voronoi vertex from any three generators of its circle, a
//   crossing from its segment and bisector.
// - Far ends are placed in doubles, by a rule that reads nothing but the
//   bisector's two generators, the end and the vertex the edge starts at,
//   so every way of building a diagram puts them at the same bits.
//
// WHERE EACH IS EXACT (d: a difference of coordinates, below 2^32 between
// generators, below 2^33 with a whole pixel)
//   Orientation (ints)   a double filter, then 128-bit: d * d - d * d is
//                        below 2^66. The filter's bound holds while the
//                        coordinates are whole in a double, within +-2^53.
//   InCircle             a double filter, then 128-bit while every point
//                        lies within +-2^29 (terms below 2^124); beyond,
//                        where its terms reach 2^132, the circle centre
//                        decides through CentreNearness.
//   DotSign, Nearness    128-bit: sums of d * d, below 2^68.
//   CentreNearness,      128-bit while every point lies within +-2^29
//   SameCentre           (terms below 2^126); GMP beyond, where terms
//                        reach 2^133.
//   CircleCentre         128-bit: numerators below 2^100, the denominator
//                        below 2^67; then RoundQuotient.
//   RoundQuotient        a long double estimate where it settles the
//                        rounding, else 128-bit long division: with the
//                        denominator below 2^72, the numerator shifted to
//                        a 55-bit quotient still fits.
//   FarEndALiesTowards,  128-bit: sums of d * d, below 2^68.
//   FarEndNearness
//   BisectorSlope,       doubles, not exact, and need not be: a rule that
//   LineEnds, FarEndOf,  reads only its inputs. The generators' midpoint is
//   RayEnd               exact (a half-integer within 2^32).
//   Orientation (reals)  exact on doubles: each product split into two
//                        doubles by a fused multiply-add and summed as an
//                        expansion; no product of node coordinates
//                        overflows or falls below the normal range.
//   BisectorCrossing     128-bit: numerators below 2^102, the denominator
//                        below 2^68; then RoundQuotient.
//   SegmentCrossing      exact decisions (Orientation on reals, Nearness on
//                        the bisector); the crossing from BisectorCrossing,
//                        else by slopes in doubles, not exact, and then
//                        clamped into both figures' boxes, which hold the
//                        true one.
//   NearestOnEdge        doubles, not exact: for a point that lies on a
//                        border only to within rounding.
// Outside the kernel, the generator index compares squared distances of
// its own on 128-bit integers (TGeneratorIndex), and the insertion judges
// Start, Target and the join's crossings, which it never meets in a
// diagram it keeps, in long double (UVoronoiInsert.cpp).
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

class TGenerator;

// A point with integer coordinates: a generator's position, or a whole
// pixel such as Start and Target.
struct TIntPoint {
    std::int64_t X;
    std::int64_t Y;
    auto operator<=>(const TIntPoint&) const = default;
};

// Whether a coordinate lies in the signed 32-bit range, where every
// generator stands: the kernel's arithmetic holds there and no further.
constexpr bool InCoordinateRange(std::int64_t Value)
{
    return Value >= std::numeric_limits<std::int32_t>::min() && Value <= std::numeric_limits<std::int32_t>::max();
}

// A point in doubles: a node's position, or an exact point rounded.
struct TRealPoint {
    double X;
    double Y;
};

namespace ExactKernel {

TIntPoint PointOf(const TGenerator* G);

// --- Decisions on integer points -------------------------------------------

// Sign of the cross product (B - A) x (C - A): positive when A, B, C turn
// counter-clockwise in a y-up frame, 0 when they lie on one line.
inline int Orientation(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C);
int Orientation(const TGenerator* A, const TGenerator* B, const TGenerator* C);
// The same on integers alone, for when the quick filter cannot tell.
int OrientationExactly(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C);

// Positive when D lies strictly inside the circle through A, B and C, which
// turn counter-clockwise; 0 on it, negative outside.
inline int InCircle(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C, const TIntPoint& D);
// The same on integers alone, for when the quick filter cannot tell.
int InCircleExactly(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C, const TIntPoint& D);

// Sign of the dot product (A - O) . (B - O): positive when A and B lie on
// the same side of the line through O across the direction to A.
int DotSign(const TIntPoint& O, const TIntPoint& A, const TIntPoint& B);

// Sign of |A - P|^2 - |B - P|^2: negative when P is strictly nearer to A.
int Nearness(const TIntPoint& P, const TIntPoint& A, const TIntPoint& B);

// Sign of |V - A|^2 - |V - B|^2, where V is the centre of the circle through
// S0, S1 and S2 (which must not lie on one line): negative when V is
// strictly nearer to A, 0 when equally near.
int CentreNearness(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2, const TIntPoint& A,
                   const TIntPoint& B);
int CentreNearness(const TGenerator* S0, const TGenerator* S1, const TGenerator* S2, const TGenerator* A,
                   const TGenerator* B);

// Whether the circle through A0, A1, A2 and the one through B0, B1, B2
// (neither on one line) have the same centre.
bool SameCentre(const TIntPoint& A0, const TIntPoint& A1, const TIntPoint& A2, const TIntPoint& B0,
                const TIntPoint& B1, const TIntPoint& B2);

// --- Circle centres --------------------------------------------------------

// The centre of the circle through S0, S1 and S2 (not on one line), each
// coordinate the exact value rounded to the nearest double, ties to even.
TRealPoint CircleCentre(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2);
TRealPoint CircleCentre(const TGenerator* S0, const TGenerator* S1, const TGenerator* S2);

// Numerator / Denominator rounded to the nearest double, ties to even.
// Denominator must not be 0 and must lie below 2^72 in magnitude.
double RoundQuotient(__int128 Numerator, __int128 Denominator);
// The same by long division alone, for checking the quick way above.
double RoundQuotientExactly(__int128 Numerator, __int128 Denominator);

// --- Far ends --------------------------------------------------------------
// Where the unbounded edges of a diagram end: far nodes, which stand for the
// point at infinity along a bisector. A far end depends only on the two
// generators of its bisector, on which end it is, and on the vertex its edge
// starts at, so every way of building a diagram (one insertion at a time in
// any order, or a whole set at once) puts it at the same bits.

// Far nodes lie at least this far out, beyond the signed 32-bit square that
// holds every generator, Start and Target.
constexpr double FarReach = 1.0e10;

// The slope of a bisector; a vertical one has no finite slope.
struct TSlope {
    bool Vertical;
    double K;
};

// The two ends of the whole bisector of A and B: End A towards +x (+y when
// the bisector is vertical), End B the other way.
struct TLineEnds {
    TRealPoint A;
    TRealPoint B;
};

TSlope BisectorSlope(const TIntPoint& A, const TIntPoint& B);

// Both ends of the bisector of A and B, placed from the generators'
// midpoint.
TLineEnds LineEnds(const TIntPoint& A, const TIntPoint& B);

// The far end of the bisector of A and B at its A end or its B end, for an
// edge that starts at From (nil for a whole line).
TRealPoint FarEndOf(const TIntPoint& A, const TIntPoint& B, bool EndA, const TRealPoint* From);

// Whether the far end A of the bisector of A and B lies in C's half of it,
// decided on integers. A tie counts for C.
bool FarEndALiesTowards(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C);

// The far end of the ray of the bisector of A and B from Vertex, running
// away from the generator Away.
TRealPoint RayEnd(const TIntPoint& A, const TIntPoint& B, const TRealPoint& Vertex, const TIntPoint& Away);

// Sign of |V - A|^2 - |V - B|^2 for the far end V of the bisector of P1 and
// P2 that lies at infinity on the Direction side: 1 towards the
// perpendicular (P1.Y - P2.Y, P2.X - P1.X), -1 the other way.
int FarEndNearness(const TIntPoint& P1, const TIntPoint& P2, int Direction, const TIntPoint& A,
                   const TIntPoint& B);

// --- Crossings -------------------------------------------------------------
// Joining Start and Target: where their segment meets an edge of the
// diagram. Rounding must never lose a crossing: it is decided by exact signs
// first and only then placed.

// Sign of the cross product (B - A) x (C - A) on doubles, node positions,
// as exactly as Orientation on integers.
int Orientation(const TRealPoint& A, const TRealPoint& B, const TRealPoint& C);

// The two generators whose bisector a border edge lies on.
struct TBisector {
    TIntPoint Generator1;
    TIntPoint Generator2;
};

// Where the segment P1-P2 meets Bisector, rounded once; nil when it runs
// parallel to it.
std::optional<TRealPoint> BisectorCrossing(const TBisector& Bisector, const TIntPoint& P1, const TIntPoint& P2);

// Where the segment P1-P2 crosses the edge A-B; nil when they do not meet or
// lie on one line. An end of either that lies on the other is the crossing,
// at its own position; any other crossing is brought into both figures'
// bounding boxes, which hold the true one. Bisector, the generators of a
// border edge, is given only when P1 and P2 are whole points: the sides of
// the edge and the crossing are then decided on the bisector itself rather
// than on A and B, which far out may lie hundreds of units off it.
std::optional<TRealPoint> SegmentCrossing(const TRealPoint& A, const TRealPoint& B, const TRealPoint& P1,
                                          const TRealPoint& P2, const std::optional<TBisector>& Bisector);

// The point of the segment A-B nearest to P, kept within the segment's
// bounding box (a value that is no number goes to its middle): for a point
// that lies on a border only to within rounding.
TRealPoint NearestOnEdge(const TRealPoint& P, const TRealPoint& A, const TRealPoint& B);

// --- The quick filters -----------------------------------------------------
// A whole set's triangulation asks these millions of times, so they are
// inline: doubles decide whenever the rounding error cannot change the
// sign, integers otherwise. The bounds are those of the classic adaptive
// predicates; coordinates within +-2^53 are exact in a double, so they hold.

namespace Filter {

// Half a unit in the last place of a double.
constexpr double Epsilon = 0x1p-53;
constexpr double OrientBound = (3.0 + 16.0 * Epsilon) * Epsilon;
constexpr double InCircleBound = (10.0 + 96.0 * Epsilon) * Epsilon;

inline double Real(std::int64_t Value)
{
    return static_cast<double>(Value);
}

} // namespace Filter

inline int Orientation(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C)
{
    using Filter::Real;
    const double Left = (Real(A.X) - Real(C.X)) * (Real(B.Y) - Real(C.Y));
    const double Right = (Real(A.Y) - Real(C.Y)) * (Real(B.X) - Real(C.X));
    const double Determinant = Left - Right;
    const double Bound = Filter::OrientBound * (std::fabs(Left) + std::fabs(Right));
    if (Determinant > Bound) return 1;
    if (-Determinant > Bound) return -1;
    return OrientationExactly(A, B, C);
}

inline int InCircle(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C, const TIntPoint& D)
{
    using Filter::Real;
    const double Adx = Real(A.X) - Real(D.X);
    const double Ady = Real(A.Y) - Real(D.Y);
    const double Bdx = Real(B.X) - Real(D.X);
    const double Bdy = Real(B.Y) - Real(D.Y);
    const double Cdx = Real(C.X) - Real(D.X);
    const double Cdy = Real(C.Y) - Real(D.Y);
    const double BdxCdy = Bdx * Cdy, CdxBdy = Cdx * Bdy;
    const double CdxAdy = Cdx * Ady, AdxCdy = Adx * Cdy;
    const double AdxBdy = Adx * Bdy, BdxAdy = Bdx * Ady;
    const double ALift = Adx * Adx + Ady * Ady;
    const double BLift = Bdx * Bdx + Bdy * Bdy;
    const double CLift = Cdx * Cdx + Cdy * Cdy;
    const double Determinant = ALift * (BdxCdy - CdxBdy) + BLift * (CdxAdy - AdxCdy) + CLift * (AdxBdy - BdxAdy);
    const double Permanent = (std::fabs(BdxCdy) + std::fabs(CdxBdy)) * ALift +
                             (std::fabs(CdxAdy) + std::fabs(AdxCdy)) * BLift +
                             (std::fabs(AdxBdy) + std::fabs(BdxAdy)) * CLift;
    const double Bound = Filter::InCircleBound * Permanent;
    if (Determinant > Bound) return 1;
    if (-Determinant > Bound) return -1;
    return InCircleExactly(A, B, C, D);
}

} // namespace ExactKernel
