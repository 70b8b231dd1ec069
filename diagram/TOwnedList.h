#pragma once
// An ordered list that owns its items: append at the back, remove a known
// item in constant time, iterate in order. The order is the order of
// appending with removed items left out, which is what every scan of the
// diagram relies on. An item records where it sits (its ListSlot) so that
// removal needs no search; an item is in at most one owning list.
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>

template <class T>
class TOwnedList {
    using TStorage = std::list<std::unique_ptr<T>>;

public:
    using TSlot = typename TStorage::iterator;

    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        iterator() = default;
        explicit iterator(typename TStorage::const_iterator It) : It(It) {}
        T* operator*() const { return It->get(); }
        iterator& operator++() { ++It; return *this; }
        iterator operator++(int) { iterator Old = *this; ++It; return Old; }
        iterator& operator--() { --It; return *this; }
        iterator operator--(int) { iterator Old = *this; --It; return Old; }
        bool operator==(const iterator&) const = default;

    private:
        typename TStorage::const_iterator It;
    };

    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;

    T* Add(std::unique_ptr<T> Item)
    {
        T* Raw = Item.get();
        Items.push_back(std::move(Item));
        Raw->ListSlot = std::prev(Items.end());
        return Raw;
    }

    // Takes Item out of the list and hands its ownership back.
    std::unique_ptr<T> Extract(T* Item)
    {
        std::unique_ptr<T> Owned = std::move(*Item->ListSlot);
        Items.erase(Item->ListSlot);
        Owned->ListSlot = TSlot();
        return Owned;
    }

    void Delete(T* Item) { Extract(Item); }

    std::size_t Count() const { return Items.size(); }
    bool Empty() const { return Items.empty(); }
    T* First() const { return Items.empty() ? nullptr : Items.front().get(); }
    T* Last() const { return Items.empty() ? nullptr : Items.back().get(); }

    // Frees the items from first to last.
    void Clear()
    {
        while (!Items.empty()) Items.pop_front();
    }

    iterator begin() const { return iterator(Items.cbegin()); }
    iterator end() const { return iterator(Items.cend()); }

private:
    TStorage Items;
};
