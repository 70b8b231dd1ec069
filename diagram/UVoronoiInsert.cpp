// Incremental insertion: the walk round the new generator's cell, then the
// clean-up of what the new cell covers.
#include "UVoronoi.h"

#include "Messages.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const MoreCrossingsText = "Chyba,nasel jsem vice pruseciku";

// Within this distance of an end node, in extended precision, a crossing
// counts as lying on that node.
constexpr long double EndNodeTolerance = 1e-05L;

bool NearEndNode(double Ix, double Iy, const TUzel* Node)
{
    const long double X = Node->X;
    const long double Y = Node->Y;
    return X - EndNodeTolerance <= Ix && Ix <= X + EndNodeTolerance && Y - EndNodeTolerance <= Iy &&
           Iy <= Y + EndNodeTolerance;
}

double HalfWay(std::int64_t From, std::int64_t To)
{
    return static_cast<double>(To - From) / 2.0 + static_cast<double>(From);
}

} // namespace

std::unique_ptr<TPrusecik> TVoronoiDiagram::IntersectBisector(const TGenerator* G, const TGenerator* N, THrana* E,
                                                              const TPrusecik* Entry) const
{
    if (G->X == N->X && G->Y == N->Y) return nullptr;
    const TUzel* Node1 = E->Node1;
    const TUzel* Node2 = E->Node2;

    const double K = BisectorSlope(G, N);
    const double M = Node2->X == Node1->X ? FarLimit : (Node2->Y - Node1->Y) / (Node2->X - Node1->X);
    const double Px = Entry ? Entry->X : HalfWay(G->X, N->X);
    const double Py = Entry ? Entry->Y : HalfWay(G->Y, N->Y);
    const double Q = Py - K * Px;
    const double Ex = (Node2->X - Node1->X) / 2.0 + Node1->X;
    const double Ey = (Node2->Y - Node1->Y) / 2.0 + Node1->Y;
    const double C = Ey - M * Ex;
    if (K == M) return nullptr;

    double Ix;
    double Iy;
    if (K == FarLimit) {
        Ix = HalfWay(G->X, N->X);
        Iy = M * Ix + C;
    } else if (M == FarLimit) {
        Ix = Node1->X;
        Iy = K * Ix + Q;
    } else {
        Ix = (C - Q) / (K - M);
        Iy = K * Ix + Q;
    }

    // A crossing on an end node belongs to the edge only when the new
    // generator is nearer, in sum, to the edge's two ends: of the edges that
    // meet at that node, it picks the one that runs into the new cell.
    if (NearEndNode(Ix, Iy, Node1) || NearEndNode(Ix, Iy, Node2)) {
        if (Distance(N, Node1) + Distance(N, Node2) > Distance(G, Node1) + Distance(G, Node2))
            return std::make_unique<TPrusecik>(E, Ix, Iy);
        return nullptr;
    }

    const double MinX = std::min(Node1->X, Node2->X);
    const double MaxX = std::max(Node1->X, Node2->X);
    const double MinY = std::min(Node1->Y, Node2->Y);
    const double MaxY = std::max(Node1->Y, Node2->Y);
    bool Inside;
    if (M == 0.0)
        Inside = MinX < Ix && Ix < MaxX;
    else if (M == FarLimit)
        Inside = MinY < Iy && Iy < MaxY;
    else
        Inside = MinX <= Ix && Ix <= MaxX && MinY <= Iy && Iy <= MaxY;
    return Inside ? std::make_unique<TPrusecik>(E, Ix, Iy) : nullptr;
}

bool TVoronoiDiagram::IsNewIntersection(const TPrusecik* P, const std::vector<TPrusecik*>& L)
{
    for (const TPrusecik* Q : L)
        if (Q->Edge == P->Edge && Q->X == P->X && Q->Y == P->Y) return false;
    return true;
}

TGenerator* TVoronoiDiagram::GeneratorAcross(const TPrusecik* P, const TGenerator* A, const TGenerator* B)
{
    const THrana* E = P->Edge;
    return (E->Generator1 == A || E->Generator1 == B) ? E->Generator2 : E->Generator1;
}

void TVoronoiDiagram::InsertGenerator(TGenerator* G)
{
    if (Generators.size() < 2 || !G) return;
    TGenerator* Neighbour = NearestGenerator(G);

    std::vector<std::unique_ptr<TPrusecik>> Intersections;
    std::vector<TPrusecik*> Found;
    std::vector<TGenerator*> Visited;
    const TPrusecik* Entry = nullptr;
    const TPrusecik* FirstCrossing = nullptr;
    const TGenerator* ClosingNeighbour = nullptr;

    auto EndWalk = [&] {
        Neighbour = nullptr;
        Entry = nullptr;
    };
    // Closes the new cell's boundary between the last entry and the first
    // crossing, or with a ray when the first cell gave only one crossing. A
    // walk that came back to G itself has no bisector left to add.
    auto CloseBoundary = [&] {
        if (FirstCrossing)
            AddSegmentEdge(G, Neighbour, Entry, FirstCrossing);
        else if (Neighbour != G)
            AddRayEdge(G, Neighbour, Entry);
        EndWalk();
    };

    // A walk never crosses more cells than there are generators; one that
    // would has gone astray and is stopped like an inconsistent cell.
    std::size_t StepsLeft = Generators.size();

    while (Neighbour) {
        if (StepsLeft-- == 0) {
            Messages().Warning(MoreCrossingsText);
            EndWalk();
            Visited.push_back(nullptr);
            break;
        }

        for (THrana* E : Neighbour->Edges) {
            std::unique_ptr<TPrusecik> P = IntersectBisector(G, Neighbour, E, Entry);
            if (!P || !IsNewIntersection(P.get(), Found)) continue;
            // The crossing through which the walk came in is not an exit.
            if (Entry && P->Edge == Entry->Edge) continue;
            Found.push_back(P.get());
            Intersections.push_back(std::move(P));
        }

        switch (Found.size()) {
        case 0:
            if (!Entry)
                AddLineEdge(G, Neighbour);
            else
                AddRayEdge(G, Neighbour, Entry);
            EndWalk();
            break;
        case 1:
            if (Entry)
                AddSegmentEdge(Neighbour, G, Entry, Found[0]);
            else
                AddRayEdge(Neighbour, G, Found[0]);
            Entry = Found[0];
            Neighbour = GeneratorAcross(Entry, G, Neighbour);
            if (!Neighbour)
                EndWalk();
            else if (Neighbour == ClosingNeighbour || Neighbour == G)
                CloseBoundary();
            break;
        case 2:
            FirstCrossing = Found[0];
            ClosingNeighbour = GeneratorAcross(FirstCrossing, G, Neighbour);
            AddSegmentEdge(Neighbour, G, Found[0], Found[1]);
            Entry = Found[1];
            Neighbour = GeneratorAcross(Entry, G, Neighbour);
            if (!Neighbour)
                EndWalk();
            else if (Neighbour == ClosingNeighbour || Neighbour == G)
                CloseBoundary();
            break;
        default:
            Messages().Warning(MoreCrossingsText);
            EndWalk();
            break;
        }

        Visited.push_back(Neighbour);
        Found.clear();
    }

    if (!Intersections.empty()) CutEdges(Intersections, G);
    RemoveEnclosedEdges(G, Visited);
    RemoveIsolatedNodes(0);
    DrawEdges();
    DrawGenerators();
}

void TVoronoiDiagram::CutEdges(const std::vector<std::unique_ptr<TPrusecik>>& L, const TGenerator* G)
{
    for (std::size_t I = 0; I < L.size(); ++I) {
        THrana* E = L[I]->Edge;
        // Skipped: an edge that an earlier crossing already replaced.
        if (!E) continue;
        const TGenerator* G1 = E->Generator1;
        const TGenerator* G2 = E->Generator2;
        TUzel* End1 = E->Node1;
        TUzel* End2 = E->Node2;
        const bool Inside1 = Distance(G, End1) < std::min(Distance(G1, End1), Distance(G2, End1));
        const bool Inside2 = Distance(G, End2) < std::min(Distance(G1, End2), Distance(G2, End2));
        if (Inside1 == Inside2) continue;

        // E is about to be freed: no later crossing may reach it.
        for (std::size_t J = I + 1; J < L.size(); ++J)
            if (L[J]->Edge == E) L[J]->Edge = nullptr;
        ShortenEdge(E, Inside1 ? End2 : End1, L[I].get());
    }
}

void TVoronoiDiagram::ShortenEdge(THrana* E, TUzel* Keep, const TPrusecik* P)
{
    TGenerator* G1 = E->Generator1;
    TGenerator* G2 = E->Generator2;
    DrawRemovedEdge(E);
    UnlinkAndFree(E);
    // The cut-off end node stays until RemoveIsolatedNodes.
    AddSegmentEdge(G1, G2, Keep, P);
}

void TVoronoiDiagram::UnlinkAndFree(THrana* E)
{
    RemoveFirst(E->Node1->Edges, E);
    RemoveFirst(E->Node2->Edges, E);
    if (E->Generator1) RemoveFirst(E->Generator1->Edges, E);
    if (E->Generator2) RemoveFirst(E->Generator2->Edges, E);
    Edges.Delete(E);
}

void TVoronoiDiagram::RemoveEnclosedEdges(const TGenerator* G, const std::vector<TGenerator*>& L)
{
    for (auto V = L.rbegin(); V != L.rend(); ++V) {
        if (!*V) continue;
        std::vector<THrana*>& CellEdges = (*V)->Edges;
        for (std::size_t I = CellEdges.size(); I-- > 0;) {
            THrana* E = CellEdges[I];
            const TGenerator* G1 = E->Generator1;
            const TGenerator* G2 = E->Generator2;
            const TUzel* End1 = E->Node1;
            const TUzel* End2 = E->Node2;
            // The ends of an edge are equally far from both its generators,
            // so the first generator's distances decide.
            const bool Enclosed = Distance(G, End1) < Distance(G1, End1) && Distance(G, End2) < Distance(G1, End2) &&
                                  End1 != End2 && G1 != G && G2 != G;
            if (Enclosed) {
                DrawRemovedEdge(E);
                UnlinkAndFree(E);
            } else if (End1->X == End2->X && End1->Y == End2->Y) {
                UnlinkAndFree(E);
            }
        }
    }
}

void TVoronoiDiagram::RemoveIsolatedNodes(std::size_t From)
{
    auto It = Nodes.begin();
    for (std::size_t I = 0; I < From && It != Nodes.end(); ++I) ++It;
    while (It != Nodes.end()) {
        TUzel* N = *It++;
        // Start and Target wait without edges until they are joined; the
        // window still holds them.
        if (N->Edges.empty() && N != Start && N != Target) Nodes.Delete(N);
    }
}
