// Start, Target and the route: placing, moving and clearing them, what a
// search that finds nothing says, the same-pixel rule, the robot's radius,
// and Start taken out of a Voronoi vertex it took over.
#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const TPointList Five{{100, 100}, {300, 120}, {200, 300}, {420, 330}, {250, 200}};

// Document holds Points, and nothing else.
void Fill(TDocument& Document, const TPointList& Points)
{
    for (const TPointRecord& P : Points) Document.AddPoint(P.X, P.Y);
}

TEST(DocumentRoute, PlacingMovingAndClearingStartAndTarget)
{
    TDocument Document;
    Fill(Document, FramePlus(Five));
    TProgressLog Log;

    EXPECT_TRUE(Document.PlaceStart({50, 60}, Log.Progress()));
    EXPECT_EQ(Log.Phases, std::vector<TDocumentPhase>{}) << "no search without Target";
    EXPECT_EQ(Document.Route(), nullptr);
    EXPECT_EQ(MismatchWithPoints(Document), "");

    EXPECT_TRUE(Document.PlaceTarget({500, 400}, Log.Progress()));
    EXPECT_EQ(Log.Phases, std::vector{TDocumentPhase::Searching});
    ASSERT_TRUE(Document.RouteFound());
    EXPECT_EQ(Document.Outcome(), "");
    EXPECT_GT(Document.Route()->Length, 0.0);
    EXPECT_EQ(MismatchWithPoints(Document), "");

    const TAStar* Route = Document.Route();
    EXPECT_FALSE(Document.PlaceStart({50, 60})) << "Start stands there already";
    EXPECT_EQ(Document.Route(), Route);

    EXPECT_TRUE(Document.PlaceStart({60, 450}));
    ASSERT_TRUE(Document.RouteFound());
    EXPECT_EQ(Document.Route()->Start->X, 60);
    EXPECT_EQ(Document.Route()->Start->Y, 450);
    EXPECT_EQ(MismatchWithPoints(Document), "");

    Document.ClearRoute();
    EXPECT_FALSE(Document.StartAt());
    EXPECT_FALSE(Document.TargetAt());
    EXPECT_EQ(Document.Route(), nullptr);
    EXPECT_EQ(Document.Diagram().Start, nullptr);
    EXPECT_EQ(MismatchWithPoints(Document), "");
}

struct TOutcomeCase {
    const char* Name;
    TPointList Points;
    TPointRecord Start;
    TPointRecord Target;
    double Radius;
    bool Found;
    std::string Outcome;
};

void PrintTo(const TOutcomeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TDocumentOutcomeTest : public testing::TestWithParam<TOutcomeCase> {};

TEST_P(TDocumentOutcomeTest, TheSearchSaysWhyThereIsNoRoute)
{
    const TOutcomeCase& C = GetParam();
    TDocument Document;
    Fill(Document, C.Points);
    Document.SetRobotRadius(C.Radius);
    Document.PlaceStart(C.Start);
    Document.PlaceTarget(C.Target);
    EXPECT_EQ(Document.RouteFound(), C.Found);
    EXPECT_EQ(Document.Outcome(), C.Outcome);
    EXPECT_EQ(MismatchWithPoints(Document), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TDocumentOutcomeTest,
    testing::Values(
        TOutcomeCase{"Found", FramePlus(Five), {50, 60}, {500, 400}, 0, true, ""},
        // Cells with one between them are joined to borders that meet only
        // at infinity.
        TOutcomeCase{"NoWay", {{0, 0}, {0, 10}, {0, 30}}, {7, -50000}, {7, 50000}, 0, false, "Cesta nenalezena"},
        TOutcomeCase{"RobotTooLarge", FramePlus(Five), {50, 60}, {500, 400}, 1e6, false,
                     "Cesta nenalezena\n\nStart is nearer to a point than the robot's radius."}),
    [](const testing::TestParamInfo<TOutcomeCase>& Info) { return std::string(Info.param.Name); });

// Start and Target on one pixel are not joined, no search runs, and the
// window's words say why; apart again, they are joined and searched.
TEST(DocumentRoute, StartAndTargetOnOnePixelAreNotJoined)
{
    TDocument Document;
    Fill(Document, FramePlus(Five));
    TProgressLog Log;
    Document.PlaceStart({50, 60}, Log.Progress());
    Document.PlaceTarget({50, 60}, Log.Progress());
    EXPECT_EQ(Document.Outcome(), OnePixelText);
    EXPECT_EQ(Document.Route(), nullptr);
    EXPECT_EQ(Log.Phases, std::vector<TDocumentPhase>{}) << "no search";
    EXPECT_TRUE(Document.Diagram().Start->Edges.empty());
    EXPECT_TRUE(Document.Diagram().Target->Edges.empty());
    EXPECT_EQ(MismatchWithPoints(Document), "");

    Document.PlaceTarget({500, 400});
    EXPECT_TRUE(Document.RouteFound());
    EXPECT_EQ(Document.Outcome(), "");
}

// The radius holds for every route from its change on; with Start and
// Target placed, it searches again at once.
TEST(DocumentRoute, TheRobotRadiusSearchesAgain)
{
    TDocument Document;
    Fill(Document, FramePlus(Five));
    EXPECT_FALSE(Document.SetRobotRadius(1e6)) << "nothing to search";
    Document.PlaceStart({50, 60});
    Document.PlaceTarget({500, 400});
    EXPECT_FALSE(Document.RouteFound());

    EXPECT_TRUE(Document.SetRobotRadius(0));
    EXPECT_TRUE(Document.RouteFound());
    EXPECT_EQ(Document.Outcome(), "");
    EXPECT_EQ(MismatchWithPoints(Document), "");
}

// A search cancelled leaves Start and Target joined, with no route and
// nothing to tell, until the next search.
TEST(DocumentRoute, CancelledSearchLeavesNoRoute)
{
    TDocument Document;
    Fill(Document, FramePlus(Five));
    Document.PlaceStart({50, 60});
    Document.SetRobotRadius(1e6);
    EXPECT_TRUE(Document.PlaceTarget({500, 400}, CancelAt(TDocumentPhase::Searching)));
    EXPECT_TRUE(Document.TargetAt());
    EXPECT_EQ(Document.Route(), nullptr);
    EXPECT_EQ(Document.Outcome(), "") << "a cancelled search tells nothing";
    EXPECT_EQ(MismatchWithPoints(Document), "");
    EXPECT_NE(Document.Search(), "");
    EXPECT_NE(Document.Route(), nullptr);
}

// Start exactly at a Voronoi vertex takes that node over, and the join
// cannot give it back: the document builds the diagram of its points anew
// whenever it takes Start out.
class TDocumentTakeOverTest : public testing::Test {
protected:
    // (5, 5) is the Voronoi vertex of the three points.
    const TPointList Points{{0, 0}, {10, 0}, {0, 10}};
    const TPointRecord Vertex{5, 5};
};

TEST_F(TDocumentTakeOverTest, TheJoinCannotGiveTheVertexBack)
{
    TVoronoiDiagram Diagram;
    Diagram.InsertPoints(Points);
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(Vertex.X, Vertex.Y));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(20, 20));
    Diagram.JoinStartTarget();
    EXPECT_FALSE(Diagram.RemoveStartTarget());
}

TEST_F(TDocumentTakeOverTest, EveryChangeAfterItGivesTheDiagramOfThePoints)
{
    TDocument Document;
    Fill(Document, Points);
    Document.PlaceStart(Vertex);
    Document.PlaceTarget({20, 20});
    ASSERT_TRUE(Document.RouteFound());

    Document.PlaceTarget({-20, 20});
    EXPECT_TRUE(Document.RouteFound());
    EXPECT_EQ(MismatchWithPoints(Document), "") << "Target moved";
    EXPECT_EQ(Document.AddPoint(30, 30).Repaint, TDocument::TRepaint::Whole);
    EXPECT_EQ(MismatchWithPoints(Document), "") << "a point added";
    Document.ClearRoute();
    EXPECT_EQ(MismatchWithPoints(Document), "") << "Start and Target taken away";
}

} // namespace
