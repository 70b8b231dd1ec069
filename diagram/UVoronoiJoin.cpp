// Joining Start and Target into the edge graph. Rounding must never lose a
// crossing, and nothing the window or the search holds may be freed:
// - a crossing is decided by exact orientation tests on the end points and
//   only then computed (on a border edge, from its generators' bisector
//   exactly) and clamped into the edge, so horizontal and vertical borders,
//   segments that end on a border, borders through Start or Target and rays
//   from vertices far outside the picture are all found where they are;
// - a crossing at an end node of the crossed edge joins to that node and
//   leaves the edge whole;
// - Start and Target are never removed or freed, and at one position they
//   are left unjoined;
// - a diagram with fewer than two generators is one free region: Start and
//   Target are joined to each other directly.
// Taking them out again checks first that everything at Start and Target is
// the join's own work, and only then changes anything, so that the window
// can move them or edit generators without rebuilding the diagram.
#include "UVoronoi.h"

#include "ExactKernel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Marks the slope of a vertical line: no finite slope can be mistaken for it.
constexpr double Vertical = std::numeric_limits<double>::infinity();

// a + b as the rounded sum S and its exact error E (Knuth's two-sum).
void TwoSum(double A, double B, double& S, double& E)
{
    S = A + B;
    const double Bv = S - A;
    const double Av = S - Bv;
    E = (A - Av) + (B - Bv);
}

// The exact sign of the sum of the products Terms[i].first * Terms[i].second.
// Each product is split exactly into two doubles (a fused multiply-add gives
// the rounding error), and the pieces are summed into a non-overlapping
// expansion (Shewchuk's grow-expansion), whose largest non-zero component
// carries the sign of the exact sum. Exact for every finite input whose
// products neither overflow nor fall below the normal range, which node
// coordinates (at most about 1e13 in size) never do.
template <std::size_t N>
int ExactSignOfSum(const std::array<std::pair<double, double>, N>& Terms)
{
    std::array<double, 2 * N> H{};
    std::size_t Count = 0;
    auto Grow = [&](double Q) {
        for (std::size_t I = 0; I < Count; ++I) {
            double S;
            double E;
            TwoSum(Q, H[I], S, E);
            H[I] = E;
            Q = S;
        }
        H[Count++] = Q;
    };
    for (const auto& [A, B] : Terms) {
        const double P = A * B;
        Grow(std::fma(A, B, -P));
        Grow(P);
    }
    for (std::size_t I = Count; I-- > 0;)
        if (H[I] != 0.0) return H[I] > 0.0 ? 1 : -1;
    return 0;
}

// The exact sign of the cross product (B - A) x (C - A): 1 when C lies to
// the left of the directed line A->B (with y downwards: clockwise on the
// screen), -1 to the right, 0 on the line.
int Orientation(const TUzel* A, const TUzel* B, const TUzel* C)
{
    // (bx - ax)(cy - ay) - (by - ay)(cx - ax), multiplied out so that no
    // rounded difference is formed.
    const std::array<std::pair<double, double>, 6> Terms = {{
        {B->X, C->Y},
        {-B->X, A->Y},
        {-A->X, C->Y},
        {-B->Y, C->X},
        {B->Y, A->X},
        {A->Y, C->X},
    }};
    return ExactSignOfSum(Terms);
}

double Cross(const TUzel* A, const TUzel* B, const TUzel* C)
{
    return (B->X - A->X) * (C->Y - A->Y) - (B->Y - A->Y) * (C->X - A->X);
}

bool SamePosition(const TUzel* A, const TUzel* B)
{
    return A->X == B->X && A->Y == B->Y;
}

bool SamePosition(const TUzel* A, double X, double Y)
{
    return A->X == X && A->Y == Y;
}

bool OnBorderOf(const TUzel* N, const TGenerator* G)
{
    for (const THrana* E : N->Edges)
        if (E->Generator1 == G || E->Generator2 == G) return true;
    return false;
}

// Clamps Value into [Low, High], and a value that is not a number to the
// middle of the range.
double ClampInto(double Value, double Low, double High)
{
    if (std::isnan(Value)) return Low + (High - Low) / 2.0;
    return std::min(std::max(Value, Low), High);
}

// A border edge lies on the bisector of its generators, which is known
// exactly: the points X with 2 X.w = c, for w = G2 - G1 and c = |G2|^2 -
// |G1|^2. Where the segment P1 + t (P2 - P1) between two pixels meets it is
// then a quotient of integers, rounded once: exact to the last bit however
// far out the edge's own nodes lie (a ray from a vertex far outside the
// picture may still pass through it). False for an edge without generators
// or a segment off the pixel grid.
bool CrossingOnBisector(const THrana* E, const TUzel* P1, const TUzel* P2, double& X, double& Y)
{
    const TGenerator* G1 = E->Generator1;
    const TGenerator* G2 = E->Generator2;
    if (!G1 || !G2 || !P1->OnThePixelGrid() || !P2->OnThePixelGrid()) return false;
    using Int128 = __int128;
    const Int128 Wx = Int128(G2->X) - G1->X;
    const Int128 Wy = Int128(G2->Y) - G1->Y;
    const Int128 C = Int128(G2->X) * G2->X + Int128(G2->Y) * G2->Y - Int128(G1->X) * G1->X - Int128(G1->Y) * G1->Y;
    const Int128 Ax = static_cast<std::int64_t>(P1->X);
    const Int128 Ay = static_cast<std::int64_t>(P1->Y);
    const Int128 Dx = static_cast<std::int64_t>(P2->X) - Ax;
    const Int128 Dy = static_cast<std::int64_t>(P2->Y) - Ay;
    // t = Num / Den along the segment.
    const Int128 Den = 2 * (Dx * Wx + Dy * Wy);
    if (Den == 0) return false;
    const Int128 Num = C - 2 * (Ax * Wx + Ay * Wy);
    X = ExactKernel::RoundQuotient(Ax * Den + Num * Dx, Den);
    Y = ExactKernel::RoundQuotient(Ay * Den + Num * Dy, Den);
    return true;
}

// Which side of a border edge's line P lies on: 1 nearer Generator1, -1
// nearer Generator2, 0 on the bisector of the two. Decided on integers, so
// that a point is never put on the wrong side by the rounding of the edge's
// nodes, which far out (vertices of nearly collinear generators) may be
// hundreds of units off the bisector. Nothing for an edge without both
// generators or a point off the pixel grid.
std::optional<int> BisectorSide(const THrana* E, const TUzel* P)
{
    const TGenerator* G1 = E->Generator1;
    const TGenerator* G2 = E->Generator2;
    if (!G1 || !G2 || !P->OnThePixelGrid()) return std::nullopt;
    using Int128 = __int128;
    const Int128 Px = static_cast<std::int64_t>(P->X);
    const Int128 Py = static_cast<std::int64_t>(P->Y);
    const Int128 D1 = (Px - G1->X) * (Px - G1->X) + (Py - G1->Y) * (Py - G1->Y);
    const Int128 D2 = (Px - G2->X) * (Px - G2->X) + (Py - G2->Y) * (Py - G2->Y);
    return (D2 > D1) - (D2 < D1);
}

// The crossing of the lines through A-B and P1-P2, from their slopes and
// the lines through their midpoints.
void CrossingBySlopes(const TUzel* A, const TUzel* B, const TUzel* P1, const TUzel* P2, double& X, double& Y)
{
    const double KE = B->X == A->X ? Vertical : (B->Y - A->Y) / (B->X - A->X);
    const double KS = P2->X == P1->X ? Vertical : (P2->Y - P1->Y) / (P2->X - P1->X);
    if (KE != KS) {
        double QE = 0.0;
        double QS = 0.0;
        if (KE != Vertical) {
            const double MEx = (B->X - A->X) / 2.0 + A->X;
            const double MEy = (B->Y - A->Y) / 2.0 + A->Y;
            QE = MEy - KE * MEx;
        }
        if (KS != Vertical) {
            const double MSx = (P2->X - P1->X) / 2.0 + P1->X;
            const double MSy = (P2->Y - P1->Y) / 2.0 + P1->Y;
            QS = MSy - KS * MSx;
        }
        if (KE == Vertical) {
            X = A->X;
            Y = X * KS + QS;
        } else if (KS == Vertical) {
            X = P1->X;
            Y = X * KE + QE;
        } else {
            X = (QS - QE) / (KE - KS);
            Y = X * KS + QS;
        }
    } else {
        // The lines cross, but so steeply alike that their rounded slopes
        // are equal: go along the segment by the ratio of the distances of
        // its ends from the edge's line.
        const double D1 = Cross(A, B, P1);
        const double D2 = Cross(A, B, P2);
        const double Along = D1 / (D1 - D2);
        X = P1->X + Along * (P2->X - P1->X);
        Y = P1->Y + Along * (P2->Y - P1->Y);
    }
}

bool IsBorderEdge(const THrana* E)
{
    return E->Generator1 || E->Generator2;
}

TUzel* OtherEnd(const THrana* E, const TUzel* N)
{
    return E->Node1 == N ? E->Node2 : E->Node1;
}

template <class T>
void AddOnce(std::vector<T>& List, const T& Item)
{
    if (std::find(List.begin(), List.end(), Item) == List.end()) List.push_back(Item);
}

// A border edge that the join cut at a node, as the two halves it left
// there: First from the cut edge's first node to the cut, Second from the
// cut to its second node. AddSegmentEdge named the generators of both the
// other way round from the cut edge.
struct TCutEdge {
    THrana* First;
    THrana* Second;

    TUzel* Cut() const { return First->Node2; }
};

// The border edges at Cut as the two halves of one edge cut there, when
// that is all they are. A vertex has three or more, and a node that the
// join did not make has none of this shape.
bool HalvesAt(const TUzel* Cut, TCutEdge& Halves)
{
    THrana* Border[2] = {nullptr, nullptr};
    std::size_t Count = 0;
    for (THrana* E : Cut->Edges) {
        if (!IsBorderEdge(E)) continue;
        if (Count == 2) return false;
        Border[Count++] = E;
    }
    if (Count != 2) return false;
    THrana* First = Border[0]->Node2 == Cut ? Border[0] : Border[1];
    THrana* Second = First == Border[0] ? Border[1] : Border[0];
    const bool OneEdgeCut = First->Node2 == Cut && First->Node1 != Cut && Second->Node1 == Cut &&
                            Second->Node2 != Cut && First->Generator1 && First->Generator2 &&
                            First->Generator1 == Second->Generator1 && First->Generator2 == Second->Generator2;
    if (OneEdgeCut) Halves = {First, Second};
    return OneEdgeCut;
}

// What taking Start and Target out will change, all found before anything
// changes, so that a refusal leaves the diagram as it was.
struct TUnjoining {
    TUzel* Start = nullptr;
    TUzel* Target = nullptr;
    // The edges without generators at Start and Target.
    std::vector<THrana*> Joins;
    // Their other ends, but for Start and Target.
    std::vector<TUzel*> Crossings;
    // The edges that the join cut, to be made whole.
    std::vector<TCutEdge> Cuts;

    bool IsStartOrTarget(const TUzel* N) const { return N == Start || N == Target; }
};

// Start or Target on a cell border cut that border at itself; any other
// border edge at it came with a node that it took over, whose own exact
// meaning is lost.
bool PlanPoint(TUzel* Point, TUnjoining& Plan)
{
    bool OnBorder = false;
    for (THrana* E : Point->Edges) {
        if (IsBorderEdge(E)) {
            OnBorder = true;
            continue;
        }
        AddOnce(Plan.Joins, E);
        TUzel* Other = OtherEnd(E, Point);
        if (!Plan.IsStartOrTarget(Other)) AddOnce(Plan.Crossings, Other);
    }
    if (!OnBorder) return true;
    TCutEdge Cut;
    if (!HalvesAt(Point, Cut)) return false;
    Plan.Cuts.push_back(Cut);
    return true;
}

// A crossing that the join made stands for nothing but its position, cuts
// one edge and is joined to nothing but Start and Target. Any other node
// that they were joined to (a vertex the Start-Target segment passed
// through) was there before and stays, with its border edges; a node
// without any would be left with no edge at all, which no join makes.
bool PlanCrossing(const TUzel* Crossing, TUnjoining& Plan)
{
    TCutEdge Cut;
    if (Crossing->Exact.Kind == TNodeKind::Point && HalvesAt(Crossing, Cut)) {
        for (const THrana* E : Crossing->Edges)
            if (E != Cut.First && E != Cut.Second && !Plan.IsStartOrTarget(OtherEnd(E, Crossing))) return false;
        Plan.Cuts.push_back(Cut);
        return true;
    }
    return std::any_of(Crossing->Edges.begin(), Crossing->Edges.end(), IsBorderEdge);
}

// The whole edge must end at the nodes the cut edge ended at, and
// AddSegmentEdge finds a node by its position: neither end may be going,
// and each must be the node found at its position.
bool CanBeMadeWhole(const TCutEdge& Cut, const TUnjoining& Plan, const TNodeList& Nodes)
{
    for (const TUzel* End : {Cut.First->Node1, Cut.Second->Node2}) {
        if (Plan.IsStartOrTarget(End) || Nodes.FindAt(End->X, End->Y) != End) return false;
        for (const TCutEdge& Other : Plan.Cuts)
            if (Other.Cut() == End) return false;
    }
    return Cut.First->Node1 != Cut.Second->Node2;
}

// False when something at Start or Target is not the join's own work.
bool PlanUnjoining(TUnjoining& Plan, const TNodeList& Nodes)
{
    for (TUzel* Point : {Plan.Start, Plan.Target == Plan.Start ? nullptr : Plan.Target})
        if (Point && !PlanPoint(Point, Plan)) return false;
    for (const TUzel* Crossing : Plan.Crossings)
        if (!PlanCrossing(Crossing, Plan)) return false;
    for (const TCutEdge& Cut : Plan.Cuts)
        if (!CanBeMadeWhole(Cut, Plan, Nodes)) return false;
    return true;
}

} // namespace

void TVoronoiDiagram::JoinStartTarget()
{
    TUzel* S = Start;
    TUzel* T = Target;
    if (!S || !T) return;
    // Two nodes at one position: there is nothing to join, and an edge from
    // that position to itself would only be removed again. The search then
    // says that there is no route.
    if (S == T || SamePosition(S, T)) return;

    TakeOverNodeAt(S);
    TakeOverNodeAt(T);

    if (Generators.size() < 2) {
        AddSegmentEdge(nullptr, nullptr, S, T);
        RemoveZeroLengthEdges();
        SetJoinClearances(Generators.empty() ? nullptr : Generators.front().get(), nullptr);
        return;
    }

    // Both cells are found before the diagram changes.
    TGenerator* GS = CellOf(S);
    TGenerator* GT = CellOf(T);
    if (!GS || !GT) return;

    TUzel* StartCrossing = JoinAtFirstCrossing(GS, S, GS != GT);

    bool TargetPending = false;
    if (StartCrossing) {
        // The segment passes from Start's cell straight into Target's when
        // the crossing lies on the border of Target's cell too.
        if (GS != GT && OnBorderOf(StartCrossing, GT)) {
            if (StartCrossing != T) AddSegmentEdge(nullptr, nullptr, T, StartCrossing);
        } else {
            TargetPending = true;
        }
    }

    if (TargetPending) JoinAtFirstCrossing(GT, T, GS != GT);

    if (GS == GT) AddSegmentEdge(nullptr, nullptr, S, T);

    RemoveZeroLengthEdges();
    SetJoinClearances(GS, GT);
}

void TVoronoiDiagram::SetJoinClearances(const TGenerator* StartCell, const TGenerator* TargetCell)
{
    for (TUzel* Point : {Start, Target}) {
        if (!Point) continue;
        for (THrana* E : Point->Edges)
            if (!IsBorderEdge(E)) E->Clearance = NearestToGenerators(E, StartCell, TargetCell).Distance;
    }
}

TUzel* TVoronoiDiagram::JoinAtFirstCrossing(TGenerator* Cell, TUzel* Point, bool ApartFromOther)
{
    // Only the first crossed edge of the cell, in list order, is used; the
    // loop leaves as soon as the joining has changed the list.
    for (std::size_t I = 0; I < Cell->Edges.size(); ++I) {
        THrana* E = Cell->Edges[I];
        std::unique_ptr<TPrusecik> P = IntersectEdge(E, Start, Target);
        if (P) return JoinAtCrossing(E, *P, Point);
    }
    // Start and Target in different cells, yet the segment crosses this
    // cell's border nowhere: Point lies on that border to within rounding.
    return ApartFromOther ? JoinToNearestBorderPoint(Cell, Point) : nullptr;
}


void TVoronoiDiagram::TakeOverNodeAt(TUzel* Point)
{
    // Point must be the node that the edge construction finds at its
    // position, or the edges moved onto it would not be found there again.
    if (Nodes.FindAt(Point->X, Point->Y) != Point) return;
    TUzel* Old = Nodes.LatestAt(Point->X, Point->Y, {Point, Start, Target});
    if (!Old) return;
    // The edges keep their identity, their generators and their places in
    // every list; only the end that was Old is now Point, at the very same
    // position.
    for (THrana* E : Old->Edges) {
        if (E->Node1 == Old) E->SetNode1(Point);
        if (E->Node2 == Old) E->SetNode2(Point);
        Point->Edges.push_back(E);
    }
    Old->Edges.clear();
    // Old was found in Nodes and is neither Start nor Target.
    Nodes.Delete(Old);
}

TUzel* TVoronoiDiagram::JoinAtCrossing(THrana* E, const TPrusecik& P, TUzel* Point)
{
    TUzel* A = E->Node1;
    TUzel* B = E->Node2;
    TUzel* Crossing;
    if (SamePosition(A, P.X, P.Y)) {
        Crossing = A;
    } else if (SamePosition(B, P.X, P.Y)) {
        Crossing = B;
    } else {
        TGenerator* G1 = E->Generator1;
        TGenerator* G2 = E->Generator2;
        // The two halves separate the same two generators; the first makes
        // the node at the crossing, the second finds it.
        AddSegmentEdge(G1, G2, A, &P);
        AddSegmentEdge(G1, G2, &P, B);
        Crossing = Nodes.FindAt(P.X, P.Y);
        RemoveEdge(E);
    }
    if (Crossing != Point) AddSegmentEdge(nullptr, nullptr, Point, Crossing);
    return Crossing;
}

TUzel* TVoronoiDiagram::JoinToNearestBorderPoint(TGenerator* G, TUzel* Point)
{
    THrana* Nearest = nullptr;
    double NearestX = 0.0;
    double NearestY = 0.0;
    double Best = 0.0;
    for (THrana* E : G->Edges) {
        const TUzel* A = E->Node1;
        const TUzel* B = E->Node2;
        const double Dx = B->X - A->X;
        const double Dy = B->Y - A->Y;
        const double Length2 = Dx * Dx + Dy * Dy;
        double Along = Length2 > 0.0 ? ((Point->X - A->X) * Dx + (Point->Y - A->Y) * Dy) / Length2 : 0.0;
        Along = std::min(std::max(Along, 0.0), 1.0);
        double X = Along == 1.0 ? B->X : A->X + Along * Dx;
        double Y = Along == 1.0 ? B->Y : A->Y + Along * Dy;
        X = ClampInto(X, std::min(A->X, B->X), std::max(A->X, B->X));
        Y = ClampInto(Y, std::min(A->Y, B->Y), std::max(A->Y, B->Y));
        const double D = std::hypot(Point->X - X, Point->Y - Y);
        if (!Nearest || D < Best) {
            Nearest = E;
            Best = D;
            NearestX = X;
            NearestY = Y;
        }
    }
    if (!Nearest) return nullptr;
    const TPrusecik P(Nearest, NearestX, NearestY);
    return JoinAtCrossing(Nearest, P, Point);
}

std::unique_ptr<TPrusecik> TVoronoiDiagram::IntersectEdge(THrana* E, const TUzel* P1, const TUzel* P2) const
{
    if (!E || !E->Node1 || !E->Node2 || !P1 || !P2) return nullptr;
    const TUzel* A = E->Node1;
    const TUzel* B = E->Node2;

    // Which side of the segment's line each end of the edge lies on, and
    // which side of the edge's line each end of the segment.
    const int O1 = Orientation(P1, P2, A);
    const int O2 = Orientation(P1, P2, B);
    const std::optional<int> Side1 = BisectorSide(E, P1);
    const std::optional<int> Side2 = BisectorSide(E, P2);
    const bool OnBisector = Side1 && Side2;
    const int O3 = OnBisector ? *Side1 : Orientation(A, B, P1);
    const int O4 = OnBisector ? *Side2 : Orientation(A, B, P2);
    // On one line (parallel lines never cross), or a point-like segment.
    // A segment on a border's bisector lies along the border, whatever the
    // rounded nodes say: one of them far out can round onto its line and
    // would be taken for the crossing.
    if (O1 == 0 && O2 == 0) return nullptr;
    if (OnBisector && *Side1 == 0 && *Side2 == 0) return nullptr;
    if (O1 * O2 > 0 || O3 * O4 > 0) return nullptr;

    // An end point that lies on the other figure is the crossing itself.
    if (O1 == 0) return std::make_unique<TPrusecik>(E, A->X, A->Y);
    if (O2 == 0) return std::make_unique<TPrusecik>(E, B->X, B->Y);
    if (O3 == 0) return std::make_unique<TPrusecik>(E, P1->X, P1->Y);
    if (O4 == 0) return std::make_unique<TPrusecik>(E, P2->X, P2->Y);

    // A proper crossing.
    double X;
    double Y;
    if (!CrossingOnBisector(E, P1, P2, X, Y)) CrossingBySlopes(A, B, P1, P2, X, Y);

    // The true crossing lies in both bounding boxes; the computed one is
    // brought back into them, so that rounding never loses it.
    const double LowX = std::max(std::min(A->X, B->X), std::min(P1->X, P2->X));
    const double HighX = std::min(std::max(A->X, B->X), std::max(P1->X, P2->X));
    const double LowY = std::max(std::min(A->Y, B->Y), std::min(P1->Y, P2->Y));
    const double HighY = std::min(std::max(A->Y, B->Y), std::max(P1->Y, P2->Y));
    return std::make_unique<TPrusecik>(E, ClampInto(X, LowX, HighX), ClampInto(Y, LowY, HighY));
}

void TVoronoiDiagram::RemoveEdge(THrana* E)
{
    if (!E) return;
    TGenerator* Gen1 = E->Generator1;
    TGenerator* Gen2 = E->Generator2;
    TUzel* End1 = E->Node1;
    TUzel* End2 = E->Node2;
    if (Gen1) RemoveFirst(Gen1->Edges, E);
    if (Gen2) RemoveFirst(Gen2->Edges, E);
    // An edge from a node to itself is listed there twice: both go.
    if (End1) RemoveFirst(End1->Edges, E);
    if (End2) RemoveFirst(End2->Edges, E);
    std::unique_ptr<THrana> Owned = Edges.Extract(E);
    DrawRemovedEdge(E);
    Owned.reset();
    if (End1 && End1->Edges.empty()) RemoveNode(End1);
    if (End2 && End2 != End1 && End2->Edges.empty()) RemoveNode(End2);
}

void TVoronoiDiagram::RemoveNode(TUzel* N)
{
    // Start and Target stay: the window and the search hold them.
    if (!N || N == Start || N == Target) return;
    bool Listed = Nodes.FindAt(N->X, N->Y) == N;
    if (!Listed)
        for (const TUzel* M : Nodes)
            if (M == N) {
                Listed = true;
                break;
            }
    // A node that is not in Nodes is not the diagram's to free.
    if (Listed) Nodes.Delete(N);
}

void TVoronoiDiagram::RemoveZeroLengthEdges()
{
    // Every edge the joining makes or moves ends at Start, at Target or at a
    // crossing; it can end at one node at both ends only where that node
    // stands at Start's or Target's position, so those nodes' lists hold
    // every such edge, and the rest of the diagram need not be looked at.
    std::vector<THrana*> ZeroLength;
    for (const TUzel* Point : {Start, Target}) {
        if (!Point) continue;
        for (const TUzel* N : {Point, static_cast<const TUzel*>(Nodes.FindAt(Point->X, Point->Y))}) {
            if (!N) continue;
            for (THrana* E : N->Edges)
                if (E->Node1 == E->Node2 && std::find(ZeroLength.begin(), ZeroLength.end(), E) == ZeroLength.end())
                    ZeroLength.push_back(E);
        }
    }
    for (THrana* E : ZeroLength) RemoveEdge(E);
}

bool TVoronoiDiagram::RemoveStartTarget()
{
    TUnjoining Plan;
    Plan.Start = Start;
    Plan.Target = Target;
    if (!PlanUnjoining(Plan, Nodes)) return false;

    // No dotted traces: they would mark the restored borders as removed and
    // leave dots where the joins were, none of which the picture of the
    // restored diagram shows; the owner paints it whole anyway.
    for (THrana* E : Plan.Joins) UnlinkAndFree(E);
    for (const TCutEdge& Cut : Plan.Cuts) {
        // Named the other way round once more, the generators are in the
        // cut edge's own order again.
        AddSegmentEdge(Cut.First->Generator1, Cut.First->Generator2, Cut.First->Node1, Cut.Second->Node2);
        UnlinkAndFree(Cut.First);
        UnlinkAndFree(Cut.Second);
    }
    // Frees the crossings, now without edges; Start and Target are spared
    // while they are still Start and Target.
    RemoveIsolatedNodes();
    Start = nullptr;
    Target = nullptr;
    RemoveNode(Plan.Start);
    if (Plan.Target != Plan.Start) RemoveNode(Plan.Target);
    return true;
}
