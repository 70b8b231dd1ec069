// The outline that follows the mouse in point mode: CellPreview at random
// pixels of a view of 1280 x 1024 over the middle of the large diagrams of
// LargeDiagram.h, the view grown by a few pixels as the window grows it.
// The diagram and the pixels are made once from fixed seeds, outside the
// timed loop; each iteration is one call.
#include "CellPreview.h"
#include "LargeDiagram.h"
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double ViewLeft = 1360;
constexpr double ViewTop = 1488;
constexpr double ViewWidth = 1280;
constexpr double ViewHeight = 1024;
constexpr double Margin = 4;


std::vector<std::pair<std::int64_t, std::int64_t>> MousePositions()
{
    std::mt19937 Random(20261213);
    std::uniform_int_distribution<std::int64_t> X(0, static_cast<std::int64_t>(ViewWidth) - 1);
    std::uniform_int_distribution<std::int64_t> Y(0, static_cast<std::int64_t>(ViewHeight) - 1);
    std::vector<std::pair<std::int64_t, std::int64_t>> Positions(4096);
    for (auto& P : Positions)
        P = {static_cast<std::int64_t>(ViewLeft) + X(Random), static_cast<std::int64_t>(ViewTop) + Y(Random)};
    return Positions;
}

void Preview(benchmark::State& State)
{
    const TVoronoiDiagram& Diagram = SharedLargeDiagram(static_cast<int>(State.range(0)));
    const auto Positions = MousePositions();
    std::size_t Next = 0;
    std::size_t Corners = 0;
    for (auto _ : State) {
        const auto& [X, Y] = Positions[Next++ % Positions.size()];
        const std::vector<TPreviewPoint> Outline = CellPreview(Diagram, X, Y, ViewLeft - Margin, ViewTop - Margin,
                                                               ViewLeft + ViewWidth + Margin,
                                                               ViewTop + ViewHeight + Margin);
        Corners += Outline.size();
        benchmark::DoNotOptimize(Outline.data());
    }
    State.counters["corners"] = benchmark::Counter(static_cast<double>(Corners), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(Preview)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
