/*
 * Draws pixel points from a generator seeded with Seed, so each seed gives the same list on every
 * run; rejected draws are simply redrawn until Count points exist.
 */
#include "TestPoints.h"

#include <random>
#include <set>

TPoints GeneralPositionPoints(unsigned Seed, int Count, int Width, int Height)
{
    std::mt19937 Random(Seed);
    std::uniform_int_distribution<int> X(0, Width - 1);
    std::uniform_int_distribution<int> Y(0, Height - 1);
    std::set<std::int64_t> Xs;
    std::set<std::int64_t> Ys;
    TPoints Points;
    while (static_cast<int>(Points.size()) < Count) {
        const std::int64_t Px = X(Random);
        const std::int64_t Py = Y(Random);
        // Rejecting any repeated X or Y keeps every row and column to one point; Count must not
        // exceed Width or Height, or the loop never ends.
        if (Xs.count(Px) || Ys.count(Py)) continue;
        Xs.insert(Px);
        Ys.insert(Py);
        Points.push_back({Px, Py});
    }
    return Points;
}

TPoints RandomPixels(unsigned Seed, int Count, int Width, int Height)
{
    std::mt19937 Random(Seed);
    std::uniform_int_distribution<int> X(0, Width - 1);
    std::uniform_int_distribution<int> Y(0, Height - 1);
    std::set<TIntPoint> Seen;
    TPoints Points;
    while (static_cast<int>(Points.size()) < Count) {
        const TIntPoint P{X(Random), Y(Random)};
        // Only pixels not seen before are kept, so the list holds Count distinct points.
        if (Seen.insert(P).second) Points.push_back(P);
    }
    return Points;
}

TPoints ClickDensityPoints(unsigned Seed, int Count)
{
    return RandomPixels(Seed, Count, 784, 484);
}
