// The exact decisions against a plain rational reference.
#include "ExactKernel.h"
#include "UUzelGeneratorHrana.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

using Int128 = __int128;

mpz_class ToMpz(Int128 Value)
{
    const bool Negative = Value < 0;
    unsigned __int128 Magnitude = Negative ? -static_cast<unsigned __int128>(Value) : Value;
    mpz_class High(static_cast<unsigned long>(Magnitude >> 64));
    mpz_class Result = (High << 64) + mpz_class(static_cast<unsigned long>(Magnitude & ~0ull));
    return Negative ? mpz_class(-Result) : Result;
}

mpq_class Exact(double Value)
{
    return mpq_class(Value);
}

// True when Value is the double nearest to Num / Den, ties to even.
bool IsNearest(double Value, Int128 Num, Int128 Den)
{
    mpq_class Target(ToMpz(Num), ToMpz(Den));
    Target.canonicalize();
    const mpq_class Error = abs(Exact(Value) - Target);
    for (double Neighbour : {std::nextafter(Value, INFINITY), std::nextafter(Value, -INFINITY)}) {
        const mpq_class Other = abs(Exact(Neighbour) - Target);
        if (Other < Error) return false;
        if (Other == Error) {
            int Exponent;
            const double Mantissa = std::frexp(Value, &Exponent);
            if (static_cast<std::int64_t>(std::ldexp(Mantissa, 53)) % 2 != 0) return false;
        }
    }
    return true;
}

// |V - A|^2 - |V - B|^2 with V the circle centre, in rationals.
int ReferenceNearness(const TGenerator& S0, const TGenerator& S1, const TGenerator& S2, const TGenerator& A,
                      const TGenerator& B)
{
    auto Z = [](std::int64_t V) { return mpq_class(mpz_class(static_cast<long>(V))); };
    const mpq_class Bx = Z(S1.X) - Z(S0.X), By = Z(S1.Y) - Z(S0.Y);
    const mpq_class Cx = Z(S2.X) - Z(S0.X), Cy = Z(S2.Y) - Z(S0.Y);
    const mpq_class D = 2 * (Bx * Cy - By * Cx);
    const mpq_class Vx = Z(S0.X) + ((Bx * Bx + By * By) * Cy - (Cx * Cx + Cy * Cy) * By) / D;
    const mpq_class Vy = Z(S0.Y) + ((Cx * Cx + Cy * Cy) * Bx - (Bx * Bx + By * By) * Cx) / D;
    const mpq_class F = (Vx - Z(A.X)) * (Vx - Z(A.X)) + (Vy - Z(A.Y)) * (Vy - Z(A.Y)) - (Vx - Z(B.X)) * (Vx - Z(B.X)) -
                        (Vy - Z(B.Y)) * (Vy - Z(B.Y));
    return sgn(F);
}

} // namespace

TEST(ExactKernel, RoundQuotientIsCorrectlyRounded)
{
    std::mt19937_64 Random(7);
    for (int I = 0; I < 20000; ++I) {
        const int NumBits = 1 + static_cast<int>(Random() % 100);
        const int DenBits = 1 + static_cast<int>(Random() % 70);
        Int128 Num = (Int128(Random()) << 64 | Random()) & ((Int128(1) << NumBits) - 1);
        Int128 Den = (Int128(Random()) << 64 | Random()) & ((Int128(1) << DenBits) - 1);
        if (Den == 0) Den = 1;
        if (Random() % 2) Num = -Num;
        if (Random() % 2) Den = -Den;
        const double Value = ExactKernel::RoundQuotient(Num, Den);
        ASSERT_TRUE(IsNearest(Value, Num, Den)) << "case " << I;
        ASSERT_EQ(ExactKernel::RoundQuotientExactly(Num, Den), Value) << "case " << I;
    }
}

// Quotients a hair from halfway between two doubles, where a quick
// approximation cannot tell which way to round.
TEST(ExactKernel, RoundQuotientNearHalfwayPoints)
{
    std::mt19937_64 Random(8);
    for (int I = 0; I < 20000; ++I) {
        const Int128 Den = Int128(Random() >> (Random() % 40)) + 1;
        // A 54-bit odd multiple of a half: exactly halfway between two
        // doubles once divided by Den, then nudged by a few units.
        const Int128 Half = Int128((Random() >> 10) | 1) | (Int128(1) << 53);
        const Int128 Num = Half * Den + static_cast<Int128>(Random() % 7) - 3;
        const double Value = ExactKernel::RoundQuotient(Num, 2 * Den);
        ASSERT_TRUE(IsNearest(Value, Num, 2 * Den)) << "case " << I;
    }
}

TEST(ExactKernel, RoundQuotientBreaksTiesToEven)
{
    const Int128 Two53 = Int128(1) << 53;
    // Halfway between 2^53 and 2^53 + 2, and between 2^53 + 2 and 2^53 + 4.
    EXPECT_EQ(ExactKernel::RoundQuotient(2 * Two53 + 2, 2), 9007199254740992.0);
    EXPECT_EQ(ExactKernel::RoundQuotient(2 * Two53 + 6, 2), 9007199254740996.0);
    EXPECT_EQ(ExactKernel::RoundQuotient(-3, 2), -1.5);
    EXPECT_EQ(ExactKernel::RoundQuotient(1, 3), 1.0 / 3.0);
    EXPECT_EQ(ExactKernel::RoundQuotient(0, -5), 0.0);
}

TEST(ExactKernel, NearnessOfACircleCentreMatchesRationals)
{
    std::mt19937_64 Random(11);
    for (std::int64_t Range : {std::int64_t{1000}, std::int64_t{1} << 29, std::int64_t{2147483647}}) {
        std::uniform_int_distribution<std::int64_t> Coordinate(-Range, Range);
        for (int I = 0; I < 3000; ++I) {
            TGenerator S0(Coordinate(Random), Coordinate(Random));
            TGenerator S1(Coordinate(Random), Coordinate(Random));
            TGenerator S2(Coordinate(Random), Coordinate(Random));
            if (ExactKernel::Orientation(&S0, &S1, &S2) == 0) continue;
            TGenerator A(Coordinate(Random), Coordinate(Random));
            // Every other case lies exactly on the circle: B is S1.
            TGenerator B(I % 2 ? S1.X : Coordinate(Random), I % 2 ? S1.Y : Coordinate(Random));
            ASSERT_EQ(ExactKernel::CentreNearness(&S0, &S1, &S2, &A, &B), ReferenceNearness(S0, S1, S2, A, B))
                << "range " << static_cast<long>(Range) << " case " << I;
            ASSERT_EQ(ExactKernel::CentreNearness(&S0, &S1, &S2, &S2, &S1), 0);
        }
    }
}

// The same vertex from any three of its cocircular generators has the same
// bits: that is what lets nodes be shared by exact equality.
TEST(ExactKernel, CircleCentreIsTheSameFromAnyThreeCocircularGenerators)
{
    std::vector<std::unique_ptr<TGenerator>> OnCircle;
    for (int X = -65; X <= 65; ++X)
        for (int Y = -65; Y <= 65; ++Y)
            if (X * X + Y * Y == 65 * 65) OnCircle.push_back(std::make_unique<TGenerator>(X * 7 + 3, Y * 7 + 1));
    ASSERT_GT(OnCircle.size(), 8u);
    const TRealPoint First = ExactKernel::CircleCentre(OnCircle[0].get(), OnCircle[1].get(), OnCircle[2].get());
    for (std::size_t I = 0; I + 2 < OnCircle.size(); ++I) {
        const TRealPoint C =
            ExactKernel::CircleCentre(OnCircle[I + 2].get(), OnCircle[I].get(), OnCircle[I + 1].get());
        EXPECT_EQ(C.X, First.X);
        EXPECT_EQ(C.Y, First.Y);
    }
    // The circle through (0, 0), (3, 1) and (1, 5) is centred at (6/7, 17/7),
    // which one correctly rounded division gives too.
    TGenerator O(0, 0), A(3, 1), B(1, 5);
    const TRealPoint C = ExactKernel::CircleCentre(&O, &A, &B);
    EXPECT_EQ(C.X, 6.0 / 7.0);
    EXPECT_EQ(C.Y, 17.0 / 7.0);
}
