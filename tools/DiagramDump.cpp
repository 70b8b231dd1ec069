#include "DiagramDump.h"

#include "TextOut.h"
#include "UVoronoi.h"

#include <bit>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

// The position of each item of a list, found by its address. An edge line
// asks four times, and a million points make three million edges: a table
// of address and position side by side, open addressing, at most half full,
// answers with one access to memory where a node-based hash map makes
// several.
class TPositions {
public:
    explicit TPositions(std::size_t Count)
        : Bits(static_cast<int>(std::bit_width(2 * Count | 1))), Slots(std::size_t{1} << Bits, TSlot{0, -1})
    {
    }

    // Item is not nil and not added yet.
    void Add(const void* Item, std::int64_t Position)
    {
        const auto Key = reinterpret_cast<std::uintptr_t>(Item);
        std::size_t I = Home(Key);
        while (Slots[I].Key != 0) I = (I + 1) & Mask();
        Slots[I] = {Key, Position};
    }

    // Asks memory for the slot where a look-up of Item starts.
    void Prefetch(const void* Item) const
    {
        __builtin_prefetch(&Slots[Home(reinterpret_cast<std::uintptr_t>(Item))]);
    }

    // -1 for nil or an item not in the list.
    std::int64_t Of(const void* Item) const
    {
        const auto Key = reinterpret_cast<std::uintptr_t>(Item);
        if (Key == 0) return -1;
        for (std::size_t I = Home(Key);; I = (I + 1) & Mask()) {
            if (Slots[I].Key == Key) return Slots[I].Position;
            if (Slots[I].Key == 0) return -1;
        }
    }

private:
    struct TSlot {
        std::uintptr_t Key;
        std::int64_t Position;
    };

    std::size_t Mask() const { return Slots.size() - 1; }
    // Fibonacci hashing: the top bits of the product mix every bit of the
    // address, of which the low ones are all alike.
    std::size_t Home(std::uintptr_t Key) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(Key) * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }

    int Bits;
    std::vector<TSlot> Slots;
};

} // namespace

void WriteDiagramDump(TTextOut& Out, const TVoronoiDiagram& Diagram)
{
    TPositions GeneratorAt(Diagram.Generators.size());
    TPositions NodeAt(Diagram.Nodes.Count());
    std::int64_t Position = 0;
    for (const auto& G : Diagram.Generators) GeneratorAt.Add(G.get(), Position++);
    Position = 0;
    for (const TUzel* N : Diagram.Nodes) NodeAt.Add(N, Position++);

    Out.Text("generators ").Integer(static_cast<std::int64_t>(Diagram.Generators.size())).Char('\n');
    Out.Text("nodes ").Integer(static_cast<std::int64_t>(Diagram.Nodes.Count())).Char('\n');
    Out.Text("edges ").Integer(static_cast<std::int64_t>(Diagram.Edges.Count())).Char('\n');
    for (const auto& G : Diagram.Generators) Out.Text("G ").Integer(G->X).Char(' ').Integer(G->Y).Char('\n');
    for (const TUzel* N : Diagram.Nodes) Out.Text("N ").Exact(N->X).Char(' ').Exact(N->Y).Char('\n');
    // The slots of a whole group of edge lines are asked for before the
    // first line is written, so that their waits for memory overlap instead
    // of coming one after another.
    constexpr std::size_t GroupSize = 64;
    const THrana* Group[GroupSize];
    std::size_t Count = 0;
    auto WriteGroup = [&] {
        for (std::size_t I = 0; I < Count; ++I) {
            const THrana* E = Group[I];
            Out.Text("E ")
                .Integer(NodeAt.Of(E->Node1))
                .Char(' ')
                .Integer(NodeAt.Of(E->Node2))
                .Char(' ')
                .Integer(GeneratorAt.Of(E->Generator1))
                .Char(' ')
                .Integer(GeneratorAt.Of(E->Generator2))
                .Char('\n');
        }
        Count = 0;
    };
    for (const THrana* E : Diagram.Edges) {
        NodeAt.Prefetch(E->Node1);
        NodeAt.Prefetch(E->Node2);
        GeneratorAt.Prefetch(E->Generator1);
        GeneratorAt.Prefetch(E->Generator2);
        Group[Count++] = E;
        if (Count == GroupSize) WriteGroup();
    }
    WriteGroup();
}

void WriteDiagramDump(std::ostream& Out, const TVoronoiDiagram& Diagram)
{
    TTextOut Text(Out);
    WriteDiagramDump(Text, Diagram);
}
