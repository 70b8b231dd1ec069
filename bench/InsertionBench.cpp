// Insertion speed: random click-like points inside the drawing area after
// the frame generators. The points are made once, from a fixed seed.
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::int64_t, std::int64_t>> RandomPoints(int Count, int Width, int Height)
{
    std::mt19937 Random(20261212);
    std::uniform_int_distribution<int> X(0, Width - 1);
    std::uniform_int_distribution<int> Y(0, Height - 1);
    std::set<std::pair<std::int64_t, std::int64_t>> Seen;
    std::vector<std::pair<std::int64_t, std::int64_t>> Points;
    while (static_cast<int>(Points.size()) < Count) {
        std::pair<std::int64_t, std::int64_t> P{X(Random), Y(Random)};
        if (Seen.insert(P).second) Points.push_back(P);
    }
    return Points;
}

void BuildDiagram(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    // Large sets need room: keep the density of a busy 784 x 484 picture.
    const int Side = Count <= 1000 ? 1 : 4;
    const auto Points = RandomPoints(Count, 784 * Side, 484 * Side);
    for (auto _ : State) {
        TVoronoiDiagram Diagram;
        for (auto [X, Y] : {std::pair<std::int64_t, std::int64_t>{5000, 26213}, {-23371, -15607}, {23371, -15607}})
            Diagram.InsertGenerator(Diagram.AddGenerator(X, Y));
        for (const auto& [X, Y] : Points) Diagram.InsertGenerator(Diagram.AddGenerator(X, Y));
        benchmark::DoNotOptimize(Diagram.Edges.Count());
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

} // namespace

BENCHMARK(BuildDiagram)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
