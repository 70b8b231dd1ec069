/*
 * Compares two diagrams for exact identity and returns one line per difference, or empty text when
 * they match. Generators are compared by position in Generators order, while nodes and edges are
 * compared as unordered collections of keys. A node key holds the coordinate bit patterns and the
 * exact kind, and an edge key holds its two node keys and two generator keys, put in a fixed order
 * so that direction and side do not count. Differences are reported as missing or extra keys, with
 * at most five of each shown.
 */
#include "DiagramCompare.h"

#include "ExactKernel.h"
#include "UVoronoi.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

// Holds the bit patterns of the coordinates, so two nodes match only when their doubles are
// identical, with no tolerance.
struct TNodeKey {
    std::uint64_t X;
    std::uint64_t Y;
    int Kind;
    // Orders by raw bits, which is not numeric order but is a consistent order for sorting and set
    // difference.
    auto operator<=>(const TNodeKey&) const = default;
};

// A generator by its position, which no other generator shares; nothing
// for nil.
using TGeneratorKey = std::optional<TIntPoint>;

struct TEdgeKey {
    TNodeKey Node1;
    TNodeKey Node2;
    TGeneratorKey Generator1;
    TGeneratorKey Generator2;
    auto operator<=>(const TEdgeKey&) const = default;
};

TNodeKey KeyOf(const TUzel* N)
{
    // -0.0 and 0.0 are one position for the diagram's node matching.
    const double X = N->X == 0.0 ? 0.0 : N->X;
    const double Y = N->Y == 0.0 ? 0.0 : N->Y;
    return {std::bit_cast<std::uint64_t>(X), std::bit_cast<std::uint64_t>(Y), static_cast<int>(N->Exact.Kind)};
}

TGeneratorKey KeyOf(const TGenerator* G)
{
    if (!G) return std::nullopt;
    return ExactKernel::PointOf(G);
}

TEdgeKey KeyOf(const THrana* E)
{
    // A nil generator key sorts before any point, so after the swap below it is always Generator1.
    TEdgeKey Key{KeyOf(E->Node1), KeyOf(E->Node2), KeyOf(E->Generator1), KeyOf(E->Generator2)};
    // Sorting the two ends and the two sides makes the same edge match whichever way round either
    // diagram stores it.
    if (Key.Node2 < Key.Node1) std::swap(Key.Node1, Key.Node2);
    if (Key.Generator2 < Key.Generator1) std::swap(Key.Generator1, Key.Generator2);
    return Key;
}

std::string Describe(const TNodeKey& Key)
{
    std::ostringstream Text;
    Text.precision(17);
    // The bits are cast back to doubles and printed with 17 digits so the values in the report are
    // exact.
    Text << '(' << std::bit_cast<double>(Key.X) << ", " << std::bit_cast<double>(Key.Y) << " kind " << Key.Kind
         << ')';
    return Text.str();
}

std::string Describe(const TGeneratorKey& Key)
{
    if (!Key) return "nil";
    return "G(" + std::to_string(Key->X) + ", " + std::to_string(Key->Y) + ")";
}

std::string Describe(const TEdgeKey& Key)
{
    return Describe(Key.Node1) + "-" + Describe(Key.Node2) + " of " + Describe(Key.Generator1) + " and " +
           Describe(Key.Generator2);
}

template <class TKey>
void CompareSets(std::vector<TKey> Expected, std::vector<TKey> Actual, const char* What, std::ostringstream& Out)
{
    // Sorted copies give a multiset difference, so a key that is present twice in one diagram but
    // once in the other counts as one missing or extra.
    std::sort(Expected.begin(), Expected.end());
    std::sort(Actual.begin(), Actual.end());
    std::vector<TKey> Missing;
    std::vector<TKey> Extra;
    std::set_difference(Expected.begin(), Expected.end(), Actual.begin(), Actual.end(), std::back_inserter(Missing));
    std::set_difference(Actual.begin(), Actual.end(), Expected.begin(), Expected.end(), std::back_inserter(Extra));
    constexpr std::size_t Shown = 5;
    for (std::size_t I = 0; I < std::min(Shown, Missing.size()); ++I)
        Out << What << " missing: " << Describe(Missing[I]) << '\n';
    for (std::size_t I = 0; I < std::min(Shown, Extra.size()); ++I)
        Out << What << " extra: " << Describe(Extra[I]) << '\n';
    // Totals are added only when more than ten differences exist in all; six missing and none
    // extra show five lines and no total.
    if (Missing.size() + Extra.size() > 2 * Shown)
        Out << What << ": " << Missing.size() << " missing, " << Extra.size() << " extra in all\n";
}

} // namespace

std::string DiagramDifference(const TVoronoiDiagram& Expected, const TVoronoiDiagram& Actual)
{
    std::ostringstream Out;
    if (Expected.Generators.size() != Actual.Generators.size())
        Out << "generators: " << Expected.Generators.size() << " expected, " << Actual.Generators.size() << '\n';
    // Positions are compared index by index, so the same generators in another order count as a
    // mismatch, and only the first mismatch is reported.
    for (std::size_t I = 0; I < std::min(Expected.Generators.size(), Actual.Generators.size()); ++I) {
        const TGenerator* A = Expected.Generators[I].get();
        const TGenerator* B = Actual.Generators[I].get();
        if (A->X != B->X || A->Y != B->Y) {
            Out << "generator " << I << ": " << Describe(KeyOf(A)) << " expected, " << Describe(KeyOf(B)) << '\n';
            break;
        }
    }

    std::vector<TNodeKey> ExpectedNodes, ActualNodes;
    for (const TUzel* N : Expected.Nodes) ExpectedNodes.push_back(KeyOf(N));
    for (const TUzel* N : Actual.Nodes) ActualNodes.push_back(KeyOf(N));
    CompareSets(std::move(ExpectedNodes), std::move(ActualNodes), "node", Out);

    std::vector<TEdgeKey> ExpectedEdges, ActualEdges;
    for (const THrana* E : Expected.Edges) ExpectedEdges.push_back(KeyOf(E));
    for (const THrana* E : Actual.Edges) ActualEdges.push_back(KeyOf(E));
    CompareSets(std::move(ExpectedEdges), std::move(ActualEdges), "edge", Out);
    return Out.str();
}
