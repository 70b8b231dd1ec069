// Route search speed: a diagram of 10,000 random points in general position
// (distinct x and distinct y, over 100000 x 100000; no frame generators),
// built once from a fixed seed outside the timed loop, Start and Target
// joined into it once; each iteration runs one whole search (the TAStar
// constructor) on that joined graph.
#include "UAStar.h"
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int Side = 100000;

// Count points with pairwise distinct x and distinct y, so that the current
// floating-point insertion builds a valid diagram.
std::vector<std::pair<std::int64_t, std::int64_t>> GeneralPositionPoints(int Count)
{
    std::mt19937 Random(20260404);
    std::vector<std::int64_t> Xs(Side);
    std::vector<std::int64_t> Ys(Side);
    std::iota(Xs.begin(), Xs.end(), 0);
    std::iota(Ys.begin(), Ys.end(), 0);
    std::shuffle(Xs.begin(), Xs.end(), Random);
    std::shuffle(Ys.begin(), Ys.end(), Random);
    std::vector<std::pair<std::int64_t, std::int64_t>> Points;
    for (int I = 0; I < Count; ++I) Points.emplace_back(Xs[I], Ys[I]);
    return Points;
}

struct TJoined {
    TVoronoiDiagram Diagram;
};

// One joined diagram per Start-Target pair, built at first use.
TJoined& Joined(int Pair)
{
    static std::vector<std::unique_ptr<TJoined>> Built(3);
    static const double Ends[3][4] = {
        {5000.5, 5000.5, 95000.5, 95000.5},   // corner to corner
        {20000.5, 50000.5, 80000.5, 50000.5}, // across the middle
        {49000.5, 49000.5, 51000.5, 51500.5}, // a short way
    };
    if (!Built[Pair]) {
        auto J = std::make_unique<TJoined>();
        for (const auto& [X, Y] : GeneralPositionPoints(10000)) J->Diagram.InsertGenerator(J->Diagram.AddGenerator(X, Y));
        const double* E = Ends[Pair];
        J->Diagram.Start = J->Diagram.Nodes.Add(std::make_unique<TUzel>(E[0], E[1]));
        J->Diagram.Target = J->Diagram.Nodes.Add(std::make_unique<TUzel>(E[2], E[3]));
        J->Diagram.JoinStartTarget();
        Built[Pair] = std::move(J);
    }
    return *Built[Pair];
}

void Search(benchmark::State& State)
{
    TJoined& J = Joined(static_cast<int>(State.range(0)));
    std::size_t Route = 0;
    std::size_t Expanded = 0;
    for (auto _ : State) {
        TAStar Search(J.Diagram.Start, J.Diagram.Target);
        Route = Search.PathList.size() + 1;
        Expanded = Search.ClosedList.size();
        benchmark::DoNotOptimize(Search.Current);
    }
    State.counters["route_nodes"] = static_cast<double>(Route);
    State.counters["expanded"] = static_cast<double>(Expanded);
    State.counters["graph_nodes"] = static_cast<double>(J.Diagram.Nodes.Count());
}

} // namespace

BENCHMARK(Search)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
