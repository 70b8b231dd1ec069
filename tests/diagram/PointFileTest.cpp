// The point file and the integer conversion that reads it.
#include "Errors.h"
#include "IntConvert.h"
#include "PointFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

using namespace std::string_literals;

namespace {

struct TConvertCase {
    const char* Text;
    bool Valid;
    std::int32_t Value;
};

class Conversion : public testing::TestWithParam<TConvertCase> {};

std::vector<TPointRecord> Parse(const std::string& Text)
{
    std::vector<TPointRecord> Points;
    ParsePointText(Text, [&](const TPointRecord& P) { Points.push_back(P); });
    return Points;
}

} // namespace

TEST_P(Conversion, AcceptsDecimalAndHexadecimalAndNothingElse)
{
    const TConvertCase& C = GetParam();
    if (C.Valid) {
        EXPECT_EQ(StrToInt(C.Text), C.Value) << C.Text;
    } else {
        try {
            StrToInt(C.Text);
            ADD_FAILURE() << "accepted '" << C.Text << "'";
        } catch (const EConvertError& Error) {
            EXPECT_EQ(std::string(Error.what()), "'" + std::string(C.Text) + "' is not a valid integer value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Conversion,
    testing::Values(TConvertCase{"0", true, 0}, TConvertCase{"-15607", true, -15607}, TConvertCase{"+12", true, 12},
                    TConvertCase{"   42", true, 42}, TConvertCase{"007", true, 7},
                    TConvertCase{"2147483647", true, 2147483647}, TConvertCase{"-2147483648", true, -2147483647 - 1},
                    TConvertCase{"$FF", true, 255}, TConvertCase{"0x10", true, 16}, TConvertCase{"X1a", true, 26},
                    TConvertCase{"-$10", true, -16}, TConvertCase{"$FFFFFFFF", true, -1},
                    TConvertCase{"$80000000", true, -2147483647 - 1}, TConvertCase{"", false, 0},
                    TConvertCase{"-", false, 0}, TConvertCase{"$", false, 0}, TConvertCase{"0x", false, 0},
                    TConvertCase{"12 ", false, 0}, TConvertCase{"1.5", false, 0},
                    TConvertCase{"2147483648", false, 0}, TConvertCase{"-2147483649", false, 0},
                    TConvertCase{"$123456789", false, 0}, TConvertCase{"G", false, 0}, TConvertCase{"1\r", false, 0}));

TEST(PointFile, WritesRecordsWithCrLf)
{
    const std::string Text = FormatPointText({{5000, 26213}, {-23371, -15607}, {23371, -15607}});
    EXPECT_EQ(Text, "G\r\n5000\r\n26213\r\nG\r\n-23371\r\n-15607\r\nG\r\n23371\r\n-15607\r\n");
    EXPECT_EQ(Text.size(), 53u);
    EXPECT_EQ(FormatPointText({}), "");
}

TEST(PointFile, ReadsWhatItWrites)
{
    const std::vector<TPointRecord> Points{{5000, 26213}, {-23371, -15607}, {100, 200}};
    EXPECT_EQ(Parse(FormatPointText(Points)), Points);
}

TEST(PointFile, ToleratesLineEndsForeignLinesAndCtrlZ)
{
    const std::vector<TPointRecord> Expected{{1, 2}, {3, 4}};
    for (const std::string& Text : std::vector<std::string>{
             "G\n1\n2\nG\n3\n4",
             "G\r\n1\r\n2\r\n\r\nnote\r\ng\r\n G\r\nG\r\n3\r\n4\r\n",
             // Blank space and more marks may follow the mark, as long as
             // they go on: none of it is held.
             "G\r\n1\r\n2\r\nG\r\n3\r\n4\r\n\x1a\r\n \t\x1a\x1a\n" + std::string(1000, ' ') + "\r",
             // A marker with a trailing blank is foreign; so are its two lines.
             "G \r\n7\r\n8\r\nG\r\n1\r\n2\r\nG\r\n3\r\n4\r\n",
             // A bare CR ends a line, the last one too.
             "G\r1\r2\rG\r3\r4\r",
             "G\r\n1\r\n2\r\nG\r\n3\r\n4\r",
             // The mark ends the last line.
             "G\r1\n2\r\nG\n3\r4\x1a",
             "G\r1\n2\r\nG\n3\r4\x1a  \x1a",
         })
        EXPECT_EQ(Parse(Text), Expected) << testing::PrintToString(Text);
    EXPECT_TRUE(Parse("").empty());
}

struct TBadFileCase {
    const char* Name;
    std::string Text;
    std::vector<TPointRecord> Before;
    std::string Error;
    std::uint64_t Line;
};

void PrintTo(const TBadFileCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class BadFile : public testing::TestWithParam<TBadFileCase> {};

// Whole and cut into pieces of every size, a file gives the same records,
// and its error names the same line.
TEST_P(BadFile, StopsAfterTheRecordsBeforeTheBadLine)
{
    const TBadFileCase& C = GetParam();
    for (std::size_t Piece : {C.Text.size() + 1, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}}) {
        std::vector<TPointRecord> Points;
        TPointReader Reader([&](const TPointRecord& P) { Points.push_back(P); });
        try {
            for (std::size_t At = 0; At < C.Text.size(); At += Piece)
                Reader.Feed(std::string_view(C.Text).substr(At, Piece));
            Reader.Finish();
            ADD_FAILURE() << "read without an error, in pieces of " << Piece;
        } catch (const EConvertError& Error) {
            EXPECT_EQ(Error.what(), C.Error) << "pieces of " << Piece;
            EXPECT_EQ(Error.Line, C.Line) << "pieces of " << Piece;
        }
        EXPECT_EQ(Points, C.Before) << "pieces of " << Piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    testing::Values(
        TBadFileCase{"LastLineMarker", "G\r\n1\r\n2\r\nG\r\n", {{1, 2}}, "'' is not a valid integer value", 5},
        TBadFileCase{"MarkerEndedByCrAlone", "G\r\n1\r\n2\r\nG\r", {{1, 2}}, "'' is not a valid integer value", 5},
        TBadFileCase{"YMissing", "G\n1\n2\nG\n3", {{1, 2}}, "'' is not a valid integer value", 6},
        TBadFileCase{"NotANumber", "G\n1\n2\n\nG\n3\nfour\n", {{1, 2}}, "'four' is not a valid integer value", 7},
        // A quoted line is cut to a readable length.
        TBadFileCase{"LongNumber", "G\n" + std::string(100, '1') + "\n2\n", {},
                     "'" + std::string(40, '1') + "...' is not a valid integer value", 2},
        // A line longer than any record's line stops the read where it
        // passes the limit, whatever line it is: a file with no line end
        // never holds more than that in memory.
        TBadFileCase{"LongForeignLine", "G\n1\n2\n" + std::string(300, '\xff') + "\nG\n3\n4\n", {{1, 2}},
                     "line longer than 255 characters", 4},
        TBadFileCase{"LongCoordinate", "G\n1\n" + std::string(250, ' ') + "123456", {},
                     "line longer than 255 characters", 3},
        // The first fault in the file stops the read: a bad line before a
        // NUL byte or text after the mark is a bad line.
        TBadFileCase{"BadLineBeforeANul", "G\n1\n2\nG\nfour\n\0"s, {{1, 2}},
                     "'four' is not a valid integer value", 5},
        TBadFileCase{"BadLineEndedByTheMark", "G\n1\n2\nG\n3\nfour\x1a junk", {{1, 2}},
                     "'four' is not a valid integer value", 6},
        TBadFileCase{"RecordCutShortByTheMark", "G\n1\n2\nG\n3\x1a\n", {{1, 2}}, "'' is not a valid integer value", 6}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TNotPointFileCase {
    const char* Name;
    std::string Text;
    std::string Error;
    std::uint64_t Line;
};

void PrintTo(const TNotPointFileCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class NotPointFile : public testing::TestWithParam<TNotPointFileCase> {};

// A file that is no point file is refused as unreadable, not as a bad line,
// whole and cut into pieces of every size.
TEST_P(NotPointFile, IsRefusedWhole)
{
    const TNotPointFileCase& C = GetParam();
    for (std::size_t Piece : {C.Text.size() + 1, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}}) {
        TPointReader Reader([](const TPointRecord&) {});
        try {
            for (std::size_t At = 0; At < C.Text.size(); At += Piece)
                Reader.Feed(std::string_view(C.Text).substr(At, Piece));
            Reader.Finish();
            ADD_FAILURE() << "read without an error, in pieces of " << Piece;
        } catch (const ENotPointFile& Error) {
            EXPECT_EQ(Error.what(), C.Error) << "pieces of " << Piece;
            EXPECT_EQ(Error.Line, C.Line) << "pieces of " << Piece;
        } catch (const EConvertError& Error) {
            ADD_FAILURE() << "a bad line " << Error.Line << ": " << Error.what() << ", in pieces of " << Piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotPointFile,
    testing::Values(
        TNotPointFileCase{"NulAtTheStart", "\0G\n1\n2\n"s, "not a point file: line 1 holds a NUL byte", 1},
        TNotPointFileCase{"NulInARecord", "G\r\n1\r\n2\r\nG\r\n3\0\r\n4\r\n"s,
                          "not a point file: line 5 holds a NUL byte", 5},
        TNotPointFileCase{"NulAfterTheRecords", "G\r\n1\r\n2\r\n\0"s,
                          "not a point file: line 4 holds a NUL byte", 4},
        // Sooner than the line grows too long.
        TNotPointFileCase{"NulsInALongLine", "G\n1\n2\n" + std::string(300, '\0'),
                          "not a point file: line 4 holds a NUL byte", 4},
        TNotPointFileCase{"NulAfterTheMark", "G\r\n1\r\n2\r\n\x1a\r\n \0"s,
                          "not a point file: line 5 holds a NUL byte", 5},
        TNotPointFileCase{"RecordsAfterTheMark", "G\r\n1\r\n2\r\n\x1aG\r\n5\r\n6\r\n",
                          "not a point file: text follows the end mark (Ctrl-Z) on line 4", 4},
        TNotPointFileCase{"TextOnTheMarksLine", "G\n1\n2\x1a x", "not a point file: text follows the end mark (Ctrl-Z) on line 3", 3},
        TNotPointFileCase{"TextAfterBlankLines", "\x1a\n\n \t\r\n\x1a\r\x0c",
                          "not a point file: text follows the end mark (Ctrl-Z) on line 5", 5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A binary file whose first Ctrl-Z comes before anything that reads as a
// record, or as a bad line, or holds a NUL: it once opened as an empty file.
TEST(PointFile, RandomBytesAreNoPointFile)
{
    std::mt19937 Random(8);
    std::string Bytes;
    for (int I = 0; I < 4000; ++I) Bytes += static_cast<char>(Random() & 0xFF);
    ASSERT_LT(Bytes.find('\x1a'), Bytes.find('\0')) << "the seed no longer gives the case";
    const std::string Path = testing::TempDir() + "/random.bin";
    std::ofstream(Path, std::ios::binary) << Bytes;
    std::size_t Records = 0;
    try {
        ReadPointFile(Path, [&](const TPointRecord&) { ++Records; });
        ADD_FAILURE() << "read " << Records << " records without an error";
    } catch (const EInOutError& Error) {
        EXPECT_NE(dynamic_cast<const ENotPointFile*>(&Error), nullptr);
        EXPECT_EQ(Error.what(), std::string("not a point file: text follows the end mark (Ctrl-Z) on line 3"));
    }
    std::remove(Path.c_str());
}

TEST(PointFile, LinesUpToTheLimitAreRead)
{
    const std::string Spaces(MaxPointFileLine - 2, ' ');
    const std::string Foreign(MaxPointFileLine, 'x');
    EXPECT_EQ(Parse(Foreign + "\r\nG\r\n" + Spaces + "12\r\n-3"), (std::vector<TPointRecord>{{12, -3}}));
}

TEST(PointFile, QuotedTextIsCutBetweenCharacters)
{
    EXPECT_EQ(QuotableText("12a"), "12a");
    EXPECT_EQ(QuotableText(std::string(40, 'x')), std::string(40, 'x'));
    // "é" is two bytes: the cut at 40 would split the one that starts at 39.
    EXPECT_EQ(QuotableText(std::string(39, 'x') + "\xc3\xa9" + std::string(10, 'y')), std::string(39, 'x') + "...");
}

TEST(PointFile, UnreadableFilesAreInOutErrors)
{
    const struct {
        std::string Path;
        std::string Message;
    } Cases[] = {{"/nonexistent/points.txt", "File not found"}, {testing::TempDir(), "Is a folder, not a file"}};
    for (const auto& C : Cases) {
        try {
            ReadPointFile(C.Path, [](const TPointRecord&) {});
            ADD_FAILURE() << C.Path << " was read";
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.what(), C.Message) << C.Path;
        }
    }
}

TEST(PointFile, AFileIsReadInPiecesWithItsProgress)
{
    std::vector<TPointRecord> Points;
    for (int I = 0; I < 30000; ++I) Points.push_back({I, -I});
    const std::string Text = FormatPointText(Points);
    const std::string Path = testing::TempDir() + "/pieces.txt";
    std::ofstream(Path, std::ios::binary) << Text;

    std::vector<TPointRecord> Read;
    std::vector<std::uint64_t> Progress;
    ReadPointFile(
        Path, [&](const TPointRecord& P) { Read.push_back(P); }, [&](std::uint64_t Done) { Progress.push_back(Done); });
    std::remove(Path.c_str());
    EXPECT_EQ(Read, Points);
    ASSERT_GT(Progress.size(), 1u);
    EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
    EXPECT_EQ(Progress.back(), Text.size());
}
