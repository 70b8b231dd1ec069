#pragma once
// Finds generators by position without scanning them all: the one standing
// at a point, and the one nearest to a point. Distances are compared as
// exact squared integers, and of equally near generators the one added
// first wins, so the answers are those of a scan in the order of adding.
#include "UUzelGeneratorHrana.h"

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
