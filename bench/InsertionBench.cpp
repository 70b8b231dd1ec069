// Insertion speed after the frame generators, on points made once from a
// fixed seed outside the timed loop:
// - ClickDensity: random distinct pixels at the density of a busy picture
//   (784 x 484 per thousand points); many share an x or a y.
// - GeneralPosition: no two points share an x or a y, spread over
//   18000 x 18000 pixels round the frame's centre.
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using TPoints = std::vector<std::pair<std::int64_t, std::int64_t>>;

TPoints ClickDensityPoints(int Count)
{
    const double Scale = std::sqrt(std::max(1.0, Count / 1000.0));
    const int Width = static_cast<int>(784 * Scale);
    const int Height = static_cast<int>(484 * Scale);
    std::mt19937 Random(20261212);
    std::uniform_int_distribution<int> X(0, Width - 1);
    std::uniform_int_distribution<int> Y(0, Height - 1);
    std::set<std::pair<std::int64_t, std::int64_t>> Seen;
    TPoints Points;
    while (static_cast<int>(Points.size()) < Count) {
        std::pair<std::int64_t, std::int64_t> P{X(Random), Y(Random)};
        if (Seen.insert(P).second) Points.push_back(P);
    }
    return Points;
}

TPoints GeneralPositionPoints(int Count)
{
    std::mt19937 Random(20261213);
    std::vector<std::int64_t> Xs(18000);
    std::vector<std::int64_t> Ys(18000);
    std::iota(Xs.begin(), Xs.end(), -9000);
    std::iota(Ys.begin(), Ys.end(), -9000);
    std::shuffle(Xs.begin(), Xs.end(), Random);
    std::shuffle(Ys.begin(), Ys.end(), Random);
    TPoints Points;
    for (int I = 0; I < Count; ++I) Points.emplace_back(Xs[I], Ys[I]);
    return Points;
}

void Build(benchmark::State& State, const TPoints& Points)
{
    for (auto _ : State) {
        TVoronoiDiagram Diagram;
        for (auto [X, Y] : TPoints{{5000, 26213}, {-23371, -15607}, {23371, -15607}})
            Diagram.InsertGenerator(Diagram.AddGenerator(X, Y));
        for (const auto& [X, Y] : Points) Diagram.InsertGenerator(Diagram.AddGenerator(X, Y));
        benchmark::DoNotOptimize(Diagram.Edges.Count());
    }
    State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Points.size()));
}

void ClickDensity(benchmark::State& State)
{
    Build(State, ClickDensityPoints(static_cast<int>(State.range(0))));
}

void GeneralPosition(benchmark::State& State)
{
    Build(State, GeneralPositionPoints(static_cast<int>(State.range(0))));
}

} // namespace

BENCHMARK(ClickDensity)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneralPosition)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
