#pragma once
// A short list of plain values that keeps its first few in place: almost
// every Voronoi vertex ends three edges, so a node's list needs no heap
// block of its own unless more meet there. Holds trivially copyable values
// only, and offers the few vector operations the diagram uses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <class T, std::size_t InPlace>
class TSmallList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TSmallList() = default;
    TSmallList(const TSmallList&) = delete;
    TSmallList& operator=(const TSmallList&) = delete;
    ~TSmallList()
    {
        if (Spilled()) delete[] Storage.Heap;
    }

    T* begin() { return data(); }
    T* end() { return data() + Size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + Size; }
    T* data() { return Spilled() ? Storage.Heap : Storage.Here; }
    const T* data() const { return Spilled() ? Storage.Heap : Storage.Here; }

    std::size_t size() const { return Size; }
    bool empty() const { return Size == 0; }
    T& operator[](std::size_t I) { return data()[I]; }
    const T& operator[](std::size_t I) const { return data()[I]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[Size - 1]; }
    const T& back() const { return data()[Size - 1]; }

    void push_back(T Value)
    {
        if (Size == Capacity) Grow();
        data()[Size++] = Value;
    }

    // Removes the value at At; the order of the rest stays.
    T* erase(T* At)
    {
        std::copy(At + 1, end(), At);
        --Size;
        return At;
    }

    void clear() { Size = 0; }

private:
    bool Spilled() const { return Capacity > InPlace; }

    void Grow()
    {
        T* Larger = new T[2 * Capacity];
        std::copy(begin(), end(), Larger);
        if (Spilled()) delete[] Storage.Heap;
        Storage.Heap = Larger;
        Capacity *= 2;
    }

    union {
        T Here[InPlace];
        T* Heap;
    } Storage;
    std::uint32_t Size = 0;
    std::uint32_t Capacity = InPlace;
};
