// Far ends: where the unbounded edges end.
#include "ExactKernel.h"

#include <cmath>

namespace ExactKernel {

namespace {

using Int128 = __int128;

int Sign(Int128 Value)
{
    return (Value > 0) - (Value < 0);
}

// How far the far ends of a bisector lie from its reference coordinate R:
// in x, or in y for a vertical bisector. Generators, Start and Target all lie
// in the signed 32-bit square, while R may be a vertex far outside it; an end
// FarReach + |R| away lies beyond +-FarReach, past that square and past R, so
// no segment between two points of the square reaches beyond a far end.
double ReachFrom(double R)
{
    return FarReach + std::fabs(R);
}

// The far ends of the bisector with the given slope through (Rx, Ry). A
// vertical bisector runs through VerticalX instead of Rx.
TLineEnds EndsThrough(const TSlope& Slope, double Rx, double Ry, double VerticalX)
{
    if (Slope.Vertical) {
        const double Reach = ReachFrom(Ry);
        return {{VerticalX, Ry + Reach}, {VerticalX, Ry - Reach}};
    }
    const double K = Slope.K;
    const double Reach = ReachFrom(Rx);
    const double Q = Ry - K * Rx;
    const double Ax = Rx + Reach;
    const double Ay = K * Ax + Q;
    const double Bx = Rx - Reach;
    const double By = K * Bx + Q;
    return {{Ax, Ay}, {Bx, By}};
}

// Halfway between two integers, rounded once: differences are taken in 64
// bits, so only the sum is rounded.
double Midpoint(std::int64_t From, std::int64_t To)
{
    return static_cast<double>(To - From) / 2.0 + static_cast<double>(From);
}

// The far ends of the bisector of A and B, with slope K, placed from the
// generators' midpoint.
TLineEnds EndsFromMidpoint(const TSlope& K, const TIntPoint& A, const TIntPoint& B)
{
    const double Mx = Midpoint(A.X, B.X);
    return EndsThrough(K, Mx, Midpoint(A.Y, B.Y), Mx);
}

} // namespace

TSlope BisectorSlope(const TIntPoint& A, const TIntPoint& B)
{
    // Generators one above the other have a horizontal bisector; side by
    // side (or at one point), a vertical one. A flag, not a slope value,
    // marks the vertical case: any finite value could also be a real slope.
    if (A.Y == B.Y) return {true, 0.0};
    if (A.X == B.X) return {false, 0.0};
    const double Dx = static_cast<double>(B.X - A.X);
    const double Dy = static_cast<double>(B.Y - A.Y);
    const double S = Dy / Dx;
    return {false, -1.0 / S};
}

TLineEnds LineEnds(const TIntPoint& A, const TIntPoint& B)
{
    return EndsFromMidpoint(BisectorSlope(A, B), A, B);
}

TRealPoint FarEndOf(const TIntPoint& A, const TIntPoint& B, bool EndA, const TRealPoint* From)
{
    // Placed from the generators' midpoint, which is exact, the far end
    // keeps the edge's direction to the last bit that a double holds. Only
    // when the edge starts beyond that point (a vertex of nearly collinear
    // generators, far out) is it placed from the vertex instead, so that it
    // still lies past it.
    const TSlope K = BisectorSlope(A, B);
    const TLineEnds FromMidpoint = EndsFromMidpoint(K, A, B);
    const TRealPoint& End = EndA ? FromMidpoint.A : FromMidpoint.B;
    if (!From) return End;
    const double Ahead = K.Vertical ? End.Y - From->Y : End.X - From->X;
    if (EndA ? Ahead > 0.0 : Ahead < 0.0) return End;
    const TLineEnds FromVertex = EndsThrough(K, From->X, From->Y, Midpoint(A.X, B.X));
    return EndA ? FromVertex.A : FromVertex.B;
}

// Along the bisector, |X - A|^2 - |X - C|^2 grows like 2 t d.(C - A) for
// the direction d towards end A. Comparing distances at the far end itself
// would need far more precision than a double has once the generators lie
// far apart.
bool FarEndALiesTowards(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C)
{
    Int128 Dx = 0;
    Int128 Dy = 1;
    if (A.Y != B.Y) {
        // Perpendicular to B - A, pointing to larger x.
        Dx = -(Int128(B.Y) - A.Y);
        Dy = Int128(B.X) - A.X;
        if (Dx < 0) {
            Dx = -Dx;
            Dy = -Dy;
        }
    }
    return Dx * (Int128(C.X) - A.X) + Dy * (Int128(C.Y) - A.Y) >= 0;
}

TRealPoint RayEnd(const TIntPoint& A, const TIntPoint& B, const TRealPoint& Vertex, const TIntPoint& Away)
{
    return FarEndOf(A, B, !FarEndALiesTowards(A, B, Away), &Vertex);
}

// Along the direction d, |V - A|^2 - |V - B|^2 grows like 2 t d.(B - A),
// so its sign at infinity is that of d.(B - A); where that is 0 the
// difference is the same all along, and the midpoint of P1 and P2 (doubled,
// to stay whole) tells it.
int FarEndNearness(const TIntPoint& P1, const TIntPoint& P2, int Direction, const TIntPoint& A,
                   const TIntPoint& B)
{
    const Int128 Rx = -(Int128(P2.Y) - P1.Y);
    const Int128 Ry = Int128(P2.X) - P1.X;
    const Int128 Slope = Rx * (Int128(B.X) - A.X) + Ry * (Int128(B.Y) - A.Y);
    if (Slope != 0) return Direction * Sign(Slope);
    const Int128 Mx = Int128(P1.X) + P2.X;
    const Int128 My = Int128(P1.Y) + P2.Y;
    const Int128 Ax = Mx - 2 * Int128(A.X);
    const Int128 Ay = My - 2 * Int128(A.Y);
    const Int128 Bx = Mx - 2 * Int128(B.X);
    const Int128 By = My - 2 * Int128(B.Y);
    return Sign(Ax * Ax + Ay * Ay - Bx * Bx - By * By);
}

} // namespace ExactKernel
