// Routes for a robot of some radius: the radius edit, the route's figures
// in the status bar, and the clearance view with its legend.
#include "WindowFixture.h"

#include "DiagramValidator.h"
#include "TImageCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>

namespace {

// A corridor between two rows of points 30 apart (its middle line, y = 240,
// keeps 15 from them) on the straight way from Start to Target, and a lane
// 125 wide (clearance 62.5, along y = 162.5) above it, between the upper
// row and a third one. Within a row the points stand 20 apart, so no way
// across a row is wider than 10. Start and Target lie 50 from the points
// at either end, and their ways into the graph lead away from those points.
TPoints Corridor()
{
    TPoints Points{{100, 240}, {700, 240}};
    for (int X = 300; X <= 500; X += 20)
        for (int Y : {100, 225, 255}) Points.emplace_back(X, Y);
    return Points;
}

constexpr QPoint CorridorStart(150, 241);
constexpr QPoint CorridorTarget(650, 241);

// Along y = 240 from Start to Target, a pixel's step off it at either end.
const char* const ThroughFigures = "length 501.9, clearance 15.0";
// Up at the corridor's mouth to y = 162.5 and down at its end; the
// narrowest place is now Start, 50 from its point.
const char* const RoundFigures = "length 668.9, clearance 50.0";

} // namespace

class TRobotTest : public TWindowTest {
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
    void BuildCorridor()
    {
        ClickAll(Corridor());
        PlaceRoute(CorridorStart, CorridorTarget);
    }
    bool RouteFound() const { return Form->Document.Route() && !Form->Document.Route()->PathList.empty(); }
    // Whether the route has a node on the line y = Y between the rows' ends.
    bool RouteRunsAlong(double Y) const
    {
        const auto& Path = Form->Document.Route()->PathList;
        return std::any_of(Path.begin(), Path.end(),
                           [Y](const TUzel* N) { return N->Y == Y && N->X > 300 && N->X < 500; });
    }
    void ExpectThroughTheCorridor() const
    {
        ASSERT_TRUE(RouteFound());
        EXPECT_TRUE(RouteRunsAlong(240.0));
        EXPECT_FALSE(RouteRunsAlong(162.5));
        EXPECT_EQ(Form->PanelText(4), ThroughFigures);
    }
    void ExpectRoundTheCorridor() const
    {
        ASSERT_TRUE(RouteFound());
        EXPECT_FALSE(RouteRunsAlong(240.0));
        EXPECT_TRUE(RouteRunsAlong(162.5));
        EXPECT_EQ(Form->PanelText(4), RoundFigures);
    }
    // Typed into the radius edit as keys, without Enter.
    void TypeRadius(const QString& Text)
    {
        QLineEdit* Line = Form->SpinEdit3->findChild<QLineEdit*>();
        Line->selectAll();
        for (const QChar C : Text) {
            QKeyEvent Press(QEvent::KeyPress, Qt::Key_0 + (C.unicode() - '0'), Qt::NoModifier, QString(C));
            QApplication::sendEvent(Form->SpinEdit3, &Press);
        }
    }
};

// --- The radius edit -----------------------------------------------------------------------

enum class TWay { Through, Round, None };

struct TRadiusCase {
    const char* Name;
    int Radius;
    TWay Way;
};

void PrintTo(const TRadiusCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TRadiusTest : public TRobotTest, public ::testing::WithParamInterface<TRadiusCase> {};

TEST_P(TRadiusTest, ChangingItSearchesTheRouteAgainAtOnce)
{
    const TRadiusCase& C = GetParam();
    BuildCorridor();
    ExpectThroughTheCorridor();
    MarkSaved();

    Form->SpinEdit3->setValue(C.Radius);
    EXPECT_EQ(MismatchWithPoints(), "");
    switch (C.Way) {
    case TWay::Through: ExpectThroughTheCorridor(); break;
    case TWay::Round: ExpectRoundTheCorridor(); break;
    case TWay::None:
        EXPECT_FALSE(RouteFound());
        EXPECT_EQ(Form->PanelText(4), "");
        ASSERT_EQ(Messages.Informations.size(), 1u);
        EXPECT_EQ(Messages.Informations[0].rfind("Cesta nenalezena", 0), 0u) << Messages.Informations[0];
        // Start and Target stay, for a smaller robot.
        EXPECT_TRUE(Form->ClearRoute1->isEnabled());
        break;
    }
    if (C.Way != TWay::None) {
        EXPECT_TRUE(Messages.Informations.empty());
    }
    // The radius is no part of the document.
    EXPECT_FALSE(Form->Document.Modified());

    Form->SpinEdit3->setValue(0);
    ExpectThroughTheCorridor();
}

INSTANTIATE_TEST_SUITE_P(
    Corridor, TRadiusTest,
    ::testing::Values(TRadiusCase{"AsWideAsTheCorridorStillGoesThrough", 15, TWay::Through},
                      TRadiusCase{"WiderThanTheCorridorGoesRound", 16, TWay::Round},
                      TRadiusCase{"AsWideAsStartsRoomGoesRound", 50, TWay::Round},
                      TRadiusCase{"WiderThanStartsRoomFindsNone", 51, TWay::None},
                      TRadiusCase{"WiderThanEveryClearanceFindsNone", 1000000, TWay::None}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TRobotTest, ATypedRadiusCountsOnlyOnceItIsComplete)
{
    BuildCorridor();
    // "1" alone would still go through; "16" would not.
    TypeRadius("16");
    ExpectThroughTheCorridor();
    KeyClick(Form->SpinEdit3, Qt::Key_Return);
    EXPECT_EQ(Form->Document.RobotRadius(), 16);
    ExpectRoundTheCorridor();
    KeyClick(Form->SpinEdit3, Qt::Key_Down);
    KeyClick(Form->SpinEdit3, Qt::Key_Down);
    EXPECT_EQ(Form->Document.RobotRadius(), 14);
    ExpectThroughTheCorridor();
    EXPECT_TRUE(Messages.Informations.empty());
}

TEST_F(TRobotTest, TheRadiusHoldsForRoutesPlacedLaterAndThroughEdits)
{
    Form->SpinEdit3->setValue(16);
    // Nothing to search yet, and so nothing to tell.
    EXPECT_EQ(Form->Document.Route(), nullptr);
    BuildCorridor();
    ExpectRoundTheCorridor();
    // A point far from both ways, added, moved, deleted and undone: each
    // edit searches again, for the same robot.
    Click(740, 450);
    ExpectRoundTheCorridor();
    Drag({740, 450}, {720, 440});
    ExpectRoundTheCorridor();
    Click(720, 440, Qt::RightButton);
    ExpectRoundTheCorridor();
    Form->Undo1->trigger();
    ExpectRoundTheCorridor();
    EXPECT_EQ(MismatchWithPoints(), "");
    // A new document keeps the window's radius.
    MarkSaved();
    Form->New1->trigger();
    EXPECT_EQ(Form->SpinEdit3->value(), 16);
    BuildCorridor();
    ExpectRoundTheCorridor();
    EXPECT_TRUE(Messages.Informations.empty());
}

// --- The route's figures ---------------------------------------------------------------------

TEST_F(TRobotTest, TheFiguresShowOnlyWhileARouteIsFound)
{
    ClickAll(Corridor());
    EXPECT_EQ(Form->PanelText(4), "");
    Form->SpeedButton3->click();
    Click(CorridorStart.x(), CorridorStart.y());
    EXPECT_EQ(Form->PanelText(4), "");
    Click(CorridorTarget.x(), CorridorTarget.y());
    EXPECT_EQ(Form->PanelText(4), ThroughFigures);
    // Target dragged back to Start's side of the corridor: a short route.
    Drag(CorridorTarget, {150, 300});
    ASSERT_TRUE(RouteFound());
    EXPECT_NE(Form->PanelText(4), ThroughFigures);
    EXPECT_EQ(Form->PanelText(4).left(7), "length ");
    Form->ClearRoute1->trigger();
    EXPECT_EQ(Form->PanelText(4), "");
    // The other panels are as they were.
    EXPECT_EQ(Form->PanelText(0), "Voronoi Diagram");
}

TEST_F(TRobotTest, WithoutPointsTheRoutesClearanceIsUnbounded)
{
    // The frame lies far off the picture, so the presses come straight to
    // the handlers.
    for (const auto& [X, Y] : FramePoints())
        Form->PaintBox1MouseDown(Qt::RightButton, static_cast<int>(X), static_cast<int>(Y));
    ASSERT_TRUE(Form->Document.Diagram().Generators.empty());
    Form->SpinEdit3->setValue(40);
    PlaceRoute({100, 100}, {400, 500});
    ASSERT_TRUE(RouteFound());
    EXPECT_EQ(Form->PanelText(4), "length 500.0, clearance ∞");
}

// --- The clearance view ----------------------------------------------------------------------

TEST_F(TRobotTest, TheClearanceViewIsInTheViewMenuAndOffAtFirst)
{
    QStringList Menus;
    for (const QAction* Menu : Form->menuBar()->actions()) Menus.append(Menu->text());
    EXPECT_EQ(Menus, QStringList({"&File", "&Edit", "&View", "&Help"}));
    EXPECT_TRUE(Form->View1->actions().contains(Form->Clearance1));
    EXPECT_TRUE(Form->Clearance1->isCheckable());
    EXPECT_FALSE(Form->Clearance1->isChecked());
    EXPECT_EQ(Form->Painter.EdgeColouring(), TPainter::TEdgeColouring::Plain);
}

TEST_F(TRobotTest, TheLegendShowsOnlyWhileTheViewIsOnWhateverTheDocument)
{
    EXPECT_FALSE(Form->Legend->isVisible());
    Form->Clearance1->trigger();
    EXPECT_TRUE(Form->Legend->isVisible());
    // A new diagram, as every edit and document makes, looks the same.
    BuildCorridor();
    Form->Undo1->trigger();
    EXPECT_EQ(Form->Painter.EdgeColouring(), TPainter::TEdgeColouring::Clearance);
    MarkSaved();
    Form->New1->trigger();
    EXPECT_EQ(Form->Painter.EdgeColouring(), TPainter::TEdgeColouring::Clearance);
    EXPECT_TRUE(Form->Legend->isVisible());
    Form->Clearance1->trigger();
    EXPECT_FALSE(Form->Legend->isVisible());
    EXPECT_EQ(Form->Painter.EdgeColouring(), TPainter::TEdgeColouring::Plain);
}

struct TLegendCase {
    int Radius;
    std::vector<TForm1::TLegendEntry> Entries;
};

TEST_F(TRobotTest, TheLegendGivesEachColoursRangeWithTheRobotsShare)
{
    for (const TLegendCase& C : std::vector<TLegendCase>{
             {0, {{0, "< 5"}, {1, "5–10"}, {2, "10–20"}, {3, "20–40"}, {4, "40–80"}, {5, "≥ 80"}}},
             {3, {{0, "< 5"}, {1, "5–10"}, {2, "10–20"}, {3, "20–40"}, {4, "40–80"}, {5, "≥ 80"}}},
             {5, {{0, "< 5 (r)"}, {1, "5–10"}, {2, "10–20"}, {3, "20–40"}, {4, "40–80"}, {5, "≥ 80"}}},
             {16, {{0, "< 16 (r)"}, {2, "16–20"}, {3, "20–40"}, {4, "40–80"}, {5, "≥ 80"}}},
             {80, {{0, "< 80 (r)"}, {5, "≥ 80"}}},
             {250, {{0, "< 250 (r)"}, {5, "≥ 250"}}}}) {
        Form->SpinEdit3->setValue(C.Radius);
        const std::vector<TForm1::TLegendEntry> Entries = Form->LegendEntries();
        ASSERT_EQ(Entries.size(), C.Entries.size()) << "r " << C.Radius;
        for (std::size_t I = 0; I < Entries.size(); ++I) {
            EXPECT_EQ(Entries[I].Band, C.Entries[I].Band) << "r " << C.Radius;
            EXPECT_EQ(Entries[I].Range.toStdString(), C.Entries[I].Range.toStdString()) << "r " << C.Radius;
        }
        // What the legend shows: each square in its band's colour.
        for (const TForm1::TLegendEntry& Entry : Entries)
            EXPECT_TRUE(Form->Legend->text().contains(ToQColor(TPainter::ClearanceBandColour(Entry.Band)).name()));
    }
}

// Whether a band's colour shows within a pixel of (X, Y): edges are two
// pixels wide.
bool BandShowsAt(const QImage& Image, int Band, int X, int Y)
{
    const QRgb Wanted = ToQColor(TPainter::ClearanceBandColour(Band)).rgb();
    for (int Dy = -1; Dy <= 1; ++Dy)
        for (int Dx = -1; Dx <= 1; ++Dx)
            if (Image.pixel(X + Dx, Y + Dy) == Wanted) return true;
    return false;
}

TEST_F(TRobotTest, EdgesTakeTheColourOfTheirClearanceAndTooNarrowOnesTheFirst)
{
    ClickAll(Corridor());
    Form->Clearance1->trigger();
    struct TSpot {
        const char* Name;
        int X, Y;
        int Band, BandWithRobot;
    };
    const TSpot Spots[] = {{"the corridor (15)", 400, 240, 2, 0},
                           {"across the upper row (10)", 410, 200, 2, 0},
                           {"the lane above (62.5)", 400, 162, 4, 4},
                           {"the corridor's mouth (100)", 198, 200, 5, 5}};
    for (const int Radius : {0, 16}) {
        Form->SpinEdit3->setValue(Radius);
        const QImage& Image = Form->PaintBox1->Image();
        for (const TSpot& S : Spots) {
            const int Band = Radius == 0 ? S.Band : S.BandWithRobot;
            EXPECT_TRUE(BandShowsAt(Image, Band, S.X, S.Y)) << S.Name << ", r " << Radius;
            for (int Other = 0; Other < TPainter::ClearanceBands; ++Other)
                if (Other != Band) {
                    EXPECT_FALSE(BandShowsAt(Image, Other, S.X, S.Y)) << S.Name << ", r " << Radius;
                }
        }
    }
    Form->Clearance1->trigger();
    EXPECT_EQ(Form->PaintBox1->Image().pixel(400, 240), ToQColor(clBlack).rgb());
}
