#pragma once
// The diagram's list of nodes: an owning, ordered list that also finds the
// node standing at an exact position without a scan. Of several nodes at
// one position the one latest in the list is found, as a scan from first to
// last that keeps the last match would find it. Positions compare as
// doubles do: -0.0 equals 0.0, and a NaN equals nothing.
#include "UUzelGeneratorHrana.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class TNodeList {
public:
    using iterator = TOwnedList<TUzel>::iterator;

    TNodeList() = default;
    TNodeList(const TNodeList&) = delete;
    TNodeList& operator=(const TNodeList&) = delete;

    TUzel* Add(std::unique_ptr<TUzel> Node);
    // Unlinks Node from the list and frees it.
    void Delete(TUzel* Node);
    // The node latest in the list at exactly (X, Y), or nil.
    TUzel* FindAt(double X, double Y) const;
    // How many nodes stand at exactly (X, Y).
    std::size_t CountAt(double X, double Y) const;

    // Makes room for Count nodes in the position index, so that a large
    // diagram made at once is not rehashed on the way.
    void Reserve(std::size_t Count) { ByPosition.reserve(Count); }
    std::size_t Count() const { return Items.Count(); }
    bool Empty() const { return Items.Empty(); }
    TUzel* Last() const { return Items.Last(); }
    void Clear();
    iterator begin() const { return Items.begin(); }
    iterator end() const { return Items.end(); }

private:
    struct TPosition {
        std::uint64_t XBits;
        std::uint64_t YBits;
        bool operator==(const TPosition&) const = default;
    };
    struct TPositionHash {
        std::size_t operator()(const TPosition& P) const;
    };
    struct TAtPosition {
        TUzel* Latest;
        std::size_t Count;
    };

    static bool Indexable(double X, double Y);
    static TPosition Key(double X, double Y);
    TUzel* LatestOtherAt(const TUzel* Node) const;

    TOwnedList<TUzel> Items;
    std::unordered_map<TPosition, TAtPosition, TPositionHash> ByPosition;
};
