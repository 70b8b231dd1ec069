// Crossings for joining Start and Target: where their segment meets an
// edge of the diagram, decided exactly before anything is placed.
#include "ExactKernel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace ExactKernel {

namespace {

using Int128 = __int128;

// Marks the slope of a vertical line: no finite slope can be mistaken for it.
constexpr double Vertical = std::numeric_limits<double>::infinity();

// a + b as the rounded sum S and its exact error E (Knuth's two-sum).
void TwoSum(double A, double B, double& S, double& E)
{
    S = A + B;
    const double Bv = S - A;
    const double Av = S - Bv;
    E = (A - Av) + (B - Bv);
}

// The exact sign of the sum of the products Terms[i].first * Terms[i].second.
// Each product is split exactly into two doubles (a fused multiply-add gives
// the rounding error), and the pieces are summed into a non-overlapping
// expansion (Shewchuk's grow-expansion), whose largest non-zero component
// carries the sign of the exact sum. Exact for every finite input whose
// products neither overflow nor fall below the normal range, which node
// coordinates, below 2^100, never do.
template <std::size_t N>
int ExactSignOfSum(const std::array<std::pair<double, double>, N>& Terms)
{
    std::array<double, 2 * N> H{};
    std::size_t Count = 0;
    auto Grow = [&](double Q) {
        for (std::size_t I = 0; I < Count; ++I) {
            double S;
            double E;
            TwoSum(Q, H[I], S, E);
            H[I] = E;
            Q = S;
        }
        H[Count++] = Q;
    };
    for (const auto& [A, B] : Terms) {
        const double P = A * B;
        Grow(std::fma(A, B, -P));
        Grow(P);
    }
    for (std::size_t I = Count; I-- > 0;)
        if (H[I] != 0.0) return H[I] > 0.0 ? 1 : -1;
    return 0;
}

// Clamps Value into [Low, High], and a value that is not a number to the
// middle of the range.
double ClampInto(double Value, double Low, double High)
{
    if (std::isnan(Value)) return Low + (High - Low) / 2.0;
    return std::min(std::max(Value, Low), High);
}

TIntPoint Whole(const TRealPoint& P)
{
    return {static_cast<std::int64_t>(P.X), static_cast<std::int64_t>(P.Y)};
}

// Which side of its bisector P lies on: 1 nearer Generator1, -1 nearer
// Generator2, 0 on the bisector. Decided on integers, so that a point is
// never put on the wrong side by the rounding of the edge's nodes, which far
// out (vertices of nearly collinear generators) may be hundreds of units off
// the bisector.
int BisectorSide(const TBisector& Bisector, const TIntPoint& P)
{
    return Nearness(P, Bisector.Generator2, Bisector.Generator1);
}

double Cross(const TRealPoint& A, const TRealPoint& B, const TRealPoint& C)
{
    return (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
}

// The crossing of the lines through A-B and P1-P2, from their slopes and
// the lines through their midpoints.
TRealPoint CrossingBySlopes(const TRealPoint& A, const TRealPoint& B, const TRealPoint& P1, const TRealPoint& P2)
{
    const double KE = B.X == A.X ? Vertical : (B.Y - A.Y) / (B.X - A.X);
    const double KS = P2.X == P1.X ? Vertical : (P2.Y - P1.Y) / (P2.X - P1.X);
    if (KE == KS) {
        // The lines cross, but so steeply alike that their rounded slopes
        // are equal: go along the segment by the ratio of the distances of
        // its ends from the edge's line.
        const double D1 = Cross(A, B, P1);
        const double D2 = Cross(A, B, P2);
        const double Along = D1 / (D1 - D2);
        return {P1.X + Along * (P2.X - P1.X), P1.Y + Along * (P2.Y - P1.Y)};
    }
    double QE = 0.0;
    double QS = 0.0;
    if (KE != Vertical) {
        const double MEx = (B.X - A.X) / 2.0 + A.X;
        const double MEy = (B.Y - A.Y) / 2.0 + A.Y;
        QE = MEy - KE * MEx;
    }
    if (KS != Vertical) {
        const double MSx = (P2.X - P1.X) / 2.0 + P1.X;
        const double MSy = (P2.Y - P1.Y) / 2.0 + P1.Y;
        QS = MSy - KS * MSx;
    }
    if (KE == Vertical) return {A.X, A.X * KS + QS};
    if (KS == Vertical) return {P1.X, P1.X * KE + QE};
    const double X = (QS - QE) / (KE - KS);
    return {X, X * KS + QS};
}

} // namespace

int Orientation(const TRealPoint& A, const TRealPoint& B, const TRealPoint& C)
{
    // (bx - ax)(cy - ay) - (by - ay)(cx - ax), multiplied out so that no
    // rounded difference is formed.
    const std::array<std::pair<double, double>, 6> Terms = {{
        {B.X, C.Y},
        {-B.X, A.Y},
        {-A.X, C.Y},
        {-B.Y, C.X},
        {B.Y, A.X},
        {A.Y, C.X},
    }};
    return ExactSignOfSum(Terms);
}

// The bisector is the set of points X with 2 X.w = c, for w = G2 - G1 and
// c = |G2|^2 - |G1|^2. Where the segment P1 + t (P2 - P1) meets it is then a
// quotient of integers, rounded once: exact to the last bit however far out
// the edge's own nodes lie (a ray from a vertex far outside the picture may
// still pass through it).
std::optional<TRealPoint> BisectorCrossing(const TBisector& Bisector, const TIntPoint& P1, const TIntPoint& P2)
{
    const TIntPoint& G1 = Bisector.Generator1;
    const TIntPoint& G2 = Bisector.Generator2;
    const Int128 Wx = Int128(G2.X) - G1.X;
    const Int128 Wy = Int128(G2.Y) - G1.Y;
    const Int128 C = Int128(G2.X) * G2.X + Int128(G2.Y) * G2.Y - Int128(G1.X) * G1.X - Int128(G1.Y) * G1.Y;
    const Int128 Ax = P1.X;
    const Int128 Ay = P1.Y;
    const Int128 Dx = P2.X - Ax;
    const Int128 Dy = P2.Y - Ay;
    // t = Num / Den along the segment.
    const Int128 Den = 2 * (Dx * Wx + Dy * Wy);
    if (Den == 0) return std::nullopt;
    const Int128 Num = C - 2 * (Ax * Wx + Ay * Wy);
    return TRealPoint{RoundQuotient(Ax * Den + Num * Dx, Den), RoundQuotient(Ay * Den + Num * Dy, Den)};
}

std::optional<TRealPoint> SegmentCrossing(const TRealPoint& A, const TRealPoint& B, const TRealPoint& P1,
                                          const TRealPoint& P2, const std::optional<TBisector>& Bisector)
{
    // Which side of the segment's line each end of the edge lies on, and
    // which side of the edge's line each end of the segment.
    const int O1 = Orientation(P1, P2, A);
    const int O2 = Orientation(P1, P2, B);
    const int O3 = Bisector ? BisectorSide(*Bisector, Whole(P1)) : Orientation(A, B, P1);
    const int O4 = Bisector ? BisectorSide(*Bisector, Whole(P2)) : Orientation(A, B, P2);
    // On one line (parallel lines never cross), or a point-like segment.
    // A segment on a border's bisector lies along the border, whatever the
    // rounded nodes say: one of them far out can round onto its line and
    // would be taken for the crossing.
    if (O1 == 0 && O2 == 0) return std::nullopt;
    if (Bisector && O3 == 0 && O4 == 0) return std::nullopt;
    if (O1 * O2 > 0 || O3 * O4 > 0) return std::nullopt;

    // An end point that lies on the other figure is the crossing itself.
    if (O1 == 0) return A;
    if (O2 == 0) return B;
    if (O3 == 0) return P1;
    if (O4 == 0) return P2;

    // A proper crossing.
    std::optional<TRealPoint> At;
    if (Bisector) At = BisectorCrossing(*Bisector, Whole(P1), Whole(P2));
    if (!At) At = CrossingBySlopes(A, B, P1, P2);

    // The true crossing lies in both bounding boxes; the computed one is
    // brought back into them, so that rounding never loses it.
    const double LowX = std::max(std::min(A.X, B.X), std::min(P1.X, P2.X));
    const double HighX = std::min(std::max(A.X, B.X), std::max(P1.X, P2.X));
    const double LowY = std::max(std::min(A.Y, B.Y), std::min(P1.Y, P2.Y));
    const double HighY = std::min(std::max(A.Y, B.Y), std::max(P1.Y, P2.Y));
    return TRealPoint{ClampInto(At->X, LowX, HighX), ClampInto(At->Y, LowY, HighY)};
}

TRealPoint NearestOnEdge(const TRealPoint& P, const TRealPoint& A, const TRealPoint& B)
{
    const double Dx = B.X - A.X;
    const double Dy = B.Y - A.Y;
    const double Length2 = Dx * Dx + Dy * Dy;
    double Along = Length2 > 0.0 ? ((P.X - A.X) * Dx + (P.Y - A.Y) * Dy) / Length2 : 0.0;
    Along = std::min(std::max(Along, 0.0), 1.0);
    const double X = Along == 1.0 ? B.X : A.X + Along * Dx;
    const double Y = Along == 1.0 ? B.Y : A.Y + Along * Dy;
    return {ClampInto(X, std::min(A.X, B.X), std::max(A.X, B.X)),
            ClampInto(Y, std::min(A.Y, B.Y), std::max(A.Y, B.Y))};
}

} // namespace ExactKernel
