// The diagram's lists, the duplicate check, distances and nearest searches.
#include "UVoronoi.h"

#include "Canvas.h"
#include "Messages.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TNullMessages NoMessages;

bool InCoordinateRange(std::int64_t Value)
{
    return Value >= std::numeric_limits<std::int32_t>::min() && Value <= std::numeric_limits<std::int32_t>::max();
}

// Squared distances of 32-bit points need 67 bits; in 128 they compare
// exactly, so no rounding can make a farther generator the nearest.
__int128 SquaredDistance(const TGenerator* A, const TGenerator* B)
{
    const __int128 Dx = __int128(B->X) - A->X;
    const __int128 Dy = __int128(B->Y) - A->Y;
    return Dx * Dx + Dy * Dy;
}

const __int128 FarLimitSquared = __int128(10000000) * 10000000;

double Length(double Dx, double Dy)
{
    const double Dx2 = Dx * Dx;
    const double Dy2 = Dy * Dy;
    return std::sqrt(Dx2 + Dy2);
}

} // namespace

TVoronoiDiagram::TVoronoiDiagram(TCanvas* Canvas, TMessages* Messages)
    : CanvasRef(Canvas), MessagesRef(Messages ? Messages : &NoMessages)
{
}

TVoronoiDiagram::~TVoronoiDiagram()
{
    // No destructor reads another object, so this order is only the
    // natural one: the cells, then their borders, then the corners.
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
    DrawGenerator(G);
    return G;
}

bool TVoronoiDiagram::GeneratorExists(std::int64_t X, std::int64_t Y) const
{
    for (const auto& G : Generators)
        if (G->X == X && G->Y == Y) return true;
    return false;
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

TGenerator* TVoronoiDiagram::NearestGenerator(const TGenerator* G) const
{
    if (Generators.size() < 2 || !G) return nullptr;
    __int128 Best = FarLimitSquared;
    TGenerator* Result = nullptr;
    for (const auto& H : Generators) {
        const __int128 D = SquaredDistance(G, H.get());
        if (D < Best && H.get() != G) {
            Best = D;
            Result = H.get();
        }
    }
    return Result;
}

TGenerator* TVoronoiDiagram::NearestGeneratorToNode(const TUzel* N) const
{
    if (Generators.size() < 2) return nullptr;
    double Best = FarLimit;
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
