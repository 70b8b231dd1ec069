#pragma once
// A set of pointers for the drawing's walks over cells and faces, which
// meet hundreds of thousands of them in a painting: open addressing in one
// array, so that adding one allocates nothing and looks at one cache line.
#include <cstddef>
#include <cstdint>
#include <vector>

class TPointerSet {
public:
    // True when P was not in the set; P is in it afterwards. P is not nil.
    bool Insert(const void* P)
    {
        if (2 * (Count + 1) > Slots.size()) Grow();
        std::size_t I = SlotOf(P);
        while (Slots[I]) {
            if (Slots[I] == P) return false;
            I = (I + 1) & (Slots.size() - 1);
        }
        Slots[I] = P;
        ++Count;
        return true;
    }

    bool Contains(const void* P) const
    {
        if (Slots.empty()) return false;
        for (std::size_t I = SlotOf(P); Slots[I]; I = (I + 1) & (Slots.size() - 1))
            if (Slots[I] == P) return true;
        return false;
    }

private:
    std::size_t SlotOf(const void* P) const
    {
        // Pointers to pooled objects differ mostly in their middle bits.
        std::uint64_t V = reinterpret_cast<std::uintptr_t>(P);
        V ^= V >> 33;
        V *= 0xff51afd7ed558ccdULL;
        V ^= V >> 33;
        return static_cast<std::size_t>(V) & (Slots.size() - 1);
    }

    void Grow()
    {
        std::vector<const void*> Old(Slots.empty() ? 64 : 2 * Slots.size(), nullptr);
        Old.swap(Slots);
        Count = 0;
        for (const void* P : Old)
            if (P) Insert(P);
    }

    std::vector<const void*> Slots;
    std::size_t Count = 0;
};
