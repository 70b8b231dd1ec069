#include "TGeneratorIndex.h"

#include <cstdlib>

std::int64_t TGeneratorIndex::CellOf(std::int64_t Coordinate)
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

void TGeneratorIndex::Add(TGenerator* G)
{
    Cells[Key(CellOf(G->X), CellOf(G->Y))].push_back({InOrder.size(), G});
    InOrder.push_back(G);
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

TGenerator* TGeneratorIndex::NearestByScan(std::int64_t X, std::int64_t Y, const TGenerator* Excluded,
                                           TBest Best) const
{
    for (std::size_t Order = 0; Order < InOrder.size(); ++Order) Consider({Order, InOrder[Order]}, X, Y, Excluded, Best);
    return Best.Generator;
}

TGenerator* TGeneratorIndex::Nearest(std::int64_t X, std::int64_t Y, const TGenerator* Excluded,
                                     std::int64_t Limit) const
{
    TBest Best{__int128(Limit) * Limit, 0, nullptr};
    const std::int64_t Cx = CellOf(X);
    const std::int64_t Cy = CellOf(Y);
    // Rings of cells round the point's own cell, nearest first. Once a ring
    // holds more cells than there are generators, a plain scan is cheaper.
    for (std::int64_t Ring = 0;; ++Ring) {
        const std::int64_t Side = 2 * Ring + 1;
        if (static_cast<std::uint64_t>(Side) * static_cast<std::uint64_t>(Side) > InOrder.size())
            return NearestByScan(X, Y, Excluded, Best);
        for (std::int64_t I = Cx - Ring; I <= Cx + Ring; ++I)
            for (std::int64_t J = Cy - Ring; J <= Cy + Ring; ++J) {
                if (std::llabs(I - Cx) != Ring && std::llabs(J - Cy) != Ring) continue;
                auto Cell = Cells.find(Key(I, J));
                if (Cell == Cells.end()) continue;
                for (const TEntry& Entry : Cell->second) Consider(Entry, X, Y, Excluded, Best);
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
}
