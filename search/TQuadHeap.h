#pragma once
// A heap of entries with distinct integer keys, smallest on top, each
// parent over four children: half as many levels as a binary heap, and the
// four children of a parent share a cache line or two, so the search's
// many takings of the top cost less. With distinct keys, any heap hands out
// the entries in one and the same order.
#include <cstddef>
#include <utility>
#include <vector>

template <class TEntry>
class TQuadHeap {
public:
    bool empty() const { return Entries.empty(); }
    const TEntry& top() const { return Entries.front(); }

    void push(const TEntry& Entry)
    {
        std::size_t I = Entries.size();
        Entries.push_back(Entry);
        while (I > 0) {
            const std::size_t Parent = (I - 1) / 4;
            if (!(Entry.Key < Entries[Parent].Key)) break;
            Entries[I] = Entries[Parent];
            I = Parent;
        }
        Entries[I] = Entry;
    }

    void pop()
    {
        const TEntry Last = Entries.back();
        Entries.pop_back();
        if (Entries.empty()) return;
        const std::size_t Count = Entries.size();
        std::size_t I = 0;
        for (;;) {
            const std::size_t First = 4 * I + 1;
            if (First >= Count) break;
            // Which child is least is a coin toss to the processor: chosen
            // by selects rather than branches, it costs no mispredictions.
            std::size_t Least = First;
            auto LeastKey = Entries[First].Key;
            const std::size_t End = First + 4 < Count ? First + 4 : Count;
            for (std::size_t C = First + 1; C < End; ++C) {
                const auto Key = Entries[C].Key;
                const bool Less = Key < LeastKey;
                Least = Less ? C : Least;
                LeastKey = Less ? Key : LeastKey;
            }
            if (!(LeastKey < Last.Key)) break;
            Entries[I] = Entries[Least];
            I = Least;
        }
        Entries[I] = Last;
    }

private:
    std::vector<TEntry> Entries;
};
