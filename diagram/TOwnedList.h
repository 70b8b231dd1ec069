#pragma once
// An ordered list that owns its items: append at the back, remove a known
// item in constant time, iterate in order. The order is the order of
// appending with removed items left out, which is what every scan of the
// diagram relies on. An item records where it sits (its ListSlot) so that
// removal needs no search; an item is in at most one owning list.
//
// Items sit in one array, eight bytes each: a removed item leaves a hole,
// holes at the back are dropped at once, and the array is closed up when
// holes make half of it (only when an item is added, so removing items never
// disturbs a scan in progress).
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

template <class T>
class TOwnedList {
    using TStorage = std::vector<std::unique_ptr<T>>;

public:
    using TSlot = std::size_t;

    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        iterator() = default;
        iterator(const std::unique_ptr<T>* At, const std::unique_ptr<T>* Begin, const std::unique_ptr<T>* End)
            : At(At), Begin(Begin), End(End)
        {
            SkipHolesForward();
        }
        T* operator*() const { return At->get(); }
        iterator& operator++()
        {
            ++At;
            SkipHolesForward();
            return *this;
        }
        iterator operator++(int)
        {
            iterator Old = *this;
            ++*this;
            return Old;
        }
        iterator& operator--()
        {
            do --At;
            while (At != Begin && !*At);
            return *this;
        }
        iterator operator--(int)
        {
            iterator Old = *this;
            --*this;
            return Old;
        }
        bool operator==(const iterator& Other) const { return At == Other.At; }

    private:
        void SkipHolesForward()
        {
            while (At != End && !*At) ++At;
        }

        const std::unique_ptr<T>* At = nullptr;
        const std::unique_ptr<T>* Begin = nullptr;
        const std::unique_ptr<T>* End = nullptr;
    };

    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;
    ~TOwnedList() { Clear(); }

    T* Add(std::unique_ptr<T> Item)
    {
        if (Holes > 64 && 2 * Holes > Items.size()) CloseUp();
        T* Raw = Item.get();
        Raw->ListSlot = Items.size();
        Items.push_back(std::move(Item));
        return Raw;
    }

    void Reserve(std::size_t Count) { Items.reserve(Count); }

    // Takes Item out of the list and hands its ownership back.
    std::unique_ptr<T> Extract(T* Item)
    {
        std::unique_ptr<T> Owned = std::move(Items[Item->ListSlot]);
        ++Holes;
        while (!Items.empty() && !Items.back()) {
            Items.pop_back();
            --Holes;
        }
        return Owned;
    }

    void Delete(T* Item) { Extract(Item); }

    std::size_t Count() const { return Items.size() - Holes; }
    bool Empty() const { return Count() == 0; }
    T* First() const { return Empty() ? nullptr : *begin(); }
    // Never a hole: holes at the back are dropped as they appear.
    T* Last() const { return Items.empty() ? nullptr : Items.back().get(); }

    // Frees the items from first to last.
    void Clear()
    {
        for (std::unique_ptr<T>& Item : Items) Item.reset();
        Items.clear();
        Holes = 0;
    }

    iterator begin() const { return iterator(Items.data(), Items.data(), Items.data() + Items.size()); }
    iterator end() const
    {
        const std::unique_ptr<T>* End = Items.data() + Items.size();
        return iterator(End, Items.data(), End);
    }

private:
    void CloseUp()
    {
        std::size_t Kept = 0;
        for (std::unique_ptr<T>& Item : Items) {
            if (!Item) continue;
            Item->ListSlot = Kept;
            Items[Kept++] = std::move(Item);
        }
        Items.resize(Kept);
        Holes = 0;
    }

    TStorage Items;
    std::size_t Holes = 0;
};
