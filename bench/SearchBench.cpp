// Route search speed.
// - Search: a diagram of the three frame generators and 10,000 random
//   points in general position (no two share an x or a y: the x are a
//   random permutation of 0..9999 and so are the y), built once from a
//   fixed seed outside the timed loop, Start and Target joined into it
//   once; each iteration runs one whole search (the TAStar constructor) on
//   that joined graph.
// - JoinAndSearch: what `voronoi-cli route` does after the build, on the
//   large diagrams of LargeDiagram.h: Start and Target placed in opposite
//   corners of the square, joined, and the route searched. Joining changes
//   the diagram, so after each iteration, untimed, Start and Target are
//   taken out again and the edges they split are made whole: every
//   iteration joins into the same diagram, and costs only what one join
//   and one search cost. The second argument is a robot's radius in
//   tenths: the search then passes over the edges too narrow for it, and
//   should cost no more for that.
#include "LargeDiagram.h"
#include "Messages.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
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
    TVoronoiDiagram Diagram{&Messages};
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

TVoronoiDiagram& LargeDiagram(int Count)
{
    static std::map<int, std::unique_ptr<TVoronoiDiagram>> Built;
    auto& Entry = Built[Count];
    if (!Entry) Entry = BuildLargeDiagram(Count);
    return *Entry;
}

// The K-th pixel around (X, Y), row by row in squares of growing size.
std::pair<int, int> PixelAround(int X, int Y, int K)
{
    for (int Reach = 0;; ++Reach) {
        const int Side = 2 * Reach + 1;
        if (K < Side * Side) return {X - Reach + K % Side, Y - Reach + K / Side};
    }
}

void JoinAndSearch(benchmark::State& State)
{
    TVoronoiDiagram& D = LargeDiagram(static_cast<int>(State.range(0)));
    const double Radius = static_cast<double>(State.range(1)) / 10.0;
    const std::size_t Nodes = D.Nodes.Count();
    const std::size_t Edges = D.Edges.Count();
    // Corner to corner: from the pixels nearest the corners from which a
    // robot of the radius can go at all (with no radius, the corners).
    double Sx = 0, Sy = 0, Tx = 3999, Ty = 3999;
    auto PlaceAndJoin = [&] {
        D.Start = D.Nodes.Add(std::make_unique<TUzel>(Sx, Sy));
        D.Target = D.Nodes.Add(std::make_unique<TUzel>(Tx, Ty));
        D.JoinStartTarget();
    };
    for (int K = 0; Radius > 0.0; ++K) {
        std::tie(Sx, Sy) = PixelAround(0, 0, K);
        std::tie(Tx, Ty) = PixelAround(3999, 3999, K);
        PlaceAndJoin();
        const bool Found = !TAStar(D.Start, D.Target, RobotIn(D, Radius)).PathList.empty();
        if (!D.RemoveStartTarget()) {
            State.SkipWithError("the diagram could not be restored after the join");
            return;
        }
        if (Found) break;
        if (K == 1000) {
            State.SkipWithError("no route for the robot from near the corners");
            return;
        }
    }
    // The first nodes and edges added after a whole set was built grow the
    // diagram's arrays, once: a cost of the build's last step, not of a join.
    PlaceAndJoin();
    if (!D.RemoveStartTarget()) {
        State.SkipWithError("the diagram could not be restored after the join");
        return;
    }
    std::size_t Route = 0;
    std::size_t Expanded = 0;
    std::size_t Waiting = 0;
    for (auto _ : State) {
        PlaceAndJoin();
        TAStar Search(D.Start, D.Target, RobotIn(D, Radius));
        Route = Search.PathList.size() + 1;
        Expanded = Search.ClosedList.size();
        Waiting = Search.OpenList.size();
        benchmark::DoNotOptimize(Search.Current);
        State.PauseTiming();
        const bool Restored = D.RemoveStartTarget() && D.Nodes.Count() == Nodes && D.Edges.Count() == Edges;
        State.ResumeTiming();
        if (!Restored) {
            State.SkipWithError("the diagram could not be restored after the join");
            break;
        }
    }
    State.counters["route_nodes"] = static_cast<double>(Route);
    State.counters["expanded"] = static_cast<double>(Expanded);
    State.counters["left_open"] = static_cast<double>(Waiting);
    State.counters["graph_nodes"] = static_cast<double>(Nodes);
}

} // namespace

BENCHMARK(Search)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(JoinAndSearch)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 6, 10}})
    ->ArgNames({"points", "radius_tenths"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
