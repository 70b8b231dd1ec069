#include "TDelaunay.h"

#include "Beside.h"
#include "MixHash.h"
#include "WorkProgress.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

std::uint32_t Next(std::uint32_t I)
{
    return I == 2 ? 0 : I + 1;
}

std::uint32_t Previous(std::uint32_t I)
{
    return I == 0 ? 2 : I - 1;
}

// The position along a Hilbert curve through a 2^16 x 2^16 grid: fine
// enough to order any number of points that fits in memory.
std::uint32_t HilbertKey(std::uint32_t X, std::uint32_t Y)
{
    std::uint32_t Key = 0;
    for (std::uint32_t S = 1u << 15; S != 0; S >>= 1) {
        const std::uint32_t Rx = (X & S) != 0;
        const std::uint32_t Ry = (Y & S) != 0;
        Key += S * S * ((3 * Rx) ^ Ry);
        if (Ry == 0) {
            if (Rx == 1) {
                X = ~X;
                Y = ~Y;
            }
            std::swap(X, Y);
        }
    }
    return Key;
}

bool Dead(const TDelaunay::TTriangle& T)
{
    return T.V[0] == TDelaunay::Infinite && T.V[1] == TDelaunay::Infinite;
}

} // namespace

TDelaunay::TDelaunay(const std::vector<TIntPoint>& Points, const TOnInserted& OnInserted) : XY(Points)
{
    const std::size_t Count = XY.size();
    if (Count < 3) return;
    StartsAt.assign(Count, None);
    TriangleList.reserve(2 * Count);

    const std::vector<std::uint32_t> Order = InsertionOrder();
    std::size_t Third = 0;
    if (!StartWith(Order, Third)) return;
    for (std::size_t I = 2; I < Order.size(); ++I) {
        if (I != Third) Insert(Order[I]);
        if (OnInserted && I % ProgressEvery == 0) OnInserted(I);
    }
    Compact();
}

// Rounds of doubling size, each along the Hilbert curve: a random choice
// of rounds keeps the expected work per point small whatever the input
// order, and the curve keeps consecutive points close. A point's round
// comes from a hash of its place in the input (half the points in the last
// round, a quarter in the one before, ...), so the order is the same on
// every run and needs one sort, read in input order.
std::vector<std::uint32_t> TDelaunay::InsertionOrder() const
{
    const std::size_t Count = XY.size();
    std::int64_t MinX = XY[0].X, MinY = XY[0].Y, MaxX = MinX, MaxY = MinY;
    for (const TIntPoint& P : XY) {
        MinX = std::min(MinX, P.X);
        MinY = std::min(MinY, P.Y);
        MaxX = std::max(MaxX, P.X);
        MaxY = std::max(MaxY, P.Y);
    }
    // The grid spans the points' bounding square.
    int Shift = 0;
    while (((std::max(MaxX - MinX, MaxY - MinY)) >> Shift) >= (1 << 16)) ++Shift;
    int Rounds = 1;
    while ((Count >> Rounds) > 64) ++Rounds;

    std::vector<std::pair<std::uint64_t, std::uint32_t>> Keyed(Count);
    for (std::size_t I = 0; I < Count; ++I) {
        const TIntPoint& P = XY[I];
        const int Level = std::min(std::countr_zero(MixHash(I + 1) | (std::uint64_t{1} << 63)), Rounds - 1);
        const std::uint64_t Round = static_cast<std::uint64_t>(Rounds - 1 - Level);
        const std::uint32_t Key = HilbertKey(static_cast<std::uint32_t>((P.X - MinX) >> Shift),
                                             static_cast<std::uint32_t>((P.Y - MinY) >> Shift));
        Keyed[I] = {(Round << 32) | Key, static_cast<std::uint32_t>(I)};
    }
    // Keys are distinct (the place breaks ties), so the halves sorted on
    // two threads merge into the one order a single sort gives.
    const auto Middle = Keyed.begin() + static_cast<std::ptrdiff_t>(Count / 2);
    std::future<void> SecondHalf = Beside(Count, [Middle, &Keyed] { std::sort(Middle, Keyed.end()); });
    std::sort(Keyed.begin(), Middle);
    SecondHalf.get();
    std::vector<std::uint32_t> Order(Count);
    std::size_t I = 0;
    for (auto A = Keyed.begin(), B = Middle; A != Middle || B != Keyed.end();)
        Order[I++] = (B == Keyed.end() || (A != Middle && *A < *B) ? *A++ : *B++).second;
    return Order;
}

// The first triangle: the first two points and the first one after them
// that is not on their line, with the three triangles at infinity round it.
// False when every point lies on one line.
bool TDelaunay::StartWith(const std::vector<std::uint32_t>& Order, std::size_t& Third)
{
    std::uint32_t A = Order[0];
    std::uint32_t B = Order[1];
    for (Third = 2; Third < Order.size(); ++Third)
        if (Orient(A, B, Order[Third]) != 0) break;
    if (Third == Order.size()) return false;
    const std::uint32_t C = Order[Third];
    if (Orient(A, B, C) < 0) std::swap(A, B);

    TriangleList = {{{A, B, C}, {1, 2, 3}},
                    {{C, B, Infinite}, {3, 2, 0}},
                    {{A, C, Infinite}, {1, 3, 0}},
                    {{B, A, Infinite}, {2, 1, 0}}};
    Visit.assign(TriangleList.size(), 0);
    Last = 0;
    return true;
}

void TDelaunay::Insert(std::uint32_t P)
{
    GatherCavity(Locate(P, Last), P);
    FillCavity(P);
}

// Walks from From towards P, across any edge that P lies beyond: the walk
// ends in the triangle that holds P, or in the triangle at infinity beyond
// the hull edge that P lies outside of. Either is in conflict with P.
std::uint32_t TDelaunay::Locate(std::uint32_t P, std::uint32_t From) const
{
    std::uint32_t T = From;
    // A walk in a Delaunay triangulation always arrives; the bound only
    // guards against a walk that would not.
    for (std::size_t Steps = 0; Steps <= TriangleList.size(); ++Steps) {
        const TTriangle& Here = TriangleList[T];
        if (AtInfinity(Here)) {
            if (InConflict(T, P)) return T;
            // Into the hull, across the one edge with two real vertices.
            for (std::uint32_t I = 0; I < 3; ++I)
                if (Here.V[I] == Infinite) T = Here.N[I];
            continue;
        }
        std::uint32_t Across = None;
        for (std::uint32_t I = 0; I < 3 && Across == None; ++I)
            if (Orient(Here.V[Next(I)], Here.V[Previous(I)], P) < 0) Across = Here.N[I];
        if (Across == None) return T;
        T = Across;
    }
    return LocateByScan(P);
}

std::uint32_t TDelaunay::LocateByScan(std::uint32_t P) const
{
    for (std::uint32_t T = 0; T < TriangleList.size(); ++T)
        if (!Dead(TriangleList[T]) && InConflict(T, P)) return T;
    return None;
}

// Whether P breaks triangle T: it lies strictly inside T's circle, or for a
// triangle at infinity, strictly outside its hull edge or on the edge
// between its ends.
bool TDelaunay::InConflict(std::uint32_t T, std::uint32_t P) const
{
    const TTriangle& Here = TriangleList[T];
    for (std::uint32_t I = 0; I < 3; ++I) {
        if (Here.V[I] != Infinite) continue;
        const std::uint32_t U = Here.V[Next(I)];
        const std::uint32_t V = Here.V[Previous(I)];
        const int Side = Orient(U, V, P);
        if (Side != 0) return Side > 0;
        return ExactKernel::DotSign(XY[U], XY[P], XY[V]) > 0 && ExactKernel::DotSign(XY[V], XY[P], XY[U]) > 0;
    }
    return InCircle(Here.V[0], Here.V[1], Here.V[2], P) > 0;
}

// The triangles in conflict with P (a connected region round it) and the
// edges that bound them, each with the triangle outside it.
void TDelaunay::GatherCavity(std::uint32_t First, std::uint32_t P)
{
    ++VisitMark;
    Cavity.clear();
    Borders.clear();
    Stack.clear();
    if (First == None) return;
    Visit[First] = VisitMark;
    Stack.push_back(First);
    while (!Stack.empty()) {
        const std::uint32_t T = Stack.back();
        Stack.pop_back();
        Cavity.push_back(T);
        for (const std::uint32_t Neighbour : TriangleList[T].N) {
            if (Visit[Neighbour] == VisitMark || !InConflict(Neighbour, P)) continue;
            Visit[Neighbour] = VisitMark;
            Stack.push_back(Neighbour);
        }
    }
    for (const std::uint32_t T : Cavity) {
        const TTriangle& Here = TriangleList[T];
        for (std::uint32_t I = 0; I < 3; ++I)
            if (Visit[Here.N[I]] != VisitMark) Borders.push_back({Here.V[Next(I)], Here.V[Previous(I)], Here.N[I], T});
    }
}

// Joins P to every edge round the cavity. The new triangles take the
// cavity's places first.
void TDelaunay::FillCavity(std::uint32_t P)
{
    for (const std::uint32_t T : Cavity) {
        TriangleList[T] = {{Infinite, Infinite, Infinite}, {None, None, None}};
        Free.push_back(T);
    }
    std::uint32_t Made = None;
    for (const TBorder& Border : Borders) {
        if (Free.empty()) {
            Free.push_back(static_cast<std::uint32_t>(TriangleList.size()));
            TriangleList.push_back({});
            Visit.push_back(0);
        }
        Made = Free.back();
        Free.pop_back();
        TriangleList[Made] = {{Border.A, Border.B, P}, {None, None, Border.Outside}};
        // The outside triangle's slot is found by its vertices: the one
        // opposite the shared edge is neither end of it. (Its neighbour
        // index may already name a reused place.)
        TTriangle& Outside = TriangleList[Border.Outside];
        for (std::uint32_t J = 0; J < 3; ++J)
            if (Outside.V[J] != Border.A && Outside.V[J] != Border.B) Outside.N[J] = Made;
        (Border.A == Infinite ? StartsAtInfinity : StartsAt[Border.A]) = Made;
    }
    // Round P, each new triangle (A, B, P) meets the one that starts at B
    // across the edge B-P.
    for (const TBorder& Border : Borders) {
        const std::uint32_t T = Border.A == Infinite ? StartsAtInfinity : StartsAt[Border.A];
        const std::uint32_t U = Border.B == Infinite ? StartsAtInfinity : StartsAt[Border.B];
        TriangleList[T].N[0] = U;
        TriangleList[U].N[1] = T;
    }
    if (Made != None) Last = Made;
}

// Drops the places left free, renumbering the neighbours.
void TDelaunay::Compact()
{
    if (Free.empty()) return;
    std::vector<std::uint32_t> NewIndex(TriangleList.size(), None);
    std::uint32_t Kept = 0;
    for (std::uint32_t T = 0; T < TriangleList.size(); ++T)
        if (!Dead(TriangleList[T])) NewIndex[T] = Kept++;
    std::vector<TTriangle> Compacted;
    Compacted.reserve(Kept);
    for (std::uint32_t T = 0; T < TriangleList.size(); ++T) {
        if (Dead(TriangleList[T])) continue;
        TTriangle Moved = TriangleList[T];
        for (std::uint32_t& N : Moved.N) N = NewIndex[N];
        Compacted.push_back(Moved);
    }
    TriangleList = std::move(Compacted);
    Free.clear();
}

int TDelaunay::Orient(std::uint32_t A, std::uint32_t B, std::uint32_t C) const
{
    return ExactKernel::Orientation(XY[A], XY[B], XY[C]);
}

int TDelaunay::InCircle(std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D) const
{
    return ExactKernel::InCircle(XY[A], XY[B], XY[C], XY[D]);
}
