#include "TGeneratorIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::int64_t TGeneratorIndex::CellOf(std::int64_t Coordinate) const
{
    // Rounds towards minus infinity, so that cells tile negative
    // coordinates too.
    return Coordinate >= 0 ? Coordinate / CellSize : -((-Coordinate + CellSize - 1) / CellSize);
}

std::uint64_t TGeneratorIndex::Key(std::int64_t Cx, std::int64_t Cy)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Cx)) << 32) |
           static_cast<std::uint32_t>(Cy);
}

void TGeneratorIndex::Place(std::size_t Order)
{
    TGenerator* G = InOrder[Order];
    Cells[Key(CellOf(G->X), CellOf(G->Y))].push_back({Order, G});
}

void TGeneratorIndex::Add(TGenerator* G)
{
    InOrder.push_back(G);
    if (InOrder.size() >= NextRebuild)
        Rebuild();
    else
        Place(InOrder.size() - 1);
}

void TGeneratorIndex::AddAll(const std::vector<TGenerator*>& Added)
{
    if (Added.empty()) return;
    InOrder.insert(InOrder.end(), Added.begin(), Added.end());
    Rebuild();
}

// The side of a cell is about twice the typical spacing of the generators,
// measured between the 5th and 95th percentiles of x and of y so that a few
// far-away generators do not blow it up.
void TGeneratorIndex::Rebuild()
{
    std::vector<std::int64_t> Xs;
    std::vector<std::int64_t> Ys;
    for (const TGenerator* G : InOrder) {
        Xs.push_back(G->X);
        Ys.push_back(G->Y);
    }
    auto Spread = [](std::vector<std::int64_t>& Values) {
        const std::size_t Low = Values.size() / 20;
        const std::size_t High = Values.size() - 1 - Low;
        std::nth_element(Values.begin(), Values.begin() + Low, Values.end());
        const std::int64_t Min = Values[Low];
        std::nth_element(Values.begin(), Values.begin() + High, Values.end());
        return static_cast<double>(Values[High] - Min) + 1.0;
    };
    const double Area = Spread(Xs) * Spread(Ys);
    const double Spacing = std::sqrt(Area / static_cast<double>(InOrder.size()));
    CellSize = std::clamp(static_cast<std::int64_t>(2.0 * Spacing), std::int64_t{4}, std::int64_t{1} << 24);
    NextRebuild = 2 * InOrder.size();
    Cells.clear();
    for (std::size_t Order = 0; Order < InOrder.size(); ++Order) Place(Order);
}

TGenerator* TGeneratorIndex::At(std::int64_t X, std::int64_t Y) const
{
    auto Cell = Cells.find(Key(CellOf(X), CellOf(Y)));
    if (Cell == Cells.end()) return nullptr;
    for (const TEntry& Entry : Cell->second)
        if (Entry.Generator->X == X && Entry.Generator->Y == Y) return Entry.Generator;
    return nullptr;
}

void TGeneratorIndex::Consider(const TEntry& Entry, std::int64_t X, std::int64_t Y, const TGenerator* Excluded,
                               TBest& Best) const
{
    if (Entry.Generator == Excluded) return;
    const __int128 Dx = __int128(Entry.Generator->X) - X;
    const __int128 Dy = __int128(Entry.Generator->Y) - Y;
    const __int128 Squared = Dx * Dx + Dy * Dy;
    if (Squared < Best.Squared || (Squared == Best.Squared && Best.Generator && Entry.Order < Best.Order))
        Best = {Squared, Entry.Order, Entry.Generator};
}

void TGeneratorIndex::ScanCell(std::int64_t I, std::int64_t J, std::int64_t X, std::int64_t Y,
                               const TGenerator* Excluded, TBest& Best) const
{
    auto Cell = Cells.find(Key(I, J));
    if (Cell == Cells.end()) return;
    for (const TEntry& Entry : Cell->second) Consider(Entry, X, Y, Excluded, Best);
}

TGenerator* TGeneratorIndex::NearestByScan(std::int64_t X, std::int64_t Y, const TGenerator* Excluded,
                                           TBest Best) const
{
    for (std::size_t Order = 0; Order < InOrder.size(); ++Order) Consider({Order, InOrder[Order]}, X, Y, Excluded, Best);
    return Best.Generator;
}

TGenerator* TGeneratorIndex::Nearest(std::int64_t X, std::int64_t Y, const TGenerator* Excluded) const
{
    // No squared distance between 64-bit points reaches this.
    TBest Best{__int128(1) << 126, 0, nullptr};
    const std::int64_t Cx = CellOf(X);
    const std::int64_t Cy = CellOf(Y);
    // Rings of cells round the point's own cell, nearest first. Once a ring
    // holds more cells than there are generators, a plain scan is cheaper.
    for (std::int64_t Ring = 0;; ++Ring) {
        const std::int64_t Side = 2 * Ring + 1;
        if (static_cast<std::uint64_t>(Side) * static_cast<std::uint64_t>(Side) > InOrder.size())
            return NearestByScan(X, Y, Excluded, Best);
        if (Ring == 0) ScanCell(Cx, Cy, X, Y, Excluded, Best);
        for (std::int64_t K = -Ring; K < Ring; ++K) {
            ScanCell(Cx + K, Cy - Ring, X, Y, Excluded, Best);
            ScanCell(Cx + Ring, Cy + K, X, Y, Excluded, Best);
            ScanCell(Cx - K, Cy + Ring, X, Y, Excluded, Best);
            ScanCell(Cx - Ring, Cy - K, X, Y, Excluded, Best);
        }
        // Every generator beyond this ring is at least Ring cells away; a
        // tie at exactly that distance could still be an earlier one.
        const __int128 Reach = __int128(Ring) * CellSize;
        if (Best.Generator && Best.Squared < Reach * Reach) return Best.Generator;
    }
}

void TGeneratorIndex::Clear()
{
    Cells.clear();
    InOrder.clear();
    CellSize = 16;
    NextRebuild = 64;
}
