#include "UAStar.h"

#include "Canvas.h"
#include "Messages.h"
#include "ScreenLine.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NoRouteText = "Cesta nenalezena";
const char* const OneNodeText = "Cesta nebyla nalezena";

TNullMessages NoMessages;

double Distance(const TUzel* A, const TUzel* B)
{
    return TVoronoiDiagram::Distance(A, B);
}

} // namespace

TAStar::TAStar(TUzel* Start, TUzel* Target, TCanvas* Canvas, TMessages* Messages)
    : Start(Start), Target(Target), Canvas(Canvas), Messages(Messages ? Messages : &NoMessages)
{
    if (Start) {
        Start->PathCost = 0.0f;
        Start->EstimatedCost = static_cast<float>(Distance(Start, Target) + Start->PathCost);
    }
    Search(Start, Target);
}

TAStar::~TAStar()
{
    Start = nullptr;
    Target = nullptr;
}

void TAStar::Search(TUzel* S, TUzel* T)
{
    // One node, or two at one position: there is no way to go.
    if (S == T || (S && T && S->X == T->X && S->Y == T->Y)) {
        Messages->Information(OneNodeText);
        return;
    }
    if (!S || !T) {
        Messages->Information(NoRouteText);
        return;
    }
    Open(S);
    Current = SelectBestOpen();
    if (!Current) {
        Messages->Information(NoRouteText);
        GatherOpenList();
    }
    while (Current) {
        if (Current == T) {
            Found = true;
            GatherOpenList();
            DrawPath();
            return;
        }
        ExpandNode(Current);
        ClosedList.push_back(Current);
        Marks[Current].State = TState::Closed;
        Current = SelectBestOpen();
        if (!Current) {
            Messages->Information(NoRouteText);
            GatherOpenList();
        }
    }
}

// OpenList is written once, when the search ends: taking each expanded node
// out of a list in reach order as it goes would cost a scan per expansion.
void TAStar::GatherOpenList()
{
    OpenList.clear();
    std::vector<std::pair<std::uint64_t, TUzel*>> Waiting;
    for (const auto& [Node, Mark] : Marks)
        if (Mark.State == TState::Open) Waiting.emplace_back(Mark.Order, const_cast<TUzel*>(Node));
    std::sort(Waiting.begin(), Waiting.end());
    for (const auto& Entry : Waiting) OpenList.push_back(Entry.second);
}

void TAStar::Open(TUzel* Node)
{
    const std::uint64_t Order = Reached++;
    Marks[Node] = {TState::Open, Order};
    Push(Node, Order);
}

// What can never be chosen stays off the heap, so that the search goes on
// past it to the nodes that can: a cost that is not a number would upset
// the heap's order besides.
void TAStar::Push(TUzel* Node, std::uint64_t Order)
{
    if (Node->Exact.Kind == TNodeKind::Far || !std::isfinite(Node->EstimatedCost)) return;
    Heap.push({Node->EstimatedCost, Order, Node});
}

TUzel* TAStar::SelectBestOpen()
{
    while (!Heap.empty()) {
        const TEntry Top = Heap.top();
        const auto It = Marks.find(Top.Node);
        // An entry left behind by a later, smaller cost of its node.
        if (It == Marks.end() || It->second.State != TState::Open || Top.Node->EstimatedCost != Top.Cost) {
            Heap.pop();
            continue;
        }
        Heap.pop();
        return Top.Node;
    }
    return nullptr;
}

void TAStar::ExpandNode(TUzel* Node)
{
    if (!Node) return;
    for (const THrana* E : Node->Edges) {
        if (!E) continue;
        TUzel* Neighbour = Node == E->Node1 ? E->Node2 : E->Node1;
        // An edge from the node to itself leads nowhere.
        if (!Neighbour || Neighbour == Node) continue;
        const double Estimate = (Distance(Node, Neighbour) + Node->PathCost) + Distance(Neighbour, Target);
        const auto It = Marks.find(Neighbour);
        if (It == Marks.end()) {
            Neighbour->Predecessor = Node;
            Neighbour->EstimatedCost = static_cast<float>(Estimate);
            Neighbour->PathCost = static_cast<float>(Distance(Neighbour, Node) + Node->PathCost);
            Open(Neighbour);
        } else if (It->second.State == TState::Open) {
            // Waiting for expansion: take the way through Node when it is
            // shorter. Its place among equal costs stays that of its first
            // reaching.
            const float Cost = static_cast<float>(Estimate);
            if (Cost < Neighbour->EstimatedCost) {
                Neighbour->Predecessor = Node;
                Neighbour->EstimatedCost = Cost;
                Neighbour->PathCost = static_cast<float>(Distance(Neighbour, Node) + Node->PathCost);
                Push(Neighbour, It->second.Order);
            }
        }
        // An expanded node is never reopened.
    }
}

TUzel* TAStar::FindByPosition(const TUzel* Node, const std::vector<TUzel*>& List)
{
    if (!Node) return nullptr;
    TUzel* Result = nullptr;
    for (TUzel* Entry : List)
        if (Entry && Entry->X == Node->X && Entry->Y == Node->Y) Result = Entry;
    return Result;
}

void TAStar::DrawPath()
{
    PathList.clear();
    if (!Found) return;
    // The Predecessor links of this search lead back to Start through
    // expanded nodes only; the bound is a guard, not a rule.
    for (TUzel* N = Target; N && N != Start && PathList.size() <= Marks.size(); N = N->Predecessor)
        PathList.push_back(N);
    if (!Canvas || PathList.empty()) return;
    Canvas->SetPenWidth(3);
    Canvas->SetPenColor(clNavy);
    for (std::size_t I = PathList.size(); I-- > 0;) {
        const TUzel* N = PathList[I];
        if (N->Predecessor) DrawClippedLine(*Canvas, N->X, N->Y, N->Predecessor->X, N->Predecessor->Y);
    }
}
