// Building the diagram of a whole file: the window's three frame generators,
// then random distinct pixels uniform in 4000 x 4000, made once from a fixed
// seed outside the timed loop.
// - Flat: the diagram as arrays, as voronoi-cli dump makes it.
// - Diagram: the same taken over into the diagram's nodes and edges, as
//   File > Open and voronoi-cli route make it.
#include "LargeDiagram.h"
#include "TFlatDiagram.h"
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildFlat(benchmark::State& State)
{
    const std::vector<TPointRecord> Points = LargePointSet(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        TFlatDiagram Flat = FlatDiagramOf(Points);
        benchmark::DoNotOptimize(Flat.Edges.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_BuildFlat)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BuildDiagram(benchmark::State& State)
{
    const std::vector<TPointRecord> Points = LargePointSet(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        auto Diagram = std::make_unique<TVoronoiDiagram>();
        Diagram->InsertPoints(Points);
        benchmark::DoNotOptimize(Diagram.get());
        State.PauseTiming();
        Diagram.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_BuildDiagram)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
