#include "TNodeList.h"

#include <bit>
#include <cmath>

bool TNodeList::Indexable(double X, double Y)
{
    return !std::isnan(X) && !std::isnan(Y);
}

TNodeList::TPosition TNodeList::Key(double X, double Y)
{
    // Adding 0.0 turns -0.0 into +0.0, so both zeros share one key.
    return {std::bit_cast<std::uint64_t>(X + 0.0), std::bit_cast<std::uint64_t>(Y + 0.0)};
}

std::size_t TNodeList::TPositionHash::operator()(const TPosition& P) const
{
    std::uint64_t H = P.XBits * 0x9E3779B97F4A7C15ull;
    H ^= P.YBits + 0x7F4A7C159E3779B9ull + (H << 6) + (H >> 2);
    return static_cast<std::size_t>(H ^ (H >> 29));
}

TUzel* TNodeList::Add(std::unique_ptr<TUzel> Node)
{
    TUzel* Raw = Items.Add(std::move(Node));
    if (Indexable(Raw->X, Raw->Y)) {
        auto [It, Inserted] = ByPosition.try_emplace(Key(Raw->X, Raw->Y), TAtPosition{Raw, 0});
        It->second.Latest = Raw;
        ++It->second.Count;
    }
    return Raw;
}

void TNodeList::Delete(TUzel* Node)
{
    if (Indexable(Node->X, Node->Y)) {
        auto It = ByPosition.find(Key(Node->X, Node->Y));
        if (It != ByPosition.end()) {
            if (--It->second.Count == 0)
                ByPosition.erase(It);
            else if (It->second.Latest == Node)
                It->second.Latest = LatestOtherAt(Node);
        }
    }
    Items.Delete(Node);
}

// Only reached when several nodes share one position, which the diagram
// avoids; a backward scan is then good enough.
TUzel* TNodeList::LatestOtherAt(const TUzel* Node) const
{
    for (auto It = Items.end(); It != Items.begin();) {
        TUzel* Other = *--It;
        if (Other != Node && Other->X == Node->X && Other->Y == Node->Y) return Other;
    }
    return nullptr;
}

TUzel* TNodeList::FindAt(double X, double Y) const
{
    if (!Indexable(X, Y)) return nullptr;
    auto It = ByPosition.find(Key(X, Y));
    return It == ByPosition.end() ? nullptr : It->second.Latest;
}

void TNodeList::Clear()
{
    ByPosition.clear();
    Items.Clear();
}
