// Incremental insertion, checked by the whole-diagram validator after every
// insertion.
#include "DiagramValidator.h"
#include "RecordingCanvas.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {


const TUzel* InnerNode(const TVoronoiDiagram& Diagram)
{
    for (const TUzel* N : Diagram.Nodes)
        if (!IsFarNode(N)) return N;
    return nullptr;
}

// True when four of the points (with the frame) lie on one circle, tested
// exactly on integers.
bool HasFourOnACircle(const TPoints& Points)
{
    using I = __int128;
    const std::size_t N = Points.size();
    for (std::size_t A = 0; A < N; ++A)
        for (std::size_t B = A + 1; B < N; ++B)
            for (std::size_t C = B + 1; C < N; ++C)
                for (std::size_t D = C + 1; D < N; ++D) {
                    const I Ax = Points[A].X - Points[D].X, Ay = Points[A].Y - Points[D].Y;
                    const I Bx = Points[B].X - Points[D].X, By = Points[B].Y - Points[D].Y;
                    const I Cx = Points[C].X - Points[D].X, Cy = Points[C].Y - Points[D].Y;
                    const I Det = (Ax * Ax + Ay * Ay) * (Bx * Cy - By * Cx) - (Bx * Bx + By * By) * (Ax * Cy - Ay * Cx) +
                                  (Cx * Cx + Cy * Cy) * (Ax * By - Ay * Bx);
                    if (Det == 0) return true;
                }
    return false;
}

} // namespace

TEST(Insertion, OneGeneratorMakesNoEdgesAndTwoMakeTheWholeBisector)
{
    TVoronoiDiagram Diagram;
    AddAndInsert(Diagram, 0, 0);
    EXPECT_TRUE(Diagram.Edges.Empty());
    EXPECT_TRUE(Diagram.Nodes.Empty());
    AddAndInsert(Diagram, 10, 0);
    ASSERT_EQ(Diagram.Edges.Count(), 1u);
    EXPECT_EQ(Diagram.Nodes.Count(), 2u);
    const THrana* E = Diagram.Edges.First();
    EXPECT_EQ(E->Node1->X, 5.0);
    EXPECT_EQ(E->Node2->X, 5.0);
}

TEST(Insertion, FrameGeneratorsMeetAtOneNodeAndAFirstPointGetsATriangle)
{
    TVoronoiDiagram Diagram;
    InsertFrame(Diagram);
    EXPECT_EQ(Diagram.Edges.Count(), 3u);
    EXPECT_EQ(Diagram.Nodes.Count(), 4u);
    const TUzel* Centre = InnerNode(Diagram);
    ASSERT_NE(Centre, nullptr);
    EXPECT_NEAR(Centre->X, 0.0, 1e-9);
    EXPECT_NEAR(Centre->Y, -928.512, 0.0005);
    EXPECT_EQ(Centre->Edges.size(), 3u);
    for (const THrana* E : Diagram.Edges) {
        const TUzel* Other = E->Node1 == Centre ? E->Node2 : E->Node1;
        EXPECT_TRUE(IsFarNode(Other));
    }
    EXPECT_EQ(DiagramFaults(Diagram), "");

    TGenerator* G = AddAndInsert(Diagram, 400, 240);
    EXPECT_EQ(Diagram.Edges.Count(), 6u);
    EXPECT_EQ(Diagram.Nodes.Count(), 6u);
    EXPECT_EQ(G->Edges.size(), 3u);
    EXPECT_EQ(DiagramFaults(Diagram), "");
}

TEST(Insertion, DuplicateOrMissingGeneratorChangesNothing)
{
    TVoronoiDiagram Diagram;
    InsertFrame(Diagram);
    AddAndInsert(Diagram, 100, 100);
    const std::size_t Edges = Diagram.Edges.Count();
    TGenerator* Again = Diagram.AddGenerator(100, 100);
    EXPECT_EQ(Again, nullptr);
    const TDiagramChanges Changes = Diagram.InsertGenerator(Again);
    EXPECT_EQ(Diagram.Edges.Count(), Edges);
    EXPECT_EQ(Changes.AddedGenerator, nullptr);
    EXPECT_TRUE(Changes.AddedEdges.empty());
    EXPECT_TRUE(Changes.RemovedEdges.empty());
}

// An insertion tells what it changed: the new generator, the edges it
// made (its cell's, and the new parts of the edges it cut), which are all
// in the diagram, and where each edge that went or was cut lay.
TEST(Insertion, ReportsWhatItChanged)
{
    TVoronoiDiagram Diagram;
    InsertFrame(Diagram);
    AddAndInsert(Diagram, 300, 200);
    std::vector<TEdgeTrace> Before;
    for (const THrana* E : Diagram.Edges) Before.push_back(TraceOf(E));
    TGenerator* G = Diagram.AddGenerator(500, 250);
    const TDiagramChanges Changes = Diagram.InsertGenerator(G);
    EXPECT_EQ(Changes.AddedGenerator, G);
    for (const THrana* E : G->Edges)
        EXPECT_NE(std::find(Changes.AddedEdges.begin(), Changes.AddedEdges.end(), E), Changes.AddedEdges.end());
    for (const THrana* E : Changes.AddedEdges)
        EXPECT_NE(std::find(Diagram.Edges.begin(), Diagram.Edges.end(), E), Diagram.Edges.end());
    ASSERT_FALSE(Changes.RemovedEdges.empty());
    const auto Same = [](const TEdgeTrace& A, const TEdgeTrace& B) {
        return A.X1 == B.X1 && A.Y1 == B.Y1 && A.X2 == B.X2 && A.Y2 == B.Y2;
    };
    for (const TEdgeTrace& Gone : Changes.RemovedEdges) {
        EXPECT_TRUE(std::any_of(Before.begin(), Before.end(), [&](const TEdgeTrace& B) { return Same(B, Gone); }));
        EXPECT_TRUE(std::none_of(Diagram.Edges.begin(), Diagram.Edges.end(),
                                 [&](const THrana* E) { return Same(TraceOf(E), Gone); }));
    }
}

class GeneralPosition : public testing::TestWithParam<unsigned> {};

TEST_P(GeneralPosition, EveryInsertionGivesTheVoronoiDiagram)
{
    const unsigned Seed = GetParam();
    TPoints Points = GeneralPositionPoints(Seed, 12);
    TPoints WithFrame = FramePoints();
    WithFrame.insert(WithFrame.end(), Points.begin(), Points.end());
    if (HasFourOnACircle(WithFrame)) GTEST_SKIP() << "seed " << Seed << " has four points on one circle";

    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    InsertFrame(Diagram);
    for (const auto& [X, Y] : Points) {
        AddAndInsert(Diagram, X, Y);
        ASSERT_EQ(DiagramFaults(Diagram), "") << "seed " << Seed << " after (" << X << ", " << Y << ")";
    }
    EXPECT_TRUE(Messages.Warnings.empty()) << "seed " << Seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneralPosition, testing::Range(1u, 41u));

// A walk that would go round for ever is stopped after as many steps as
// there are generators, with the warning of an inconsistent cell. Only a
// damaged diagram can do that: here two edges on one bisector, each listed
// by only one of its generators, send the walk back and forth, crossing the
// same edges again and again, which also makes later crossings land on
// edges that an earlier one replaced.
TEST(Insertion, WalkOnADamagedDiagramIsBoundedAndTouchesNoFreedEdge)
{
    TRecordingMessages Messages;
    TVoronoiDiagram Diagram(&Messages);
    TGenerator* N1 = Diagram.AddGenerator(0, 0);
    TGenerator* N2 = Diagram.AddGenerator(10, 0);
    TUzel A1(5.0, -100.0), B1(5.0, 100.0), A2(5.0, -200.0), B2(5.0, 200.0);
    THrana* E1 = Diagram.AddSegmentEdge(N1, N2, &A1, &B1);
    THrana* E2 = Diagram.AddSegmentEdge(N1, N2, &A2, &B2);
    RemoveFirst(N2->Edges, E1);
    RemoveFirst(N1->Edges, E2);

    AddAndInsert(Diagram, 2, 5);
    EXPECT_EQ(Messages.Warnings, std::vector<std::string>{"Chyba,nasel jsem vice pruseciku"});
}
