#pragma once
// The large diagrams that the benchmarks of whole files share: the window's
// three frame generators, then Count distinct random pixels uniform in a
// 4000 x 4000 square, made from a fixed seed and built at once with
// InsertPoints, outside any timed loop.
#include "PointFile.h"
#include "UVoronoi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

inline std::vector<TPointRecord> LargePointSet(int Count)
{
    std::vector<TPointRecord> Points{{5000, 26213}, {-23371, -15607}, {23371, -15607}};
    std::mt19937 Random(20261224);
    std::uniform_int_distribution<std::int64_t> Coordinate(0, 3999);
    std::unordered_set<std::int64_t> Seen;
    while (static_cast<int>(Seen.size()) < Count) {
        const std::int64_t X = Coordinate(Random);
        const std::int64_t Y = Coordinate(Random);
        if (Seen.insert(X * 4000 + Y).second) Points.push_back({X, Y});
    }
    return Points;
}

inline std::unique_ptr<TVoronoiDiagram> BuildLargeDiagram(int Count)
{
    auto Diagram = std::make_unique<TVoronoiDiagram>();
    Diagram->InsertPoints(LargePointSet(Count));
    return Diagram;
}

// One diagram of each size for a whole run of benchmarks, built the first
// time it is asked for.
inline TVoronoiDiagram& SharedLargeDiagram(int Count)
{
    static std::map<int, std::unique_ptr<TVoronoiDiagram>> Built;
    auto& Entry = Built[Count];
    if (!Entry) Entry = BuildLargeDiagram(Count);
    return *Entry;
}
