// Opening and saving point files: what becomes the document, what stays,
// and how every error is worded, for the error box and for voronoi-cli.
#include "DocumentFiles.h"
#include "DocumentTestSupport.h"

#include "MessageForm.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

using namespace std::string_literals;

namespace {

std::string WriteFile(const std::string& Name, const std::string& Bytes)
{
    const std::string Path = testing::TempDir() + "/" + Name;
    std::ofstream(Path, std::ios::binary) << Bytes;
    return Path;
}

std::string Filled(std::string Text, const std::string& File)
{
    const std::string Mark = "{file}";
    for (std::size_t At; (At = Text.find(Mark)) != std::string::npos;) Text.replace(At, Mark.size(), File);
    return Text;
}

// What an owner sees of a document, to tell whether an operation left it
// as it was.
struct TSnapshot {
    TPointList Points;
    std::string FileName;
    bool Modified;
    bool CanUndo;
    std::optional<TPointRecord> StartAt;
    const TAStar* Route;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot SnapshotOf(const TDocument& Document)
{
    return {Document.Points(), Document.FileName(), Document.Modified(), Document.CanUndo(), Document.StartAt(),
            Document.Route()};
}

// A document with something to lose: points of its own, a change to undo
// and a route.
class TDocumentFilesTest : public testing::Test {
protected:
    TDocumentFilesTest()
    {
        Document.New();
        Document.AddPoint(100, 100);
        Document.PlaceStart({50, 60});
        Document.PlaceTarget({500, 400});
    }

    TDocument Document;
};

struct TOpenCase {
    const char* Name;
    // Nothing: the file does not exist.
    std::optional<std::string> Bytes;
    // What the document holds afterwards; nothing: what it held before.
    std::optional<TPointList> Points;
    // The error box's text and voronoi-cli's ({file} stands for the path);
    // empty for none.
    const char* Error;
    const char* PlaceFirst;
};

void PrintTo(const TOpenCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TDocumentOpenTest : public TDocumentFilesTest, public testing::WithParamInterface<TOpenCase> {};

TEST_P(TDocumentOpenTest, MakesTheFileTheDocumentOrSaysWhyNot)
{
    const TOpenCase& C = GetParam();
    const std::string Path =
        C.Bytes ? WriteFile(std::string(C.Name) + ".txt", *C.Bytes) : testing::TempDir() + "/missing.txt";
    const TSnapshot Before = SnapshotOf(Document);
    std::string Error;
    std::string PlaceFirst;
    bool PartOpened = false;
    try {
        EXPECT_EQ(Document.Open(Path), TDocument::TOpened::Whole);
    } catch (const EFileError& E) {
        Error = E.what();
        PlaceFirst = PlaceFirstText(E);
    } catch (const ELineError& E) {
        Error = E.what();
        PlaceFirst = PlaceFirstText(E);
        PartOpened = E.PartOpened;
    }
    EXPECT_EQ(Error, Filled(C.Error, Path));
    EXPECT_EQ(PlaceFirst, Filled(C.PlaceFirst, Path));
    if (!C.Points) {
        EXPECT_EQ(SnapshotOf(Document), Before);
        EXPECT_FALSE(PartOpened);
        return;
    }
    // The whole file is the file; a part of it is a new, modified document.
    const bool Whole = Error.empty();
    EXPECT_EQ(PartOpened, !Whole);
    EXPECT_EQ(SnapshotOf(Document), (TSnapshot{*C.Points, Whole ? Path : "", !Whole, false, std::nullopt, nullptr}));
    EXPECT_EQ(Document.Outcome(), "");
    EXPECT_EQ(MismatchWithPoints(Document), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, TDocumentOpenTest,
    testing::Values(
        TOpenCase{"Whole", "G\r\n1\r\n2\r\nG\r\n3\r\n4\r\n", TPointList{{1, 2}, {3, 4}}, "", ""},
        TOpenCase{"BadLineLater", "G\n1\n2\nG\n3\nfour\n", TPointList{{1, 2}},
                  "Cannot read \"{file}\" past line 6: 'four' is not a valid integer value",
                  "{file}:6: 'four' is not a valid integer value"},
        TOpenCase{"BadFirstRecord", "G\n1\nx\n", std::nullopt,
                  "Cannot read \"{file}\" past line 3: 'x' is not a valid integer value",
                  "{file}:3: 'x' is not a valid integer value"},
        TOpenCase{"Missing", std::nullopt, std::nullopt, "Cannot open \"{file}\": File not found",
                  "{file}: File not found"},
        TOpenCase{"NotAPointFile", "G\n1\n2\nG\n3\n4\0\n"s, std::nullopt,
                  "Cannot open \"{file}\": not a point file: line 6 holds a NUL byte",
                  "{file}: not a point file: line 6 holds a NUL byte"}),
    [](const testing::TestParamInfo<TOpenCase>& Info) { return std::string(Info.param.Name); });

// Cancel at either step leaves the document as it was.
TEST_F(TDocumentFilesTest, CancelledOpenLeavesTheDocument)
{
    const std::string Path = WriteFile("cancelled.txt", "G\n1\n2\nG\n3\n4\n");
    const TSnapshot Before = SnapshotOf(Document);
    for (const TDocumentPhase Phase : {TDocumentPhase::Reading, TDocumentPhase::Building}) {
        EXPECT_EQ(Document.Open(Path, CancelAt(Phase)), TDocument::TOpened::Nothing);
        EXPECT_EQ(SnapshotOf(Document), Before);
    }
}

// The owner's progress box names each step and shows the bytes read of
// the file's size.
TEST_F(TDocumentFilesTest, OpenTellsItsStepsAndTheBytesRead)
{
    const std::string Bytes = "G\n1\n2\nG\n3\n4\n";
    const std::string Path = WriteFile("steps.txt", Bytes);
    TProgressLog Log;
    Document.Open(Path, Log.Progress());
    EXPECT_EQ(Log.Phases, (std::vector{TDocumentPhase::Reading, TDocumentPhase::Building}));
    ASSERT_FALSE(Log.Steps.empty());
    EXPECT_EQ(Log.Steps.back(), std::make_pair(std::uint64_t{Bytes.size()}, std::uint64_t{Bytes.size()}));
}

TEST_F(TDocumentFilesTest, SaveHandsThePointFileToTheWriter)
{
    std::string Written;
    Document.Save("points.txt", [&Written](const std::string& Name, const std::string& Bytes) {
        Written = Name + "\n" + Bytes;
    });
    EXPECT_EQ(Written, "points.txt\n" + FormatPointText(Document.Points()));
    EXPECT_EQ(Document.FileName(), "points.txt");
    EXPECT_FALSE(Document.Modified());
}

// A write that fails leaves the document unsaved, under its old name.
TEST_F(TDocumentFilesTest, FailedSaveChangesNothing)
{
    const TSnapshot Before = SnapshotOf(Document);
    EXPECT_THROW(Document.Save("points.txt",
                               [](const std::string& Name, const std::string&) {
                                   throw EInOutError(FillForm(MessageForm::CannotSave, {Name, "Disk full"}));
                               }),
                 EInOutError);
    EXPECT_EQ(SnapshotOf(Document), Before);
}

} // namespace
