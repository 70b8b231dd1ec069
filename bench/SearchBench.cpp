// Route search speed: a diagram of the three frame generators and 10,000
// random points in general position (no two share an x or a y: the x are a
// random permutation of 0..9999 and so are the y), built once from a fixed
// seed outside the timed loop, Start and Target joined into it once; each
// iteration runs one whole search (the TAStar constructor) on that joined
// graph. The points are that dense because the present floating-point
// insertion goes wrong on sparse sets with large coordinates.
#include "Messages.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Side = 10000;

// Count points with pairwise distinct x and distinct y.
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

class TCountingMessages final : public TMessages {
public:
    int Warnings = 0;
    void Warning(const std::string&) override { ++Warnings; }
    void Information(const std::string&) override {}
};

struct TJoined {
    TCountingMessages Messages;
    TVoronoiDiagram Diagram{nullptr, &Messages};
};

// One joined diagram per Start-Target pair, built at first use.
TJoined& Joined(int Pair)
{
    static std::vector<std::unique_ptr<TJoined>> Built(3);
    static const double Ends[3][4] = {
        {500, 500, 9500, 9500},   // corner to corner
        {2000, 5000, 8000, 5000}, // across the middle
        {4900, 4900, 5100, 5150}, // a short way
    };
    if (!Built[Pair]) {
        auto J = std::make_unique<TJoined>();
        for (const auto& [X, Y] : {std::pair<std::int64_t, std::int64_t>{5000, 26213}, {-23371, -15607}, {23371, -15607}})
            J->Diagram.InsertGenerator(J->Diagram.AddGenerator(X, Y));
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
    // Anything but 0 means the diagram itself is wrong.
    State.counters["insertion_warnings"] = J.Messages.Warnings;
}

} // namespace

BENCHMARK(Search)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
