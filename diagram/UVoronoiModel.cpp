// The diagram's lists, the duplicate check, distances and nearest searches.
#include "UVoronoi.h"

#include "ExactKernel.h"
#include "Messages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

double SquaredDistance(const TGenerator* G, double X, double Y)
{
    const double Dx = static_cast<double>(G->X) - X;
    const double Dy = static_cast<double>(G->Y) - Y;
    return Dx * Dx + Dy * Dy;
}


TNullMessages NoMessages;

double Length(double Dx, double Dy)
{
    const double Dx2 = Dx * Dx;
    const double Dy2 = Dy * Dy;
    return std::sqrt(Dx2 + Dy2);
}

} // namespace

bool SamePoint(const TNodeExact& A, const TNodeExact& B)
{
    if (A.Kind != TNodeKind::Vertex || B.Kind != TNodeKind::Vertex) return true;
    // The usual case, a node found again for the circle it was made for,
    // needs no generator's coordinates.
    const auto OnA = [&A](const TGenerator* G) { return A.Sites[0] == G || A.Sites[1] == G || A.Sites[2] == G; };
    if (OnA(B.Sites[0]) && OnA(B.Sites[1]) && OnA(B.Sites[2])) return true;
    using ExactKernel::PointOf;
    return ExactKernel::SameCentre(PointOf(A.Sites[0]), PointOf(A.Sites[1]), PointOf(A.Sites[2]),
                                   PointOf(B.Sites[0]), PointOf(B.Sites[1]), PointOf(B.Sites[2]));
}

TVoronoiDiagram::TVoronoiDiagram(TMessages* Messages) : MessagesRef(Messages ? Messages : &NoMessages)
{
}

TVoronoiDiagram::~TVoronoiDiagram()
{
    // No destructor reads another object, so this order is only the
    // natural one: the cells, then their borders, then the corners.
    GeneratorIndex.Clear();
    Generators.clear();
    Edges.Clear();
    Nodes.Clear();
}

TGenerator* TVoronoiDiagram::AddGenerator(std::int64_t X, std::int64_t Y)
{
    // The exact arithmetic of the insertion holds for the 32-bit range,
    // which every mouse position, typed value and file coordinate lies in.
    if (!InCoordinateRange(X) || !InCoordinateRange(Y)) return nullptr;
    if (GeneratorExists(X, Y)) return nullptr;
    Generators.push_back(std::make_unique<TGenerator>(X, Y));
    TGenerator* G = Generators.back().get();
    GeneratorIndex.Add(G);
    return G;
}

bool TVoronoiDiagram::GeneratorExists(std::int64_t X, std::int64_t Y) const
{
    return GeneratorIndex.At(X, Y) != nullptr;
}

double TVoronoiDiagram::Distance(const TGenerator* A, const TGenerator* B)
{
    if (!A || !B) return 0.0;
    return Length(static_cast<double>(B->X) - static_cast<double>(A->X),
                  static_cast<double>(B->Y) - static_cast<double>(A->Y));
}

double TVoronoiDiagram::Distance(const TGenerator* A, const TUzel* B)
{
    if (!A || !B) return 0.0;
    return Length(B->X - static_cast<double>(A->X), B->Y - static_cast<double>(A->Y));
}

double TVoronoiDiagram::Distance(const TUzel* A, const TUzel* B)
{
    if (!A || !B) return 0.0;
    return Length(B->X - A->X, B->Y - A->Y);
}

TVoronoiDiagram::TNearestPoint TVoronoiDiagram::NearestOnSegment(const TGenerator* G, const TUzel* A, const TUzel* B)
{
    return NearestOnSegment(static_cast<double>(G->X), static_cast<double>(G->Y), A->X, A->Y, B->X, B->Y);
}

TVoronoiDiagram::TNearestPoint TVoronoiDiagram::NearestOnSegment(double Gx, double Gy, double Ax, double Ay, double Bx,
                                                                 double By)
{
    const double Dx = Bx - Ax;
    const double Dy = By - Ay;
    const double Length2 = Dx * Dx + Dy * Dy;
    double Along = Length2 > 0.0 ? ((Gx - Ax) * Dx + (Gy - Ay) * Dy) / Length2 : 0.0;
    Along = std::clamp(Along, 0.0, 1.0);
    // The ends themselves, not a sum that only comes near them.
    const double X = Along == 1.0 ? Bx : Ax + Along * Dx;
    const double Y = Along == 1.0 ? By : Ay + Along * Dy;
    return {X, Y, Length(X - Gx, Y - Gy)};
}

// A joining edge lies inside one cell, whose generator is nearer than any
// other to each of its points: of a few generators that include that one,
// the nearest to the edge is that one.
TVoronoiDiagram::TNearestPoint TVoronoiDiagram::NearestToGenerators(const THrana* E, const TGenerator* StartCell,
                                                                    const TGenerator* TargetCell)
{
    const TGenerator* G1 = E->Generator1;
    const TGenerator* G2 = E->Generator2;
    if (G1 && G2) return NearestOnSegment(FirstByPosition(G1->X, G1->Y, G2->X, G2->Y) ? G1 : G2, E->Node1, E->Node2);
    TNearestPoint Best{E->Node1->X, E->Node1->Y, std::numeric_limits<double>::infinity()};
    const auto Consider = [&](const TGenerator* G) {
        if (!G) return;
        const TNearestPoint P = NearestOnSegment(G, E->Node1, E->Node2);
        if (P.Distance < Best.Distance) Best = P;
    };
    Consider(StartCell);
    Consider(TargetCell);
    for (const TUzel* End : {E->Node1, E->Node2})
        for (const THrana* Border : End->Edges) {
            Consider(Border->Generator1);
            Consider(Border->Generator2);
        }
    return Best;
}

TGenerator* TVoronoiDiagram::CellOf(const TUzel* N) const
{
    if (Generators.size() == 1) return Generators.front().get();
    return NearestGeneratorToNode(N);
}

// Exact squared distances: no rounding can make a farther generator the
// nearest, which the insertion's walk relies on. No generator is too far
// away to be a neighbour.
TGenerator* TVoronoiDiagram::NearestGenerator(const TGenerator* G) const
{
    if (Generators.size() < 2 || !G) return nullptr;
    return GeneratorIndex.Nearest(G->X, G->Y, G);
}

TGenerator* TVoronoiDiagram::NearestGeneratorToNode(const TUzel* N) const
{
    if (Generators.size() < 2 || !N) return nullptr;
    // Start and Target stand on whole pixels: their cell is decided on
    // exact squared distances, however far out they lie, where rounded
    // distances could not tell two cells apart.
    if (N->OnThePixelGrid())
        return GeneratorIndex.Nearest(static_cast<std::int64_t>(N->X), static_cast<std::int64_t>(N->Y), nullptr);
    double Best = std::numeric_limits<double>::infinity();
    TGenerator* Result = nullptr;
    for (const auto& H : Generators) {
        const double D = Distance(H.get(), N);
        if (D < Best) {
            Best = D;
            Result = H.get();
        }
    }
    return Result;
}

TGenerator* TVoronoiDiagram::CellAtPoint(double X, double Y) const
{
    // Start from the cell of the nearest whole point, found through the
    // index, and step to a nearer neighbour while there is one: on the
    // diagram's neighbours that walk ends at the nearest generator.
    constexpr double Reach = 2147483647.0;
    TUzel Near(std::nearbyint(std::clamp(X, -Reach, Reach)), std::nearbyint(std::clamp(Y, -Reach, Reach)));
    TGenerator* Cell = CellOf(&Near);
    if (!Cell || std::isnan(X) || std::isnan(Y)) return Cell;
    for (bool Moved = true; Moved;) {
        Moved = false;
        const double Here = SquaredDistance(Cell, X, Y);
        for (const THrana* E : Cell->Edges) {
            TGenerator* Other = E->Generator1 == Cell ? E->Generator2 : E->Generator1;
            if (Other && SquaredDistance(Other, X, Y) < Here) {
                Cell = Other;
                Moved = true;
                break;
            }
        }
    }
    return Cell;
}
