#pragma once
// Exact geometry on generators, whose coordinates are integers of the
// signed 32-bit range. Decisions (which side, which is nearer) are made
// without rounding; a circle centre is rounded once, to the nearest double,
// so the same Voronoi vertex gets the same bits from whichever three of its
// generators it is computed.
//
// Arithmetic: coordinate differences need 33 bits, orientation 66 bits and
// circle centres under 100 bits, so __int128 holds them for every input.
// The nearness of a circle centre needs up to 132 bits: __int128 serves
// while every coordinate lies within +-2^29 (all the window's own points
// do), and GMP integers take over beyond that.
#include <compare>
#include <cstdint>

class TGenerator;

// A point with integer coordinates: a generator's position, or a whole
// pixel such as Start and Target.
struct TIntPoint {
    std::int64_t X;
    std::int64_t Y;
    auto operator<=>(const TIntPoint&) const = default;
};

namespace ExactKernel {

TIntPoint PointOf(const TGenerator* G);

// Largest coordinate magnitude for which the nearness test stays in 128 bits.
constexpr std::int64_t NarrowLimit = std::int64_t{1} << 29;

// Sign of the cross product (B - A) x (C - A): positive when A, B, C turn
// counter-clockwise in a y-up frame, 0 when they lie on one line.
int Orientation(const TGenerator* A, const TGenerator* B, const TGenerator* C);
int Orientation(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C);

// Sign of |V - A|^2 - |V - B|^2, where V is the centre of the circle through
// S0, S1 and S2 (which must not lie on one line): negative when V is
// strictly nearer to A, 0 when equally near.
int CentreNearness(const TGenerator* S0, const TGenerator* S1, const TGenerator* S2, const TGenerator* A,
                   const TGenerator* B);
int CentreNearness(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2, const TIntPoint& A,
                   const TIntPoint& B);

// Whether the circle through A0, A1, A2 and the one through B0, B1, B2
// (neither on one line) have the same centre.
bool SameCentre(const TIntPoint& A0, const TIntPoint& A1, const TIntPoint& A2, const TIntPoint& B0,
                const TIntPoint& B1, const TIntPoint& B2);

// Sign of |A - P|^2 - |B - P|^2 for generators P, A and B.
int Nearness(const TGenerator* P, const TGenerator* A, const TGenerator* B);

// The centre of the circle through S0, S1 and S2 (not on one line), each
// coordinate the exact value rounded to the nearest double, ties to even.
struct TCentre {
    double X;
    double Y;
};
TCentre CircleCentre(const TGenerator* S0, const TGenerator* S1, const TGenerator* S2);
TCentre CircleCentre(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2);

// Numerator / Denominator rounded to the nearest double, ties to even.
// Denominator must not be 0 and must lie below 2^72 in magnitude.
double RoundQuotient(__int128 Numerator, __int128 Denominator);
// The same by long division alone, for checking the quick way above.
double RoundQuotientExactly(__int128 Numerator, __int128 Denominator);

} // namespace ExactKernel
