#pragma once
// Finds generators by position without scanning them all: the one standing
// at a point, and the one nearest to a point. Distances are compared as
// exact squared integers, and of equally near generators the one added
// first wins, so the answers are those of a scan in the order of adding.
#include "UUzelGeneratorHrana.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TGeneratorIndex {
public:
    // Generators are added in list order and never removed.
    void Add(TGenerator* G);
    // Adds many at once, in their order, with one placing of them all.
    void AddAll(const std::vector<TGenerator*>& Added);
    TGenerator* At(std::int64_t X, std::int64_t Y) const;
    // The nearest generator to (X, Y) other than Excluded, however far; nil
    // only when there is none. Excluded may be nil.
    TGenerator* Nearest(std::int64_t X, std::int64_t Y, const TGenerator* Excluded) const;
    void Clear();
    // Calls Do(G) for every generator G with Left <= X <= Right and
    // Top <= Y <= Bottom, in no promised order: through the cells that meet
    // the box, or through every generator, in the order they were added,
    // when the box covers so many cells that a look-up of each would cost
    // more than a pass over all of them.
    template <class TDo>
    void ForEachWithin(double Left, double Top, double Right, double Bottom, TDo&& Do) const;

private:
    // Cells hold a few generators each: the side follows the spread of the
    // generators and is chosen anew each time their number doubles.
    std::int64_t CellSize = 16;
    std::size_t NextRebuild = 64;

    struct TEntry {
        std::size_t Order;
        TGenerator* Generator;
    };
    struct TBest {
        __int128 Squared;
        std::size_t Order;
        TGenerator* Generator;
    };

    std::int64_t CellOf(std::int64_t Coordinate) const;
    static std::uint64_t Key(std::int64_t Cx, std::int64_t Cy);
    void Rebuild();
    void Place(std::size_t Order);
    void ScanCell(std::int64_t I, std::int64_t J, std::int64_t X, std::int64_t Y, const TGenerator* Excluded,
                  TBest& Best) const;
    void Consider(const TEntry& Entry, std::int64_t X, std::int64_t Y, const TGenerator* Excluded, TBest& Best) const;
    TGenerator* NearestByScan(std::int64_t X, std::int64_t Y, const TGenerator* Excluded, TBest Best) const;

    std::unordered_map<std::uint64_t, std::vector<TEntry>> Cells;
    std::vector<TGenerator*> InOrder;
};

template <class TDo>
void TGeneratorIndex::ForEachWithin(double Left, double Top, double Right, double Bottom, TDo&& Do) const
{
    if (!(Left <= Right) || !(Top <= Bottom)) return;
    auto Within = [&](const TGenerator* G) {
        const double X = static_cast<double>(G->X);
        const double Y = static_cast<double>(G->Y);
        return X >= Left && X <= Right && Y >= Top && Y <= Bottom;
    };
    // Generators stand within 33 bits, so the box is cut to that before it
    // is turned into cells.
    const auto CellAt = [this](double V) {
        return CellOf(static_cast<std::int64_t>(std::floor(std::clamp(V, -8589934592.0, 8589934592.0))));
    };
    const std::int64_t I1 = CellAt(Left);
    const std::int64_t I2 = CellAt(Right);
    const std::int64_t J1 = CellAt(Top);
    const std::int64_t J2 = CellAt(Bottom);
    const double CellCount = (static_cast<double>(I2 - I1) + 1.0) * (static_cast<double>(J2 - J1) + 1.0);
    // A look-up costs a few hundred passed generators: it waits on memory
    // where the pass streams through it.
    constexpr double PassedPerLookUp = 64.0;
    if (CellCount * PassedPerLookUp > static_cast<double>(InOrder.size())) {
        for (TGenerator* G : InOrder)
            if (Within(G)) Do(G);
        return;
    }
    for (std::int64_t J = J1; J <= J2; ++J)
        for (std::int64_t I = I1; I <= I2; ++I) {
            const auto Cell = Cells.find(Key(I, J));
            if (Cell == Cells.end()) continue;
            for (const TEntry& Entry : Cell->second)
                if (Within(Entry.Generator)) Do(Entry.Generator);
        }
}
