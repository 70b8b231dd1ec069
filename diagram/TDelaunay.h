#pragma once
// The Delaunay triangulation of distinct generators, built at once. It is
// the dual of their Voronoi diagram: each triangle stands for the vertex at
// the centre of its circle, each edge between two triangles for a border
// between two cells. A whole point set's diagram is made from it far faster
// than by walking cells one insertion at a time.
//
// Points go in rounds of doubling size, randomly chosen and each sorted
// along a Hilbert curve, so that each point is found near the last one and
// its work touches memory that is still in the cache. Every decision (the
// side of an edge, inside a circle or not) is exact: a floating-point
// filter first, integers when the filter cannot tell.
//
// The hull is closed by triangles with a vertex at infinity, so points
// outside the hull need no special case. Cocircular points may be joined
// either way: their triangles share one circle centre. A set on one line
// has no triangle at all.
#include "ExactKernel.h"

#include <cstdint>
#include <functional>
#include <vector>

class TDelaunay {
public:
    // The vertex at infinity, and "no triangle".
    static constexpr std::uint32_t Infinite = UINT32_MAX;
    static constexpr std::uint32_t None = UINT32_MAX;

    // Vertices counter-clockwise (the cross product of B - A and C - A is
    // positive), as indices into Points(); N[i] is the triangle across the
    // edge opposite V[i]. A triangle with the vertex at infinity stands for
    // the outside of one hull edge.
    struct TTriangle {
        std::uint32_t V[3];
        std::uint32_t N[3];
    };

    // Told how many points are in after every ProgressEvery of them;
    // it may throw to stop the triangulation.
    using TOnInserted = std::function<void(std::size_t Inserted)>;

    // Points must stand at distinct positions and outlive the triangulation.
    explicit TDelaunay(const std::vector<TIntPoint>& Points, const TOnInserted& OnInserted = {});

    // Every triangle, those at infinity included; empty for fewer than three
    // points or points on one line.
    const std::vector<TTriangle>& Triangles() const { return TriangleList; }
    static bool AtInfinity(const TTriangle& T)
    {
        return T.V[0] == Infinite || T.V[1] == Infinite || T.V[2] == Infinite;
    }

private:
    struct TBorder {
        std::uint32_t A;
        std::uint32_t B;
        std::uint32_t Outside;
        std::uint32_t Removed;
    };

    std::vector<std::uint32_t> InsertionOrder() const;
    bool StartWith(const std::vector<std::uint32_t>& Order, std::size_t& Third);
    void Insert(std::uint32_t P);
    std::uint32_t Locate(std::uint32_t P, std::uint32_t From) const;
    std::uint32_t LocateByScan(std::uint32_t P) const;
    bool InConflict(std::uint32_t T, std::uint32_t P) const;
    void GatherCavity(std::uint32_t First, std::uint32_t P);
    void FillCavity(std::uint32_t P);
    void Compact();

    int Orient(std::uint32_t A, std::uint32_t B, std::uint32_t C) const;
    int InCircle(std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D) const;

    const std::vector<TIntPoint>& XY;
    std::vector<TTriangle> TriangleList;
    // Scratch of one insertion, kept to spare allocations.
    std::vector<std::uint32_t> Cavity;
    std::vector<std::uint32_t> Stack;
    std::vector<TBorder> Borders;
    std::vector<std::uint32_t> StartsAt;
    std::uint32_t StartsAtInfinity = None;
    std::vector<std::uint32_t> Visit;
    std::uint32_t VisitMark = 0;
    std::vector<std::uint32_t> Free;
    std::uint32_t Last = None;
};
