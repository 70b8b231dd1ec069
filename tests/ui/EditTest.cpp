// Editing the generators (delete, drag, undo, redo), moving Start and Target
// after a route, Clear route, and the preview of the cell under the cursor.
// After every edit the window's diagram must be the diagram of its points.
#include "WindowFixture.h"

#include "DiagramValidator.h"

#include <QApplication>
#include <QEvent>

namespace {

const TPoints Five{{100, 100}, {300, 120}, {200, 300}, {420, 330}, {250, 200}};

} // namespace

class TEditTest : public TWindowTest {
protected:
    void ClickAll(const TPoints& Points)
    {
        for (const auto& [X, Y] : Points) Click(static_cast<int>(X), static_cast<int>(Y));
    }
    void PlaceRoute(QPoint Start, QPoint Target)
    {
        Form->SpeedButton3->click();
        Click(Start.x(), Start.y());
        Click(Target.x(), Target.y());
        Form->SpeedButton1->click();
    }
};

struct TUndoCase {
    const char* Name;
    // A: click the next of Five; D: delete (right click) the generator at
    // (250, 200); M: drag the generator at (300, 120) to (330, 160);
    // U: Undo; R: Redo.
    const char* Steps;
    TPoints Expected;
    bool WithRoute;
};

void PrintTo(const TUndoCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TUndoTest : public TEditTest, public ::testing::WithParamInterface<TUndoCase> {};

TEST_P(TUndoTest, GivesTheDiagramOfThePointsAtEveryStep)
{
    const TUndoCase& C = GetParam();
    if (C.WithRoute) PlaceRoute({50, 60}, {500, 400});
    std::size_t Next = 0;
    for (const char* S = C.Steps; *S; ++S) {
        switch (*S) {
        case 'A': {
            const auto [X, Y] = Five[Next++];
            Click(static_cast<int>(X), static_cast<int>(Y));
            break;
        }
        case 'D': Click(250, 200, Qt::RightButton); break;
        case 'M': Drag({300, 120}, {330, 160}); break;
        case 'U': Form->Undo1->trigger(); break;
        case 'R': Form->Redo1->trigger(); break;
        }
        ASSERT_EQ(MismatchWithPoints(), "") << "after step " << (S - C.Steps) << " '" << *S << "'";
        EXPECT_EQ(Form->Document.Route() != nullptr, C.WithRoute);
    }
    EXPECT_EQ(Generators(), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TUndoTest,
    ::testing::Values(
        TUndoCase{"AddUndo", "AAU", FramePlus({{100, 100}}), false},
        TUndoCase{"AddUndoRedo", "AAUUR", FramePlus({{100, 100}}), false},
        TUndoCase{"DeleteKeepsTheOrder", "AAAAAD", FramePlus({{100, 100}, {300, 120}, {200, 300}, {420, 330}}), false},
        // Undoing a deletion puts the point back where it stood in the list.
        TUndoCase{"DeleteUndo", "AAAAADU", FramePlus(Five), false},
        TUndoCase{"DeleteUndoRedo", "AAAAADUR", FramePlus({{100, 100}, {300, 120}, {200, 300}, {420, 330}}), false},
        TUndoCase{"Move", "AAAM", FramePlus({{100, 100}, {330, 160}, {200, 300}}), false},
        TUndoCase{"MoveUndo", "AAAMU", FramePlus({{100, 100}, {300, 120}, {200, 300}}), false},
        TUndoCase{"MoveUndoRedo", "AAAMUR", FramePlus({{100, 100}, {330, 160}, {200, 300}}), false},
        TUndoCase{"EverythingUndone", "AAAAAMDUUUUUUU", FramePlus(), false},
        TUndoCase{"EverythingRedone", "AAAAAMDUUUUUUURRRRRRR",
                  FramePlus({{100, 100}, {330, 160}, {200, 300}, {420, 330}}), false},
        TUndoCase{"UndoBeyondTheStart", "AUUU", FramePlus(), false},
        TUndoCase{"WithRoute", "AAAAAMDUUR", FramePlus({{100, 100}, {330, 160}, {200, 300}, {420, 330}, {250, 200}}),
                  true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TEditTest, FrameGeneratorsAreEditedLikeAnyOther)
{
    // The frame lies far off the picture, so the presses come straight to
    // the handlers, in the picture's own coordinates.
    const auto [X, Y] = FramePoints()[1];
    Form->PaintBox1MouseDown(Qt::RightButton, static_cast<int>(X), static_cast<int>(Y));
    EXPECT_EQ(Generators(), TPoints({FramePoints()[0], FramePoints()[2]}));
    EXPECT_EQ(MismatchWithPoints(), "");
    Form->Undo1Click();
    EXPECT_EQ(Generators(), FramePlus());
    EXPECT_EQ(MismatchWithPoints(), "");
}

TEST_F(TEditTest, ADragOnALargeDiagramMovesThePointAtTheRelease)
{
    Form->Document.LiveDragLimit = 0;
    ClickAll({{100, 100}, {300, 120}, {200, 300}});
    const std::size_t NodesBefore = Form->Document.Diagram().Nodes.Count();
    const auto Press = [&](int X, int Y) {
        MouseEvent(QEvent::MouseButtonPress, X, Y, Qt::LeftButton, Qt::LeftButton);
    };
    Press(300, 120);
    MouseEvent(QEvent::MouseMove, 320, 140, Qt::NoButton, Qt::LeftButton);
    // Not yet moved: the diagram waits for the release.
    EXPECT_EQ(Generators(), FramePlus({{100, 100}, {300, 120}, {200, 300}}));
    EXPECT_EQ(Form->Document.Diagram().Nodes.Count(), NodesBefore);
    MouseEvent(QEvent::MouseMove, 330, 160, Qt::NoButton, Qt::LeftButton);
    MouseEvent(QEvent::MouseButtonRelease, 330, 160, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Generators(), FramePlus({{100, 100}, {330, 160}, {200, 300}}));
    EXPECT_EQ(MismatchWithPoints(), "");
    Form->Undo1->trigger();
    EXPECT_EQ(Generators(), FramePlus({{100, 100}, {300, 120}, {200, 300}}));
}

TEST_F(TEditTest, ADragOntoAnotherGeneratorStopsBesideIt)
{
    ClickAll({{100, 100}, {300, 120}});
    Drag({300, 120}, {100, 100});
    // The last free pixel on the way.
    const TPoints After = Generators();
    ASSERT_EQ(After.size(), 5u);
    EXPECT_NE(After[4], TPoints::value_type(100, 100));
    EXPECT_NE(After[4], TPoints::value_type(300, 120));
    EXPECT_EQ(MismatchWithPoints(), "");
}

TEST_F(TEditTest, AClickOnAGeneratorAddsNothingAndChangesNothing)
{
    ClickAll({{100, 100}});
    MarkSaved();
    Click(100, 100);
    Click(101, 100);
    EXPECT_EQ(Generators(), FramePlus({{100, 100}, {101, 100}}));
    EXPECT_TRUE(Form->Document.Modified());
    Form->Undo1->trigger();
    EXPECT_EQ(Generators(), FramePlus({{100, 100}}));
}

// Undo and Redo tell whether the points are back to those last saved.
TEST_F(TEditTest, TheModifiedMarkFollowsUndoAndRedoToTheSavedPoints)
{
    ClickAll({{100, 100}, {300, 120}});
    Dialogs.Files.push_back(PathOf("a.txt"));
    Form->Save1->trigger();
    struct TStep {
        char Action;
        bool Modified;
    };
    // A: a new point; U: Undo; R: Redo.
    const std::vector<TStep> Steps = {{'A', true},  {'U', false}, {'R', true},  {'U', false}, {'U', true},
                                      {'R', false}, {'A', true},  {'U', false}, {'U', true},  {'A', true},
                                      {'U', true},  {'R', true}};
    int X = 400;
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        switch (Steps[I].Action) {
        case 'A': Click(X += 20, 300); break;
        case 'U': Form->Undo1->trigger(); break;
        case 'R': Form->Redo1->trigger(); break;
        }
        EXPECT_EQ(Form->Document.Modified(), Steps[I].Modified) << "after step " << I << " '" << Steps[I].Action << "'";
        EXPECT_EQ(Form->isWindowModified(), Steps[I].Modified);
    }
}

// --- Start, Target and the route ---------------------------------------------------------

TEST_F(TEditTest, DraggingStartOrTargetSearchesTheRouteAgain)
{
    ClickAll(Five);
    PlaceRoute({50, 60}, {500, 400});
    ASSERT_NE(Form->Document.Route(), nullptr);
    MarkSaved();
    Drag({50, 60}, {80, 420});
    EXPECT_EQ(Form->Document.Diagram().Start->X, 80.0);
    EXPECT_EQ(Form->Document.Diagram().Start->Y, 420.0);
    EXPECT_EQ(MismatchWithPoints(), "");
    ASSERT_NE(Form->Document.Route(), nullptr);
    EXPECT_EQ(Form->Document.Route()->Start, Form->Document.Diagram().Start);
    EXPECT_FALSE(Form->Document.Route()->PathList.empty());
    Drag({500, 400}, {450, 50});
    EXPECT_EQ(Form->Document.Diagram().Target->X, 450.0);
    EXPECT_EQ(MismatchWithPoints(), "");
    // Start and Target are no part of the document.
    EXPECT_FALSE(Form->Document.Modified());
    EXPECT_TRUE(Messages.Informations.empty());
}

TEST_F(TEditTest, ClearRouteTakesEverythingOutAndPointsGoOnAsBefore)
{
    ClickAll(Five);
    PlaceRoute({50, 60}, {500, 400});
    Form->ClearRoute1->trigger();
    EXPECT_EQ(Form->Document.Diagram().Start, nullptr);
    EXPECT_EQ(Form->Document.Diagram().Target, nullptr);
    EXPECT_EQ(Form->Document.Route(), nullptr);
    EXPECT_FALSE(Form->ClearRoute1->isEnabled());
    EXPECT_TRUE(Form->SpeedButton1->isChecked());
    EXPECT_EQ(MismatchWithPoints(), "");
    // The picture is the whole painting of the state, with no route left.
    const QImage Shown = Form->PaintBox1->Image().copy();
    Form->PaintBox1->Repaint();
    EXPECT_EQ(Form->PaintBox1->Image(), Shown);
    Click(380, 60);
    EXPECT_EQ(Generators(), FramePlus([] { TPoints P = Five; P.emplace_back(380, 60); return P; }()));
    EXPECT_EQ(MismatchWithPoints(), "");
}

// An edit with a route placed builds the diagram anew under the hourglass
// and searches again, each step in a box of its own; a drag of Start or
// Target searches without one, since a box would take the drag's mouse.
TEST_F(TEditTest, EachStepOfAnEditHasItsBoxButADragSearchesWithoutOne)
{
    ClickAll(Five);
    PlaceRoute({50, 60}, {500, 400});
    Dialogs.Progresses.clear();
    Dialogs.Cursors.clear();
    Click(250, 200, Qt::RightButton);
    EXPECT_EQ(Dialogs.Progresses, (std::vector<std::string>{"Building the diagram…", "Searching for the route…"}));
    EXPECT_EQ(Dialogs.Cursors, (std::vector<TCursor>{TCursor::crHourGlass, TCursor::crDefault}));

    Dialogs.Progresses.clear();
    Dialogs.Cursors.clear();
    Drag({500, 400}, {450, 50});
    EXPECT_EQ(Dialogs.Progresses, std::vector<std::string>{});
    EXPECT_EQ(Dialogs.Cursors, std::vector<TCursor>{});
    EXPECT_NE(Form->Document.Route(), nullptr);
}

TEST_F(TEditTest, StartAndTargetOnOnePixelSaySoAndTheWindowGoesOn)
{
    ClickAll(Five);
    // A press on Start takes hold of Start, so Target comes onto its pixel
    // only by a drag.
    PlaceRoute({50, 60}, {300, 300});
    Messages.Informations.clear();
    Drag({300, 300}, {50, 60});
    EXPECT_EQ(Messages.Informations,
              std::vector<std::string>{"Cesta nebyla nalezena\n\nStart and Target are on one pixel."});
    EXPECT_EQ(Form->Document.Route(), nullptr);
    Drag({50, 60}, {480, 420});
    EXPECT_NE(Form->Document.Route(), nullptr);
    EXPECT_EQ(MismatchWithPoints(), "");
    Click(380, 60);
    EXPECT_EQ(Generators().size(), FramePlus(Five).size() + 1);
}

TEST_F(TEditTest, ARouteOnAVertexIsTakenOutAndPutBackExactly)
{
    // Start on the vertex of three points: the join takes that node over.
    ClickAll({{100, 100}, {300, 100}, {200, 300}});
    const TUzel* Vertex = nullptr;
    for (const TUzel* N : Form->Document.Diagram().Nodes)
        if (N->Exact.Kind == TNodeKind::Vertex && N->X > 0 && N->X < 400 && N->Y > 0 && N->Y < 400) Vertex = N;
    ASSERT_NE(Vertex, nullptr);
    const int Vx = static_cast<int>(Vertex->X);
    const int Vy = static_cast<int>(Vertex->Y);
    ASSERT_EQ(Vertex->X, Vx);
    ASSERT_EQ(Vertex->Y, Vy);
    PlaceRoute({Vx, Vy}, {500, 400});
    Click(420, 60);
    EXPECT_EQ(MismatchWithPoints(), "");
    Form->Undo1->trigger();
    EXPECT_EQ(MismatchWithPoints(), "");
}

// --- The preview under the cursor ----------------------------------------------------------

TEST_F(TEditTest, ThePreviewShowsUnderTheCursorAndLeavesNoTrace)
{
    ClickAll(Five);
    Form->resize(800, 600);
    QApplication::processEvents();
    const QImage Before = Form->PaintBox1->grab().toImage();
    const QImage Backing = Form->PaintBox1->Image().copy();
    MoveOver(Form->PaintBox1, 330, 250);
    EXPECT_NE(Form->PaintBox1->grab().toImage(), Before) << "no preview drawn";
    EXPECT_EQ(Form->Document.Diagram().Generators.size(), FramePlus(Five).size());
    EXPECT_EQ(MismatchWithPoints(), "");
    MoveOver(Form->PaintBox1, 200, 150);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Form->PaintBox1, &Leave);
    EXPECT_EQ(Form->PaintBox1->grab().toImage(), Before);
    EXPECT_EQ(Form->PaintBox1->Image(), Backing);
}

TEST_F(TEditTest, OtherToolsShowNoPreview)
{
    ClickAll(Five);
    QApplication::processEvents();
    const QImage Before = Form->PaintBox1->grab().toImage();
    Form->SpeedButton3->click();
    MoveOver(Form->PaintBox1, 330, 250);
    EXPECT_EQ(Form->PaintBox1->grab().toImage(), Before);
}

// --- Start and Target under any tool -------------------------------------------------------

struct TMarkerCase {
    const char* Name;
    // The tool chosen when the marker is pressed: 1 point, 3 Start, 4 Target.
    int Tool;
    bool PressStart;
};

void PrintTo(const TMarkerCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TMarkerTest : public TEditTest, public ::testing::WithParamInterface<TMarkerCase> {};

// A press on a marker takes hold of that marker; the chosen tool would put
// the other one there.
TEST_P(TMarkerTest, APressOnAMarkerDragsThatMarker)
{
    const TMarkerCase& C = GetParam();
    ClickAll(Five);
    PlaceRoute({50, 60}, {500, 400});
    QToolButton* Tool = C.Tool == 1 ? Form->SpeedButton1 : C.Tool == 3 ? Form->SpeedButton3 : Form->SpeedButton4;
    Tool->click();
    const QPoint From = C.PressStart ? QPoint(50, 60) : QPoint(500, 400);
    Drag(From, {360, 40});

    const TPointRecord Moved{360, 40};
    const TPointRecord StartBefore{50, 60};
    const TPointRecord TargetBefore{500, 400};
    EXPECT_EQ(Form->Document.StartAt(), C.PressStart ? Moved : StartBefore);
    EXPECT_EQ(Form->Document.TargetAt(), C.PressStart ? TargetBefore : Moved);
    EXPECT_EQ(Generators(), FramePlus(Five));
    EXPECT_TRUE(Tool->isChecked());
    EXPECT_NE(Form->Document.Route(), nullptr);
    EXPECT_EQ(MismatchWithPoints(), "");
}

INSTANTIATE_TEST_SUITE_P(Tools, TMarkerTest,
                         ::testing::Values(TMarkerCase{"StartWithPointTool", 1, true},
                                           TMarkerCase{"TargetWithPointTool", 1, false},
                                           TMarkerCase{"StartWithStartTool", 3, true},
                                           TMarkerCase{"TargetWithStartTool", 3, false},
                                           TMarkerCase{"StartWithTargetTool", 4, true},
                                           TMarkerCase{"TargetWithTargetTool", 4, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- The status bar and the keyboard --------------------------------------------------------

TEST_F(TEditTest, ThePositionGoesWhenTheCursorLeavesTheDrawingArea)
{
    MoveOver(Form->PaintBox1, 120, 80);
    EXPECT_EQ(Form->PanelText(2).toStdString(), " x : 120");
    EXPECT_EQ(Form->PanelText(3).toStdString(), " y : 80");
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Form->PaintBox1, &Leave);
    EXPECT_EQ(Form->PanelText(2).toStdString(), "x");
    EXPECT_EQ(Form->PanelText(3).toStdString(), "y");
}

// Insert in either edit does what the Insert button does; Shift+Insert
// still pastes.
TEST_F(TEditTest, TheInsertKeyInTheEditsInserts)
{
    Form->SpinEdit1->setValue(140);
    Form->SpinEdit2->setValue(90);
    KeyClick(Form->SpinEdit1, Qt::Key_Insert);
    Form->SpinEdit1->setValue(150);
    KeyClick(Form->SpinEdit2, Qt::Key_Insert);
    EXPECT_EQ(Generators(), FramePlus({{140, 90}, {150, 90}}));

    QKeyEvent ShiftInsert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::sendEvent(Form->SpinEdit1, &ShiftInsert);
    EXPECT_EQ(Generators().size(), FramePlus({{140, 90}, {150, 90}}).size());
}
