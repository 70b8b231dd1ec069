// At most one insertion warning per user action reaches the user, however
// many insertions raise it; information always does.
#include "WindowFixture.h"

#include "ActionMessages.h"
#include "Canvas.h"

#include <optional>

namespace {

const std::string WarningText = "Chyba,nasel jsem vice pruseciku";

} // namespace

// --- The filter ---------------------------------------------------------------------------

struct TFilterCase {
    const char* Name;
    // B begins an action; W and I are a warning and an information that must
    // reach the user, w a warning that must not.
    const char* Steps;
};

void PrintTo(const TFilterCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TActionMessagesTest : public ::testing::TestWithParam<TFilterCase> {};

TEST_P(TActionMessagesTest, ShowsTheFirstWarningOfEachActionAndAllInformation)
{
    TRecordingMessages Shown;
    TActionMessages Filter(&Shown);
    std::vector<std::string> Warnings;
    std::vector<std::string> Informations;
    int Index = 0;
    for (const char* S = GetParam().Steps; *S; ++S, ++Index) {
        // Distinct texts, so that a wrong one passed on shows.
        const std::string Text = "message " + std::to_string(Index);
        switch (*S) {
        case 'B': Filter.BeginAction(); break;
        case 'W': Warnings.push_back(Text); [[fallthrough]];
        case 'w': Filter.Warning(Text); break;
        case 'I':
            Informations.push_back(Text);
            Filter.Information(Text);
            break;
        default: FAIL() << "unknown step " << *S;
        }
    }
    EXPECT_EQ(Shown.Warnings, Warnings);
    EXPECT_EQ(Shown.Informations, Informations);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TActionMessagesTest,
    ::testing::Values(TFilterCase{"ManyWarningsInOneAction", "BWwwwwwwww"},
                      TFilterCase{"EachActionShowsItsFirstWarning", "BWwwBWwBBW"},
                      TFilterCase{"AQuietActionLeavesTheNextOneItsWarning", "BBBWwBBW"},
                      TFilterCase{"BeforeTheFirstAction", "WwwBW"},
                      TFilterCase{"InformationAlwaysPasses", "BIWIwIwIBIIWI"},
                      TFilterCase{"InformationDoesNotUseUpTheWarning", "BIIIWw"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- The window ------------------------------------------------------------------------------

namespace {

// Makes the window's diagram warn at every figure it draws, as a broken
// point set makes one insertion after another warn.
class TWarningCanvas final : public TCanvas {
public:
    explicit TWarningCanvas(const std::unique_ptr<TForm1>& Form) : Form(Form) {}

    int Raised = 0;

    void SetPenWidth(int) override {}
    void SetPenColor(TColor) override {}
    void SetPenStyle(TPenStyle) override {}
    void SetPenMode(TPenMode) override {}
    void SetBrushColor(TColor) override {}
    void MoveTo(int, int) override { Raise(); }
    void LineTo(int, int) override { Raise(); }
    void Ellipse(int, int, int, int) override { Raise(); }

    void Raise()
    {
        ++Raised;
        Form->Document.Diagram().Messages().Warning(WarningText);
    }

private:
    const std::unique_ptr<TForm1>& Form;
};

enum class TAction { PointClick, Insert, FileRead, New };

struct TFloodCase {
    const char* Name;
    TAction Action;
};

void PrintTo(const TFloodCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

} // namespace

class TWarningFloodTest : public TWindowTest, public ::testing::WithParamInterface<TFloodCase> {
protected:
    TWarningCanvas Flood{Form};

    TWarningFloodTest()
    {
        WriteBytes(PathOf("in.txt"), "G\r\n100\r\n100\r\nG\r\n200\r\n300\r\nG\r\n400\r\n150\r\nG\r\n250\r\n50\r\n");
        // A file read and a reset insert into a diagram made inside the
        // command; the hourglass goes up just before they start.
        Dialogs.OnHourglass = [this] { Form->Painter.SetCanvas(&Flood); };
        // A file's points go in all at once, without drawing, after the
        // read: the read warns instead, a flood at each step of its progress.
        Dialogs.OnProgress = [this] {
            Flood.Raise();
            Flood.Raise();
        };
    }
    // The painter may still hold Flood.
    ~TWarningFloodTest() override { Form.reset(); }

    // Round tells the rounds apart: a point pressed twice adds nothing.
    void Run(TAction Action, int Round)
    {
        const int X = 100 + 150 * Round;
        const int Y = 120 + 70 * Round;
        switch (Action) {
        case TAction::PointClick: Click(X, Y); break;
        case TAction::Insert:
            Form->SpinEdit1->setValue(X);
            Form->SpinEdit2->setValue(Y);
            Form->SpeedButton5->click();
            break;
        case TAction::FileRead:
            Dialogs.Files.push_back(PathOf("in.txt"));
            Form->Open1->trigger();
            break;
        case TAction::New: Form->New1->trigger(); break;
        }
    }
};

TEST_P(TWarningFloodTest, ShowsOneWarningPerAction)
{
    for (int Round = 1; Round <= 2; ++Round) {
        Flood.Raised = 0;
        Form->Painter.SetCanvas(&Flood);
        Run(GetParam().Action, Round);
        ASSERT_GT(Flood.Raised, 1) << "round " << Round << " raised too few warnings to show anything";
        EXPECT_EQ(Messages.Warnings, std::vector<std::string>(static_cast<std::size_t>(Round), WarningText))
            << "round " << Round;
    }
    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_TRUE(Messages.Informations.empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, TWarningFloodTest,
                         ::testing::Values(TFloodCase{"PointClick", TAction::PointClick},
                                           TFloodCase{"Insert", TAction::Insert},
                                           TFloodCase{"FileRead", TAction::FileRead}, TFloodCase{"New", TAction::New}),
                         [](const auto& Info) { return std::string(Info.param.Name); });
