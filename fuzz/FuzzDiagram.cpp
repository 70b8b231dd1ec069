// Fuzzes the diagram: the fuzzer's bytes become a short list of generators,
// added one at a time to a document, as clicks add them, and built at once
// into another diagram. The document's must pass the whole-diagram
// validator, the two must be the same diagram, and neither may show a
// warning. Start and Target are then placed in the document, which joins
// them and searches, and the route must be a chain of the graph's edges
// whenever Target can be reached at all.
//
// The input, read from the front:
//   flags   bit 0: the three frame generators come first;
//           bits 1-2: the grid's step, 1, 3, 64 or 2^20;
//           bits 3-4: the grid's origin, (0, 0), centred on (0, 0), the
//           middle of the picture, or the corner of the 32-bit range
//   Start, Target, then up to MaxPoints generators, each one point:
//     0x00-0xBF        a grid point: column = byte % 16, row = byte / 16
//     0xC0-0xEF, a, b  near frame generator (byte - 0xC0) % 3, offset by
//                      the signed bytes a and b shifted left by
//                      (byte - 0xC0) / 3 bits
//     0xF0-0xFF, ...   x, then y, each as bits 0-1 (x) or 2-3 (y) of the
//                      byte say: 0 four bytes, any 32-bit value; 1 one byte,
//                      a value from Landmarks; 2 one byte, a grid column;
//                      3 two bytes, a signed 16-bit value
// Bytes missing at the end read as 0. Set VORONOI_FUZZ_SHOW=1 to have the
// decoded points printed for every input run.
#include "DiagramCompare.h"
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "TDocument.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Enough for grids full of cocircular and collinear subsets; more points
// mostly slow every run down without reaching new situations.
constexpr std::size_t MaxPoints = 48;

constexpr std::int64_t Int32Min = -2147483648LL;
constexpr std::int64_t Int32Max = 2147483647LL;

// Values where the arithmetic changes: the ends of the 32-bit range (and
// one step past them, which the diagram must refuse), the powers of two
// where exact decisions switch from 64 to 128 bits or to GMP, and the
// frame's own coordinates.
constexpr std::int64_t Landmarks[] = {
    Int32Min,     Int32Min + 1, Int32Max,     Int32Max - 1, Int32Max + 1, Int32Min - 1, 0,
    1,            -1,           2,            1 << 20,      -(1 << 20),   (1 << 20) + 1, 1 << 29,
    -(1 << 29),   (1 << 29) - 1, 1 << 30,     -(1 << 30),   5000,         26213,        -23371,
    23371,        -15607,       1 << 26,      -(1 << 26),   1000000000,   -1000000000,
};
constexpr std::size_t LandmarkCount = sizeof Landmarks / sizeof Landmarks[0];

class TBytes {
public:
    TBytes(const std::uint8_t* Data, std::size_t Size) : Data(Data), Size(Size) {}
    bool AtEnd() const { return Pos >= Size; }
    std::uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    std::int64_t Int16()
    {
        const std::uint16_t Low = Byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(Low | Byte() << 8));
    }
    std::int64_t Int32()
    {
        std::uint32_t Value = 0;
        for (int I = 0; I < 4; ++I) Value |= std::uint32_t{Byte()} << (8 * I);
        return static_cast<std::int32_t>(Value);
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};

struct TInput {
    bool Frame = false;
    std::int64_t Step = 1;
    TIntPoint Origin{0, 0};
    TPointRecord Start;
    TPointRecord Target;
    std::vector<TPointRecord> Points;
};

class TDecoder {
public:
    explicit TDecoder(TBytes& Bytes) : Bytes(Bytes) {}

    TInput Decode()
    {
        TInput Input;
        const std::uint8_t Flags = Bytes.Byte();
        Input.Frame = Flags & 1;
        static constexpr std::int64_t Steps[] = {1, 3, 64, 1 << 20};
        Input.Step = Steps[(Flags >> 1) & 3];
        switch ((Flags >> 3) & 3) {
        case 0: break;
        case 1:
            Input.Origin = {-8 * Input.Step, -6 * Input.Step};
            break;
        case 2:
            Input.Origin = {392, 242};
            break;
        case 3:
            Input.Origin = {Int32Min, Int32Min};
            break;
        }
        Grid = &Input;
        Input.Start = Point();
        Input.Target = Point();
        while (!Bytes.AtEnd() && Input.Points.size() < MaxPoints) Input.Points.push_back(Point());
        return Input;
    }

private:
    std::int64_t GridX(unsigned Column) const { return Grid->Origin.X + Grid->Step * Column; }
    std::int64_t GridY(unsigned Row) const { return Grid->Origin.Y + Grid->Step * Row; }

    TPointRecord Point()
    {
        const std::uint8_t Kind = Bytes.Byte();
        if (Kind < 0xC0) return {GridX(Kind % 16), GridY(Kind / 16)};
        if (Kind < 0xF0) {
            const auto& Frame = FramePoints()[(Kind - 0xC0) % 3];
            const int Shift = (Kind - 0xC0) / 3;
            const std::int64_t Dx = static_cast<std::int8_t>(Bytes.Byte());
            const std::int64_t Dy = static_cast<std::int8_t>(Bytes.Byte());
            return {Frame.X + Dx * (std::int64_t{1} << Shift), Frame.Y + Dy * (std::int64_t{1} << Shift)};
        }
        const std::int64_t X = Coordinate(Kind & 3, true);
        const std::int64_t Y = Coordinate((Kind >> 2) & 3, false);
        return {X, Y};
    }

    std::int64_t Coordinate(unsigned How, bool IsX)
    {
        switch (How) {
        case 0: return Bytes.Int32();
        case 1: return Landmarks[Bytes.Byte() % LandmarkCount];
        case 2: return IsX ? GridX(Bytes.Byte() % 16) : GridY(Bytes.Byte() % 16);
        default: return Bytes.Int16();
        }
    }

    TBytes& Bytes;
    const TInput* Grid = nullptr;
};

// Start and Target are pixels: the window and voronoi-cli place them only
// inside the 32-bit range, whatever a generator may be offered.
TPointRecord Clamped(TPointRecord P)
{
    auto Clamp = [](std::int64_t V) { return V < Int32Min ? Int32Min : V > Int32Max ? Int32Max : V; };
    return {Clamp(P.X), Clamp(P.Y)};
}

void Show(const TInput& Input)
{
    std::fprintf(stderr, "frame first: %s\n", Input.Frame ? "yes" : "no");
    std::fprintf(stderr, "points (%zu):", Input.Points.size());
    for (const TPointRecord& P : Input.Points) std::fprintf(stderr, " (%lld, %lld)", (long long)P.X, (long long)P.Y);
    const TPointRecord S = Clamped(Input.Start), T = Clamped(Input.Target);
    std::fprintf(stderr, "\nStart (%lld, %lld), Target (%lld, %lld)\n", (long long)S.X, (long long)S.Y,
                 (long long)T.X, (long long)T.Y);
}

[[noreturn]] void Fail(const TInput& Input, const std::string& What)
{
    std::fprintf(stderr, "\n=== fuzz_diagram fault ===\n");
    Show(Input);
    std::fprintf(stderr, "%s\n", What.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

std::string Warnings(const char* Whose, const TRecordingMessages& Messages)
{
    std::string Text;
    for (const std::string& W : Messages.Warnings) Text += std::string(Whose) + " warned: " + W + "\n";
    return Text;
}

const TUzel* Across(const THrana* E, const TUzel* N)
{
    return E->Node1 == N ? E->Node2 : E->Node1;
}

// Whether Target can be reached from Start along the graph's edges without
// passing through a far node, which stands for a point at infinity.
bool Reachable(const TUzel* Start, const TUzel* Target)
{
    std::unordered_set<const TUzel*> Seen{Start};
    std::vector<const TUzel*> Stack{Start};
    while (!Stack.empty()) {
        const TUzel* N = Stack.back();
        Stack.pop_back();
        if (N == Target) return true;
        if (N != Start && IsFarNode(N)) continue;
        for (const THrana* E : N->Edges) {
            const TUzel* M = Across(E, N);
            if (Seen.insert(M).second) Stack.push_back(M);
        }
    }
    return false;
}

// The route (PathList: Target first, Start left out) must walk from Target
// back to Start over edges of the diagram, through no far node and no node
// twice.
std::string RouteFaults(const TVoronoiDiagram& Diagram, const TAStar& Search)
{
    const std::vector<TUzel*>& Path = Search.PathList;
    if (Path.empty()) return {};
    if (Path.front() != Diagram.Target) return "the route does not begin at Target\n";
    std::unordered_set<const THrana*> Edges(Diagram.Edges.begin(), Diagram.Edges.end());
    std::unordered_set<const TUzel*> Visited;
    for (std::size_t I = 0; I < Path.size(); ++I) {
        const TUzel* N = Path[I];
        const TUzel* Next = I + 1 < Path.size() ? Path[I + 1] : Diagram.Start;
        if (!Visited.insert(N).second) return "the route passes a node twice\n";
        if (IsFarNode(N)) return "the route passes through a far node\n";
        bool Joined = false;
        for (const THrana* E : N->Edges) Joined = Joined || (Edges.count(E) && Across(E, N) == Next);
        if (!Joined) {
            char Text[256];
            std::snprintf(Text, sizeof Text, "route step %zu: no edge of the diagram joins (%.17g, %.17g) to (%.17g, %.17g)\n",
                          I, N->X, N->Y, Next->X, Next->Y);
            return Text;
        }
    }
    return {};
}

void Run(const TInput& Input)
{
    std::vector<TPointRecord> All;
    if (Input.Frame)
        for (const auto& [X, Y] : FramePoints()) All.push_back({X, Y});
    All.insert(All.end(), Input.Points.begin(), Input.Points.end());

    TRecordingMessages Messages;
    TDocument Document(&Messages);
    for (const TPointRecord& P : All) Document.AddPoint(P.X, P.Y);
    const TVoronoiDiagram& OneAtATime = Document.Diagram();

    // Validated once, at the end: every shorter prefix is itself an input
    // that the fuzzer tries, so checking after each insertion would mostly
    // repeat work.
    TValidation Strict;
    Strict.Absolute = 1e-6;
    Strict.Relative = 1e-9;
    Strict.Exact = true;
    std::string Faults = DiagramFaults(OneAtATime, Strict) + Warnings("insertion", Messages);
    if (!Faults.empty()) Fail(Input, "one insertion at a time:\n" + Faults);

    {
        TRecordingMessages WholeMessages;
        TVoronoiDiagram Whole(&WholeMessages);
        Whole.InsertPoints(All);
        Faults = DiagramDifference(OneAtATime, Whole) + Warnings("the build at once", WholeMessages);
        if (!Faults.empty()) Fail(Input, "built at once differs from one insertion at a time:\n" + Faults);
    }

    const TPointRecord S = Clamped(Input.Start), T = Clamped(Input.Target);
    Document.PlaceStart(S);
    Document.PlaceTarget(T);
    const TVoronoiDiagram& Joined = Document.Diagram();
    TValidation JoinedOptions;
    JoinedOptions.Counts = false;
    Faults = DiagramFaults(Joined, JoinedOptions) + Warnings("joining", Messages);
    if (!Faults.empty()) Fail(Input, "after joining Start and Target:\n" + Faults);

    const TAStar* Search = Document.Route();
    Faults = Search ? RouteFaults(Joined, *Search) : "";
    const bool Found = Document.RouteFound();
    if (Found == !Document.Outcome().empty())
        Faults += Found ? "a route was found and a failure shown too\n" : "no route and no failure shown\n";
    if (S == T && (Search || Document.Outcome() != OnePixelText))
        Faults += "Start and Target at one position were searched for\n";
    if (S != T && !Search) Faults += "no search, though Start and Target stand apart\n";
    if (S != T && !Found && Reachable(Joined.Start, Joined.Target))
        Faults += "no route found, though Target can be reached from Start\n";
    if (!Faults.empty()) Fail(Input, "the search:\n" + Faults);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TBytes Bytes(Data, Size);
    const TInput Input = TDecoder(Bytes).Decode();
    static const bool ShowAll = [] {
        const char* Value = std::getenv("VORONOI_FUZZ_SHOW");
        return Value && std::strcmp(Value, "0") != 0;
    }();
    if (ShowAll) Show(Input);
    Run(Input);
    return 0;
}
