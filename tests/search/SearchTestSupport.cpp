/*
 * Test helpers for building diagrams, checking cell borders and measuring routes. BorderFaults
 * checks each generator's edge list against its neighbours' lists and counts how often each border
 * node is met. ShortestPathLength is a Dijkstra search over node edge lists that gives a reference
 * length for search results. RouteOf and RouteLength turn a TAStar result into a node list and
 * measure it. BuildDiagram and BuildFramelessDiagram insert points and return the faults text of
 * both validators joined.
 */
#include "SearchTestSupport.h"

#include "DiagramValidator.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <unordered_map>

TUzel* PlaceNode(TVoronoiDiagram& Diagram, double X, double Y)
{
    // Nodes takes ownership of the new node, and the returned raw pointer stays valid while the
    // diagram keeps it.
    return Diagram.Nodes.Add(std::make_unique<TUzel>(X, Y));
}

void PlaceStartTarget(TVoronoiDiagram& Diagram, double Sx, double Sy, double Tx, double Ty)
{
    // Start is placed before Target, so Target is the later of the two nodes in Nodes.
    Diagram.Start = PlaceNode(Diagram, Sx, Sy);
    Diagram.Target = PlaceNode(Diagram, Tx, Ty);
}

std::string BorderFaults(const TVoronoiDiagram& Diagram)
{
    std::ostringstream Out;
    // Seventeen significant digits print a double so that it reads back to the same value, so
    // nearby coordinates in a fault stay distinct.
    Out.precision(17);
    for (std::size_t I = 0; I < Diagram.Generators.size(); ++I) {
        const TGenerator* G = Diagram.Generators[I].get();
        std::map<const TUzel*, int> Degree;
        for (const THrana* E : G->Edges) {
            // Counting the edge in its own list finds duplicates, and a duplicated edge is
            // reported on each of its repeats.
            if (std::count(G->Edges.begin(), G->Edges.end(), E) != 1) Out << "generator " << I << " lists an edge twice\n";
            const TGenerator* Other = E->Generator1 == G ? E->Generator2 : E->Generator1;
            // An edge with a nil neighbour is reported here and is left out of the node degree
            // counts.
            if (!Other || (E->Generator1 != G && E->Generator2 != G)) {
                Out << "generator " << I << " lists an edge that does not separate it from another cell\n";
                continue;
            }
            if (std::count(Other->Edges.begin(), Other->Edges.end(), E) != 1)
                Out << "generator " << I << " has an edge that its neighbour does not list\n";
            ++Degree[E->Node1];
            ++Degree[E->Node2];
        }
        for (const auto& [N, Count] : Degree) {
            // On a closed border every inner node joins two of its edges, while a far node ends an
            // open border and joins one.
            const int Expected = IsFarNode(N) ? 1 : 2;
            if (Count != Expected)
                Out << "border of generator " << I << " (" << G->X << ", " << G->Y << ") meets node (" << N->X << ", "
                    << N->Y << ") " << Count << " times\n";
        }
    }
    return Out.str();
}

std::vector<double> BorderLengths(const TVoronoiDiagram& Diagram)
{
    std::vector<double> Lengths;
    for (const auto& G : Diagram.Generators) {
        double Sum = 0.0;
        for (const THrana* E : G->Edges) Sum += TVoronoiDiagram::Distance(E->Node1, E->Node2);
        Lengths.push_back(Sum);
    }
    return Lengths;
}

std::optional<double> ShortestPathLength(const TVoronoiDiagram& Diagram, const TUzel* From, const TUzel* To,
                                         double MinClearance)
{
    (void)Diagram;
    std::unordered_map<const TUzel*, double> Best;
    using TItem = std::pair<double, const TUzel*>;
    std::priority_queue<TItem, std::vector<TItem>, std::greater<>> Queue;
    Best[From] = 0.0;
    Queue.push({0.0, From});
    while (!Queue.empty()) {
        const auto [D, N] = Queue.top();
        Queue.pop();
        // Entries made stale by a later, shorter push are skipped, and Best[N] always exists
        // because every pushed node was recorded first.
        if (D > Best[N]) continue;
        // The first time To leaves the queue its distance is final, since all edge costs are
        // non-negative.
        if (N == To) return D;
        for (const THrana* E : N->Edges) {
            // Edges below the clearance are treated as absent; with the default of zero, negative
            // clearances are also excluded.
            if (E->Clearance < MinClearance) continue;
            const TUzel* M = E->Node1 == N ? E->Node2 : E->Node1;
            const double Next = D + TVoronoiDiagram::Distance(N, M);
            auto It = Best.find(M);
            if (It == Best.end() || Next < It->second) {
                Best[M] = Next;
                Queue.push({Next, M});
            }
        }
    }
    return std::nullopt;
}

std::vector<const TUzel*> RouteOf(const TAStar& Search)
{
    std::vector<const TUzel*> Route;
    if (Search.PathList.empty()) return Route;
    Route.push_back(Search.Start);
    // The route is Start followed by PathList read back to front.
    for (auto It = Search.PathList.rbegin(); It != Search.PathList.rend(); ++It) Route.push_back(*It);
    return Route;
}

double RouteLength(const std::vector<const TUzel*>& Route)
{
    double Sum = 0.0;
    // A route of fewer than two nodes has length zero.
    for (std::size_t I = 1; I < Route.size(); ++I) Sum += TVoronoiDiagram::Distance(Route[I - 1], Route[I]);
    return Sum;
}

std::string BuildDiagram(TVoronoiDiagram& Diagram, const TPoints& Points)
{
    InsertFrame(Diagram);
    for (const auto& [X, Y] : Points) AddAndInsert(Diagram, X, Y);
    return DiagramFaults(Diagram) + BorderFaults(Diagram);
}

std::string BuildFramelessDiagram(TVoronoiDiagram& Diagram, const TPoints& Points)
{
    for (const auto& [X, Y] : Points) AddAndInsert(Diagram, X, Y);
    return DiagramFaults(Diagram) + BorderFaults(Diagram);
}

TUzel* InnerNodeWithEdges(const TVoronoiDiagram& Diagram, std::size_t Count)
{
    for (TUzel* N : Diagram.Nodes)
        if (!IsFarNode(N) && N->Edges.size() == Count) return N;
    return nullptr;
}

std::vector<const THrana*> EdgesBetween(const TVoronoiDiagram& Diagram, const TGenerator* A, const TGenerator* B)
{
    std::vector<const THrana*> Found;
    for (const THrana* E : Diagram.Edges)
        if ((E->Generator1 == A && E->Generator2 == B) || (E->Generator1 == B && E->Generator2 == A))
            Found.push_back(E);
    return Found;
}
