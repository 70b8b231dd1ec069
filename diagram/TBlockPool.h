#pragma once
// Blocks of one size carved from large chunks, for the millions of small
// objects of a large diagram: no header per object, no search for a block
// that fits, and objects made one after another lie side by side in memory.
// Freed blocks are reused first; the chunks go back to the system once every
// block is free again.
//
// A pool serves one thread: a diagram and everything in it belong to the
// thread that made it. Under AddressSanitizer every block is a heap object
// of its own, so that a use after free is still caught.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VORONOI_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORONOI_PLAIN_HEAP 1
#endif
#endif

template <std::size_t Size, std::size_t Alignment>
class TBlockPool {
public:
    static void* Allocate()
    {
#ifdef VORONOI_PLAIN_HEAP
        return ::operator new(Size);
#else
        TState& S = State();
        ++S.Live;
        if (S.FreeList) {
            TBlock* Block = S.FreeList;
            S.FreeList = Block->Next;
            return Block;
        }
        if (S.UsedInLastChunk == BlocksPerChunk) {
            S.Chunks.push_back(std::make_unique_for_overwrite<TBlock[]>(BlocksPerChunk));
            S.UsedInLastChunk = 0;
        }
        return &S.Chunks.back()[S.UsedInLastChunk++];
#endif
    }

    static void Release(void* Memory) noexcept
    {
#ifdef VORONOI_PLAIN_HEAP
        ::operator delete(Memory);
#else
        TState& S = State();
        auto* Block = static_cast<TBlock*>(Memory);
        Block->Next = S.FreeList;
        S.FreeList = Block;
        if (--S.Live == 0) {
            S.Chunks.clear();
            S.FreeList = nullptr;
            S.UsedInLastChunk = BlocksPerChunk;
        }
#endif
    }

private:
    union TBlock {
        TBlock* Next;
        alignas(Alignment) unsigned char Bytes[Size];
    };
    static constexpr std::size_t BlocksPerChunk = (std::size_t{1} << 18) / sizeof(TBlock);

    struct TState {
        std::vector<std::unique_ptr<TBlock[]>> Chunks;
        TBlock* FreeList = nullptr;
        std::size_t UsedInLastChunk = BlocksPerChunk;
        std::size_t Live = 0;
    };

    // Never destroyed: an object freed while the program ends must still
    // find its pool. Its chunks are freed with the last block.
    static TState& State()
    {
        static TState* S = new TState;
        return *S;
    }
};

// Gives a class T its own pool: new and delete of exactly T go through it;
// a derived class of another size uses the plain heap.
template <class T>
class TPooled {
public:
    static void* operator new(std::size_t Size)
    {
        if (Size != sizeof(T)) return ::operator new(Size);
        return TBlockPool<sizeof(T), alignof(T)>::Allocate();
    }

    static void operator delete(void* Memory, std::size_t Size) noexcept
    {
        if (Size != sizeof(T))
            ::operator delete(Memory);
        else
            TBlockPool<sizeof(T), alignof(T)>::Release(Memory);
    }
};
