// The window in each of its languages, as a user meets it: a session goes
// through the menus, the tips, the hints over every control, the legend, the
// route's figures and every box the session provokes, and collects each
// text the window shows. Under English none of them is Czech; under Czech
// none is English: each differs from the English session's text at the same
// place, unless it is made of names and numbers alone.
#include "WindowFixture.h"

#include "MessageTranslation.h"
#include "TranslationFiles.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QMenuBar>
#include <QTextDocumentFragment>

#include <cmath>
#include <numbers>
#include <set>

namespace {

// A place the window shows a text, and the text.
struct TShown {
    std::string Where;
    QString Text;
};

// Text without the names that stay in every language (the program's, the
// coordinates' and the radius's, Start's, the file formats') and without the
// files' names.
QString WithoutNames(QString Text)
{
    static const QRegularExpression Names(
        QStringLiteral("\\{folder\\}\\S*|\\b(Voronoi|Diagram|Start|PNG|SVG|png|svg|txt|x|y|r)\\b"));
    return Text.remove(Names);
}

bool NamesAndNumbersOnly(const QString& Text)
{
    return !WithoutNames(Text).contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// Every two words that follow each other in Text, names aside.
std::set<QString> WordPairs(const QString& Text)
{
    const QStringList Words =
        WithoutNames(Text).toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    std::set<QString> Pairs;
    for (qsizetype I = 0; I + 1 < Words.size(); ++I) Pairs.insert(Words[I] + ' ' + Words[I + 1]);
    return Pairs;
}

// Every source text that the Czech translation leaves as it is: the texts
// that are Czech already.
std::set<QString> CzechSources()
{
    std::set<QString> Czech;
    for (const TTsEntry& Entry : ReadTs("cs"))
        if (Entry.Translation == Entry.Source) Czech.insert(Entry.Source.trimmed());
    return Czech;
}


} // namespace

class TLanguageTest : public TWindowTest {
protected:
    std::vector<TShown> Shown;

    void Show(const std::string& Where, QString Text)
    {
        Shown.push_back({Where, Text.replace(Folder.path(), QStringLiteral("{folder}"))});
    }
    // A text the boxes show translated.
    void ShowMessage(const std::string& Where, const std::string& Source) { Show(Where, TranslatedMessage(Source)); }
    void ShowHint(const std::string& Where, QPoint At)
    {
        MoveInWindow(At);
        Show("hint over " + Where, Form->PanelText(1));
    }
    void ShowHintOver(const std::string& Where, QWidget* Control)
    {
        ShowHint(Where, Control->mapTo(Form.get(), Control->rect().center()));
    }

    std::vector<TShown> Session(const std::string& Language);

private:
    void ShowWindow();
    void ShowHints();
    void ShowLegendAndRoutes();
    void ShowBoxes();
    void ShowFileDialog(const TFileDialog& Dialog);
};

std::vector<TShown> TLanguageTest::Session(const std::string& Language)
{
    Dialogs = TScriptedDialogs();
    Messages = TRecordingMessages();
    Shown.clear();
    RestartIn(Language);
    ShowWindow();
    ShowHints();
    ShowLegendAndRoutes();
    ShowBoxes();
    return Shown;
}

void TLanguageTest::ShowWindow()
{
    Show("title", Form->windowTitle().remove("[*]"));
    for (const QAction* Menu : Form->menuBar()->actions()) {
        Show("menu", Menu->text());
        for (const QAction* Item : Menu->menu()->actions())
            if (!Item->isSeparator()) Show("menu item", Item->text());
    }
    for (QToolButton* Tool :
         {Form->SpeedButton1, Form->SpeedButton3, Form->SpeedButton4, Form->SpeedButton6, Form->SpeedButton5}) {
        Show("tool tip", Tool->toolTip());
        if (!Tool->text().isEmpty()) Show("button", Tool->text());
    }
    for (QLabel* Label : {Form->Label3, Form->Label4, Form->Label5}) Show("label", Label->text());
    for (QWidget* Edit : std::initializer_list<QWidget*>{Form->SpinEdit1, Form->SpinEdit2, Form->SpinEdit3})
        Show("edit's tip", Edit->toolTip());
    Show("radius", Form->SpinEdit3->text());
    Show("tool bar", Form->ToolBar1->windowTitle());
    Show("legend bar", Form->ToolBar2->windowTitle());
    // A coordinate out of range: the edit's tip and Insert's hint.
    Form->SpinEdit1->findChild<QLineEdit*>()->setText("3000000000");
    Show("edit's tip out of range", Form->SpinEdit1->toolTip());
    Form->SpeedButton5->click();
    Show("Insert out of range", Form->PanelText(1));
    Form->SpinEdit1->setValue(0);
}

void TLanguageTest::ShowHints()
{
    MoveInWindowOver(Form->PaintBox1);
    for (int I = 0; I < 5; ++I) Show("status panel", Form->PanelText(I));
    const std::vector<std::pair<std::string, QWidget*>> Controls{
        {"point tool", Form->SpeedButton1}, {"Start tool", Form->SpeedButton3}, {"Target tool", Form->SpeedButton4},
        {"Clear route", Form->SpeedButton6}, {"x", Form->SpinEdit1},          {"y", Form->SpinEdit2},
        {"Insert", Form->SpeedButton5},      {"r", Form->SpinEdit3},          {"status bar", Form->StatusBar1}};
    for (const auto& [Name, Control] : Controls) ShowHintOver(Name, Control);
    ShowHint("the tool bar", Form->SpeedButton4->mapTo(Form.get(), QPoint(Form->SpeedButton4->width() + 4, 11)));
    int X = 300;
    for (QToolButton* Tool : {Form->SpeedButton1, Form->SpeedButton3, Form->SpeedButton4}) {
        Tool->click();
        ShowHint("the drawing area", Form->PaintBox1->mapTo(Form.get(), QPoint(X += 10, 200)));
    }
    Form->SpeedButton1->click();
}

void TLanguageTest::ShowLegendAndRoutes()
{
    Form->Clearance1->trigger();
    Show("legend", QTextDocumentFragment::fromHtml(Form->Legend->text()).toPlainText());
    Show("legend's tip", Form->Legend->toolTip());
    // Target in a ring of points 20 apart, where no robot wider than the
    // gaps between them gets in; Start far outside.
    for (int I = 0; I < 32; ++I) {
        const double Angle = 2 * std::numbers::pi * I / 32;
        Click(400 + static_cast<int>(std::lround(100 * std::cos(Angle))),
              250 + static_cast<int>(std::lround(100 * std::sin(Angle))));
    }
    Form->SpeedButton3->click();
    Click(100, 100);
    Click(400, 250);
    Show("route's figures", Form->PanelText(4));
    // Too wide for the gaps, for Target's room, for Start's room.
    for (const int Radius : {30, 150, 300}) Form->SpinEdit3->setValue(Radius);
    Show("legend with a radius", QTextDocumentFragment::fromHtml(Form->Legend->text()).toPlainText());
    Form->SpinEdit3->setValue(0);
    Form->ClearRoute1->trigger();
    // Start and Target on one pixel: a press on Start takes Start, so
    // Target comes there by a drag.
    Form->SpeedButton3->click();
    Click(200, 450);
    Click(300, 450);
    Drag({300, 450}, {200, 450});
    for (const std::string& Text : Messages.Informations) ShowMessage("information", Text);
    EXPECT_EQ(Messages.Informations.size(), 4u);
}

void TLanguageTest::ShowFileDialog(const TFileDialog& Dialog)
{
    ShowMessage("file dialog's title", Dialog.Title);
    const QStringList Filter = QString::fromStdString(Dialog.Filter).split('|');
    for (qsizetype I = 0; I + 1 < Filter.size(); I += 2) ShowMessage("file type", Filter[I].toStdString());
}

void TLanguageTest::ShowBoxes()
{
    // The points are changed: New asks first.
    Dialogs.Answers = {TModalResult::mrCancel};
    Form->New1->trigger();
    Dialogs.Files = {std::nullopt};
    Form->SaveAs1->trigger();
    Dialogs.Choices = {0};
    Dialogs.Files = {std::nullopt};
    Form->ExportPicture1->trigger();
    Form->About1->trigger();
    // Files that cannot be read, in each way, and one that can.
    WriteBytes(PathOf("bad.txt"), "G\r\n1x\r\n5\r\n");
    WriteBytes(PathOf("long.txt"), std::string(300, 'x') + "\r\n");
    WriteBytes(PathOf("good.txt"), "G\r\n1\r\n5\r\n");
    for (const std::string& Name : {PathOf("missing.txt"), Folder.path().toStdString(), PathOf("bad.txt"),
                                    PathOf("long.txt"), PathOf("good.txt")}) {
        MarkSaved();
        Dialogs.Files = {Name};
        Form->Open1->trigger();
    }

    for (const std::string& Text : Dialogs.Prompts) ShowMessage("prompt", Text);
    for (const std::vector<std::string>& Question : Dialogs.Questions)
        for (const std::string& Text : Question) ShowMessage("question", Text);
    for (const TFileDialog& Dialog : Dialogs.Shown) ShowFileDialog(Dialog);
    for (const std::string& About : Dialogs.Abouts) {
        const std::size_t TitleEnd = About.find('\n');
        ShowMessage("About's title", About.substr(0, TitleEnd));
        ShowMessage("About", About.substr(TitleEnd + 1));
    }
    for (const std::string& Text : Dialogs.Progresses) ShowMessage("progress", Text);
    for (const std::string& Text : Dialogs.Errors) ShowMessage("error", Text);
    EXPECT_EQ(Dialogs.Shown.size(), 7u);
    EXPECT_EQ(Dialogs.Errors.size(), 4u);
}

TEST_F(TLanguageTest, UnderEnglishNothingIsCzech)
{
    const std::set<QString> Czech = CzechSources();
    for (const auto& [Where, Text] : Session("en")) {
        EXPECT_FALSE(Text.contains(CzechLetters)) << Where << ": " << Text.toStdString();
        for (const QString& Paragraph : Text.split("\n\n"))
            EXPECT_FALSE(Czech.contains(Paragraph.trimmed())) << Where << ": " << Text.toStdString();
    }
}

TEST_F(TLanguageTest, UnderCzechNothingIsEnglish)
{
    const std::vector<TShown> English = Session("en");
    const std::vector<TShown> Czech = Session("cs");
    ASSERT_EQ(Czech.size(), English.size());
    for (std::size_t I = 0; I < Czech.size(); ++I) {
        const QString& Text = Czech[I].Text;
        const std::string Seen = Czech[I].Where + ": " + Text.toStdString();
        ASSERT_EQ(Czech[I].Where, English[I].Where);
        const QStringList Paragraphs = Text.split("\n\n");
        const QStringList EnglishParagraphs = English[I].Text.split("\n\n");
        ASSERT_EQ(Paragraphs.size(), EnglishParagraphs.size()) << Seen;
        for (qsizetype P = 0; P < Paragraphs.size(); ++P) {
            EXPECT_TRUE(Paragraphs[P] != EnglishParagraphs[P] || NamesAndNumbersOnly(Paragraphs[P])) << Seen;
            // Nor is a part of it left in English, as the reason after a
            // file's name could be.
            std::set<QString> Shared;
            const std::set<QString> Pairs = WordPairs(Paragraphs[P]);
            for (const QString& Pair : WordPairs(EnglishParagraphs[P]))
                if (Pairs.contains(Pair)) Shared.insert(Pair);
            EXPECT_TRUE(Shared.empty()) << Seen << " holds \"" << Shared.begin()->toStdString() << "\"";
        }
    }
}
