#include "DiagramValidator.h"

#include "UVoronoi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace {

using Int128 = __int128;

std::string Describe(const TUzel* N)
{
    std::ostringstream Out;
    Out.precision(17);
    Out << "node (" << N->X << ", " << N->Y << ")";
    return Out.str();
}

std::string Describe(const THrana* E)
{
    return "edge " + Describe(E->Node1) + " - " + Describe(E->Node2);
}

long double Dist(const TGenerator* G, const TUzel* N)
{
    const long double Dx = static_cast<long double>(G->X) - N->X;
    const long double Dy = static_cast<long double>(G->Y) - N->Y;
    return std::sqrt(Dx * Dx + Dy * Dy);
}

int Occurrences(const std::vector<THrana*>& List, const THrana* E)
{
    return static_cast<int>(std::count(List.begin(), List.end(), E));
}

class TValidator {
public:
    TValidator(const TVoronoiDiagram& Diagram, const TValidation& Options) : Diagram(Diagram), Options(Options)
    {
        for (const THrana* E : Diagram.Edges) EdgeSet.insert(E);
        for (const TUzel* N : Diagram.Nodes) NodeSet.insert(N);
        for (const auto& G : Diagram.Generators) {
            GeneratorSet.insert(G.get());
            ByX.push_back(G.get());
        }
        std::sort(ByX.begin(), ByX.end(), [](const TGenerator* A, const TGenerator* B) { return A->X < B->X; });
    }

    std::vector<std::string> Run()
    {
        CheckEdgeLinks();
        CheckNodeLists();
        CheckGeneratorLists();
        CheckDistances();
        if (Options.Counts) CheckCounts();
        return Faults;
    }

private:
    void Fault(const std::string& Text) { Faults.push_back(Text); }

    double Tolerance(long double D) const { return Options.Absolute + Options.Relative * static_cast<double>(D); }

    void CheckEdgeLinks()
    {
        for (const THrana* E : Diagram.Edges) {
            if (!E->Node1 || !E->Node2) {
                Fault("edge without an end node");
                continue;
            }
            if (!NodeSet.count(E->Node1) || !NodeSet.count(E->Node2))
                Fault(Describe(E) + " ends at a node not in Nodes");
            const int Expected = E->Node1 == E->Node2 ? 2 : 1;
            if (Occurrences(E->Node1->Edges, E) != Expected || Occurrences(E->Node2->Edges, E) != Expected)
                Fault(Describe(E) + " is not listed once by each end node");
            for (const TGenerator* G : {E->Generator1, E->Generator2}) {
                if (!G) continue;
                if (!GeneratorSet.count(G))
                    Fault(Describe(E) + " has a generator not in Generators");
                else if (Occurrences(G->Edges, E) != 1)
                    Fault(Describe(E) + " is not listed once by its generator");
            }
            if (E->Generator1 && E->Generator1 == E->Generator2) Fault(Describe(E) + " separates a cell from itself");
        }
    }

    void CheckNodeLists()
    {
        for (const TUzel* N : Diagram.Nodes) {
            if (N->Edges.empty() && N != Diagram.Start && N != Diagram.Target)
                Fault(Describe(N) + " has no edges");
            for (const THrana* E : N->Edges)
                if (!EdgeSet.count(E) || (E->Node1 != N && E->Node2 != N))
                    Fault(Describe(N) + " lists an edge that does not end there");
        }
    }

    void CheckGeneratorLists()
    {
        for (const auto& G : Diagram.Generators)
            for (const THrana* E : G->Edges)
                if (!EdgeSet.count(E) || (E->Generator1 != G.get() && E->Generator2 != G.get()))
                    Fault("a generator lists an edge that does not bound its cell");
    }

    void CheckDistances()
    {
        for (const TUzel* N : Diagram.Nodes) {
            if (IsFarNode(N) || N->Edges.empty()) continue;
            std::unordered_set<const TGenerator*> Own;
            for (const THrana* E : N->Edges) {
                if (E->Generator1) Own.insert(E->Generator1);
                if (E->Generator2) Own.insert(E->Generator2);
            }
            if (Own.empty()) continue;
            long double Low = INFINITY;
            long double High = 0;
            for (const TGenerator* G : Own) {
                Low = std::min(Low, Dist(G, N));
                High = std::max(High, Dist(G, N));
            }
            if (High - Low > Tolerance(High)) {
                std::ostringstream Out;
                Out << Describe(N) << " is not equally far from its generators (spread " << double(High - Low) << ")";
                Fault(Out.str());
            }
            const int Nearer = CountWithin(N, Low - Tolerance(Low));
            if (Nearer > 0) Fault(Describe(N) + " has a nearer generator than those of its edges");
            if (Options.Exact) CheckVertexExactly(N, Own, static_cast<double>(High));
        }
    }

    // The classic in-circle determinant: positive when D lies inside the
    // circle through A, B, C taken counter-clockwise (y up).
    static Int128 InCircle(const TGenerator* A, const TGenerator* B, const TGenerator* C, const TGenerator* D)
    {
        const Int128 Ax = A->X - D->X, Ay = A->Y - D->Y;
        const Int128 Bx = B->X - D->X, By = B->Y - D->Y;
        const Int128 Cx = C->X - D->X, Cy = C->Y - D->Y;
        return (Ax * Ax + Ay * Ay) * (Bx * Cy - By * Cx) - (Bx * Bx + By * By) * (Ax * Cy - Ay * Cx) +
               (Cx * Cx + Cy * Cy) * (Ax * By - Ay * Bx);
    }

    static Int128 Orient(const TGenerator* A, const TGenerator* B, const TGenerator* C)
    {
        return Int128(B->X - A->X) * (C->Y - A->Y) - Int128(B->Y - A->Y) * (C->X - A->X);
    }

    static bool Small(const TGenerator* G) { return std::llabs(G->X) < (1 << 20) && std::llabs(G->Y) < (1 << 20); }

    void CheckVertexExactly(const TUzel* N, const std::unordered_set<const TGenerator*>& Own, double Radius)
    {
        std::vector<const TGenerator*> Sites(Own.begin(), Own.end());
        for (const TGenerator* G : Sites)
            if (!Small(G)) return;
        // Three of the node's generators that span a circle.
        const TGenerator* Circle[3] = {nullptr, nullptr, nullptr};
        for (std::size_t I = 0; I < Sites.size() && !Circle[2]; ++I)
            for (std::size_t J = I + 1; J < Sites.size() && !Circle[2]; ++J)
                for (std::size_t K = J + 1; K < Sites.size() && !Circle[2]; ++K)
                    if (Orient(Sites[I], Sites[J], Sites[K]) != 0) {
                        Circle[0] = Sites[I];
                        Circle[1] = Sites[J];
                        Circle[2] = Sites[K];
                    }
        if (!Circle[2]) {
            Fault(Describe(N) + " is not a vertex of three cells");
            return;
        }
        const int Turn = Orient(Circle[0], Circle[1], Circle[2]) > 0 ? 1 : -1;
        auto Side = [&](const TGenerator* G) {
            const Int128 Det = InCircle(Circle[0], Circle[1], Circle[2], G) * Turn;
            return (Det > 0) - (Det < 0);
        };
        for (const TGenerator* G : Sites)
            if (Side(G) != 0) Fault(Describe(N) + " is not equally far from its generators");
        int OnCircle = 0;
        const double Low = std::floor(N->X - Radius) - 2;
        const double High = std::ceil(N->X + Radius) + 2;
        auto First = std::lower_bound(ByX.begin(), ByX.end(), Low,
                                      [](const TGenerator* G, double X) { return static_cast<double>(G->X) < X; });
        for (auto It = First; It != ByX.end() && static_cast<double>((*It)->X) <= High; ++It) {
            const int S = Side(*It);
            if (S > 0) Fault(Describe(N) + " has a generator strictly inside its circle");
            if (S == 0) ++OnCircle;
        }
        if (OnCircle != static_cast<int>(N->Edges.size()))
            Fault(Describe(N) + " has " + std::to_string(N->Edges.size()) + " edges but " + std::to_string(OnCircle) +
                  " cells meet there");
    }

    // The number of generators strictly within Radius of N.
    int CountWithin(const TUzel* N, long double Radius) const
    {
        if (Radius <= 0) return 0;
        const double Low = std::floor(N->X - static_cast<double>(Radius)) - 1;
        const double High = std::ceil(N->X + static_cast<double>(Radius)) + 1;
        auto First = std::lower_bound(ByX.begin(), ByX.end(), Low,
                                      [](const TGenerator* G, double X) { return static_cast<double>(G->X) < X; });
        int Count = 0;
        for (auto It = First; It != ByX.end() && static_cast<double>((*It)->X) <= High; ++It)
            if (Dist(*It, N) < Radius) ++Count;
        return Count;
    }

    void CheckCounts()
    {
        const std::size_t N = Diagram.Generators.size();
        if (N < 3) return;
        std::size_t Merged = 0;
        for (const TUzel* Node : Diagram.Nodes)
            if (Node->Edges.size() > 3) Merged += Node->Edges.size() - 3;
        const std::size_t Edges = 3 * N - 6 - Merged;
        const std::size_t Nodes = 2 * N - 2 - Merged;
        if (Diagram.Edges.Count() != Edges)
            Fault("expected " + std::to_string(Edges) + " edges, found " + std::to_string(Diagram.Edges.Count()));
        if (Diagram.Nodes.Count() != Nodes)
            Fault("expected " + std::to_string(Nodes) + " nodes, found " + std::to_string(Diagram.Nodes.Count()));
    }

    const TVoronoiDiagram& Diagram;
    const TValidation& Options;
    std::unordered_set<const THrana*> EdgeSet;
    std::unordered_set<const TUzel*> NodeSet;
    std::unordered_set<const TGenerator*> GeneratorSet;
    std::vector<const TGenerator*> ByX;
    std::vector<std::string> Faults;
};

} // namespace

std::vector<std::string> ValidateDiagram(const TVoronoiDiagram& Diagram, const TValidation& Options)
{
    return TValidator(Diagram, Options).Run();
}

std::string DiagramFaults(const TVoronoiDiagram& Diagram, const TValidation& Options)
{
    std::string Text;
    for (const std::string& Fault : ValidateDiagram(Diagram, Options)) Text += Fault + "\n";
    return Text;
}

bool IsFarNode(const TUzel* N)
{
    return N->Exact.Kind == TNodeKind::Far;
}

const std::vector<std::pair<std::int64_t, std::int64_t>>& FramePoints()
{
    static const std::vector<std::pair<std::int64_t, std::int64_t>> Points = {
        {5000, 26213}, {-23371, -15607}, {23371, -15607}};
    return Points;
}

void InsertFrame(TVoronoiDiagram& Diagram)
{
    for (const auto& [X, Y] : FramePoints()) AddAndInsert(Diagram, X, Y);
}

TGenerator* AddAndInsert(TVoronoiDiagram& Diagram, std::int64_t X, std::int64_t Y)
{
    TGenerator* G = Diagram.AddGenerator(X, Y);
    Diagram.InsertGenerator(G);
    return G;
}
