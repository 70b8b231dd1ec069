#include "DiagramValidator.h"

#include "ExactKernel.h"
#include "UVoronoi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace {

using Int128 = __int128;

int Sign(Int128 Value)
{
    return (Value > 0) - (Value < 0);
}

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

std::string Describe(const TGenerator* G)
{
    return "generator (" + std::to_string(G->X) + ", " + std::to_string(G->Y) + ")";
}

long double Dist(const TGenerator* G, const TUzel* N)
{
    const long double Dx = static_cast<long double>(G->X) - N->X;
    const long double Dy = static_cast<long double>(G->Y) - N->Y;
    return std::sqrt(Dx * Dx + Dy * Dy);
}

template <class TList>
int Occurrences(const TList& List, const THrana* E)
{
    return static_cast<int>(std::count(List.begin(), List.end(), E));
}

bool BoundsCells(const THrana* E)
{
    return E->Generator1 && E->Generator2;
}

// Beyond it the 128-bit orientation and in-circle decisions could overflow;
// the diagram refuses such generators anyway.
bool In32BitRange(const TGenerator* G)
{
    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    return G->X >= Low && G->X <= High && G->Y >= Low && G->Y <= High;
}

// Positive when D lies strictly inside the circle through A, B, C, taken
// counter-clockwise. The validator's own, not the kernel's: it judges the
// vertices that the kernel's decisions made, so a fault there must not
// vouch for itself. Differences are taken from A, so that with A, B, C
// within +-2^20 a D anywhere in the 32-bit range stays below 2^111.
int InCircle(const TIntPoint& A, const TIntPoint& B, const TIntPoint& C, const TIntPoint& D)
{
    const Int128 Bx = Int128(B.X) - A.X, By = Int128(B.Y) - A.Y;
    const Int128 Cx = Int128(C.X) - A.X, Cy = Int128(C.Y) - A.Y;
    const Int128 Dx = Int128(D.X) - A.X, Dy = Int128(D.Y) - A.Y;
    const Int128 B2 = Bx * Bx + By * By, C2 = Cx * Cx + Cy * Cy, D2 = Dx * Dx + Dy * Dy;
    return -Sign(Bx * (Cy * D2 - C2 * Dy) - By * (Cx * D2 - C2 * Dx) + B2 * (Cx * Dy - Cy * Dx));
}

// The generators in a 2-d tree. A node's circle may be huge (a vertex of
// nearly collinear hull generators lies up to ~1e29 away), and then a strip
// of x values holds every generator; the tree visits only the boxes that
// the circle's rim passes through.
class TGeneratorTree {
public:
    explicit TGeneratorTree(std::vector<const TGenerator*> All) : Points(std::move(All))
    {
        if (!Points.empty()) Build(0, Points.size());
    }

    // Calls Visit for every generator within Reach of (X, Y), and for a few
    // just beyond, until Visit returns false.
    template <class TVisit>
    void Near(long double X, long double Y, long double Reach, TVisit Visit) const
    {
        if (Boxes.empty() || !(Reach >= 0)) return;
        // Pruning must never drop a generator that the caller's own distance
        // would put within Reach; the margin covers the rounding of both.
        const long double Limit = Reach * (1 + 0x1p-56L) + 1;
        const long double Limit2 = Limit * Limit;
        std::vector<std::size_t> Stack{0};
        while (!Stack.empty()) {
            const TBox& B = Boxes[Stack.back()];
            Stack.pop_back();
            const long double Dx = std::max({B.MinX - X, X - B.MaxX, 0.0L});
            const long double Dy = std::max({B.MinY - Y, Y - B.MaxY, 0.0L});
            if (Dx * Dx + Dy * Dy > Limit2) continue;
            if (B.Left == 0) {
                for (std::size_t I = B.Lo; I < B.Hi; ++I)
                    if (!Visit(Points[I])) return;
                continue;
            }
            Stack.push_back(B.Left);
            Stack.push_back(B.Right);
        }
    }

private:
    struct TBox {
        std::size_t Lo, Hi;
        // Children; 0 (the root, never a child) marks a leaf.
        std::size_t Left = 0, Right = 0;
        long double MinX, MaxX, MinY, MaxY;
    };

    std::size_t Build(std::size_t Lo, std::size_t Hi)
    {
        const std::size_t Index = Boxes.size();
        Boxes.push_back({Lo, Hi, 0, 0, INFINITY, -INFINITY, INFINITY, -INFINITY});
        TBox Box = Boxes.back();
        for (std::size_t I = Lo; I < Hi; ++I) {
            const long double X = static_cast<long double>(Points[I]->X);
            const long double Y = static_cast<long double>(Points[I]->Y);
            Box.MinX = std::min(Box.MinX, X);
            Box.MaxX = std::max(Box.MaxX, X);
            Box.MinY = std::min(Box.MinY, Y);
            Box.MaxY = std::max(Box.MaxY, Y);
        }
        if (Hi - Lo > 8) {
            const std::size_t Mid = Lo + (Hi - Lo) / 2;
            const bool ByX = Box.MaxX - Box.MinX >= Box.MaxY - Box.MinY;
            auto Before = [ByX](const TGenerator* A, const TGenerator* B) { return ByX ? A->X < B->X : A->Y < B->Y; };
            std::nth_element(Points.begin() + static_cast<std::ptrdiff_t>(Lo),
                             Points.begin() + static_cast<std::ptrdiff_t>(Mid),
                             Points.begin() + static_cast<std::ptrdiff_t>(Hi), Before);
            Box.Left = Build(Lo, Mid);
            Box.Right = Build(Mid, Hi);
        }
        Boxes[Index] = Box;
        return Index;
    }

    std::vector<const TGenerator*> Points;
    std::vector<TBox> Boxes;
};

// A tiny union-find over the nodes of one cell's border.
class TPieces {
public:
    void Join(const TUzel* A, const TUzel* B) { Parent[Root(A)] = Root(B); }

    std::size_t Count()
    {
        std::vector<const TUzel*> Nodes;
        for (const auto& Link : Parent) Nodes.push_back(Link.first);
        std::size_t Roots = 0;
        for (const TUzel* N : Nodes) Roots += Root(N) == N;
        return Roots;
    }

private:
    // Iterative, as one cell may have thousands of edges.
    const TUzel* Root(const TUzel* N)
    {
        const TUzel* Top = N;
        for (auto It = Parent.try_emplace(Top, Top).first; It->second != Top; It = Parent.find(Top)) Top = It->second;
        while (N != Top) {
            const TUzel* Up = Parent[N];
            Parent[N] = Top;
            N = Up;
        }
        return Top;
    }

    std::unordered_map<const TUzel*, const TUzel*> Parent;
};

class TValidator {
public:
    TValidator(const TVoronoiDiagram& Diagram, const TValidation& Options)
        : Diagram(Diagram), Options(Options), Tree(AllGenerators(Diagram))
    {
        for (const THrana* E : Diagram.Edges) EdgeSet.insert(E);
        for (const TUzel* N : Diagram.Nodes) NodeSet.insert(N);
        for (const auto& G : Diagram.Generators) GeneratorSet.insert(G.get());
    }

    std::vector<std::string> Run()
    {
        const bool Geometric = CheckGenerators();
        CheckEdgeLinks();
        CheckNodeLists();
        CheckGeneratorLists();
        if (Geometric) {
            FindHull();
            CheckCells();
            CheckOuterBorders();
            CheckDistances();
        }
        if (Options.Counts) CheckCounts();
        return Faults;
    }

private:
    static std::vector<const TGenerator*> AllGenerators(const TVoronoiDiagram& Diagram)
    {
        std::vector<const TGenerator*> All;
        for (const auto& G : Diagram.Generators) All.push_back(G.get());
        return All;
    }

    void Fault(const std::string& Text) { Faults.push_back(Text); }

    long double Tolerance(long double D) const { return Options.Absolute + Options.Relative * D; }

    // How far the distances from N may stray only because N's coordinates
    // were rounded to doubles (half an ulp each, twice over for the distance
    // to another generator, with room for the long double arithmetic): at
    // 1e29 this is ~1e13, far beyond any tolerance in pixels.
    static long double RoundingSlack(const TUzel* N, long double Distance)
    {
        return (std::fabs(static_cast<long double>(N->X)) + std::fabs(static_cast<long double>(N->Y))) * 0x1p-51L +
               Distance * 0x1p-58L;
    }

    // Sorted by (X, Y), which is also the order along the line when all the
    // generators lie on one. Geometry needs them in range and apart.
    bool CheckGenerators()
    {
        bool Geometric = true;
        for (const auto& G : Diagram.Generators)
            if (!In32BitRange(G.get())) {
                Fault(Describe(G.get()) + " lies outside the 32-bit range");
                Geometric = false;
            }
        for (const auto& G : Diagram.Generators) Sorted.push_back(G.get());
        std::sort(Sorted.begin(), Sorted.end(), [](const TGenerator* A, const TGenerator* B) {
            return A->X != B->X ? A->X < B->X : A->Y < B->Y;
        });
        for (std::size_t I = 1; I < Sorted.size(); ++I)
            if (Sorted[I]->X == Sorted[I - 1]->X && Sorted[I]->Y == Sorted[I - 1]->Y) {
                Fault("two generators stand at (" + std::to_string(Sorted[I]->X) + ", " +
                      std::to_string(Sorted[I]->Y) + ")");
                Geometric = false;
            }
        return Geometric;
    }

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
            if (!E->Generator1 != !E->Generator2) Fault(Describe(E) + " borders one cell only");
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
            // The point at infinity along one bisector ends that one edge.
            if (IsFarNode(N) &&
                (N->Edges.size() != 1 || !EdgeSet.count(N->Edges.front()) || !BoundsCells(N->Edges.front())))
                Fault("far " + Describe(N) + " ends " + std::to_string(N->Edges.size()) +
                      " edges instead of one edge between two cells");
        }
    }

    void CheckGeneratorLists()
    {
        for (const auto& G : Diagram.Generators)
            for (const THrana* E : G->Edges)
                if (!EdgeSet.count(E) || (E->Generator1 != G.get() && E->Generator2 != G.get()))
                    Fault(Describe(G.get()) + " lists an edge that does not bound its cell");
    }

    // Every generator on the boundary of the convex hull, points inside its
    // sides included, in counter-clockwise order; or, when all lie on one
    // line, all of them in order along it.
    void FindHull()
    {
        Collinear = true;
        for (std::size_t I = 2; I < Sorted.size() && Collinear; ++I)
            Collinear = ExactKernel::Orientation(Sorted[0], Sorted[1], Sorted[I]) == 0;
        if (Collinear) {
            Boundary = Sorted;
        } else {
            // Monotone chains that turn away only on a strict right turn, so
            // generators inside a side stay on it.
            const std::size_t Count = Sorted.size();
            std::vector<const TGenerator*> Chain(2 * Count);
            std::size_t K = 0;
            for (std::size_t I = 0; I < Count; ++I) {
                while (K >= 2 && ExactKernel::Orientation(Chain[K - 2], Chain[K - 1], Sorted[I]) < 0) --K;
                Chain[K++] = Sorted[I];
            }
            for (std::size_t I = Count - 1, Lower = K + 1; I-- > 0;) {
                while (K >= Lower && ExactKernel::Orientation(Chain[K - 2], Chain[K - 1], Sorted[I]) < 0) --K;
                Chain[K++] = Sorted[I];
            }
            Chain.resize(K - 1);
            Boundary = Chain;
        }
        OnHull.insert(Boundary.begin(), Boundary.end());
    }

    // A cell's border is one chain: every node that is not a far node is met
    // twice, every far node once; so it falls into cycles and far-to-far
    // paths, of which a cell has exactly one - or two whole lines for a
    // strip, when every generator lies on one line. It reaches a far node
    // exactly when its generator lies on the hull.
    void CheckCells()
    {
        for (const auto& Owned : Diagram.Generators) {
            const TGenerator* G = Owned.get();
            // Nodes in the order the border first meets them, so that the
            // faults come out the same on every run.
            std::vector<const TUzel*> Order;
            std::unordered_map<const TUzel*, int> Met;
            TPieces Pieces;
            for (const THrana* E : G->Edges) {
                if (!EdgeSet.count(E) || !E->Node1 || !E->Node2 || (E->Generator1 != G && E->Generator2 != G)) continue;
                for (const TUzel* N : {E->Node1, E->Node2})
                    if (Met[N]++ == 0) Order.push_back(N);
                Pieces.Join(E->Node1, E->Node2);
            }
            if (Order.empty()) {
                if (Diagram.Generators.size() > 1) Fault(Describe(G) + " has no border");
                continue;
            }
            bool Chained = true;
            int FarEnds = 0;
            for (const TUzel* N : Order) {
                const int Times = Met[N];
                const int Expected = IsFarNode(N) ? 1 : 2;
                FarEnds += IsFarNode(N);
                if (Times != Expected) {
                    Fault("the border of " + Describe(G) + " meets " + Describe(N) + " " + std::to_string(Times) +
                          " times");
                    Chained = false;
                }
            }
            const std::size_t Count = Pieces.Count();
            const bool Strip = Collinear && Count == 2 && FarEnds == 4;
            if (Chained && Count > 1 && !Strip)
                Fault("the border of " + Describe(G) + " falls into " + std::to_string(Count) + " pieces");
            if (OnHull.count(G) && FarEnds == 0)
                Fault(Describe(G) + " lies on the hull of the generators but its cell is closed");
            if (!OnHull.count(G) && FarEnds > 0)
                Fault(Describe(G) + " lies inside the hull of the generators but its cell is unbounded");
        }
    }

    // The border of two generators reaches infinity exactly when they are
    // neighbours on the hull: at one end (a ray), or at both when all the
    // generators lie on one line (a whole line). Joined crossings may split
    // such a border, so far ends are summed over its edges.
    void CheckOuterBorders()
    {
        // Keyed by the generators' places in Generators, for a fixed order.
        std::unordered_map<const TGenerator*, std::size_t> Place;
        for (std::size_t I = 0; I < Diagram.Generators.size(); ++I) Place[Diagram.Generators[I].get()] = I;
        using TPair = std::pair<const TGenerator*, const TGenerator*>;
        auto PairOf = [&Place](const TGenerator* A, const TGenerator* B) {
            return Place[A] < Place[B] ? TPair(A, B) : TPair(B, A);
        };
        auto Less = [&Place](const TPair& A, const TPair& B) {
            return std::pair(Place[A.first], Place[A.second]) < std::pair(Place[B.first], Place[B.second]);
        };
        std::map<TPair, int, decltype(Less)> FarEnds(Less);
        for (const THrana* E : Diagram.Edges) {
            if (!BoundsCells(E) || !E->Node1 || !E->Node2 || !Place.count(E->Generator1) || !Place.count(E->Generator2))
                continue;
            const int Far = IsFarNode(E->Node1) + IsFarNode(E->Node2);
            if (Far > 0) FarEnds[PairOf(E->Generator1, E->Generator2)] += Far;
        }
        const int Expected = Collinear ? 2 : 1;
        const std::size_t Sides = Collinear ? Boundary.size() - std::min<std::size_t>(Boundary.size(), 1)
                                            : Boundary.size();
        for (std::size_t I = 0; I < Sides; ++I) {
            const TGenerator* A = Boundary[I];
            const TGenerator* B = Boundary[(I + 1) % Boundary.size()];
            auto It = FarEnds.find(PairOf(A, B));
            const int Found = It == FarEnds.end() ? 0 : It->second;
            if (It != FarEnds.end()) FarEnds.erase(It);
            if (Found != Expected)
                Fault("the border of hull neighbours " + Describe(A) + " and " + Describe(B) + " has " +
                      std::to_string(Found) + " far ends instead of " + std::to_string(Expected));
        }
        for (const auto& [Pair, Count] : FarEnds)
            Fault("the border of " + Describe(Pair.first) + " and " + Describe(Pair.second) +
                  ", not neighbours on the hull, has " + std::to_string(Count) + " far ends");
    }

    void CheckDistances()
    {
        for (const TUzel* N : Diagram.Nodes) {
            if (IsFarNode(N)) continue;
            std::unordered_set<const TGenerator*> Own;
            for (const THrana* E : N->Edges) {
                if (!EdgeSet.count(E)) continue;
                if (E->Generator1) Own.insert(E->Generator1);
                if (E->Generator2) Own.insert(E->Generator2);
            }
            if (Own.empty()) continue;
            if (!std::isfinite(N->X) || !std::isfinite(N->Y)) {
                Fault(Describe(N) + " has no finite position");
                continue;
            }
            long double Low = INFINITY;
            long double High = 0;
            for (const TGenerator* G : Own) {
                Low = std::min(Low, Dist(G, N));
                High = std::max(High, Dist(G, N));
            }
            const long double Slack = RoundingSlack(N, High);
            if (High - Low > Tolerance(High) + Slack) {
                std::ostringstream Out;
                Out << Describe(N) << " is not equally far from its generators (spread " << double(High - Low) << ")";
                Fault(Out.str());
            }
            if (const TGenerator* Nearer = NearerThan(N, Low - Tolerance(Low) - Slack))
                Fault(Describe(N) + " has a nearer generator than those of its edges: " + Describe(Nearer));
            if (Options.Exact) CheckVertexExactly(N, Own, High + Slack);
        }
    }

    static bool Small(const TGenerator* G) { return std::llabs(G->X) < (1 << 20) && std::llabs(G->Y) < (1 << 20); }

    void CheckVertexExactly(const TUzel* N, const std::unordered_set<const TGenerator*>& Own, long double Radius)
    {
        std::vector<const TGenerator*> Sites(Own.begin(), Own.end());
        for (const TGenerator* G : Sites)
            if (!Small(G)) return;
        // Three of the node's generators that span a circle.
        const TGenerator* Circle[3] = {nullptr, nullptr, nullptr};
        for (std::size_t I = 0; I < Sites.size() && !Circle[2]; ++I)
            for (std::size_t J = I + 1; J < Sites.size() && !Circle[2]; ++J)
                for (std::size_t K = J + 1; K < Sites.size() && !Circle[2]; ++K)
                    if (ExactKernel::Orientation(Sites[I], Sites[J], Sites[K]) != 0) {
                        Circle[0] = Sites[I];
                        Circle[1] = Sites[J];
                        Circle[2] = Sites[K];
                    }
        if (!Circle[2]) {
            Fault(Describe(N) + " is not a vertex of three cells");
            return;
        }
        const int Turn = ExactKernel::Orientation(Circle[0], Circle[1], Circle[2]);
        using ExactKernel::PointOf;
        auto Side = [&](const TGenerator* G) {
            return InCircle(PointOf(Circle[0]), PointOf(Circle[1]), PointOf(Circle[2]), PointOf(G)) * Turn;
        };
        for (const TGenerator* G : Sites)
            if (Side(G) != 0) {
                Fault(Describe(N) + " is not equally far from its generators");
                return;
            }
        // Whatever lies on or in the true circle lies within its radius of
        // the rounded centre, give or take the rounding; the +1 is to spare.
        int OnCircle = 0;
        const TGenerator* Inside = nullptr;
        Tree.Near(N->X, N->Y, Radius + 1, [&](const TGenerator* G) {
            const int S = Side(G);
            if (S > 0) Inside = G;
            if (S == 0) ++OnCircle;
            return !Inside;
        });
        if (Inside) {
            Fault(Describe(N) + " has " + Describe(Inside) + " strictly inside its circle");
            return;
        }
        const std::size_t Borders = BordersAt(N);
        if (OnCircle != static_cast<int>(Borders))
            Fault(Describe(N) + " has " + std::to_string(Borders) + " edges but " + std::to_string(OnCircle) +
                  " cells meet there");
    }

    // A generator strictly within Radius of N, or nil.
    const TGenerator* NearerThan(const TUzel* N, long double Radius) const
    {
        const TGenerator* Found = nullptr;
        if (Radius <= 0) return Found;
        Tree.Near(N->X, N->Y, Radius, [&](const TGenerator* G) {
            if (Dist(G, N) < Radius) Found = G;
            return !Found;
        });
        return Found;
    }

    // The edges at N that bound cells, as opposed to those joining Start
    // and Target.
    std::size_t BordersAt(const TUzel* N) const
    {
        std::size_t Borders = 0;
        for (const THrana* E : N->Edges) Borders += EdgeSet.count(E) && BoundsCells(E);
        return Borders;
    }

    void CheckCounts()
    {
        const std::size_t Generators = Diagram.Generators.size();
        std::size_t Edges = 0;
        for (const THrana* E : Diagram.Edges) Edges += BoundsCells(E);
        std::size_t Nodes = 0;
        for (const TUzel* N : Diagram.Nodes) {
            if (IsFarNode(N)) continue;
            const std::size_t Borders = BordersAt(N);
            if (Borders == 0) continue;
            ++Nodes;
            if (Borders < 3) Fault(Describe(N) + " joins only " + std::to_string(Borders) + " edges");
        }
        if (Generators == 0) return;
        const std::size_t Expected = Nodes + Generators - 1;
        if (Edges != Expected)
            Fault("expected " + std::to_string(Expected) + " edges (" + std::to_string(Nodes) + " nodes + " +
                  std::to_string(Generators) + " generators - 1), found " + std::to_string(Edges));
    }

    const TVoronoiDiagram& Diagram;
    const TValidation& Options;
    TGeneratorTree Tree;
    std::unordered_set<const THrana*> EdgeSet;
    std::unordered_set<const TUzel*> NodeSet;
    std::unordered_set<const TGenerator*> GeneratorSet;
    std::vector<const TGenerator*> Sorted;
    bool Collinear = true;
    std::vector<const TGenerator*> Boundary;
    std::unordered_set<const TGenerator*> OnHull;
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

const std::vector<TIntPoint>& FramePoints()
{
    static const std::vector<TIntPoint> Points = {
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
