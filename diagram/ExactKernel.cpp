// Decisions on integer points, and circle centres with their one rounding.
#include "ExactKernel.h"

#include "UUzelGeneratorHrana.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace ExactKernel {

namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

// Largest coordinate magnitude for which the in-circle and nearness tests
// stay in 128 bits.
constexpr std::int64_t NarrowLimit = std::int64_t{1} << 29;

int Sign(Int128 Value)
{
    return (Value > 0) - (Value < 0);
}

int Sign(const mpz_class& Value)
{
    return sgn(Value);
}

template <class TInt>
TInt Wide(std::int64_t Value)
{
    return TInt(static_cast<long>(Value));
}

template <>
Int128 Wide<Int128>(std::int64_t Value)
{
    return Value;
}

// Relative to S0, with b = S1 - S0 and c = S2 - S0, the centre lies at
// (Px / Q, Py / Q).
template <class TInt>
struct TCentreFraction {
    TInt Px;
    TInt Py;
    TInt Q;
};

template <class TInt>
TCentreFraction<TInt> CentreFraction(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2)
{
    const TInt Bx = Wide<TInt>(S1.X) - Wide<TInt>(S0.X);
    const TInt By = Wide<TInt>(S1.Y) - Wide<TInt>(S0.Y);
    const TInt Cx = Wide<TInt>(S2.X) - Wide<TInt>(S0.X);
    const TInt Cy = Wide<TInt>(S2.Y) - Wide<TInt>(S0.Y);
    const TInt B2 = Bx * Bx + By * By;
    const TInt C2 = Cx * Cx + Cy * Cy;
    return {B2 * Cy - C2 * By, C2 * Bx - B2 * Cx, TInt(2) * (Bx * Cy - By * Cx)};
}

template <class TInt>
int CentreNearnessIn(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2, const TIntPoint& A,
                     const TIntPoint& B)
{
    const TCentreFraction<TInt> V = CentreFraction<TInt>(S0, S1, S2);
    const TInt Ax = Wide<TInt>(A.X) - Wide<TInt>(S0.X);
    const TInt Ay = Wide<TInt>(A.Y) - Wide<TInt>(S0.Y);
    const TInt Bx = Wide<TInt>(B.X) - Wide<TInt>(S0.X);
    const TInt By = Wide<TInt>(B.Y) - Wide<TInt>(S0.Y);
    // Q * (|V - A|^2 - |V - B|^2), expanded so that V's coordinates appear
    // only as the numerators Px and Py.
    const TInt Scaled =
        V.Q * (Ax * Ax + Ay * Ay - Bx * Bx - By * By) - TInt(2) * (V.Px * (Ax - Bx) + V.Py * (Ay - By));
    return Sign(Scaled) * Sign(V.Q);
}

bool Narrow(const TIntPoint& G)
{
    return std::llabs(G.X) <= NarrowLimit && std::llabs(G.Y) <= NarrowLimit;
}

int BitLength(UInt128 Value)
{
    const std::uint64_t High = static_cast<std::uint64_t>(Value >> 64);
    const std::uint64_t Low = static_cast<std::uint64_t>(Value);
    if (High != 0) return 128 - __builtin_clzll(High);
    return Low != 0 ? 64 - __builtin_clzll(Low) : 0;
}

UInt128 Magnitude(Int128 Value)
{
    return Value < 0 ? UInt128(0) - UInt128(Value) : UInt128(Value);
}

} // namespace

TIntPoint PointOf(const TGenerator* G)
{
    return {G->X, G->Y};
}

int Orientation(const TGenerator* A, const TGenerator* B, const TGenerator* C)
{
    return Orientation(PointOf(A), PointOf(B), PointOf(C));
}

int OrientationExactly(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C)
{
    const Int128 Bx = Int128(B.X) - A.X;
    const Int128 By = Int128(B.Y) - A.Y;
    const Int128 Cx = Int128(C.X) - A.X;
    const Int128 Cy = Int128(C.Y) - A.Y;
    return Sign(Bx * Cy - By * Cx);
}

int InCircleExactly(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C, const TIntPoint& D)
{
    // Within +-2^29 every term stays below 2^124; beyond, the circle centre
    // decides: D is inside when it is nearer to the centre than A is.
    if (!(Narrow(A) && Narrow(B) && Narrow(C) && Narrow(D))) return -CentreNearness(A, B, C, D, A);
    const Int128 Ax = Int128(A.X) - D.X, Ay = Int128(A.Y) - D.Y;
    const Int128 Bx = Int128(B.X) - D.X, By = Int128(B.Y) - D.Y;
    const Int128 Cx = Int128(C.X) - D.X, Cy = Int128(C.Y) - D.Y;
    const Int128 Exact = (Ax * Ax + Ay * Ay) * (Bx * Cy - Cx * By) + (Bx * Bx + By * By) * (Cx * Ay - Ax * Cy) +
                         (Cx * Cx + Cy * Cy) * (Ax * By - Bx * Ay);
    return Sign(Exact);
}

int DotSign(const TIntPoint& O, const TIntPoint& A, const TIntPoint& B)
{
    return Sign((Int128(A.X) - O.X) * (Int128(B.X) - O.X) + (Int128(A.Y) - O.Y) * (Int128(B.Y) - O.Y));
}

int Nearness(const TIntPoint& P, const TIntPoint& A, const TIntPoint& B)
{
    const Int128 Ax = Int128(A.X) - P.X;
    const Int128 Ay = Int128(A.Y) - P.Y;
    const Int128 Bx = Int128(B.X) - P.X;
    const Int128 By = Int128(B.Y) - P.Y;
    return Sign(Ax * Ax + Ay * Ay - Bx * Bx - By * By);
}

int CentreNearness(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2, const TIntPoint& A,
                   const TIntPoint& B)
{
    if (Narrow(S0) && Narrow(S1) && Narrow(S2) && Narrow(A) && Narrow(B))
        return CentreNearnessIn<Int128>(S0, S1, S2, A, B);
    return CentreNearnessIn<mpz_class>(S0, S1, S2, A, B);
}

int CentreNearness(const TGenerator* S0, const TGenerator* S1, const TGenerator* S2, const TGenerator* A,
                   const TGenerator* B)
{
    return CentreNearness(PointOf(S0), PointOf(S1), PointOf(S2), PointOf(A), PointOf(B));
}

bool SameCentre(const TIntPoint& A0, const TIntPoint& A1, const TIntPoint& A2, const TIntPoint& B0,
                const TIntPoint& B1, const TIntPoint& B2)
{
    const auto OnA = [&](const TIntPoint& P) { return P == A0 || P == A1 || P == A2; };
    if (OnA(B0) && OnA(B1) && OnA(B2)) return true;
    // A's centre is B's when it is as far from each of B's points as from
    // the next.
    return CentreNearness(A0, A1, A2, B0, B1) == 0 && CentreNearness(A0, A1, A2, B1, B2) == 0;
}

TRealPoint CircleCentre(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2)
{
    const TCentreFraction<Int128> V = CentreFraction<Int128>(S0, S1, S2);
    // S0 + P / Q as one fraction, so that the sum is rounded only once.
    return {RoundQuotient(Int128(S0.X) * V.Q + V.Px, V.Q), RoundQuotient(Int128(S0.Y) * V.Q + V.Py, V.Q)};
}

TRealPoint CircleCentre(const TGenerator* S0, const TGenerator* S1, const TGenerator* S2)
{
    return CircleCentre(PointOf(S0), PointOf(S1), PointOf(S2));
}

namespace {

// The quotient from 64-bit floating point, when that settles its rounding:
// the approximation lies within 3 units of its 64th bit of the exact value,
// so unless a halfway point between two doubles lies that close, both round
// to the same double. Nil when it does not settle it (or when long double
// is no wider than double).
std::optional<double> QuotientFromLongDouble(Int128 Numerator, Int128 Denominator)
{
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return std::nullopt;
    } else {
        const long double Approx = static_cast<long double>(Numerator) / static_cast<long double>(Denominator);
        const double Rounded = static_cast<double>(Approx);
        const long double Margin = std::fabs(Approx) * 0x1p-62L;
        const long double Below = (static_cast<long double>(Rounded) +
                                   std::nextafter(Rounded, -std::numeric_limits<double>::infinity())) / 2;
        const long double Above = (static_cast<long double>(Rounded) +
                                   std::nextafter(Rounded, std::numeric_limits<double>::infinity())) / 2;
        if (Approx - Margin > Below && Approx + Margin < Above) return Rounded;
        return std::nullopt;
    }
}

} // namespace

double RoundQuotient(Int128 Numerator, Int128 Denominator)
{
    if (Numerator == 0) return 0.0;
    if (const std::optional<double> Quick = QuotientFromLongDouble(Numerator, Denominator)) return *Quick;
    return RoundQuotientExactly(Numerator, Denominator);
}

double RoundQuotientExactly(Int128 Numerator, Int128 Denominator)
{
    if (Numerator == 0) return 0.0;
    const bool Negative = (Numerator < 0) != (Denominator < 0);
    const UInt128 N = Magnitude(Numerator);
    const UInt128 D = Magnitude(Denominator);

    // Scale so that the integer quotient has 55 or 56 bits: 53 for the
    // result, the rest and the remainder decide the rounding.
    const int Shift = 55 - (BitLength(N) - BitLength(D));
    UInt128 Quotient;
    bool Sticky;
    if (Shift >= 0) {
        const UInt128 Scaled = N << Shift;
        Quotient = Scaled / D;
        Sticky = Scaled % D != 0;
    } else {
        const UInt128 Scaled = D << -Shift;
        Quotient = N / Scaled;
        Sticky = N % Scaled != 0;
    }

    const int Extra = BitLength(Quotient) - 53;
    const UInt128 Dropped = Quotient & ((UInt128(1) << Extra) - 1);
    const UInt128 Half = UInt128(1) << (Extra - 1);
    std::uint64_t Mantissa = static_cast<std::uint64_t>(Quotient >> Extra);
    if (Dropped > Half || (Dropped == Half && (Sticky || (Mantissa & 1)))) ++Mantissa;
    const double Value = std::ldexp(static_cast<double>(Mantissa), Extra - Shift);
    return Negative ? -Value : Value;
}

} // namespace ExactKernel
