// The window's state table, its tools, clicks, "Insert", the edits, the
// status bar and the menus.
#include "WindowFixture.h"

#include "TImageCanvas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <limits>
#include <map>
#include <set>

// A fresh window holds only the frame's generators, the default state and the point tool, with
// nothing to undo, redo or clear. The status panels show the program name, an empty hint and the
// bare x and y captions. The title carries Qt's [*] placeholder, which stays hidden while the
// window is unmodified.
TEST_F(TWindowTest, StartsWithTheFrameInPointMode)
{
    EXPECT_EQ(Generators(), FramePlus());
    EXPECT_EQ(Form->State, TWindowState{});
    EXPECT_TRUE(Form->SpeedButton1->isChecked());
    EXPECT_FALSE(Form->SpeedButton3->isChecked() || Form->SpeedButton4->isChecked());
    EXPECT_FALSE(Form->Document.Modified());
    EXPECT_EQ(Form->Document.Route(), nullptr);
    EXPECT_FALSE(Form->Undo1->isEnabled() || Form->Redo1->isEnabled() || Form->ClearRoute1->isEnabled());
    EXPECT_EQ(Form->PanelText(0), "Voronoi Diagram");
    EXPECT_EQ(Form->PanelText(1), "");
    EXPECT_EQ(Form->PanelText(2), "x");
    EXPECT_EQ(Form->PanelText(3), "y");
    EXPECT_EQ(Form->windowTitle(), "Untitled[*] - Voronoi Diagram");
    EXPECT_FALSE(Form->isWindowModified());
    EXPECT_EQ(Form->SpeedButton5->text(), "Insert");
    EXPECT_TRUE(Form->SpeedButton5->font().bold());
}

// --- Action sequences through the state table ------------------------------------------

struct TSequenceCase {
    // Used as the generated test name and by PrintTo, so each case needs its own name made of
    // letters only.
    const char* Name;
    // 1, 3, 4: the tool buttons; P: a left click on the drawing area, each
    // at a new place; E: Esc (Clear route); U: Undo; R: Redo.
    const char* Steps;
    // The tool expected to be chosen after the last step; exactly its button must be checked.
    TTool Tool;
    // Whether Start and Target are placed at the end; the route must exist exactly when both are.
    bool HasStart, HasTarget;
    // The enabled state of Undo and Redo expected after the last step.
    bool Undo, Redo;
    // Generators added by the clicks, as the diagram holds them at the end.
    std::size_t Added;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TSequenceCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSequenceTest : public TWindowTest, public ::testing::WithParamInterface<TSequenceCase> {};

// Replays the steps through the real buttons, actions and mouse. It then checks that the tool
// buttons, the placed nodes, the route, the menu items and the generator count all agree with the
// row.
TEST_P(TSequenceTest, EndsInTheStateOfTheTable)
{
    const TSequenceCase& C = GetParam();
    // Each P lands on a new place: x starts at 100 and grows by 150, and y is 200 + x % 70. That
    // gives (100, 230), (250, 240), (400, 250), (550, 260). The places must differ because a
    // second left click on an existing generator adds nothing, as the button test shows.
    int ClickX = 100;
    // Step characters outside the switch are skipped.
    for (const char* S = C.Steps; *S; ++S) {
        switch (*S) {
        case '1': Form->SpeedButton1->click(); break;
        case '3': Form->SpeedButton3->click(); break;
        case '4': Form->SpeedButton4->click(); break;
        case 'P': Click(ClickX, 200 + ClickX % 70); ClickX += 150; break;
        case 'E': Form->ClearRoute1->trigger(); break;
        case 'U': Form->Undo1->trigger(); break;
        case 'R': Form->Redo1->trigger(); break;
        }
    }
    EXPECT_EQ(Form->State.Tool, C.Tool);
    EXPECT_EQ(Form->SpeedButton1->isChecked(), C.Tool == TTool::Point);
    EXPECT_EQ(Form->SpeedButton3->isChecked(), C.Tool == TTool::Start);
    EXPECT_EQ(Form->SpeedButton4->isChecked(), C.Tool == TTool::Target);
    EXPECT_EQ(Form->Document.Diagram().Start != nullptr, C.HasStart);
    EXPECT_EQ(Form->Document.Diagram().Target != nullptr, C.HasTarget);
    // Start alone or Target alone gives no route; both together always give one.
    EXPECT_EQ(Form->Document.Route() != nullptr, C.HasStart && C.HasTarget);
    // Clear route has work to do as soon as either end is placed.
    EXPECT_EQ(Form->ClearRoute1->isEnabled(), C.HasStart || C.HasTarget);
    EXPECT_EQ(Form->Undo1->isEnabled(), C.Undo);
    EXPECT_EQ(Form->Redo1->isEnabled(), C.Redo);
    // The count expects the fresh window's diagram to hold three generators, with each counted
    // point click adding one.
    EXPECT_EQ(Form->Document.Diagram().Generators.size(), 3 + C.Added);
    // Every control that the table leaves enabled does something: the
    // tools choose, Insert adds, Undo and Redo change the points, Clear
    // route takes out what is placed.
    EXPECT_TRUE(Form->SpeedButton1->isEnabled() && Form->SpeedButton3->isEnabled() &&
                Form->SpeedButton4->isEnabled() && Form->SpeedButton5->isEnabled());
    // Placing Start or Target is no change to the points, and undoing every
    // change gives back the points of the fresh window.
    EXPECT_EQ(Form->Document.Modified(), C.Added > 0);
    // An empty text means the fixture found no difference between the diagram and the document's
    // points after the whole sequence.
    EXPECT_EQ(MismatchWithPoints(), "");
}

using enum TTool;

// Traced examples: "UndoWithRoute" adds a point with P, then 3PP places Start and Target. U then
// takes the point back: Undo turns off, Redo turns on and Added is 0, while Start, Target, the
// route and the Target tool stay. "NewPointDropsRedo" undoes one of two points and then adds
// another, so two are added and Redo is gone.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TSequenceTest,
    ::testing::Values(
        TSequenceCase{"PointAgain", "1", Point, false, false, false, false, 0},
        TSequenceCase{"PointClick", "P", Point, false, false, true, false, 1},
        TSequenceCase{"Start", "3", Start, false, false, false, false, 0},
        // Placing Start goes on to the Target tool.
        TSequenceCase{"StartPlaced", "3P", Target, true, false, false, false, 0},
        TSequenceCase{"Route", "3PP", Target, true, true, false, false, 0},
        // Each click moves Target again; the route follows.
        TSequenceCase{"TargetMoved", "3PPP", Target, true, true, false, false, 0},
        TSequenceCase{"StartMovedAfterRoute", "3PP3P", Start, true, true, false, false, 0},
        TSequenceCase{"PointsAfterRoute", "3PP1PP", Point, true, true, true, false, 2},
        TSequenceCase{"ClearRoute", "3PPE", Point, false, false, false, false, 0},
        TSequenceCase{"PointsAfterClearRoute", "3PPEP", Point, false, false, true, false, 1},
        TSequenceCase{"TargetFirst", "4P", Target, false, true, false, false, 0},
        TSequenceCase{"TargetThenStart", "4P3P", Start, true, true, false, false, 0},
        TSequenceCase{"ClearTargetOnly", "4PE", Point, false, false, false, false, 0},
        TSequenceCase{"Undo", "PPU", Point, false, false, true, true, 1},
        TSequenceCase{"UndoAll", "PPUU", Point, false, false, false, true, 0},
        TSequenceCase{"Redo", "PPUUR", Point, false, false, true, true, 1},
        TSequenceCase{"NewPointDropsRedo", "PPUP", Point, false, false, true, false, 2},
        TSequenceCase{"UndoWithRoute", "P3PPU", Target, true, true, false, true, 0}),
    [](const ::testing::TestParamInfo<TSequenceCase>& Info) { return std::string(Info.param.Name); });

// Start and Target take the clicked pixel coordinates exactly as doubles. The route's ends are the
// very node objects the diagram holds, compared by pointer.
TEST_F(TWindowTest, StartAndTargetAreNodesAtTheClickedPixels)
{
    Form->SpeedButton3->click();
    Click(120, 130);
    Click(400, 410);
    ASSERT_NE(Form->Document.Diagram().Start, nullptr);
    ASSERT_NE(Form->Document.Diagram().Target, nullptr);
    EXPECT_EQ(Form->Document.Diagram().Start->X, 120.0);
    EXPECT_EQ(Form->Document.Diagram().Start->Y, 130.0);
    EXPECT_EQ(Form->Document.Diagram().Target->X, 400.0);
    EXPECT_EQ(Form->Document.Diagram().Target->Y, 410.0);
    EXPECT_EQ(Form->Document.Route()->Start, Form->Document.Diagram().Start);
    EXPECT_EQ(Form->Document.Route()->Target, Form->Document.Diagram().Target);
}

// --- Buttons ---------------------------------------------------------------------------

TEST_F(TWindowTest, OnlyTheLeftButtonAddsAndTheRightOneDeletesTheGeneratorUnderIt)
{
    // Middle and right clicks on empty space add nothing and leave the document unmodified.
    Click(100, 200, Qt::MiddleButton);
    Click(100, 200, Qt::RightButton);
    EXPECT_EQ(Generators(), FramePlus());
    EXPECT_FALSE(Form->Document.Modified());

    Click(100, 200);
    // The repeated click at the same pixel adds no second generator.
    Click(100, 200);
    Click(300, 250);
    EXPECT_EQ(Generators(), FramePlus({{100, 200}, {300, 250}}));
    // A few pixels off still hits the circle drawn for it.
    Click(102, 198, Qt::RightButton);
    EXPECT_EQ(Generators(), FramePlus({{300, 250}}));
    // Ten pixels off misses, while (102, 198) at about 2.8 pixels away hit, so the hit radius lies
    // between the two.
    Click(310, 250, Qt::RightButton);
    EXPECT_EQ(Generators(), FramePlus({{300, 250}}));
    EXPECT_EQ(MismatchWithPoints(), "");
}

TEST_F(TWindowTest, OnlyTheLeftButtonPlacesStartAndTarget)
{
    // With the Start tool chosen, a middle click must not place Start; only the following left
    // click does.
    Form->SpeedButton3->click();
    Click(100, 100, Qt::MiddleButton);
    EXPECT_EQ(Form->Document.Diagram().Start, nullptr);
    Click(100, 100);
    EXPECT_NE(Form->Document.Diagram().Start, nullptr);
}

struct TInsertCase {
    const char* Name;
    int X, Y;
};

void PrintTo(const TInsertCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TInsertTest : public TWindowTest, public ::testing::WithParamInterface<TInsertCase> {};

// Insert reads both spin edits and adds that point wherever it lies, even far outside the drawing
// area, and marks the document modified.
TEST_P(TInsertTest, AddsTheTypedPoint)
{
    Form->SpinEdit1->setValue(GetParam().X);
    Form->SpinEdit2->setValue(GetParam().Y);
    Form->SpeedButton5->click();
    EXPECT_EQ(Generators(), FramePlus({{GetParam().X, GetParam().Y}}));
    EXPECT_TRUE(Form->Document.Modified());
}

// The cases cover a point in view, negative coordinates, one past the window's size and one two
// million pixels out on each axis.
INSTANTIATE_TEST_SUITE_P(Coordinates, TInsertTest,
                         ::testing::Values(TInsertCase{"Inside", 100, 200}, TInsertCase{"Negative", -40, -75},
                                           TInsertCase{"OutsideTheWindow", 3000, 1200},
                                           TInsertCase{"FarCorner", -2000000, 2000000}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Both ends of int survive a round trip through the edits. Text that is empty or only a sign reads
// as 0, so the Insert after the loop, with "+" left in the x edit, adds (0, 250).
TEST_F(TWindowTest, SpinEditsTakeTheWhole32BitRangeAndReadOtherTextAsZero)
{
    Form->SpinEdit1->setValue(std::numeric_limits<int>::min());
    Form->SpinEdit2->setValue(std::numeric_limits<int>::max());
    EXPECT_EQ(Form->SpinEdit1->Value(), std::numeric_limits<int>::min());
    EXPECT_EQ(Form->SpinEdit2->Value(), std::numeric_limits<int>::max());

    for (const char* Text : {"", "-", "+"}) {
        Form->SpinEdit1->findChild<QLineEdit*>()->setText(Text);
        EXPECT_EQ(Form->SpinEdit1->Value(), 0) << "'" << Text << "'";
    }
    Form->SpinEdit2->setValue(250);
    Form->SpeedButton5->click();
    EXPECT_EQ(Generators(), FramePlus({{0, 250}}));
}

// After Start is placed the Target tool is chosen, yet Insert still adds the typed point and
// leaves Start alone.
TEST_F(TWindowTest, InsertWorksWithEveryTool)
{
    Form->SpeedButton3->click();
    Click(50, 60);
    Form->SpinEdit1->setValue(400);
    Form->SpinEdit2->setValue(300);
    Form->SpeedButton5->click();
    EXPECT_EQ(Generators(), FramePlus({{400, 300}}));
    EXPECT_NE(Form->Document.Diagram().Start, nullptr) << "Start stays where it was";
}

// Return in the y edit and keypad Enter in the x edit both insert. The second point keeps y = 80
// from the first.
TEST_F(TWindowTest, EnterInEitherEditInserts)
{
    Form->SpinEdit1->setValue(120);
    Form->SpinEdit2->setValue(80);
    KeyClick(Form->SpinEdit2->findChild<QLineEdit*>(), Qt::Key_Return);
    Form->SpinEdit1->setValue(121);
    KeyClick(Form->SpinEdit1->findChild<QLineEdit*>(), Qt::Key_Enter);
    EXPECT_EQ(Generators(), FramePlus({{120, 80}, {121, 80}}));
}

struct TRangeCase {
    const char* Name;
    const char* Text;
    // Nothing when the text lies outside the 32-bit range.
    std::optional<int> Number;
};

void PrintTo(const TRangeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TSpinRangeTest : public TWindowTest, public ::testing::WithParamInterface<TRangeCase> {};

// Text beyond the range is kept as typed and refused, never cut to fit.
TEST_P(TSpinRangeTest, ReadsTheWholeTextOrRefusesIt)
{
    const TRangeCase& C = GetParam();
    // The text is set on the inner line edit directly, bypassing setValue, so Number has to parse
    // the raw text.
    Form->SpinEdit1->findChild<QLineEdit*>()->setText(C.Text);
    // The out-of-range text must stay exactly as typed, not clamped or emptied.
    EXPECT_EQ(Form->SpinEdit1->text().toStdString(), C.Text);
    EXPECT_EQ(Form->SpinEdit1->Number(), C.Number);
    // The tip tells the range only when the text is out of it.
    EXPECT_EQ(Form->SpinEdit1->toolTip().contains("2147483647"), !C.Number.has_value());
    // For refused text, Insert must add nothing and put the range message in the hint panel
    // instead.
    Form->SpinEdit2->setValue(7);
    Form->SpeedButton5->click();
    if (C.Number) {
        EXPECT_EQ(Generators(), FramePlus({{*C.Number, 7}}));
    } else {
        EXPECT_EQ(Generators(), FramePlus());
        EXPECT_EQ(Form->PanelText(1), " A coordinate is a whole number from -2147483648 to 2147483647 ");
    }
}

// Traced bounds: 3000000000 and -2147483649 each lie one step or more past int's range. The
// nineteen nines even exceed 9223372036854775807, the largest signed 64-bit value, so a 64-bit
// read would overflow as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, TSpinRangeTest,
    ::testing::Values(TRangeCase{"Empty", "", 0}, TRangeCase{"Minus", "-", 0}, TRangeCase{"Plus", "+", 0},
                      TRangeCase{"Smallest", "-2147483648", std::numeric_limits<int>::min()},
                      TRangeCase{"Largest", "2147483647", std::numeric_limits<int>::max()},
                      TRangeCase{"PlusSign", "+15", 15},
                      TRangeCase{"ThreeBillion", "3000000000", std::nullopt},
                      TRangeCase{"BelowTheRange", "-2147483649", std::nullopt},
                      TRangeCase{"NineteenDigits", "9999999999999999999", std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// INT_MIN, "-2147483648", is the longest text an edit can hold at eleven characters. Each edit's
// line must be at least as wide as that text's pixel advance.
TEST_F(TWindowTest, TheEditsShowEveryDigitOfAnyCoordinate)
{
    for (TSpinEdit* Edit : {Form->SpinEdit1, Form->SpinEdit2}) {
        Edit->setValue(std::numeric_limits<int>::min());
        const QLineEdit* Line = Edit->findChild<QLineEdit*>();
        EXPECT_GE(Line->width(), Line->fontMetrics().horizontalAdvance(Line->text()));
    }
}

TEST_F(TWindowTest, EveryControlStaysVisibleAtTheSmallestSize)
{
    // processEvents lets the resize and layout finish before positions are read.
    Form->resize(Form->minimumSize());
    QApplication::processEvents();
    EXPECT_GE(Form->width(), Form->minimumWidth());
    // Each control must be visible, with its bottom-right corner inside the window's rectangle.
    for (QWidget* Control : std::initializer_list<QWidget*>{Form->SpeedButton1, Form->SpeedButton3,
                                                             Form->SpeedButton4, Form->SpinEdit1, Form->SpinEdit2,
                                                             Form->SpeedButton5, Form->SpeedButton6, Form->Label5,
                                                             Form->SpinEdit3})
        EXPECT_TRUE(Control->isVisible() && Form->rect().contains(Control->mapTo(Form.get(), Control->rect().bottomRight())))
            << Control->objectName().toStdString();
}

// Clearance1 is triggered and a route is placed so that panel 4 has text. At the smallest size the
// legend and all five status panels must lie wholly inside the window.
TEST_F(TWindowTest, TheLegendAndTheRouteFiguresStayInSightAtTheSmallestSize)
{
    Form->Clearance1->trigger();
    Form->SpeedButton3->click();
    Click(100, 100);
    Click(600, 400);
    ASSERT_FALSE(Form->PanelText(4).isEmpty());
    Form->resize(Form->minimumSize());
    QApplication::processEvents();
    std::vector<QWidget*> Shown{Form->Legend};
    for (QLabel* Panel : Form->StatusBar1->findChildren<QLabel*>()) Shown.push_back(Panel);
    // The legend plus five status labels; a label added or removed changes this count and the
    // index 4 used below.
    ASSERT_EQ(Shown.size(), 6u);
    for (QWidget* Item : Shown) {
        EXPECT_TRUE(Item->isVisible());
        EXPECT_TRUE(Form->rect().contains(QRect(Item->mapTo(Form.get(), QPoint(0, 0)), Item->size())))
            << Item->metaObject()->className() << " " << Item->property("text").toString().toStdString();
    }
    // The figures have room for their text.
    const QLabel* Figures = Form->StatusBar1->findChildren<QLabel*>().at(4);
    EXPECT_GE(Figures->contentsRect().width(), Figures->fontMetrics().horizontalAdvance(Figures->text()));
}

// All five buttons carry a tooltip, but only the three tools are required to be checkable.
TEST_F(TWindowTest, ToolsAreCheckableAndExplainThemselves)
{
    for (QToolButton* Tool :
         {Form->SpeedButton1, Form->SpeedButton3, Form->SpeedButton4, Form->SpeedButton5, Form->SpeedButton6})
        EXPECT_FALSE(Tool->toolTip().isEmpty());
    for (QToolButton* Tool : {Form->SpeedButton1, Form->SpeedButton3, Form->SpeedButton4})
        EXPECT_TRUE(Tool->isCheckable());
}

// --- The status bar -------------------------------------------------------------------

TEST_F(TWindowTest, MovesOverTheDrawingAreaShowThePosition)
{
    // The position panels use the form " x : 12", with a leading space, while panel 0 keeps the
    // program name.
    MoveOver(Form->PaintBox1, 12, 345);
    EXPECT_EQ(Form->PanelText(1), " Paint box ");
    EXPECT_EQ(Form->PanelText(2), " x : 12");
    EXPECT_EQ(Form->PanelText(3), " y : 345");
    EXPECT_EQ(Form->PanelText(0), "Voronoi Diagram");
}

struct THintCase {
    const char* Name;
    // A function picks the widget from the form because the parameter values are built before any
    // test's window exists.
    QWidget* (*Control)(TForm1&);
    const char* Text;
};

void PrintTo(const THintCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class THintTest : public TWindowTest, public ::testing::WithParamInterface<THintCase> {};

TEST_P(THintTest, MovesOverTheBarsShowTheirHints)
{
    // The hint panel must show the control's own hint, while the position panels keep their bare
    // captions from the fresh window.
    MoveOver(GetParam().Control(*Form));
    EXPECT_EQ(Form->PanelText(1).toStdString(), GetParam().Text);
    // The position panels keep what the drawing area last put there.
    EXPECT_EQ(Form->PanelText(2), "x");
}

// In the source texts, Insert's expected hint is the same as the point tool's.
INSTANTIATE_TEST_SUITE_P(
    Controls, THintTest,
    ::testing::Values(
        THintCase{"ToolBar", [](TForm1& F) -> QWidget* { return F.ToolBar1; }, " Tool bar "},
        THintCase{"PointTool", [](TForm1& F) -> QWidget* { return F.SpeedButton1; },
                  " Pomocí tohoto tlačítka vložíte bod "},
        THintCase{"StartTool", [](TForm1& F) -> QWidget* { return F.SpeedButton3; },
                  " Pomocí tohoto tlačítka vložíte Start "},
        THintCase{"Insert", [](TForm1& F) -> QWidget* { return F.SpeedButton5; },
                  " Pomocí tohoto tlačítka vložíte bod "},
        THintCase{"StatusBar", [](TForm1& F) -> QWidget* { return F.StatusBar1; }, " Status bar"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Moves that the window system delivers, to whatever lies under the mouse:
// over every panel of the status bar, the bar's hint shows.
TEST_F(TWindowTest, MovesOverTheStatusBarsPanelsShowItsHint)
{
    const QList<QLabel*> Labels = Form->StatusBar1->findChildren<QLabel*>();
    // At least the five panels must exist for the loop to test anything.
    ASSERT_GE(Labels.size(), 5);
    // The mouse comes into the window over the drawing area first.
    QTest::mouseMove(Form->windowHandle(), Form->PaintBox1->mapTo(Form.get(), QPoint(10, 10)));
    for (QLabel* Panel : Labels) {
        // Moving over the tool bar first changes the hint, so each check shows that the move onto
        // this panel set it again, rather than leaving the previous panel's text standing.
        MoveOver(Form->ToolBar1);
        const QPoint At = Panel->mapTo(Form.get(), Panel->rect().center());
        // A window-system move reaches whichever child lies under the point, here the label, not
        // the status bar itself.
        QTest::mouseMove(Form->windowHandle(), At);
        QApplication::processEvents();
        EXPECT_EQ(Form->PanelText(1).toStdString(), " Status bar") << "over the panel at " << At.x();
    }
}

// The Target tool's hint differs from the Start tool's in its last word only.
TEST_F(TWindowTest, TargetToolShowsItsHint)
{
    MoveOver(Form->SpeedButton4);
    EXPECT_EQ(Form->PanelText(1).toStdString(), " Pomocí tohoto tlačítka vložíte Cíl ");
}

// The hints as the user meets them: the mouse moved through the window
// system from control to control along the tool bar, in each language. Each
// control has a hint of its own (an edit's label and arrows share the
// edit's) that says what it is about, whole in the hint panel at the
// window's first size: cut at the panel's end, the tools' Czech hints, which
// differ only in their last word, all read as the point tool's. The drawing
// area's hint is for the tool chosen.
struct THintLanguage {
    const char* Name;
    // An empty code means the untranslated source texts; RestartIn is given this code.
    const char* Language;
    // What the Target tool's and the radius's hints speak of.
    const char* Target;
    const char* Radius;
};

void PrintTo(const THintLanguage& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TWindowHintTest : public TWindowTest, public ::testing::WithParamInterface<THintLanguage> {
protected:
    // Moves the mouse through the window system to a point in window coordinates and reads the
    // hint panel.
    QString HintAt(QPoint At)
    {
        MoveInWindow(At);
        return Form->PanelText(1);
    }
    // Aims at the widget's centre, mapped into the form's coordinates.
    QString HintOver(QWidget* Widget) { return HintAt(Widget->mapTo(Form.get(), Widget->rect().center())); }

    // A hint must not be blank, and its pixel width must fit the hint panel's room. If it were
    // cut, the tools' Czech hints would all read alike.
    void ExpectFits(const std::string& Name, const QString& Hint) const
    {
        const QLabel* Panel = Form->StatusBar1->findChildren<QLabel*>().at(1);
        const QFontMetrics Metrics = Panel->fontMetrics();
        // QLabel sets a framed text in by half an x.
        const int Room = Panel->contentsRect().width() - Metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        EXPECT_FALSE(Hint.trimmed().isEmpty()) << Name;
        EXPECT_LE(Metrics.horizontalAdvance(Hint), Room) << Name << ": " << Hint.toStdString();
    }
};

TEST_P(TWindowHintTest, EveryControlShowsAHintOfItsOwnThatFitsThePanel)
{
    const THintLanguage& L = GetParam();
    // Each language gets a window of its own, and the hints are read from that window.
    RestartIn(L.Language);
    // The mouse enters over the drawing area first, as a user's mouse does.
    MoveInWindowOver(Form->PaintBox1);
    // Four pixels right of the Target button and 11 down, a spot on the bare tool bar that belongs
    // to no button.
    const QPoint BesideTarget = Form->SpeedButton4->mapTo(Form.get(), QPoint(Form->SpeedButton4->width() + 4, 11));
    // Four pixels in from the right edge and a quarter of the way down, where the spin box's up
    // arrow sits.
    const QPoint RadiusArrows =
        Form->SpinEdit3->mapTo(Form.get(), QPoint(Form->SpinEdit3->width() - 4, Form->SpinEdit3->height() / 4));
    // From left to right, as a user's mouse goes.
    std::vector<std::pair<std::string, QString>> Hints{
        {"point", HintOver(Form->SpeedButton1)},  {"Start", HintOver(Form->SpeedButton3)},
        {"Target", HintOver(Form->SpeedButton4)}, {"tool bar", HintAt(BesideTarget)},
        {"Clear route", HintOver(Form->SpeedButton6)}, {"x label", HintOver(Form->Label3)},
        {"x", HintOver(Form->SpinEdit1)},         {"y label", HintOver(Form->Label4)},
        {"y", HintOver(Form->SpinEdit2)},         {"Insert", HintOver(Form->SpeedButton5)},
        {"r label", HintOver(Form->Label5)},      {"r", HintOver(Form->SpinEdit3)},
        {"r arrows", HintAt(RadiusArrows)},       {"status bar", HintOver(Form->StatusBar1)}};
    // A map for lookup by name; the vector keeps the left-to-right order in which the moves
    // happen.
    std::map<std::string, QString> Hint(Hints.begin(), Hints.end());
    for (const auto& [Name, Text] : Hints) ExpectFits(Name, Text);
    // Each label carries the hint of the edit it names.
    EXPECT_EQ(Hint["x label"], Hint["x"]);
    EXPECT_EQ(Hint["y label"], Hint["y"]);
    EXPECT_EQ(Hint["r label"], Hint["r"]);
    EXPECT_EQ(Hint["r arrows"], Hint["r"]);
    // The first design gave Insert the point tool's hint; the translations
    // tell them apart.
    std::set<std::string> Names{"point", "Start", "Target", "tool bar", "Clear route", "x", "y", "r", "status bar"};
    // Insert joins the distinctness check only for a translation, since the source texts give it
    // the point tool's hint.
    if (*L.Language) Names.insert("Insert");
    std::set<QString> Different;
    for (const std::string& Name : Names) Different.insert(Hint[Name]);
    // Equal sizes mean no two of the named controls share a hint.
    EXPECT_EQ(Different.size(), Names.size());
    EXPECT_TRUE(Hint["Start"].contains("Start")) << Hint["Start"].toStdString();
    EXPECT_TRUE(Hint["Target"].contains(L.Target)) << Hint["Target"].toStdString();
    EXPECT_TRUE(Hint["r"].contains(L.Radius)) << Hint["r"].toStdString();

    std::set<QString> OverDrawing;
    int X = 300;
    // Each tool is chosen without clicking the drawing area, so the hint over it must change with
    // the tool alone.
    for (QToolButton* Tool : {Form->SpeedButton1, Form->SpeedButton3, Form->SpeedButton4}) {
        Tool->click();
        // X becomes 310, 320 and then 330, so every read follows a real move to a new spot.
        const QString Text = HintAt(Form->PaintBox1->mapTo(Form.get(), QPoint(X += 10, 200)));
        ExpectFits("drawing area", Text);
        OverDrawing.insert(Text);
    }
    // Three different texts: one per tool.
    EXPECT_EQ(OverDrawing.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Languages, TWindowHintTest,
                         ::testing::Values(THintLanguage{"SourceTexts", "", "Cíl", "radius"},
                                           THintLanguage{"English", "en", "Target", "radius"},
                                           THintLanguage{"Czech", "cs", "Cíl", "oloměr"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The drawing area's hint follows the tool. After the click that places Start the Target tool is
// chosen, and the hint updates at once, without a mouse move.
TEST_F(TWindowTest, TheDrawingAreasHintFollowsTheToolAClickThereChooses)
{
    Form->SpeedButton3->click();
    MoveOver(Form->PaintBox1, 100, 100);
    EXPECT_EQ(Form->PanelText(1), " Click to place Start ");
    // Start placed: the Target tool is chosen, and the mouse has not moved.
    Click(100, 100);
    ASSERT_TRUE(Form->SpeedButton4->isChecked());
    EXPECT_EQ(Form->PanelText(1), " Click to place Target ");
    Click(300, 200);
    // Placing Target keeps the Target tool, so the hint stays the same.
    EXPECT_EQ(Form->PanelText(1), " Click to place Target ");
}

// --- Menus, About, errors ---------------------------------------------------------------

TEST_F(TWindowTest, MenusKeepTheirCaptionsAndHaveTheUsualKeys)
{
    // The captions with their mnemonics (Alt+F opens File).
    EXPECT_EQ(Form->File1->title(), "&File");
    EXPECT_EQ(Form->Edit1->title(), "&Edit");
    EXPECT_EQ(Form->Help1->title(), "&Help");
    // remove('&') drops the mnemonic marker, so the check holds whichever letter is underlined.
    EXPECT_EQ(Form->New1->text().remove('&'), "New");
    // An ellipsis, with no space before it, for the items that ask more.
    EXPECT_EQ(Form->Open1->text().remove('&'), "Open…");
    EXPECT_EQ(Form->Save1->text().remove('&'), "Save");
    EXPECT_EQ(Form->SaveAs1->text().remove('&'), "Save As…");
    EXPECT_EQ(Form->ExportPicture1->text().remove('&'), "Export picture…");
    EXPECT_EQ(Form->Close1->text().remove('&'), "Close");
    EXPECT_EQ(Form->About1->text().remove('&'), "About…");
    // The standard keys differ between platforms, so they are compared as Qt's standard sequences
    // rather than as literal text.
    EXPECT_EQ(Form->New1->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(Form->Open1->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(Form->Save1->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(Form->Undo1->shortcut(), QKeySequence("Ctrl+Z"));
    // Redo answers to both usual keys.
    EXPECT_TRUE(Form->Redo1->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    EXPECT_TRUE(Form->Redo1->shortcuts().contains(QKeySequence("Ctrl+Y")));
    EXPECT_EQ(Form->ClearRoute1->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST_F(TWindowTest, AboutNamesTheProgramAndItsVersion)
{
    Form->About1->trigger();
    ASSERT_EQ(Dialogs.Abouts.size(), 1u);
    // The version macro is joined to the literal at compile time, so the About text must contain
    // the name followed directly by that version.
    EXPECT_NE(Dialogs.Abouts[0].find("Voronoi Diagram " VORONOI_TEST_VERSION), std::string::npos) << Dialogs.Abouts[0];
}

TEST_F(TWindowTest, AnExceptionLeavingAMenuCommandIsShownAndTheWindowGoesOn)
{
    // The fixture's queued path answers the open dialog with a file that does not exist.
    Dialogs.Files.push_back(PathOf("missing.txt"));
    Form->Open1->trigger();
    EXPECT_EQ(Dialogs.Errors, std::vector<std::string>{"Cannot open \"" + PathOf("missing.txt") + "\": File not found"});
    // The window still works after the error: a left click adds its point.
    Click(100, 200);
    EXPECT_EQ(Generators(), FramePlus({{100, 200}}));
}

namespace {

// Throws from event() only for QEvent::User, passing every other event to QObject, so construction
// and destruction run normally.
class TThrowingObject final : public QObject {
public:
    bool event(QEvent* Event) override
    {
        if (Event->type() == QEvent::User) throw std::runtime_error("thrown by a handler");
        return QObject::event(Event);
    }
};

} // namespace

// The last resort for handlers that do not guard themselves; a custom event
// keeps Qt's own frames out of the unwinding.
TEST(TApplicationTest, ShowsAnExceptionThatLeavesAnEventHandler)
{
    // The error record outlives single tests, so it is emptied before this one.
    ApplicationErrorBoxes().Errors.clear();
    TThrowingObject Receiver;
    QEvent Event(QEvent::User);
    // sendEvent delivers the event synchronously, so the exception has already been handled when
    // the call returns.
    QApplication::sendEvent(&Receiver, &Event);
    EXPECT_EQ(ApplicationErrorBoxes().Errors, std::vector<std::string>{"thrown by a handler"});
}
