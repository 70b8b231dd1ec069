// The kernel's decisions and constructions against a plain rational
// reference, at the magnitudes where its arithmetic changes: small
// coordinates, +-2^29 (where 128 bits stop serving), the ends of the 32-bit
// range, and node positions far out.
#include "ExactKernel.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>
#include <vector>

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

mpq_class Q(std::int64_t Value)
{
    return mpq_class(mpz_class(static_cast<long>(Value)));
}

// True when Value is the double nearest to Target, ties to even.
bool IsNearest(double Value, const mpq_class& Target)
{
    const mpq_class Error = abs(mpq_class(Value) - Target);
    for (double Neighbour : {std::nextafter(Value, INFINITY), std::nextafter(Value, -INFINITY)}) {
        const mpq_class Other = abs(mpq_class(Neighbour) - Target);
        if (Other < Error) return false;
        if (Other == Error) {
            int Exponent;
            const double Mantissa = std::frexp(Value, &Exponent);
            if (static_cast<std::int64_t>(std::ldexp(Mantissa, 53)) % 2 != 0) return false;
        }
    }
    return true;
}

bool IsNearest(double Value, Int128 Num, Int128 Den)
{
    mpq_class Target(ToMpz(Num), ToMpz(Den));
    Target.canonicalize();
    return IsNearest(Value, Target);
}

int ReferenceOrientation(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C)
{
    return sgn((Q(B.X) - Q(A.X)) * (Q(C.Y) - Q(A.Y)) - (Q(B.Y) - Q(A.Y)) * (Q(C.X) - Q(A.X)));
}

// Positive when D lies inside the circle through the counter-clockwise A,
// B and C.
int ReferenceInCircle(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C, const TIntPoint& D)
{
    const mpq_class Ax = Q(A.X) - Q(D.X), Ay = Q(A.Y) - Q(D.Y);
    const mpq_class Bx = Q(B.X) - Q(D.X), By = Q(B.Y) - Q(D.Y);
    const mpq_class Cx = Q(C.X) - Q(D.X), Cy = Q(C.Y) - Q(D.Y);
    return sgn((Ax * Ax + Ay * Ay) * (Bx * Cy - Cx * By) + (Bx * Bx + By * By) * (Cx * Ay - Ax * Cy) +
               (Cx * Cx + Cy * Cy) * (Ax * By - Bx * Ay));
}

// |V - A|^2 - |V - B|^2 with V the circle centre, in rationals.
int ReferenceNearness(const TIntPoint& S0, const TIntPoint& S1, const TIntPoint& S2, const TIntPoint& A,
                      const TIntPoint& B)
{
    const mpq_class Bx = Q(S1.X) - Q(S0.X), By = Q(S1.Y) - Q(S0.Y);
    const mpq_class Cx = Q(S2.X) - Q(S0.X), Cy = Q(S2.Y) - Q(S0.Y);
    const mpq_class D = 2 * (Bx * Cy - By * Cx);
    const mpq_class Vx = Q(S0.X) + ((Bx * Bx + By * By) * Cy - (Cx * Cx + Cy * Cy) * By) / D;
    const mpq_class Vy = Q(S0.Y) + ((Cx * Cx + Cy * Cy) * Bx - (Bx * Bx + By * By) * Cx) / D;
    const mpq_class F = (Vx - Q(A.X)) * (Vx - Q(A.X)) + (Vy - Q(A.Y)) * (Vy - Q(A.Y)) - (Vx - Q(B.X)) * (Vx - Q(B.X)) -
                        (Vy - Q(B.Y)) * (Vy - Q(B.Y));
    return sgn(F);
}

// Random points within +-Range, and offsets within +-Reach.
class TRandomPoints {
public:
    TRandomPoints(unsigned Seed, std::int64_t Range) : Random(Seed), Coordinate(-Range, Range) {}
    TIntPoint Next() { return {Coordinate(Random), Coordinate(Random)}; }
    std::int64_t Small(std::int64_t Reach)
    {
        return std::uniform_int_distribution<std::int64_t>(-Reach, Reach)(Random);
    }

private:
    std::mt19937_64 Random;
    std::uniform_int_distribution<std::int64_t> Coordinate;
};

// S and T with P * S - Q * T = 1, for coprime P and Q; nothing otherwise.
std::optional<TIntPoint> Bezout(std::int64_t P, std::int64_t Q)
{
    std::int64_t R0 = P, R1 = Q, S0 = 1, S1 = 0, T0 = 0, T1 = 1;
    while (R1 != 0) {
        const std::int64_t K = R0 / R1;
        R0 = std::exchange(R1, R0 - K * R1);
        S0 = std::exchange(S1, S0 - K * S1);
        T0 = std::exchange(T1, T0 - K * T1);
    }
    if (R0 == 1) return TIntPoint{S0, -T0};
    if (R0 == -1) return TIntPoint{-S0, T0};
    return std::nullopt;
}

constexpr std::int64_t Ranges[] = {1000, std::int64_t{1} << 29, 2147483647};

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

// Long vectors a determinant of a few units apart, which the quick
// filter's rounding outweighs, and points exactly on one line.
TEST(ExactKernel, OrientationOfNearlyCollinearPointsMatchesRationals)
{
    for (const std::int64_t Range : Ranges) {
        TRandomPoints Points(21, Range / 6);
        int Tested = 0;
        for (int I = 0; I < 3000; ++I) {
            const TIntPoint A = Points.Next();
            const TIntPoint Along = Points.Next();
            const std::optional<TIntPoint> Across = Bezout(Along.X, Along.Y);
            if (!Across) continue;
            const std::int64_t K = Points.Small(3), T = Points.Small(1);
            const TIntPoint B{A.X + Along.X, A.Y + Along.Y};
            const TIntPoint C{A.X + K * Across->Y + T * Along.X, A.Y + K * Across->X + T * Along.Y};
            const int Expected = ReferenceOrientation(A, B, C);
            ASSERT_EQ(ExactKernel::Orientation(A, B, C), Expected)
                << "range " << static_cast<long>(Range) << " case " << I;
            ASSERT_EQ(ExactKernel::OrientationExactly(A, B, C), Expected);
            ++Tested;
        }
        EXPECT_GT(Tested, 1000) << "range " << static_cast<long>(Range);
    }
}

// A point across the perpendicular bisector of B and C from A lies on the
// circle through A, B and C; it is moved a unit or left there. Beyond
// +-2^29 the circle centre decides, in GMP.
TEST(ExactKernel, InCircleOfNearlyCocircularPointsMatchesRationals)
{
    for (const std::int64_t Range : Ranges) {
        TRandomPoints Points(22, Range / 3);
        int OnCircle = 0;
        for (int I = 0; I < 3000; ++I) {
            TIntPoint A = Points.Next();
            TIntPoint B = Points.Next();
            TIntPoint C{Points.Small(Range / 3), B.Y};
            if (ExactKernel::Orientation(A, B, C) == 0) continue;
            const TIntPoint D{B.X + C.X - A.X + Points.Small(1), A.Y + Points.Small(1)};
            if (ExactKernel::Orientation(A, B, C) < 0) std::swap(B, C);
            const int Expected = ReferenceInCircle(A, B, C, D);
            OnCircle += Expected == 0;
            ASSERT_EQ(ExactKernel::InCircle(A, B, C, D), Expected)
                << "range " << static_cast<long>(Range) << " case " << I;
            ASSERT_EQ(ExactKernel::InCircleExactly(A, B, C, D), Expected);
        }
        EXPECT_GT(OnCircle, 100) << "range " << static_cast<long>(Range);
    }
}

TEST(ExactKernel, NearnessOfACircleCentreMatchesRationals)
{
    for (const std::int64_t Range : Ranges) {
        TRandomPoints Points(11, Range);
        for (int I = 0; I < 3000; ++I) {
            const TIntPoint S0 = Points.Next(), S1 = Points.Next(), S2 = Points.Next();
            if (ExactKernel::Orientation(S0, S1, S2) == 0) continue;
            const TIntPoint A = Points.Next();
            // Every other case lies exactly on the circle: B is S1.
            const TIntPoint B = I % 2 ? S1 : Points.Next();
            ASSERT_EQ(ExactKernel::CentreNearness(S0, S1, S2, A, B), ReferenceNearness(S0, S1, S2, A, B))
                << "range " << static_cast<long>(Range) << " case " << I;
            ASSERT_EQ(ExactKernel::CentreNearness(S0, S1, S2, S2, S1), 0);
        }
    }
}

// The same vertex from any three of its cocircular generators has the same
// bits: that is what lets nodes be shared by exact equality.
TEST(ExactKernel, CircleCentreIsTheSameFromAnyThreeCocircularGenerators)
{
    std::vector<TIntPoint> OnCircle;
    for (int X = -65; X <= 65; ++X)
        for (int Y = -65; Y <= 65; ++Y)
            if (X * X + Y * Y == 65 * 65) OnCircle.push_back({X * 7 + 3, Y * 7 + 1});
    ASSERT_GT(OnCircle.size(), 8u);
    const TRealPoint First = ExactKernel::CircleCentre(OnCircle[0], OnCircle[1], OnCircle[2]);
    for (std::size_t I = 0; I + 2 < OnCircle.size(); ++I) {
        const TRealPoint C = ExactKernel::CircleCentre(OnCircle[I + 2], OnCircle[I], OnCircle[I + 1]);
        EXPECT_EQ(C.X, First.X);
        EXPECT_EQ(C.Y, First.Y);
    }
    // The circle through (0, 0), (3, 1) and (1, 5) is centred at (6/7, 17/7),
    // which one correctly rounded division gives too.
    const TRealPoint C = ExactKernel::CircleCentre({0, 0}, {3, 1}, {1, 5});
    EXPECT_EQ(C.X, 6.0 / 7.0);
    EXPECT_EQ(C.Y, 17.0 / 7.0);
}

// Node positions on a line, exactly or rounded onto it, from units to 2^95:
// the sign of a hair's breadth off the line, far from the origin.
TEST(ExactKernel, OrientationOfNodePositionsMatchesRationals)
{
    std::mt19937_64 Random(23);
    std::uniform_real_distribution<double> Unit(-1.0, 1.0);
    std::uniform_int_distribution<std::int64_t> Steps(-1000, 1000), Places(-(1 << 20), 1 << 20);
    const auto R = [](double V) { return mpq_class(V); };
    for (const double Scale : {1.0, 0x1p32, 0x1p95}) {
        // Whole multiples of Grain up to 2^21 of it, and their sums, are
        // exact doubles.
        const double Grain = Scale * 0x1p-20;
        const auto OnGrain = [&](std::int64_t N) { return static_cast<double>(N) * Grain; };
        int Collinear = 0;
        for (int I = 0; I < 3000; ++I) {
            TRealPoint A, B, C;
            if (I % 2) {
                const std::int64_t K = Steps(Random), Sx = Steps(Random), Sy = Steps(Random);
                const std::int64_t Ax = Places(Random), Ay = Places(Random);
                A = {OnGrain(Ax), OnGrain(Ay)};
                B = {OnGrain(Ax + K * Sx), OnGrain(Ay + K * Sy)};
                C = {OnGrain(Ax - Sx), OnGrain(Ay - Sy)};
                if (I % 4 == 1) C.X = std::nextafter(C.X, INFINITY);
            } else {
                A = {Unit(Random) * Scale, Unit(Random) * Scale};
                B = {Unit(Random) * Scale, Unit(Random) * Scale};
                const double T = Unit(Random) * 3.0;
                C = {A.X + T * (B.X - A.X), A.Y + T * (B.Y - A.Y)};
            }
            const int Expected = sgn((R(B.X) - R(A.X)) * (R(C.Y) - R(A.Y)) - (R(B.Y) - R(A.Y)) * (R(C.X) - R(A.X)));
            Collinear += Expected == 0;
            ASSERT_EQ(ExactKernel::Orientation(A, B, C), Expected) << "scale " << Scale << " case " << I;
        }
        EXPECT_GT(Collinear, 500) << "scale " << Scale;
    }
}

// The crossing of a segment between whole pixels with the bisector of two
// generators is the exact crossing, each coordinate rounded once.
TEST(ExactKernel, BisectorCrossingIsTheExactCrossingRounded)
{
    TRandomPoints Points(24, 2147483647);
    int Crossings = 0;
    for (int I = 0; I < 3000; ++I) {
        const ExactKernel::TBisector Bisector{Points.Next(), Points.Next()};
        const TIntPoint P1 = Points.Next();
        const TIntPoint P2 = I % 2 ? Points.Next() : TIntPoint{P1.X + Points.Small(3), P1.Y + Points.Small(3)};
        const std::optional<TRealPoint> At = ExactKernel::BisectorCrossing(Bisector, P1, P2);
        // 2 X.w = c along P1 + t (P2 - P1), for w = G2 - G1, c = |G2|^2 - |G1|^2.
        const TIntPoint& G1 = Bisector.Generator1;
        const TIntPoint& G2 = Bisector.Generator2;
        const mpq_class Wx = Q(G2.X) - Q(G1.X), Wy = Q(G2.Y) - Q(G1.Y);
        const mpq_class C = Q(G2.X) * Q(G2.X) + Q(G2.Y) * Q(G2.Y) - Q(G1.X) * Q(G1.X) - Q(G1.Y) * Q(G1.Y);
        const mpq_class Dx = Q(P2.X) - Q(P1.X), Dy = Q(P2.Y) - Q(P1.Y);
        const mpq_class Den = 2 * (Dx * Wx + Dy * Wy);
        ASSERT_EQ(At.has_value(), Den != 0) << "case " << I;
        if (!At) continue;
        ++Crossings;
        const mpq_class T = (C - 2 * (Q(P1.X) * Wx + Q(P1.Y) * Wy)) / Den;
        ASSERT_TRUE(IsNearest(At->X, Q(P1.X) + T * Dx)) << "case " << I;
        ASSERT_TRUE(IsNearest(At->Y, Q(P1.Y) + T * Dy)) << "case " << I;
    }
    EXPECT_GT(Crossings, 2000);
}

// Far out along the bisector of P1 and P2, |V - A|^2 - |V - B|^2 takes the
// sign it has at infinity: the reference takes V 2^300 away.
TEST(ExactKernel, FarEndNearnessIsTheNearnessFarOut)
{
    for (const std::int64_t Range : {std::int64_t{20}, std::int64_t{2147483647}}) {
        TRandomPoints Points(25, Range);
        for (int I = 0; I < 3000; ++I) {
            const TIntPoint P1 = Points.Next();
            const TIntPoint P2 = Points.Next();
            if (P1 == P2) continue;
            // A and B often on a line parallel to the bisector, where the
            // difference is the same all along it.
            const TIntPoint A = Points.Next();
            const TIntPoint B = I % 3 ? Points.Next() : TIntPoint{A.X + (P2.X - P1.X), A.Y + (P2.Y - P1.Y)};
            for (const int Direction : {1, -1}) {
                const mpq_class Far = mpq_class(mpz_class(1) << 300) * Direction;
                const mpq_class Vx = (Q(P1.X) + Q(P2.X)) / 2 + Far * (Q(P1.Y) - Q(P2.Y));
                const mpq_class Vy = (Q(P1.Y) + Q(P2.Y)) / 2 + Far * (Q(P2.X) - Q(P1.X));
                const int Expected = sgn((Vx - Q(A.X)) * (Vx - Q(A.X)) + (Vy - Q(A.Y)) * (Vy - Q(A.Y)) -
                                         (Vx - Q(B.X)) * (Vx - Q(B.X)) - (Vy - Q(B.Y)) * (Vy - Q(B.Y)));
                ASSERT_EQ(ExactKernel::FarEndNearness(P1, P2, Direction, A, B), Expected)
                    << "range " << static_cast<long>(Range) << " case " << I;
            }
        }
    }
}
