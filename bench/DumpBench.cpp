// The text of `voronoi-cli dump` for large diagrams (see LargeDiagram.h),
// formatted into a stream that counts and drops the bytes, so that only the
// formatting and the look-ups of positions are timed, not a disk.
#include "DiagramDump.h"
#include "LargeDiagram.h"

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <streambuf>

namespace {

class TCountingBuffer final : public std::streambuf {
public:
    std::streamsize Bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize Count) override
    {
        Bytes += Count;
        return Count;
    }
    int_type overflow(int_type Value) override
    {
        ++Bytes;
        return traits_type::not_eof(Value);
    }
};

const TVoronoiDiagram& Diagram(int Count)
{
    static std::map<int, std::unique_ptr<TVoronoiDiagram>> Built;
    auto& Entry = Built[Count];
    if (!Entry) Entry = BuildLargeDiagram(Count);
    return *Entry;
}

void DumpText(benchmark::State& State)
{
    const TVoronoiDiagram& D = Diagram(static_cast<int>(State.range(0)));
    std::streamsize Bytes = 0;
    for (auto _ : State) {
        TCountingBuffer Buffer;
        std::ostream Out(&Buffer);
        WriteDiagramDump(Out, D);
        Bytes = Buffer.Bytes;
    }
    State.SetBytesProcessed(State.iterations() * Bytes);
    State.counters["nodes"] = static_cast<double>(D.Nodes.Count());
    State.counters["edges"] = static_cast<double>(D.Edges.Count());
}

} // namespace

BENCHMARK(DumpText)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
