#pragma once
// The diagram's list of nodes: an owning, ordered list that also finds the
// node standing at an exact position without a scan. Of several nodes at
// one position the one latest in the list is found, as a scan from first to
// last that keeps the last match would find it. Positions compare as
// doubles do: -0.0 equals 0.0, and a NaN equals nothing.
//
// The position index is one open table of node pointers, at most half full,
// eight bytes a place: a node's position is read from the node itself.
#include "UUzelGeneratorHrana.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class TNodeList {
public:
    using iterator = TOwnedList<TUzel>::iterator;

    TNodeList() = default;
    TNodeList(const TNodeList&) = delete;
    TNodeList& operator=(const TNodeList&) = delete;

    TUzel* Add(std::unique_ptr<TUzel> Node);
    // For a whole diagram made at once into an empty list: nodes go in
    // unindexed, and IndexAll indexes them all before any look-up by
    // position. IndexAll reads only the nodes' positions, so it may run on
    // another thread while this one links edges to the nodes.
    TUzel* AddUnindexed(std::unique_ptr<TUzel> Node) { return Items.Add(std::move(Node)); }
    void IndexAll();
    // Unlinks Node from the list and frees it.
    void Delete(TUzel* Node);
    // The node latest in the list at exactly (X, Y), or nil.
    TUzel* FindAt(double X, double Y) const { return LatestAt(X, Y, {}); }
    // The same, leaving out the nodes Excluded.
    TUzel* LatestAt(double X, double Y, std::initializer_list<const TUzel*> Excluded) const;
    // The node latest in the list at exactly (X, Y) for which Accept holds,
    // or nil.
    template <class TAccept>
    TUzel* LatestWhere(double X, double Y, TAccept Accept) const;

    // Makes room for Count nodes, so that a large diagram made at once is
    // not moved or rehashed on the way.
    void Reserve(std::size_t Count);
    std::size_t Count() const { return Items.Count(); }
    bool Empty() const { return Items.Empty(); }
    TUzel* Last() const { return Items.Last(); }
    void Clear();
    iterator begin() const { return Items.begin(); }
    iterator end() const { return Items.end(); }

private:
    static bool Indexable(double X, double Y);
    static std::size_t HashOf(double X, double Y);
    void Index(TUzel* Node);
    void Unindex(const TUzel* Node);
    void GrowTable(std::size_t Places);

    TOwnedList<TUzel> Items;
    // Empty places are nil; a run of places holds the nodes whose hash
    // leads to its start, in the order of linear probing.
    std::vector<TUzel*> Table;
    std::size_t Indexed = 0;
};

template <class TAccept>
TUzel* TNodeList::LatestWhere(double X, double Y, TAccept Accept) const
{
    if (!Indexable(X, Y) || Table.empty()) return nullptr;
    const std::size_t Mask = Table.size() - 1;
    TUzel* Latest = nullptr;
    for (std::size_t I = HashOf(X, Y) & Mask; Table[I]; I = (I + 1) & Mask) {
        TUzel* N = Table[I];
        if (N->X != X || N->Y != Y || !Accept(static_cast<const TUzel*>(N))) continue;
        if (!Latest || N->ListSlot > Latest->ListSlot) Latest = N;
    }
    return Latest;
}
