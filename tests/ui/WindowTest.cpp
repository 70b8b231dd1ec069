// The window's state, its tool modes, presses, "Insert" and the status bar.
#include "WindowFixture.h"

#include "TImageCanvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <limits>

namespace {

enum TColorName { Green, Red };

QColor FontColor(const QToolButton* Button)
{
    return Button->palette().color(QPalette::ButtonText);
}

QColor Expected(TColorName Name)
{
    return ToQColor(Name == Green ? clGreen : clRed);
}

} // namespace

TEST_F(TWindowTest, StartsWithTheFrameInPointMode)
{
    EXPECT_EQ(Generators(), FramePlus());
    EXPECT_TRUE(Form->PointMode);
    EXPECT_FALSE(Form->StartMode);
    EXPECT_FALSE(Form->TargetMode);
    EXPECT_FALSE(Form->Modified);
    EXPECT_EQ(Form->AStar, nullptr);
    EXPECT_TRUE(Form->SpeedButton5->isEnabled());
    EXPECT_FALSE(Form->SpeedButton4->isEnabled());
    EXPECT_EQ(Form->PanelText(0), "Voronoi diagram");
    EXPECT_EQ(Form->PanelText(1), "");
    EXPECT_EQ(Form->PanelText(2), "x");
    EXPECT_EQ(Form->PanelText(3), "y");
    EXPECT_EQ(Form->windowTitle(), "Voronoi diagrams");
    EXPECT_EQ(Form->SpeedButton5->text(), "Insert");
    EXPECT_TRUE(Form->SpeedButton5->font().bold());
}

// --- The tool-mode table ------------------------------------------------------------

struct TButtonState {
    bool Enabled;
    TColorName Color;
};

struct TModeCase {
    const char* Name;
    // 1, 3, 4: the tool buttons' clicks; P: a press on the drawing area.
    const char* Steps;
    TButtonState Point, Start, Target;
    bool InsertEnabled;
    bool PointMode, StartMode, TargetMode;
    bool HasStart, HasTarget;
    // Generators added by the presses of Steps.
    std::size_t Added;
};

void PrintTo(const TModeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TToolModeTest : public TWindowTest, public ::testing::WithParamInterface<TModeCase> {};

TEST_P(TToolModeTest, FollowsTheTable)
{
    const TModeCase& C = GetParam();
    int PressX = 100;
    for (const char* S = C.Steps; *S; ++S) {
        switch (*S) {
        case '1': Form->SpeedButton1->click(); break;
        case '3': Form->SpeedButton3->click(); break;
        case '4': Form->SpeedButton4->click(); break;
        case 'P': Press(PressX, 200); PressX += 150; break;
        }
    }
    const std::vector<std::pair<QToolButton*, TButtonState>> Buttons{
        {Form->SpeedButton1, C.Point}, {Form->SpeedButton3, C.Start}, {Form->SpeedButton4, C.Target}};
    for (const auto& [Button, State] : Buttons) {
        EXPECT_EQ(Button->isEnabled(), State.Enabled) << Button->objectName().toStdString();
        EXPECT_EQ(FontColor(Button), Expected(State.Color));
    }
    EXPECT_EQ(Form->SpeedButton5->isEnabled(), C.InsertEnabled);
    EXPECT_EQ(Form->PointMode, C.PointMode);
    EXPECT_EQ(Form->StartMode, C.StartMode);
    EXPECT_EQ(Form->TargetMode, C.TargetMode);
    EXPECT_EQ(Form->Diagram->Start != nullptr, C.HasStart);
    EXPECT_EQ(Form->Diagram->Target != nullptr, C.HasTarget);
    EXPECT_EQ(Form->Diagram->Generators.size(), 3 + C.Added);
    EXPECT_EQ(Form->AStar != nullptr, C.HasTarget);
    EXPECT_EQ(Form->Modified, std::string(C.Steps).find('P') != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TToolModeTest,
    ::testing::Values(
        TModeCase{"PointAgain", "1", {true, Green}, {true, Red}, {false, Red}, true, true, false, false, false, false, 0},
        TModeCase{"PointPress", "P", {true, Green}, {true, Red}, {false, Red}, true, true, false, false, false, false, 1},
        TModeCase{"Start", "3", {false, Red}, {true, Green}, {false, Red}, false, false, true, false, false, false, 0},
        TModeCase{"StartAgain", "33", {false, Red}, {true, Green}, {false, Red}, false, false, true, false, false, false, 0},
        TModeCase{"StartPlaced", "3P", {false, Red}, {false, Green}, {true, Red}, false, false, false, false, true, false, 0},
        TModeCase{"StartPlacedPress", "3PP", {false, Red}, {false, Green}, {true, Red}, false, false, false, false, true, false, 0},
        TModeCase{"Target", "3P4", {false, Red}, {false, Green}, {true, Green}, false, false, false, true, true, false, 0},
        TModeCase{"Done", "3P4P", {false, Red}, {false, Green}, {false, Green}, false, false, false, false, true, true, 0},
        TModeCase{"DonePress", "3P4PP", {false, Red}, {false, Green}, {false, Green}, false, false, false, false, true, true, 0}),
    [](const ::testing::TestParamInfo<TModeCase>& Info) { return std::string(Info.param.Name); });

TEST_F(TWindowTest, StartAndTargetAreNodesAtThePressedPixels)
{
    Form->SpeedButton3->click();
    Press(120, 130);
    Form->SpeedButton4->click();
    Press(400, 410);
    ASSERT_NE(Form->Diagram->Start, nullptr);
    ASSERT_NE(Form->Diagram->Target, nullptr);
    EXPECT_EQ(Form->Diagram->Start->X, 120.0);
    EXPECT_EQ(Form->Diagram->Start->Y, 130.0);
    EXPECT_EQ(Form->Diagram->Target->X, 400.0);
    EXPECT_EQ(Form->Diagram->Target->Y, 410.0);
    EXPECT_EQ(Form->AStar->Start, Form->Diagram->Start);
    EXPECT_EQ(Form->AStar->Target, Form->Diagram->Target);
}

// --- Presses and "Insert" -------------------------------------------------------------

class TPressButtonTest : public TWindowTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(TPressButtonTest, AnyButtonAddsOneGeneratorPerPixel)
{
    Press(100, 200, GetParam());
    Press(100, 200, GetParam());
    EXPECT_EQ(Generators(), FramePlus({{100, 200}}));
    EXPECT_TRUE(Form->Modified);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TPressButtonTest,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

struct TInsertCase {
    const char* Name;
    int X, Y;
};

void PrintTo(const TInsertCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TInsertTest : public TWindowTest, public ::testing::WithParamInterface<TInsertCase> {};

TEST_P(TInsertTest, AddsTheTypedPoint)
{
    Form->SpinEdit1->setValue(GetParam().X);
    Form->SpinEdit2->setValue(GetParam().Y);
    Form->SpeedButton5->click();
    EXPECT_EQ(Generators(), FramePlus({{GetParam().X, GetParam().Y}}));
    EXPECT_TRUE(Form->Modified);
}

INSTANTIATE_TEST_SUITE_P(Coordinates, TInsertTest,
                         ::testing::Values(TInsertCase{"Inside", 100, 200}, TInsertCase{"Negative", -40, -75},
                                           TInsertCase{"OutsideTheWindow", 3000, 1200},
                                           TInsertCase{"FarCorner", -2000000, 2000000}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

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

TEST_F(TWindowTest, InsertAfterTheStartToolOnlyMarksModified)
{
    // "Insert" is disabled then, but its handler must not place anything.
    Form->SpeedButton3->click();
    Press(50, 60);
    Form->SpeedButton5Click();
    EXPECT_EQ(Generators(), FramePlus());
    EXPECT_TRUE(Form->Modified);
}

// --- The status bar -------------------------------------------------------------------

TEST_F(TWindowTest, MovesOverTheDrawingAreaShowThePosition)
{
    MoveOver(Form->PaintBox1, 12, 345);
    EXPECT_EQ(Form->PanelText(1), " Paint box ");
    EXPECT_EQ(Form->PanelText(2), " x : 12");
    EXPECT_EQ(Form->PanelText(3), " y : 345");
    EXPECT_EQ(Form->PanelText(0), "Voronoi diagram");
}

struct THintCase {
    const char* Name;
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
    MoveOver(GetParam().Control(*Form));
    EXPECT_EQ(Form->PanelText(1).toStdString(), GetParam().Text);
    // The position panels keep what the drawing area last put there.
    EXPECT_EQ(Form->PanelText(2), "x");
}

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

TEST_F(TWindowTest, TargetToolShowsItsHintOnceEnabled)
{
    Form->SpeedButton3->click();
    Press(50, 50);
    MoveOver(Form->SpeedButton4);
    EXPECT_EQ(Form->PanelText(1).toStdString(), " Pomocí tohoto tlačítka vložíte Cíl ");
}

// --- Menus, About, errors ---------------------------------------------------------------

TEST_F(TWindowTest, MenusKeepTheirCaptionsAndHaveTheUsualKeys)
{
    EXPECT_EQ(Form->File1->title(), "File");
    EXPECT_EQ(Form->New1->text(), "New");
    EXPECT_EQ(Form->Open1->text(), "Open ...");
    EXPECT_EQ(Form->Save1->text(), "Save");
    EXPECT_EQ(Form->Close1->text(), "Close");
    EXPECT_EQ(Form->Help1->title(), "Help");
    EXPECT_EQ(Form->About1->text(), "About ...");
    EXPECT_EQ(Form->New1->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(Form->Open1->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(Form->Save1->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_FALSE(Form->Close1->shortcut().isEmpty());
}

TEST_F(TWindowTest, AboutNamesTheProgram)
{
    Form->About1->trigger();
    ASSERT_EQ(Dialogs.Abouts.size(), 1u);
    EXPECT_NE(Dialogs.Abouts[0].find("Voronoi Diagram"), std::string::npos);
}

TEST_F(TWindowTest, CloseNeverAsksToSave)
{
    Press(100, 100);
    Form->Close1->trigger();
    EXPECT_TRUE(Dialogs.Prompts.empty());
}

TEST_F(TWindowTest, AnExceptionLeavingAMenuCommandIsShownAndTheWindowGoesOn)
{
    Dialogs.Files.push_back(PathOf("missing.txt"));
    Form->Open1->trigger();
    EXPECT_EQ(Dialogs.Errors, std::vector<std::string>{"Cannot open \"" + PathOf("missing.txt") + "\": File not found"});
    Press(100, 200);
    EXPECT_EQ(Generators(), TPoints({{100, 200}}));
}

namespace {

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
    ApplicationErrorBoxes().Errors.clear();
    TThrowingObject Receiver;
    QEvent Event(QEvent::User);
    QApplication::sendEvent(&Receiver, &Event);
    EXPECT_EQ(ApplicationErrorBoxes().Errors, std::vector<std::string>{"thrown by a handler"});
}
