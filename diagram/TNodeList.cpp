#include "TNodeList.h"

#include "MixHash.h"

#include <algorithm>
#include <bit>
#include <cmath>

bool TNodeList::Indexable(double X, double Y)
{
    return !std::isnan(X) && !std::isnan(Y);
}

std::size_t TNodeList::HashOf(double X, double Y)
{
    return static_cast<std::size_t>(PositionHash(X, Y));
}

TUzel* TNodeList::Add(std::unique_ptr<TUzel> Node)
{
    TUzel* Raw = Items.Add(std::move(Node));
    if (Indexable(Raw->X, Raw->Y)) Index(Raw);
    return Raw;
}

void TNodeList::IndexAll()
{
    for (TUzel* Node : Items)
        if (Indexable(Node->X, Node->Y)) Index(Node);
}

void TNodeList::Delete(TUzel* Node)
{
    if (Indexable(Node->X, Node->Y)) Unindex(Node);
    Items.Delete(Node);
}

void TNodeList::Reserve(std::size_t Count)
{
    Items.Reserve(Count);
    if (2 * Count > Table.size()) GrowTable(std::bit_ceil(2 * Count));
}

void TNodeList::Index(TUzel* Node)
{
    if (2 * (Indexed + 1) > Table.size()) GrowTable(std::max<std::size_t>(16, 2 * Table.size()));
    const std::size_t Mask = Table.size() - 1;
    std::size_t I = HashOf(Node->X, Node->Y) & Mask;
    while (Table[I]) I = (I + 1) & Mask;
    Table[I] = Node;
    ++Indexed;
}

// Takes Node out of its run and moves later members of the run back into
// the gap where their probing would reach them, so no marker of a removed
// node is needed.
void TNodeList::Unindex(const TUzel* Node)
{
    const std::size_t Mask = Table.size() - 1;
    std::size_t I = HashOf(Node->X, Node->Y) & Mask;
    while (Table[I] != Node) {
        if (!Table[I]) return;
        I = (I + 1) & Mask;
    }
    Table[I] = nullptr;
    --Indexed;
    for (std::size_t J = (I + 1) & Mask; Table[J]; J = (J + 1) & Mask) {
        const std::size_t Home = HashOf(Table[J]->X, Table[J]->Y) & Mask;
        // Table[J] may fill the gap at I unless its home lies in (I, J].
        const bool HomeBetween = I <= J ? (I < Home && Home <= J) : (I < Home || Home <= J);
        if (HomeBetween) continue;
        Table[I] = Table[J];
        Table[J] = nullptr;
        I = J;
    }
}

void TNodeList::GrowTable(std::size_t Places)
{
    std::vector<TUzel*> Old(Places, nullptr);
    Old.swap(Table);
    Indexed = 0;
    for (TUzel* Node : Old)
        if (Node) Index(Node);
}

TUzel* TNodeList::LatestAt(double X, double Y, std::initializer_list<const TUzel*> Excluded) const
{
    return LatestWhere(X, Y, [Excluded](const TUzel* N) {
        return std::find(Excluded.begin(), Excluded.end(), N) == Excluded.end();
    });
}

void TNodeList::Clear()
{
    Table.clear();
    Indexed = 0;
    Items.Clear();
}
