// New, Open and Save through every answer of "Save change?", and the point
// file as the window reads and writes it.
#include "WindowFixture.h"

#include "Errors.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const std::string FrameText = "G\r\n5000\r\n26213\r\nG\r\n-23371\r\n-15607\r\nG\r\n23371\r\n-15607\r\n";

std::string Record(int X, int Y)
{
    return "G\r\n" + std::to_string(X) + "\r\n" + std::to_string(Y) + "\r\n";
}

} // namespace

// --- "Save change?" -------------------------------------------------------------------

// What the window holds after the command.
enum class TResult {
    Unchanged, // the modified diagram: frame and (100, 200)
    Fresh,     // the frame generators only
    FromFile,  // what the opened file lists
    Empty,     // no generators at all
};

struct TPromptCase {
    const char* Name;
    bool Open; // Open ... rather than New
    bool ModifiedBefore;
    std::vector<TModalResult> Answers;
    // Save dialog first (when Yes), then the open dialog; "" is Cancel.
    std::vector<const char*> Files;
    TResult Result;
    bool ModifiedAfter;
    bool Saved;
    // A new document starts with the point tool; a cancelled command leaves
    // the tool as it was.
    bool PointToolAfter;
};

void PrintTo(const TPromptCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TPromptTest : public TWindowTest, public ::testing::WithParamInterface<TPromptCase> {};

TEST_P(TPromptTest, LeavesTheDocumentAsDecided)
{
    const TPromptCase& C = GetParam();
    WriteBytes(PathOf("in.txt"), FrameText + Record(300, 300));
    if (C.ModifiedBefore) Click(100, 200);
    // Leave the point mode, so that the command's selection of it shows.
    Form->SpeedButton3->click();
    for (TModalResult A : C.Answers) Dialogs.Answers.push_back(A);
    for (const char* F : C.Files)
        Dialogs.Files.push_back(*F ? std::optional<std::string>(PathOf(F)) : std::nullopt);

    if (C.Open) {
        Form->Open1->trigger();
    } else {
        Form->New1->trigger();
    }

    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_EQ(Dialogs.Prompts.size(), C.ModifiedBefore ? 1u : 0u);
    EXPECT_TRUE(Dialogs.Answers.empty() && Dialogs.Files.empty()) << "a scripted answer was not asked for";
    const TPoints Expected = C.Result == TResult::Unchanged  ? FramePlus({{100, 200}})
                             : C.Result == TResult::Fresh    ? FramePlus()
                             : C.Result == TResult::FromFile ? FramePlus({{300, 300}})
                                                             : TPoints{};
    EXPECT_EQ(Generators(), Expected);
    EXPECT_EQ(Form->Document.Modified(), C.ModifiedAfter);
    EXPECT_EQ(QFile::exists(QString::fromStdString(PathOf("out.txt"))), C.Saved);
    if (C.Saved) {
        EXPECT_EQ(ReadBytes(PathOf("out.txt")), FrameText + Record(100, 200));
    }
    EXPECT_EQ(Form->SpeedButton1->isChecked(), C.PointToolAfter);
    EXPECT_EQ(Form->SpeedButton3->isChecked(), !C.PointToolAfter);
    EXPECT_TRUE(Form->SpeedButton5->isEnabled());
    if (C.Result != TResult::Unchanged) {
        EXPECT_EQ(Form->Document.Diagram().Start, nullptr);
    }
}

using enum TModalResult;

INSTANTIATE_TEST_SUITE_P(
    Answers, TPromptTest,
    ::testing::Values(
        TPromptCase{"NewUnmodified", false, false, {}, {}, TResult::Fresh, false, false, true},
        TPromptCase{"NewYes", false, true, {mrYes}, {"out.txt"}, TResult::Fresh, false, true, true},
        TPromptCase{"NewYesSaveCancelled", false, true, {mrYes}, {""}, TResult::Unchanged, true, false, false},
        TPromptCase{"NewNo", false, true, {mrNo}, {}, TResult::Fresh, false, false, true},
        TPromptCase{"NewCancel", false, true, {mrCancel}, {}, TResult::Unchanged, true, false, false},
        TPromptCase{"OpenUnmodified", true, false, {}, {"in.txt"}, TResult::FromFile, false, false, true},
        TPromptCase{"OpenUnmodifiedCancelled", true, false, {}, {""}, TResult::Fresh, false, false, false},
        // A file read after Yes clears Modified, as after No.
        TPromptCase{"OpenYes", true, true, {mrYes}, {"out.txt", "in.txt"}, TResult::FromFile, false, true, true},
        // Saved, then nothing opened: the saved document stays.
        TPromptCase{"OpenYesOpenCancelled", true, true, {mrYes}, {"out.txt", ""}, TResult::Unchanged, false, true, false},
        TPromptCase{"OpenYesSaveCancelled", true, true, {mrYes}, {""}, TResult::Unchanged, true, false, false},
        TPromptCase{"OpenNo", true, true, {mrNo}, {"in.txt"}, TResult::FromFile, false, false, true},
        // Cancel in the open dialog means cancel: the document stays.
        TPromptCase{"OpenNoOpenCancelled", true, true, {mrNo}, {""}, TResult::Unchanged, true, false, false},
        TPromptCase{"OpenCancel", true, true, {mrCancel}, {}, TResult::Unchanged, true, false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TWindowTest, NewDiscardsStartTargetAndTheSearch)
{
    Form->SpeedButton3->click();
    Click(50, 50);
    Form->SpeedButton4->click();
    Click(300, 300);
    Dialogs.Answers.push_back(TModalResult::mrNo);
    Form->New1->trigger();
    EXPECT_EQ(Form->Document.Diagram().Start, nullptr);
    EXPECT_EQ(Form->Document.Diagram().Target, nullptr);
    EXPECT_EQ(Form->Document.Route(), nullptr);
    EXPECT_TRUE(Form->SpeedButton1->isChecked());
    EXPECT_FALSE(Form->ClearRoute1->isEnabled());
    EXPECT_EQ(Generators(), FramePlus());
}

TEST_F(TWindowTest, SaveClearsModifiedAndSavesAgainUnderTheSameName)
{
    Click(100, 200);
    EXPECT_EQ(Form->windowTitle(), "Untitled[*] - Voronoi Diagram");
    EXPECT_TRUE(Form->isWindowModified());
    Dialogs.Files.push_back(PathOf("a.txt"));
    Form->Save1->trigger();
    EXPECT_FALSE(Form->Document.Modified());
    EXPECT_FALSE(Form->isWindowModified());
    EXPECT_EQ(Form->windowTitle(), "a.txt[*] - Voronoi Diagram");

    Click(300, 300);
    EXPECT_TRUE(Form->isWindowModified());
    Form->Save1->trigger();
    EXPECT_TRUE(Dialogs.Files.empty());
    EXPECT_EQ(ReadBytes(PathOf("a.txt")), FrameText + Record(100, 200) + Record(300, 300));
    Form->New1->trigger();
    EXPECT_TRUE(Dialogs.Prompts.empty());
}

TEST_F(TWindowTest, SaveAsAlwaysAsksForTheNameAndKeepsTheNewOne)
{
    Dialogs.Files.push_back(PathOf("a.txt"));
    Form->Save1->trigger();
    Click(100, 200);
    Dialogs.Files.push_back(PathOf("b.txt"));
    Form->SaveAs1->trigger();
    EXPECT_EQ(ReadBytes(PathOf("a.txt")), FrameText);
    EXPECT_EQ(ReadBytes(PathOf("b.txt")), FrameText + Record(100, 200));
    EXPECT_EQ(Form->Document.FileName(), PathOf("b.txt"));
    EXPECT_EQ(Form->SaveAs1->shortcut(), QKeySequence("Ctrl+Shift+S"));

    Click(300, 300);
    Dialogs.Files.push_back(std::nullopt);
    Form->SaveAs1->trigger();
    EXPECT_TRUE(Form->Document.Modified()) << "a cancelled Save As saves nothing";
    EXPECT_EQ(Form->Document.FileName(), PathOf("b.txt"));
}

struct TCloseCase {
    const char* Name;
    bool ModifiedBefore;
    std::vector<TModalResult> Answers;
    std::vector<const char*> Files;
    bool Closed;
    bool Saved;
};

void PrintTo(const TCloseCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TCloseTest : public TWindowTest, public ::testing::WithParamInterface<TCloseCase> {};

// Close, Ctrl+W, Ctrl+Q and the window's own close button all come to the
// window's close event.
TEST_P(TCloseTest, AsksBeforeUnsavedWorkIsLost)
{
    const TCloseCase& C = GetParam();
    if (C.ModifiedBefore) Click(100, 200);
    for (TModalResult A : C.Answers) Dialogs.Answers.push_back(A);
    for (const char* F : C.Files)
        Dialogs.Files.push_back(*F ? std::optional<std::string>(PathOf(F)) : std::nullopt);
    Form->Close1->trigger();
    EXPECT_EQ(Dialogs.Prompts.size(), C.ModifiedBefore ? 1u : 0u);
    EXPECT_TRUE(Dialogs.Answers.empty() && Dialogs.Files.empty());
    EXPECT_EQ(Form->isVisible(), !C.Closed);
    EXPECT_EQ(QFile::exists(QString::fromStdString(PathOf("out.txt"))), C.Saved);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TCloseTest,
    ::testing::Values(TCloseCase{"Unmodified", false, {}, {}, true, false},
                      TCloseCase{"Yes", true, {mrYes}, {"out.txt"}, true, true},
                      TCloseCase{"YesSaveCancelled", true, {mrYes}, {""}, false, false},
                      TCloseCase{"No", true, {mrNo}, {}, true, false},
                      TCloseCase{"Cancel", true, {mrCancel}, {}, false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TWindowTest, CloseHasTheUsualKeys)
{
    const QList<QKeySequence> Keys = Form->Close1->shortcuts();
    EXPECT_TRUE(Keys.contains(QKeySequence("Ctrl+W")));
    EXPECT_TRUE(Keys.contains(QKeySequence("Ctrl+Q")));
}

TEST_F(TWindowTest, AFailedResetOfNewLeavesAFreshEmptyDiagram)
{
    Click(100, 200);
    Dialogs.Answers.push_back(TModalResult::mrNo);
    Dialogs.FailOnHourglass = true;
    Form->New1->trigger();
    EXPECT_TRUE(Dialogs.Errors.empty()) << "the failure is not shown";
    EXPECT_EQ(Generators(), TPoints{});
    EXPECT_TRUE(Form->Document.Modified());
    Click(300, 300);
    EXPECT_EQ(Generators(), TPoints({{300, 300}}));
}

// --- The dialogs' settings ----------------------------------------------------------------

TEST_F(TWindowTest, DialogsStartInTheWorkingDirectoryOfTheirShowing)
{
    const QString Before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Folder.path()));
    Dialogs.Files = {std::nullopt, std::nullopt};
    Form->Save1->trigger();
    Form->Open1->trigger();
    QDir::setCurrent(Before);

    ASSERT_EQ(Dialogs.Shown.size(), 2u);
    const TFileDialog& Save = Dialogs.Shown[0];
    EXPECT_EQ(Save.Kind, TFileDialogKind::fdSave);
    EXPECT_EQ(Save.Filter, "Point files|*.txt");
    EXPECT_EQ(Save.DefaultExt, "*.txt");
    EXPECT_EQ(Save.InitialDir, Folder.path().toStdString());
    const TFileDialog& Open = Dialogs.Shown[1];
    EXPECT_EQ(Open.Kind, TFileDialogKind::fdOpen);
    EXPECT_EQ(Open.Filter, "Point files|*.txt|All files|*");
    EXPECT_EQ(Open.DefaultExt, "");
    EXPECT_EQ(Open.InitialDir, Folder.path().toStdString());
}

// --- Writing --------------------------------------------------------------------------------

TEST_F(TWindowTest, AFreshDiagramSavesItsThreeFrameRecords)
{
    Dialogs.Files.push_back(PathOf("fresh.txt"));
    EXPECT_TRUE(Form->SaveFile());
    const std::string Bytes = ReadBytes(PathOf("fresh.txt"));
    EXPECT_EQ(Bytes.size(), 53u);
    EXPECT_EQ(Bytes, FrameText);
}

TEST_F(TWindowTest, SavingReplacesAnExistingFileWithoutAsking)
{
    WriteBytes(PathOf("old.txt"), "a much longer file than the new one will be, so that leftovers would show\r\n");
    Click(100, 200);
    Dialogs.Files.push_back(PathOf("old.txt"));
    Form->Save1->trigger();
    EXPECT_TRUE(Dialogs.Prompts.empty());
    EXPECT_EQ(ReadBytes(PathOf("old.txt")), FrameText + Record(100, 200));
}

TEST_F(TWindowTest, OpenThenSaveGivesTheSameFile)
{
    const std::string Text = FrameText + Record(100, 200) + Record(-5, 400) + Record(700, 20) + Record(350, 351);
    WriteBytes(PathOf("in.txt"), Text);
    Dialogs.Files = {PathOf("in.txt"), PathOf("out.txt")};
    Form->Open1->trigger();
    Form->SaveAs1->trigger();
    EXPECT_EQ(ReadBytes(PathOf("out.txt")), Text);
}

// Where the old file must survive: the message names the file, and nothing
// of the new text is left behind.
class TFailedSaveTest : public TWindowTest {
protected:
    const std::string GoodText = FrameText + Record(1, 2);

    void ExpectSaveFails(const std::string& FileName)
    {
        Click(100, 200);
        Dialogs.Files.push_back(FileName);
        Form->Save1->trigger();
        ASSERT_EQ(Dialogs.Errors.size(), 1u);
        EXPECT_NE(Dialogs.Errors[0].find(FileName), std::string::npos) << Dialogs.Errors[0];
        EXPECT_THROW(
            {
                Dialogs.Files.push_back(FileName);
                Form->SaveFile();
            },
            EInOutError);
    }

    QStringList FolderEntries() const { return QDir(Folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
};

TEST_F(TFailedSaveTest, APathThroughARegularFileLeavesEverythingAsItWas)
{
    WriteBytes(PathOf("plain"), GoodText);
    ExpectSaveFails(PathOf("plain") + "/points.txt");
    EXPECT_EQ(ReadBytes(PathOf("plain")), GoodText);
    EXPECT_EQ(FolderEntries(), QStringList{"plain"});
}

TEST_F(TFailedSaveTest, AWriteThatFailsLeavesTheOldFileIntact)
{
    // A file size limit makes the write fail as a full disk would, also
    // for root.
    WriteBytes(PathOf("good.txt"), GoodText);
    rlimit Old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Old), 0);
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Old;
    Small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    ExpectSaveFails(PathOf("good.txt"));
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
    EXPECT_EQ(ReadBytes(PathOf("good.txt")), GoodText);
    EXPECT_EQ(FolderEntries(), QStringList{"good.txt"});
}

// A writable file in such a folder is written in place (see SafeSave.h);
// a read-only one cannot be saved at all.
TEST_F(TFailedSaveTest, AReadOnlyFileInAFolderWithoutWriteAccessIsLeftIntact)
{
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    WriteBytes(PathOf("good.txt"), GoodText);
    QFile::setPermissions(QString::fromStdString(PathOf("good.txt")), QFileDevice::ReadOwner);
    QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExpectSaveFails(PathOf("good.txt"));
    QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadBytes(PathOf("good.txt")), GoodText);
}

TEST_F(TFailedSaveTest, AFolderInPlaceOfTheFileIsLeftAlone)
{
    ASSERT_TRUE(QDir(Folder.path()).mkdir("taken.txt"));
    ExpectSaveFails(PathOf("taken.txt"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(PathOf("taken.txt"))).isDir());
}

// --- Reading -------------------------------------------------------------------------------

struct TReadCase {
    const char* Name;
    std::string Text;
    TPoints Points;
    // Empty when the whole file reads; else the error box's text. An error
    // with no points before it leaves the document as it was.
    std::string Error;
};

void PrintTo(const TReadCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TReadTest : public TWindowTest, public ::testing::WithParamInterface<TReadCase> {};

TEST_P(TReadTest, InsertsTheRecordsInFileOrder)
{
    const TReadCase& C = GetParam();
    WriteBytes(PathOf("in.txt"), C.Text);
    Click(5, 5);
    Form->SpeedButton3->click();
    Dialogs.Answers.push_back(TModalResult::mrNo);
    Dialogs.Files.push_back(PathOf("in.txt"));
    const TPoints Before = Generators();
    Form->Open1->trigger();

    const bool NothingRead = !C.Error.empty() && C.Points.empty();
    EXPECT_EQ(Generators(), NothingRead ? Before : C.Points);
    if (C.Error.empty()) {
        EXPECT_TRUE(Dialogs.Errors.empty());
        EXPECT_FALSE(Form->Document.Modified());
        EXPECT_EQ(Form->Document.FileName(), PathOf("in.txt"));
    } else {
        // "{file}" stands for the file's path, which only the run knows.
        std::string Error = C.Error;
        if (const auto At = Error.find("{file}"); At != std::string::npos) Error.replace(At, 6, PathOf("in.txt"));
        EXPECT_EQ(Dialogs.Errors, std::vector<std::string>{Error});
        // A part of the file is not the file: saving it asks for a name;
        // the document left as it was is still modified by the click.
        EXPECT_TRUE(Form->Document.Modified());
        EXPECT_EQ(Form->Document.FileName(), "");
    }
    // Whatever was read is a new document, with the point tool.
    EXPECT_EQ(Form->SpeedButton1->isChecked(), !NothingRead);
    // The hourglass was shown while reading and is gone on every path.
    EXPECT_NE(std::find(Dialogs.Cursors.begin(), Dialogs.Cursors.end(), TCursor::crHourGlass), Dialogs.Cursors.end());
    // What was read is on the picture, the error or not.
    const QImage Shown = Form->PaintBox1->Image().copy();
    Form->PaintBox1->Repaint();
    EXPECT_EQ(Form->PaintBox1->Image(), Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TReadTest,
    ::testing::Values(
        TReadCase{"CrLf", "G\r\n10\r\n20\r\nG\r\n30\r\n40\r\n", {{10, 20}, {30, 40}}, ""},
        TReadCase{"BareLf", "G\n10\n20\nG\n30\n40\n", {{10, 20}, {30, 40}}, ""},
        TReadCase{"NoLastLineEnd", "G\r\n10\r\n20\r\nG\r\n30\r\n40", {{10, 20}, {30, 40}}, ""},
        TReadCase{"ForeignLinesSkipped", "\r\nnote\r\nG\r\n10\r\n20\r\ng\r\n G\r\nG\r\n30\r\n40\r\n",
                  {{10, 20}, {30, 40}}, ""},
        // "G " is no marker, and its coordinate lines are skipped one by one.
        TReadCase{"MarkerWithTrailingBlank", "G \r\n10\r\n20\r\nG\r\n30\r\n40\r\n", {{30, 40}}, ""},
        TReadCase{"Hexadecimal", "G\r\n$64\r\n0x10\r\nG\r\n-X1F\r\n$FFFFFFFF\r\n", {{100, 16}, {-31, -1}}, ""},
        TReadCase{"DuplicateAddsNothing", "G\r\n10\r\n20\r\nG\r\n10\r\n20\r\n", {{10, 20}}, ""},
        TReadCase{"StopsAtCtrlZ", "G\r\n10\r\n20\r\n\x1a\r\n \x1a", {{10, 20}}, ""},
        TReadCase{"Empty", "", {}, ""},
        TReadCase{"LastLineMarker", "G\r\n10\r\n20\r\nG\r\n30\r\n40\r\nG", {{10, 20}, {30, 40}},
                  "Cannot read \"{file}\" past line 8: '' is not a valid integer value"},
        TReadCase{"TrailingBlankInCoordinate", "G\r\n10\r\n20\r\nG\r\n30 \r\n40\r\n", {{10, 20}},
                  "Cannot read \"{file}\" past line 5: '30 ' is not a valid integer value"},
        TReadCase{"OutOfRange", "G\r\n2147483648\r\n0\r\n", {},
                  "Cannot read \"{file}\" past line 2: '2147483648' is not a valid integer value"},
        TReadCase{"FirstLineTooLong", std::string(300, 'x') + "\r\nG\r\n30\r\n40\r\n", {},
                  "Cannot read \"{file}\" past line 1: line longer than 255 characters"},
        TReadCase{"BareCr", "G\r10\r20\rG\r30\r40\r", {{10, 20}, {30, 40}}, ""},
        TReadCase{"LongLine", "G\r\n10\r\n20\r\n" + std::string(300, 'x') + "\r\nG\r\n30\r\n40\r\n", {{10, 20}},
                  "Cannot read \"{file}\" past line 4: line longer than 255 characters"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TWindowTest, AMissingFileLeavesTheDocumentAsItWas)
{
    Click(5, 5);
    Form->SpeedButton3->click();
    Dialogs.Answers.push_back(TModalResult::mrNo);
    Dialogs.Files.push_back(PathOf("missing.txt"));
    Form->Open1->trigger();
    EXPECT_EQ(Dialogs.Errors, std::vector<std::string>{"Cannot open \"" + PathOf("missing.txt") + "\": File not found"});
    EXPECT_EQ(Generators(), FramePlus({{5, 5}}));
    EXPECT_TRUE(Form->Document.Modified());
    EXPECT_TRUE(Form->SpeedButton3->isChecked());
}

// `voronoi FILE`: the fresh window reads FILE as File > Open would, its
// errors in the same boxes; a file it cannot open leaves the fresh document.
TEST_F(TWindowTest, TheFileOnTheCommandLineIsReadAsOpenReadsIt)
{
    struct TCase {
        const char* Name;
        std::optional<std::string> Text;
        TPoints Points;
        std::string Error;
    };
    for (const TCase& C : {TCase{"whole", Record(100, 100) + Record(2000, 300), {{100, 100}, {2000, 300}}, ""},
                           TCase{"missing", std::nullopt, FramePlus(), "Cannot open \"{file}\": File not found"},
                           TCase{"bad line", "G\r\n10\r\n20\r\nG\r\n1x\r\n5\r\n", {{10, 20}},
                                 "Cannot read \"{file}\" past line 5: '1x' is not a valid integer value"},
                           TCase{"long first line", std::string(4000, 'x'), FramePlus(),
                                 "Cannot read \"{file}\" past line 1: line longer than 255 characters"}}) {
        SCOPED_TRACE(C.Name);
        Form = std::make_unique<TForm1>(&Dialogs, &Messages);
        Form->show();
        Dialogs.Errors.clear();
        const std::string Name = PathOf(std::string(C.Name) + ".txt");
        if (C.Text) WriteBytes(Name, *C.Text);
        Form->OpenAtStart(Name);
        EXPECT_EQ(Generators(), C.Points);
        std::string Error = C.Error;
        if (const auto At = Error.find("{file}"); At != std::string::npos) Error.replace(At, 6, Name);
        EXPECT_EQ(Dialogs.Errors, Error.empty() ? std::vector<std::string>{} : std::vector<std::string>{Error});
        EXPECT_EQ(Form->Document.FileName(), C.Error.empty() ? Name : "");
        // Only a part of the file read is a change to the fresh document.
        EXPECT_EQ(Form->isWindowModified(), std::string(C.Name) == "bad line");
        // A point beyond the drawing area: the view fits the file.
        EXPECT_EQ(Form->View() != TView::ActualSize(), std::string(C.Name) == "whole");
    }
}

TEST_F(TWindowTest, AFolderChosenAsTheFileIsAFileError)
{
    Dialogs.Files.push_back(Folder.path().toStdString());
    Form->Open1->trigger();
    EXPECT_EQ(Dialogs.Errors,
              std::vector<std::string>{"Cannot open \"" + Folder.path().toStdString() + "\": Is a folder, not a file"});
    EXPECT_EQ(Generators(), FramePlus());
}

TEST_F(TWindowTest, AFileReadIntoTheWindowIsNotCompletedWithTheFrame)
{
    WriteBytes(PathOf("in.txt"), Record(100, 100) + Record(200, 300) + Record(400, 150));
    Dialogs.Files.push_back(PathOf("in.txt"));
    Form->Open1->trigger();
    EXPECT_EQ(Generators(), TPoints({{100, 100}, {200, 300}, {400, 150}}));
    EXPECT_FALSE(Form->Document.Diagram().Edges.Empty());
}

TEST_F(TWindowTest, ALongFileEndsWithTheCanvasBackAndTheWholePicture)
{
    // Long enough for the read to stop drawing part way in slower builds.
    std::mt19937 Random(20240601);
    std::string Text = FrameText;
    std::set<int> Xs, Ys;
    while (Xs.size() < 1500) {
        const int X = static_cast<int>(Random() % 2352);
        const int Y = static_cast<int>(Random() % 2420);
        if (Xs.contains(X) || Ys.contains(Y)) continue;
        Xs.insert(X);
        Ys.insert(Y);
        Text += Record(X, Y);
    }
    WriteBytes(PathOf("long.txt"), Text);
    Dialogs.Files.push_back(PathOf("long.txt"));
    Form->Open1->trigger();

    EXPECT_EQ(Form->Document.Diagram().Generators.size(), 1503u);
    const QImage AfterReading = Form->PaintBox1->Image();
    Form->PaintBox1->Repaint();
    EXPECT_EQ(Form->PaintBox1->Image(), AfterReading);
}

// --- The progress of a read -------------------------------------------------------------------

namespace {

// A file of many records with distinct coordinates, the frame first.
std::pair<std::string, TPoints> ManyRecords(int Count)
{
    std::string Text = FrameText;
    TPoints Points = FramePlus({});
    for (int I = 0; I < Count; ++I) {
        const int X = 1000 + I;
        const int Y = 1000 + (I * 7919) % Count;
        Text += Record(X, Y);
        Points.push_back({X, Y});
    }
    return {Text, Points};
}

} // namespace

// Cancel in the read or in the build of the diagram: the window goes on
// with the document it had, as if Open had not been chosen.
TEST_F(TWindowTest, CancellingAnyStepOfOpenLeavesTheDocumentAsItWas)
{
    for (const std::string Step : {"Reading points…", "Building the diagram…"}) {
        SCOPED_TRACE(Step);
        Form = std::make_unique<TForm1>(&Dialogs, &Messages);
        Form->show();
        const auto [Text, Points] = ManyRecords(20000);
        WriteBytes(PathOf("in.txt"), Text);
        Click(5, 5);
        Form->SpeedButton3->click();
        const TPoints Before = Generators();
        const QImage Shown = Form->PaintBox1->Image().copy();
        Dialogs.Steps.clear();
        Dialogs.Progresses.clear();
        Dialogs.CancelAtStep.reset();
        Dialogs.OnProgress = [this, Step] {
            if (Dialogs.Progresses.back() == Step) Dialogs.CancelAtStep = Dialogs.Steps.size();
        };
        Dialogs.Answers.push_back(TModalResult::mrNo);
        Dialogs.Files.push_back(PathOf("in.txt"));
        Form->Open1->trigger();
        Dialogs.OnProgress = nullptr;

        ASSERT_EQ(Dialogs.Progresses.back(), Step) << "the step was never reached";
        EXPECT_EQ(Generators(), Before);
        EXPECT_TRUE(Dialogs.Errors.empty());
        EXPECT_TRUE(Form->Document.Modified());
        EXPECT_EQ(Form->Document.FileName(), "");
        EXPECT_TRUE(Form->SpeedButton3->isChecked());
        EXPECT_EQ(Form->PaintBox1->Image(), Shown);
        EXPECT_EQ(MismatchWithPoints(), "");
    }
}

// One box for the whole of Open: the read by its bytes, then the build of
// the diagram, then its painting.
TEST_F(TWindowTest, TheProgressOfOpenFollowsTheReadAndTheBuild)
{
    const std::string Text = ManyRecords(20000).first;
    WriteBytes(PathOf("in.txt"), Text);
    Dialogs.Files.push_back(PathOf("in.txt"));
    std::size_t ReadSteps = 0;
    Dialogs.OnProgress = [this, &ReadSteps] {
        if (Dialogs.Progresses.size() == 1) ReadSteps = Dialogs.Steps.size();
    };
    Form->Open1->trigger();

    EXPECT_EQ(Dialogs.Progresses,
              (std::vector<std::string>{"Reading points…", "Building the diagram…", "Drawing…"}));
    ASSERT_GT(ReadSteps, 1u);
    ASSERT_GT(Dialogs.Steps.size(), ReadSteps + 1) << "the build told nothing";
    const auto Size = static_cast<std::int64_t>(Text.size());
    for (std::size_t I = 0; I < ReadSteps; ++I) {
        if (I > 0) {
            EXPECT_GT(Dialogs.Steps[I].first, Dialogs.Steps[I - 1].first) << "step " << I;
        }
        EXPECT_EQ(Dialogs.Steps[I].second, Size);
    }
    EXPECT_EQ(Dialogs.Steps[ReadSteps - 1].first, Size);
    // The build's share grows and stays within its whole.
    double Before = 0;
    for (std::size_t I = ReadSteps; I < Dialogs.Steps.size(); ++I) {
        const auto [Done, Total] = Dialogs.Steps[I];
        ASSERT_GT(Total, 0);
        const double Share = static_cast<double>(Done) / static_cast<double>(Total);
        EXPECT_GE(Share, Before) << "step " << I;
        EXPECT_LE(Share, 1.0);
        Before = Share;
    }
    EXPECT_EQ(Form->Document.Diagram().Generators.size(), 20003u);
    EXPECT_FALSE(Form->Document.Modified());
}

// Deleting, or undoing, on a large document builds its diagram anew; Cancel
// there leaves the points and the history as they were.
TEST_F(TWindowTest, CancellingARebuildLeavesThePointsAndTheHistory)
{
    const auto [Text, Points] = ManyRecords(20000);
    WriteBytes(PathOf("in.txt"), Text);
    Dialogs.Files.push_back(PathOf("in.txt"));
    Form->Open1->trigger();
    const auto CancelNextStep = [this] {
        Dialogs.CancelAtStep = Dialogs.Steps.size() + 1;
    };
    // The first record after the frame is (1000, 1000).
    TView Near = TView::ActualSize();
    Near.PanBy(-900, -900);
    Form->ShowView(Near);
    const QPoint First(100, 100);

    CancelNextStep();
    Click(First.x(), First.y(), Qt::RightButton);
    EXPECT_EQ(Generators(), Points);
    EXPECT_FALSE(Form->Undo1->isEnabled());
    EXPECT_FALSE(Form->Document.Modified());

    Click(First.x(), First.y(), Qt::RightButton);
    ASSERT_EQ(Generators().size(), Points.size() - 1);
    CancelNextStep();
    Form->Undo1->trigger();
    EXPECT_EQ(Generators().size(), Points.size() - 1);
    EXPECT_TRUE(Form->Undo1->isEnabled());
    EXPECT_FALSE(Form->Redo1->isEnabled());
    EXPECT_TRUE(Form->Document.Modified());

    Form->Undo1->trigger();
    EXPECT_EQ(Generators(), Points);
    EXPECT_FALSE(Form->Document.Modified());
}

// A file that is no point file (random bytes, records after the end mark)
// is refused whole, whatever records came before the fault: the document,
// its name and its modified mark stay as they were.
TEST_F(TWindowTest, AFileThatIsNoPointFileChangesNothing)
{
    std::mt19937 Random(20261213);
    std::string Binary;
    // Records first, so that a read that stopped at the fault would show
    // some; then the bytes of no text file.
    Binary += Record(10, 20) + Record(30, 40) + "\x1a";
    for (int I = 0; I < 4000; ++I) Binary += static_cast<char>(Random() % 256);
    for (const auto& [Name, Bytes, Reason] :
         {std::tuple<std::string, std::string, std::string>{"binary.txt", Binary, "text follows the end mark"},
          {"nul.txt", Record(10, 20) + std::string(1, '\0') + Record(30, 40), "holds a NUL byte"}}) {
        SCOPED_TRACE(Name);
        WriteBytes(PathOf("good.txt"), Record(500, 600));
        Dialogs.Files.push_back(PathOf("good.txt"));
        Form->Open1->trigger();
        const QImage Shown = Form->PaintBox1->Image().copy();
        Dialogs.Errors.clear();

        WriteBytes(PathOf(Name), Bytes);
        Dialogs.Files.push_back(PathOf(Name));
        Form->Open1->trigger();

        ASSERT_EQ(Dialogs.Errors.size(), 1u);
        EXPECT_EQ(Dialogs.Errors[0].rfind("Cannot open \"" + PathOf(Name) + "\": not a point file: ", 0), 0u)
            << Dialogs.Errors[0];
        EXPECT_NE(Dialogs.Errors[0].find(Reason), std::string::npos) << Dialogs.Errors[0];
        EXPECT_EQ(Generators(), TPoints({{500, 600}}));
        EXPECT_EQ(Form->Document.FileName(), PathOf("good.txt"));
        EXPECT_FALSE(Form->isWindowModified());
        EXPECT_EQ(Form->PaintBox1->Image(), Shown);
    }
}
