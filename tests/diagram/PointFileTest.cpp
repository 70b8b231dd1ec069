// The point file and the integer conversion that reads it.
#include "Errors.h"
#include "IntConvert.h"
#include "PointFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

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
    EXPECT_EQ(Parse("G\n1\n2\nG\n3\n4"), Expected);
    EXPECT_EQ(Parse("G\r\n1\r\n2\r\n\r\nnote\r\ng\r\n G\r\nG\r\n3\r\n4\r\n"), Expected);
    EXPECT_EQ(Parse("G\r\n1\r\n2\r\nG\r\n3\r\n4\r\n\x1aG\r\n5\r\n6\r\n"), Expected);
    // A marker with a trailing blank is foreign; so are its two lines.
    EXPECT_EQ(Parse("G \r\n7\r\n8\r\nG\r\n1\r\n2\r\nG\r\n3\r\n4\r\n"), Expected);
    EXPECT_TRUE(Parse("").empty());
}

TEST(PointFile, BadCoordinateStopsAfterTheRecordsBeforeIt)
{
    std::vector<TPointRecord> Points;
    try {
        ParsePointText("G\r\n1\r\n2\r\nG\r\n", [&](const TPointRecord& P) { Points.push_back(P); });
        ADD_FAILURE() << "a last line G was accepted";
    } catch (const EConvertError& Error) {
        EXPECT_STREQ(Error.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(Points, (std::vector<TPointRecord>{{1, 2}}));
}

TEST(PointFile, MissingFileIsAnInOutError)
{
    EXPECT_THROW(ReadPointFile("/nonexistent/points.txt", [](const TPointRecord&) {}), EInOutError);
}
