// The document's points: adding, deleting, moving and dragging them, Undo
// and Redo, the modified mark, and work cancelled half way. After every
// change the diagram must be the diagram of the points.
#include "DocumentTestSupport.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const TPointList Five{{100, 100}, {300, 120}, {200, 300}, {420, 330}, {250, 200}};

std::size_t IndexOf(const TDocument& Document, const TPointRecord& Point)
{
    const TPointList Points = Document.Points();
    return static_cast<std::size_t>(std::find(Points.begin(), Points.end(), Point) - Points.begin());
}

class TDocumentTest : public testing::Test {
protected:
    TDocumentTest() { Document.New(); }

    void AddAll(const TPointList& Points)
    {
        for (const TPointRecord& P : Points) Document.AddPoint(P.X, P.Y);
    }

    TRecordingMessages Messages;
    TDocument Document{&Messages};
};

struct TEditCase {
    const char* Name;
    // A: add the next of Five; D: delete (200, 300); M: move (300, 120) to
    // (330, 160); G: drag it there in two live steps; B: the same drag on a
    // document too large to follow it live; U: Undo; R: Redo.
    const char* Steps;
    TPointList Expected;
    bool WithRoute;
};

void PrintTo(const TEditCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TDocumentEditTest : public TDocumentTest, public testing::WithParamInterface<TEditCase> {};

TEST_P(TDocumentEditTest, GivesTheDiagramOfThePointsAtEveryStep)
{
    const TEditCase& C = GetParam();
    if (C.WithRoute) {
        Document.PlaceStart({50, 60});
        Document.PlaceTarget({500, 400});
    }
    std::size_t Next = 0;
    for (const char* S = C.Steps; *S; ++S) {
        switch (*S) {
        case 'A': Document.AddPoint(Five[Next].X, Five[Next].Y), ++Next; break;
        case 'D': Document.DeletePoint(IndexOf(Document, {200, 300})); break;
        case 'M': Document.MovePoint(IndexOf(Document, {300, 120}), {330, 160}); break;
        case 'G':
        case 'B': {
            const std::size_t Index = IndexOf(Document, {300, 120});
            Document.LiveDragLimit = *S == 'G' ? 20000 : 3;
            if (Document.MovesLive()) {
                Document.DragPointTo(Index, {310, 140});
                Document.DragPointTo(Index, {330, 160});
            }
            Document.EndPointDrag(Index, {300, 120}, {330, 160});
            break;
        }
        case 'U': Document.Undo(); break;
        case 'R': Document.Redo(); break;
        }
        ASSERT_EQ(MismatchWithPoints(Document), "") << "after step " << (S - C.Steps) << " '" << *S << "'";
        EXPECT_EQ(Document.RouteFound(), C.WithRoute);
    }
    EXPECT_EQ(Document.Points(), C.Expected);
    EXPECT_TRUE(Messages.Warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TDocumentEditTest,
    testing::Values(
        TEditCase{"AddUndoRedo", "AAUUR", FramePlus({{100, 100}}), false},
        // Undoing a deletion puts the point back where it stood in the list.
        TEditCase{"DeleteUndoKeepsTheOrder", "AAAAADU", FramePlus(Five), false},
        TEditCase{"DeleteUndoRedo", "AAAAADUR", FramePlus({{100, 100}, {300, 120}, {420, 330}, {250, 200}}), false},
        TEditCase{"MoveUndo", "AAAMU", FramePlus({{100, 100}, {300, 120}, {200, 300}}), false},
        // A whole drag is one change, whether the diagram followed it or not.
        TEditCase{"LiveDragIsOneChange", "AAAGUR", FramePlus({{100, 100}, {330, 160}, {200, 300}}), false},
        TEditCase{"DragAtTheEndIsOneChange", "AAABU", FramePlus({{100, 100}, {300, 120}, {200, 300}}), false},
        // A change after an Undo drops what could be redone.
        TEditCase{"AddAfterUndo", "AAUAR", FramePlus({{100, 100}, {200, 300}}), false},
        TEditCase{"WithRoute", "AAAAADUMUGR", FramePlus({{100, 100}, {330, 160}, {200, 300}, {420, 330}, {250, 200}}),
                  true}),
    [](const testing::TestParamInfo<TEditCase>& Info) { return std::string(Info.param.Name); });

// Undo and Redo tell whether the points are back to those last saved.
TEST_F(TDocumentTest, TheModifiedMarkFollowsUndoAndRedoToTheSavedPoints)
{
    EXPECT_FALSE(Document.Modified()) << "a new document";
    AddAll({{100, 100}, {300, 120}});
    EXPECT_TRUE(Document.Modified());
    Document.Save("a.txt", [](const std::string&, const std::string&) {});
    EXPECT_FALSE(Document.Modified());
    struct TStep {
        char Action;
        bool Modified;
    };
    // A: a new point; U: Undo; R: Redo.
    const std::vector<TStep> Steps = {{'A', true},  {'U', false}, {'R', true},  {'U', false}, {'U', true},
                                      {'R', false}, {'A', true},  {'U', false}, {'U', true},  {'A', true},
                                      {'U', true},  {'R', true}};
    std::int64_t X = 400;
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        switch (Steps[I].Action) {
        case 'A': Document.AddPoint(X += 20, 300); break;
        case 'U': Document.Undo(); break;
        case 'R': Document.Redo(); break;
        }
        EXPECT_EQ(Document.Modified(), Steps[I].Modified) << "after step " << I << " '" << Steps[I].Action << "'";
    }
}

TEST_F(TDocumentTest, NewHoldsTheFrameAndClearHoldsNothing)
{
    AddAll(Five);
    Document.PlaceStart({50, 60});
    Document.New();
    EXPECT_EQ(Document.Points(), FramePlus({}));
    EXPECT_FALSE(Document.Modified());
    EXPECT_FALSE(Document.CanUndo());
    EXPECT_FALSE(Document.StartAt());
    EXPECT_EQ(MismatchWithPoints(Document), "");

    Document.Clear();
    EXPECT_EQ(Document.Points(), TPointList{});
    EXPECT_TRUE(Document.Modified()) << "an empty document is not the fresh one";
}

// How the owner shows an addition: only a whole painting shows the route
// searched again, and a point that is there already changes nothing.
TEST_F(TDocumentTest, AddPointSaysHowToShowTheChange)
{
    using enum TDocument::TRepaint;
    const TDocument::TAddition Added = Document.AddPoint(100, 100);
    EXPECT_EQ(Added.Repaint, Changes);
    EXPECT_EQ(Added.Changes.AddedGenerator, Document.Diagram().Generators.back().get());
    EXPECT_EQ(Document.AddPoint(100, 100).Repaint, Nothing);
    EXPECT_EQ(Document.AddPoint(4294967296, 0).Repaint, Nothing) << "outside the 32-bit range";
    EXPECT_EQ(Document.Points(), FramePlus({{100, 100}}));
    Document.PlaceStart({50, 60});
    EXPECT_EQ(Document.AddPoint(300, 120).Repaint, Whole);
    EXPECT_EQ(Document.AddPoint(4294967296, 0).Repaint, Whole) << "the route was searched again all the same";
    EXPECT_EQ(MismatchWithPoints(Document), "");
    Document.Undo();
    Document.Undo();
    EXPECT_FALSE(Document.CanUndo()) << "only the two points added are changes";
}

// Cancel during a rebuild leaves everything as it was: the points, the
// route, the history and the mark; the change is still there to make.
struct TCancelCase {
    const char* Name;
    bool (*Change)(TDocument& Document, const TDocumentProgress& Progress);
    // The points once the change is made.
    TPointList Changed;
};

void PrintTo(const TCancelCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TDocumentCancelTest : public TDocumentTest, public testing::WithParamInterface<TCancelCase> {};

TEST_P(TDocumentCancelTest, LeavesTheDocumentAsItWas)
{
    AddAll(Five);
    Document.Undo();
    Document.PlaceStart({50, 60});
    Document.PlaceTarget({500, 400});
    const TPointList Points = Document.Points();
    const TAStar* Route = Document.Route();

    EXPECT_FALSE(GetParam().Change(Document, CancelAt(TDocumentPhase::Building)));
    EXPECT_EQ(Document.Points(), Points);
    EXPECT_EQ(Document.Route(), Route);
    EXPECT_TRUE(Document.Modified());
    EXPECT_EQ(MismatchWithPoints(Document), "");

    EXPECT_TRUE(GetParam().Change(Document, {}));
    EXPECT_EQ(Document.Points(), GetParam().Changed);
    EXPECT_TRUE(Document.RouteFound());
}

const TPointList Moved = FramePlus({{100, 100}, {330, 160}, {200, 300}, {420, 330}});

INSTANTIATE_TEST_SUITE_P(
    Changes, TDocumentCancelTest,
    testing::Values(
        TCancelCase{"Delete", [](TDocument& D, const TDocumentProgress& P) { return D.DeletePoint(4, P); },
                    FramePlus({{100, 100}, {200, 300}, {420, 330}})},
        TCancelCase{"Move", [](TDocument& D, const TDocumentProgress& P) { return D.MovePoint(4, {330, 160}, P); },
                    Moved},
        TCancelCase{"DragStep",
                    [](TDocument& D, const TDocumentProgress& P) { return D.DragPointTo(4, {330, 160}, P); }, Moved},
        TCancelCase{"DragEnd",
                    [](TDocument& D, const TDocumentProgress& P) {
                        return D.EndPointDrag(4, {300, 120}, {330, 160}, P);
                    },
                    Moved},
        TCancelCase{"Undo", [](TDocument& D, const TDocumentProgress& P) { return D.Undo(P); },
                    FramePlus({{100, 100}, {300, 120}, {200, 300}})},
        TCancelCase{"Redo", [](TDocument& D, const TDocumentProgress& P) { return D.Redo(P); }, FramePlus(Five)}),
    [](const testing::TestParamInfo<TCancelCase>& Info) { return std::string(Info.param.Name); });

} // namespace
