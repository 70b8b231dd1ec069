// Pictures as SVG documents: the canvas that writes them, figure by figure,
// and whole pictures of a diagram and its route.
#include "DiagramView.h"
#include "ScenePicture.h"
#include "TPainter.h"
#include "TSvgCanvas.h"
#include "TestPoints.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using TAttributes = std::map<std::string, std::string>;

// An element reduced to its name and attributes; the defaulted comparison compares names and
// attribute maps, so attribute order in the text does not matter.
struct TElement {
    std::string Name;
    TAttributes Attributes;
    bool operator==(const TElement&) const = default;
};

// Lets gtest print an element in failure messages; attributes come out sorted by name, which may
// differ from the order in the text.
void PrintTo(const TElement& Element, std::ostream* Out)
{
    *Out << '<' << Element.Name;
    for (const auto& [Name, Value] : Element.Attributes) *Out << ' ' << Name << "=\"" << Value << '"';
    *Out << "/>";
}

// The elements of an XML document in document order, or why it is not
// well-formed. Only what a picture needs is read: a declaration, elements
// and their attributes, white space between them; anything else (text,
// comments) is a fault here.
struct TXmlDocument {
    // Start and empty-element tags flattened in document order: an element's children follow it,
    // and closing tags add nothing.
    std::vector<TElement> Elements;
    // Empty on success; otherwise the reason plus the offset where reading stopped. Elements then
    // holds what was read up to that point, so callers check Fault first.
    std::string Fault;
};

// Reads Text in one forward pass with the cursor At, collecting into Document; At and Document are
// never reset, so Read is meant to be called once.
class TXmlReader {
public:
    // Only a reference is kept, so the string must outlive the reader; ReadXml reads at once from
    // a temporary reader.
    explicit TXmlReader(const std::string& Text) : Text(Text) {}

    TXmlDocument Read()
    {
        // A declaration is only recognised at offset 0; one after leading space reaches the tag
        // loop, where "?" is no name character and the read fails as a tag without a name.
        if (Text.compare(0, 5, "<?xml") == 0) {
            // Everything up to the first "?>" is skipped unchecked.
            const std::size_t End = Text.find("?>");
            if (End == std::string::npos) return Failed("unended declaration");
            At = End + 2;
        }
        // Open is the stack of unclosed element names; Roots counts elements started while the
        // stack was empty.
        std::vector<std::string> Open;
        int Roots = 0;
        for (SkipSpace(); At < Text.size(); SkipSpace()) {
            // Any character but "<" at the start of a token is text, which a picture never holds.
            if (!Take("<")) return Failed("text outside a tag");
            // A closing tag must name the innermost open element, with optional space before ">";
            // "<svg></g>" fails here.
            if (Take("/")) {
                const std::string Name = ReadName();
                SkipSpace();
                if (Open.empty() || Open.back() != Name || !Take(">")) return Failed("unbalanced </" + Name + ">");
                Open.pop_back();
                continue;
            }
            // Roots is only incremented when nothing is open (short-circuit), so a second
            // top-level element fails.
            if (Open.empty() && ++Roots > 1) return Failed("more than one root element");
            TElement Element{ReadName(), {}};
            // Comments ("<!--") and processing instructions ("<?") start with characters that are
            // not name characters, so they fail here.
            if (Element.Name.empty()) return Failed("tag without a name");
            if (!ReadAttributes(Element.Attributes)) return Failed("bad attributes in <" + Element.Name + ">");
            // An empty-element tag is recorded but never pushed, so it needs no closing tag.
            if (Take("/>")) {
                Document.Elements.push_back(std::move(Element));
                continue;
            }
            // A start tag goes on both the stack and the element list; its children follow it in
            // Elements.
            if (!Take(">")) return Failed("unended <" + Element.Name + ">");
            Open.push_back(Element.Name);
            Document.Elements.push_back(std::move(Element));
        }
        if (!Open.empty()) return Failed("<" + Open.back() + "> never closed");
        // Zero roots means the text was empty or held only a declaration.
        if (Roots != 1) return Failed("no root element");
        return Document;
    }

private:
    // Letters, digits, "-" and ":", enough for names such as stroke-width and viewBox; "_" or "."
    // would end a name early and fail the read.
    static bool NameChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '-' || C == ':'; }

    // Stamps the reason with the current offset and hands back the partly filled document.
    TXmlDocument Failed(const std::string& Why)
    {
        Document.Fault = Why + " at offset " + std::to_string(At);
        return Document;
    }

    void SkipSpace()
    {
        while (At < Text.size() && std::isspace(static_cast<unsigned char>(Text[At]))) ++At;
    }

    // Consumes Token only on an exact match at At; near the end the shorter remainder compares
    // unequal, so nothing is consumed.
    bool Take(const char* Token)
    {
        const std::string_view T(Token);
        if (Text.compare(At, T.size(), T) != 0) return false;
        At += T.size();
        return true;
    }

    // Returns an empty string when At holds no name character; callers treat that as a fault.
    std::string ReadName()
    {
        const std::size_t From = At;
        while (At < Text.size() && NameChar(Text[At])) ++At;
        return Text.substr(From, At - From);
    }

    // Each attribute once, its value quoted, with no markup in it.
    bool ReadAttributes(TAttributes& Attributes)
    {
        // Each pass reads one name="value" pair, stopping without consuming at "/" or ">", so Read
        // decides between "/>" and ">".
        for (;;) {
            // Before makes white space mandatory between a tag name or attribute and the next
            // attribute: a="1"b="2" fails, since SkipSpace then moves nothing.
            const std::size_t Before = At;
            SkipSpace();
            // At end of text this also returns true; Read then fails to take "/>" or ">" and
            // reports the tag as unended.
            if (At >= Text.size() || Text[At] == '/' || Text[At] == '>') return true;
            if (At == Before) return false;
            const std::string Name = ReadName();
            if (Name.empty() || !Take("=")) return false;
            // Either quote is accepted, and the value ends at the next quote of the same kind.
            if (At >= Text.size() || (Text[At] != '"' && Text[At] != '\'')) return false;
            const char Quote = Text[At++];
            const std::size_t End = Text.find(Quote, At);
            if (End == std::string::npos) return false;
            const std::string Value = Text.substr(At, End - At);
            // Entities are not decoded, so a value containing "&" or "<" is rejected rather than
            // compared wrongly.
            if (Value.find_first_of("<&") != std::string::npos) return false;
            // emplace fails on a repeated name, which makes a duplicate attribute a fault.
            if (!Attributes.emplace(Name, Value).second) return false;
            At = End + 1;
        }
    }

    const std::string& Text;
    std::size_t At = 0;
    TXmlDocument Document;
};

// Builds a reader over Text and reads it at once, so the reference it holds never outlives the
// call.
TXmlDocument ReadXml(const std::string& Text)
{
    return TXmlReader(Text).Read();
}

// The figures of a picture: its elements after the root and the background.
std::vector<TElement> Figures(const TXmlDocument& Document)
{
    // The first two elements are skipped by position: in a finished canvas they are the svg root
    // and the background rect. With fewer than two, no figures.
    if (Document.Elements.size() < 2) return {};
    return {Document.Elements.begin() + 2, Document.Elements.end()};
}

// Counts elements of the given name whose stroke equals Stroke; an element without a stroke, such
// as a lone inside circle, is never counted.
std::size_t CountOf(const std::vector<TElement>& Elements, const std::string& Name, const std::string& Stroke)
{
    return std::count_if(Elements.begin(), Elements.end(), [&](const TElement& E) {
        const auto Found = E.Attributes.find("stroke");
        return E.Name == Name && Found != E.Attributes.end() && Found->second == Stroke;
    });
}

} // namespace

TEST(SvgCanvas, AnEmptyPictureIsAWhiteDocumentOfItsSize)
{
    TSvgCanvas Canvas(300, 200);
    // Area is an inclusive pixel rectangle, so 300 x 200 ends at 299, 199.
    EXPECT_EQ(Canvas.Area(), (TPixelRect{0, 0, 299, 199}));
    const std::string Text = Canvas.Finish();
    // rfind from position 0 matches only at the start, so this checks that the text begins with
    // the declaration.
    EXPECT_EQ(Text.rfind("<?xml version=\"1.0\"", 0), 0u);
    const TXmlDocument Document = ReadXml(Text);
    ASSERT_EQ(Document.Fault, "");
    // The svg root carries the pixel size twice, as width/height and as viewBox; the background is
    // a white rect of the full size.
    EXPECT_EQ(Document.Elements,
              (std::vector<TElement>{{"svg",
                                      {{"xmlns", "http://www.w3.org/2000/svg"},
                                       {"width", "300"},
                                       {"height", "200"},
                                       {"viewBox", "0 0 300 200"}}},
                                     {"rect", {{"width", "300"}, {"height", "200"}, {"fill", "#ffffff"}}}}));
}

// Draw works through the TCanvas interface; Expected lists only the figures after the root and
// background. Name also names the generated test.
struct TFigureCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    std::vector<TElement> Expected;
};

void PrintTo(const TFigureCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SvgFigures : public testing::TestWithParam<TFigureCase> {};

TEST_P(SvgFigures, AreWrittenAsElements)
{
    // Each case draws on a fresh 100 x 100 canvas, so its pen and brush start from the canvas's
    // own defaults.
    TSvgCanvas Canvas(100, 100);
    GetParam().Draw(Canvas);
    const TXmlDocument Document = ReadXml(Canvas.Finish());
    ASSERT_EQ(Document.Fault, "");
    EXPECT_EQ(Figures(Document), GetParam().Expected);
}

namespace {

// Sets width, style and colour of the pen; the pen keeps them for later figures in the same case.
void Pen(TCanvas& Canvas, int Width, TPenStyle Style, TColor Color)
{
    Canvas.SetPenWidth(Width);
    Canvas.SetPenStyle(Style);
    Canvas.SetPenColor(Color);
}

// Leaves the current point at X2, Y2, so a following LineTo continues from there.
void Line(TCanvas& Canvas, int X1, int Y1, int X2, int Y2)
{
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

// As the diagram draws a generator's circle: the inside alone, then the
// outline alone.
void Inside(TCanvas& Canvas, TColor Fill, int X, int Y)
{
    // A clear pen of width 2, as the outline has: the width stays set, which is why the line in
    // InsidesWithoutAnOutlineStayUnderWhatFollows is written with stroke-width 2.
    Pen(Canvas, 2, TPenStyle::psClear, clBlack);
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
    Canvas.SetBrushColor(Fill);
    Canvas.Ellipse(X - 3, Y - 3, X + 3, Y + 3);
}

// Outline only, no brush; when it follows a matching Inside the canvas writes one circle with the
// inside's fill and this stroke.
void Outline(TCanvas& Canvas, int X, int Y)
{
    Pen(Canvas, 2, TPenStyle::psSolid, clBlack);
    Canvas.SetBrushStyle(TBrushStyle::bsClear);
    Canvas.Ellipse(X - 3, Y - 3, X + 3, Y + 3);
}

// Coordinates are strings exactly as the canvas writes them; every line carries a round linecap.
TElement LineElement(const char* X1, const char* Y1, const char* X2, const char* Y2, const char* Stroke,
                     const char* Width)
{
    return {"line",
            {{"x1", X1},
             {"y1", Y1},
             {"x2", X2},
             {"y2", Y2},
             {"stroke", Stroke},
             {"stroke-width", Width},
             {"stroke-linecap", "round"}}};
}

// map::insert does not overwrite, so Paint's keys stay; Paint is taken by value, leaving
// GeneratorPaint unchanged.
TElement Circle(const char* Cx, const char* Cy, const char* R, TAttributes Paint)
{
    Paint.insert({{"cx", Cx}, {"cy", Cy}, {"r", R}});
    return {"circle", Paint};
}

// Adds the dash pattern to a copy of Element.
TElement Dotted(TElement Element, const char* Dashes)
{
    Element.Attributes["stroke-dasharray"] = Dashes;
    return Element;
}

// What a white Inside followed by a matching Outline becomes.
const TAttributes GeneratorPaint{{"fill", "#ffffff"}, {"stroke", "#000000"}, {"stroke-width", "2"}};

} // namespace

// The case name becomes the suffix of each generated test's name.
INSTANTIATE_TEST_SUITE_P(
    Canvas, SvgFigures,
    testing::Values(
        // A figure at pixel P stands at P's centre, half a pixel in.
        TFigureCase{"LinesJoinPixelCentres",
                    [](TCanvas& C) {
                        // This continues from 30, 5; y = -3 becomes -2.5, still within the 4-pixel
                        // margin, so the segment is kept whole.
                        Line(C, 10, 20, 30, 5);
                        C.LineTo(30, -3);
                    },
                    {LineElement("10.5", "20.5", "30.5", "5.5", "#000000", "1"),
                     LineElement("30.5", "5.5", "30.5", "-2.5", "#000000", "1")}},
        TFigureCase{"ColoursAreRedGreenBlue",
                    [](TCanvas& C) {
                        // 0x123456 is written "#563412": the canvas takes the lowest byte of
                        // TColor as red and the highest as blue. The colour change splits the path
                        // into two line elements.
                        Pen(C, 3, TPenStyle::psSolid, 0x123456);
                        Line(C, 0, 0, 1, 1);
                        C.SetPenColor(clRed);
                        C.LineTo(2, 2);
                    },
                    {LineElement("0.5", "0.5", "1.5", "1.5", "#563412", "3"),
                     LineElement("1.5", "1.5", "2.5", "2.5", "#ff0000", "3")}},
        TFigureCase{"DotsAreAsLongAsThePenIsWideAndTwiceAsFarApart",
                    [](TCanvas& C) {
                        // Width 2 gives dashes of 2 and gaps of 4, the "2 4" pattern.
                        Pen(C, 2, TPenStyle::psDot, clSilver);
                        Line(C, 1, 2, 3, 4);
                    },
                    {Dotted(LineElement("1.5", "2.5", "3.5", "4.5", "#c0c0c0", "2"), "2 4")}},
        TFigureCase{"AClearPenOnlyMoves",
                    [](TCanvas& C) {
                        // The clear-pen segment writes nothing but still moves the current point
                        // to 2, 2, where the solid segment starts.
                        Pen(C, 1, TPenStyle::psClear, clBlack);
                        Line(C, 1, 1, 2, 2);
                        C.SetPenStyle(TPenStyle::psSolid);
                        C.LineTo(4, 4);
                    },
                    {LineElement("2.5", "2.5", "4.5", "4.5", "#000000", "1")}},
        TFigureCase{"InsideAndOutlineOfAGeneratorAreOneCircle",
                    [](TCanvas& C) {
                        // Two insides, then two outlines at the same places: each outline joins
                        // the inside at its place, giving one element per generator in the
                        // insides' order.
                        Inside(C, clWhite, 50, 40);
                        Inside(C, clWhite, 10, 20);
                        Outline(C, 50, 40);
                        Outline(C, 10, 20);
                    },
                    {Circle("50.5", "40.5", "3", GeneratorPaint), Circle("10.5", "20.5", "3", GeneratorPaint)}},
        TFigureCase{"InsidesOfOneRectangleGoWithItsOutlinesInOrder",
                    [](TCanvas& C) {
                        // Two insides at one place: the first outline goes with the red inside,
                        // the second with the lime one, in drawing order.
                        Inside(C, clRed, 5, 5);
                        Inside(C, clLime, 5, 5);
                        Outline(C, 5, 5);
                        Outline(C, 5, 5);
                    },
                    {Circle("5.5", "5.5", "3", {{"fill", "#ff0000"}, {"stroke", "#000000"}, {"stroke-width", "2"}}),
                     Circle("5.5", "5.5", "3", {{"fill", "#00ff00"}, {"stroke", "#000000"}, {"stroke-width", "2"}})}},
        // An inside keeps its place under every figure drawn after it.
        TFigureCase{"InsidesWithoutAnOutlineStayUnderWhatFollows",
                    [](TCanvas& C) {
                        // The white inside has no outline, so it keeps its fill alone; the outline
                        // at 60 has no inside and is written with fill none. The line keeps the
                        // pen Outline left (black, width 2), and the red inside after it stays
                        // last.
                        Inside(C, clWhite, 10, 10);
                        Outline(C, 60, 60);
                        Line(C, 0, 0, 1, 0);
                        Inside(C, clRed, 20, 20);
                    },
                    {Circle("10.5", "10.5", "3", {{"fill", "#ffffff"}}),
                     Circle("60.5", "60.5", "3", {{"fill", "none"}, {"stroke", "#000000"}, {"stroke-width", "2"}}),
                     LineElement("0.5", "0.5", "1.5", "0.5", "#000000", "2"),
                     Circle("20.5", "20.5", "3", {{"fill", "#ff0000"}})}},
        TFigureCase{"AMarkerIsFilledWithTheBrush",
                    [](TCanvas& C) {
                        // A solid brush with a solid pen in one Ellipse call gives one circle with
                        // both fill and stroke.
                        Pen(C, 3, TPenStyle::psSolid, clLime);
                        C.SetBrushStyle(TBrushStyle::bsSolid);
                        C.SetBrushColor(clWhite);
                        // Box 14..26 by 24..36: centre (14+26)/2 + 0.5 = 20.5 and 30.5, radius
                        // (26-14)/2 = 6.
                        C.Ellipse(14, 24, 26, 36);
                    },
                    {Circle("20.5", "30.5", "6", {{"fill", "#ffffff"}, {"stroke", "#00ff00"}, {"stroke-width", "3"}})}},
        TFigureCase{"OddSidesAndUnequalSides",
                    [](TCanvas& C) {
                        Pen(C, 1, TPenStyle::psSolid, clNavy);
                        C.SetBrushStyle(TBrushStyle::bsClear);
                        // Corners given in reverse order are normalised: box 0..5 gives centre 2.5
                        // + 0.5 = 3 and radius 2.5.
                        C.Ellipse(5, 5, 0, 0);
                        // Unequal sides give an ellipse: x from -10 to 0 gives cx -4.5 and rx 5; y
                        // from 0 to 4 gives cy 2.5 and ry 2.
                        C.Ellipse(-10, 0, 0, 4);
                    },
                    {Circle("3", "3", "2.5", {{"fill", "none"}, {"stroke", "#000080"}, {"stroke-width", "1"}}),
                     {"ellipse",
                      {{"cx", "-4.5"},
                       {"cy", "2.5"},
                       {"rx", "5"},
                       {"ry", "2"},
                       {"fill", "none"},
                       {"stroke", "#000080"},
                       {"stroke-width", "1"}}}}},
        TFigureCase{"NoPenAndNoBrushDrawNothing",
                    [](TCanvas& C) {
                        // Neither an inside nor an outline exists, so no element is written.
                        C.SetPenStyle(TPenStyle::psClear);
                        C.SetBrushStyle(TBrushStyle::bsClear);
                        C.Ellipse(0, 0, 6, 6);
                    },
                    {}},
        // Lines are cut 4 pixels outside the 100 x 100 picture, exactly on
        // that margin; the end within it stays where it was, and the other
        // coordinate of a cut end is rounded to a thousandth.
        TFigureCase{"LinesAreCutAtTheMargin",
                    [](TCanvas& C) {
                        // A centre at 250.5 is cut at 100 + 4 = 104. The second line runs from
                        // 10.5, 10.5 to 1000.5, 500.5; at x = 104, y = 10.5 + 93.5 × 490 / 990 =
                        // 56.7777…, written 56.778.
                        Line(C, 50, 50, 250, 50);
                        Line(C, 10, 10, 1000, 500);
                        Line(C, 50, -1048576, 50, 20);
                    },
                    {LineElement("50.5", "50.5", "104", "50.5", "#000000", "1"),
                     LineElement("10.5", "10.5", "104", "56.778", "#000000", "1"),
                     LineElement("50.5", "-4", "50.5", "20.5", "#000000", "1")}},
        TFigureCase{"AFarLineAcrossThePictureIsCutAtBothEnds",
                    [](TCanvas& C) { Line(C, -1048576, 30, 1048576, 61); },
                    {LineElement("-4", "46", "104", "46.002", "#000000", "1")}},
        // Within the margin a line stays whole, as a wide pen there reaches
        // into the picture; beyond it a line is left out, though its
        // bounding box meets the picture.
        TFigureCase{"LinesBeyondTheMarginAreLeftOut",
                    [](TCanvas& C) {
                        // x = -5 has its centre at -4.5, past the -4 margin, so the line is
                        // dropped although it spans the picture's height.
                        Line(C, -5, -100, -5, 200);
                        // Centres satisfy x + y = 301, while the margin's far corner 104, 104 sums
                        // to 208, so the line passes beyond the margin although its bounding box
                        // covers the picture.
                        Line(C, 300, 0, 0, 300);
                        // The centre at -3.5 lies within the margin, so the line is written uncut.
                        Line(C, -4, 10, -4, 20);
                    },
                    {LineElement("-3.5", "10.5", "-3.5", "20.5", "#000000", "1")}},
        // A pen wider than the margin widens it, so its cap stays hidden.
        TFigureCase{"AWidePenWidensTheMargin",
                    [](TCanvas& C) {
                        // Width 6 exceeds the margin of 4, so the line is cut at 100 + 6 = 106.
                        Pen(C, 6, TPenStyle::psSolid, clBlack);
                        Line(C, 50, 50, 50, 1000);
                    },
                    {LineElement("50.5", "50.5", "50.5", "106", "#000000", "6")}},
        // 95.5 pixels were cut away, so the dots go on 2.5 pixels into
        // their pattern of 3.
        TFigureCase{"ADottedLineCutAtItsStartKeepsItsDots",
                    [](TCanvas& C) {
                        Pen(C, 1, TPenStyle::psDot, clSilver);
                        // Width 1 gives the pattern "1 2", 3 long. The start moves from -99.5 to
                        // -4, cutting 95.5 pixels; 95.5 - 31 × 3 = 2.5 becomes the dash offset.
                        Line(C, -100, 50, 50, 50);
                        // Here the cut falls at the end, so the pattern still starts at the line's
                        // own start and needs no offset.
                        Line(C, 50, 60, -100, 60);
                    },
                    {[] {
                         TElement E = Dotted(LineElement("-4", "50.5", "50.5", "50.5", "#c0c0c0", "1"), "1 2");
                         E.Attributes["stroke-dashoffset"] = "2.5";
                         return E;
                     }(),
                     Dotted(LineElement("50.5", "60.5", "-4", "60.5", "#c0c0c0", "1"), "1 2")}}),
    [](const testing::TestParamInfo<TFigureCase>& Info) { return std::string(Info.param.Name); });

namespace {

// The picture size shared by the scene and far-line tests.
constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;

// A band along the picture's border, in pixels, where whether a figure is
// drawn depends on rounding and on how much room the drawing leaves for
// figures that reach in (a circle's radius and pen); outside the band a
// figure is plainly on the picture or plainly off it.
constexpr double BorderBand = 8.0;

// Inclusive bounds in pixel coordinates, as doubles so margins may be fractional or negative.
struct TPixelBox {
    double Left, Top, Right, Bottom;
};

// Pixels 0..639 by 0..479 grown by Margin on every side; a negative Margin shrinks the box.
TPixelBox PictureBox(double Margin)
{
    return {-Margin, -Margin, PictureWidth - 1 + Margin, PictureHeight - 1 + Margin};
}

// Whether the segment meets the box (Liang-Barsky).
bool SegmentMeets(double X1, double Y1, double X2, double Y2, const TPixelBox& Box)
{
    // T0 and T1 bound the parameter range of the segment still inside the box; each Clip narrows
    // it against one side.
    double T0 = 0.0;
    double T1 = 1.0;
    const auto Clip = [&](double P, double Q) {
        // P is zero when the segment runs parallel to that side; it then meets the box only if its
        // start lies on the inner side (Q >= 0).
        if (P == 0.0) return Q >= 0.0;
        const double T = Q / P;
        if (P < 0.0)
            T0 = std::max(T0, T);
        else
            T1 = std::min(T1, T);
        // An empty range means the segment misses; touching a side (T0 == T1) counts as meeting.
        return T0 <= T1;
    };
    const double Dx = X2 - X1;
    const double Dy = Y2 - Y1;
    // For a single point all P are zero, and this reduces to a point-in-box test.
    return Clip(-Dx, X1 - Box.Left) && Clip(Dx, Box.Right - X1) && Clip(-Dy, Y1 - Box.Top) &&
           Clip(Dy, Box.Bottom - Y1);
}

bool EdgeMeets(const TView& View, const THrana* E, double Margin)
{
    // Both nodes are mapped to pixels through the view before the test.
    return SegmentMeets(View.PixelX(E->Node1->X), View.PixelY(E->Node1->Y), View.PixelX(E->Node2->X),
                        View.PixelY(E->Node2->Y), PictureBox(Margin));
}

// Only the centre is tested; the circle's radius and pen are covered by the BorderBand used by
// callers.
bool CentreWithin(const TView& View, const TGenerator* G, double Margin)
{
    const TPixelBox Box = PictureBox(Margin);
    const double X = View.PixelX(static_cast<double>(G->X));
    const double Y = View.PixelY(static_cast<double>(G->Y));
    return X >= Box.Left && X <= Box.Right && Y >= Box.Top && Y <= Box.Bottom;
}

// A diagram of random points with the frame, shown through a view that
// holds only a part of it, so that some cells lie wholly off the picture
// and some edges cross its border.
class SvgScene : public testing::Test {
protected:
    void SetUp() override
    {
        // The frame generators come first, then the points in general position.
        std::vector<TPointRecord> Points;
        for (const TPointRecord& P : FrameGeneratorPoints()) Points.push_back(P);
        for (const auto& [X, Y] : GeneralPositionPoints(167, 30, 1000, 800)) Points.push_back({X, Y});
        Diagram.InsertPoints(Points);
        // Replaces the actual-size view from the field's initialiser.
        View = TView::Fitting(250, 200, 750, 600, PictureWidth, PictureHeight, 0);
    }

    // The edges plainly on the picture; none may lie near its border.
    std::size_t EdgesOnPicture() const
    {
        std::size_t Inner = 0;
        std::size_t Outer = 0;
        for (const THrana* E : Diagram.Edges) {
            // Counting against a box shrunk and a box grown by BorderBand: when both counts agree,
            // no edge lies near the border, so the count does not depend on rounding or on the
            // canvas's margin.
            Inner += EdgeMeets(View, E, -BorderBand);
            Outer += EdgeMeets(View, E, BorderBand);
        }
        EXPECT_EQ(Inner, Outer) << "an edge grazes the picture's border; choose other points";
        // Fewer edges than the diagram holds, or cutting and leaving out would go untested.
        EXPECT_LT(Inner, Diagram.Edges.Count()) << "the view should leave some edges out";
        return Inner;
    }

    std::size_t GeneratorsOnPicture() const
    {
        std::size_t Inner = 0;
        std::size_t Outer = 0;
        // Generators holds owning pointers, hence get().
        for (const auto& G : Diagram.Generators) {
            Inner += CentreWithin(View, G.get(), 0.0);
            Outer += CentreWithin(View, G.get(), BorderBand);
        }
        EXPECT_EQ(Inner, Outer) << "a circle grazes the picture's border; choose other points";
        // Some of the diagram's generators, beyond three, must fall outside the picture.
        EXPECT_LT(Inner, Diagram.Generators.size() - 3) << "the view should leave some points out";
        return Inner;
    }

    TVoronoiDiagram Diagram;
    TView View = TView::ActualSize();
};

} // namespace

TEST_F(SvgScene, HoldsALinePerEdgeAndACirclePerGeneratorOnThePicture)
{
    // A default TPainter and no route: only the diagram is drawn.
    const std::string Text = SceneSvg(TPainter(), Diagram, nullptr, View, PictureWidth, PictureHeight);
    const TXmlDocument Document = ReadXml(Text);
    ASSERT_EQ(Document.Fault, "");
    const std::vector<TElement> Drawn = Figures(Document);
    const std::size_t Edges = EdgesOnPicture();
    const std::size_t Generators = GeneratorsOnPicture();
    EXPECT_EQ(Document.Elements[0].Attributes.at("viewBox"), "0 0 640 480");
    // Black-stroked lines are the edges and black-stroked circles the generators; with no edge or
    // centre near the border, these counts must match exactly.
    EXPECT_EQ(CountOf(Drawn, "line", "#000000"), Edges);
    EXPECT_EQ(CountOf(Drawn, "circle", "#000000"), Generators);
    // Each generator's inside and outline went into one element.
    for (const TElement& E : Drawn) {
        // White fill on every circle shows each inside was merged into its outline's element.
        if (E.Name == "circle") {
            EXPECT_EQ(E.Attributes.at("fill"), "#ffffff");
        }
    }
    // Nothing beyond edges and generators was written.
    EXPECT_EQ(Drawn.size(), Edges + Generators);
}

TEST_F(SvgScene, ARouteAndItsMarkersLieOverTheDiagram)
{
    // Start and Target within the picture, far apart.
    Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(300.0, 250.0));
    Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(700.0, 550.0));
    // Start and Target are joined into the diagram before a route can be searched between them.
    Diagram.JoinStartTarget();
    TAStar Route(Diagram.Start, Diagram.Target, RobotIn(Diagram, 0.0));
    const TXmlDocument Document = ReadXml(SceneSvg(TPainter(), Diagram, &Route, View, PictureWidth, PictureHeight));
    ASSERT_EQ(Document.Fault, "");
    const std::vector<TElement> Drawn = Figures(Document);

    // An empty route would make the counts below hold trivially.
    ASSERT_FALSE(Route.PathList.empty());
    // One navy line per entry of the route's path.
    EXPECT_EQ(CountOf(Drawn, "line", "#000080"), Route.PathList.size());
    // Exactly one green circle and one red one: the two markers.
    EXPECT_EQ(CountOf(Drawn, "circle", "#00ff00"), 1u);
    EXPECT_EQ(CountOf(Drawn, "circle", "#ff0000"), 1u);
    // No edge or generator over the route.
    const auto Stroke = [](const char* Colour) {
        // Builds a predicate for elements whose stroke equals Colour; elements without a stroke
        // never match.
        return [Colour](const TElement& E) { return E.Attributes.count("stroke") && E.Attributes.at("stroke") == Colour; };
    };
    const auto FirstRoute = std::find_if(Drawn.begin(), Drawn.end(), Stroke("#000080"));
    // No black-stroked element after the first navy one, so the whole route and its markers are
    // written after every edge and generator.
    EXPECT_EQ(std::find_if(FirstRoute, Drawn.end(), Stroke("#000000")), Drawn.end());
}


namespace {

// Name names the generated test; WithFrame decides whether the frame generators are inserted.
struct TFarLinesCase {
    const char* Name;
    bool WithFrame;
    // Of the view that fits the points, about a pixel; 1 shows them all.
    double Zoom;
    // The pixel point the zoom is made about.
    double AboutX;
    double AboutY;
};

// Edges on the picture that run on thousands of pixels past it.
std::size_t FarEdgesOnPicture(const TVoronoiDiagram& Diagram, const TView& View)
{
    // An edge counts when any endpoint coordinate lies beyond 5000 pixels in magnitude and the
    // edge still meets the unenlarged picture.
    std::size_t Far = 0;
    for (const THrana* E : Diagram.Edges) {
        const double Reach = std::max({std::fabs(View.PixelX(E->Node1->X)), std::fabs(View.PixelY(E->Node1->Y)),
                                       std::fabs(View.PixelX(E->Node2->X)), std::fabs(View.PixelY(E->Node2->Y))});
        Far += Reach > 5000.0 && EdgeMeets(View, E, 0.0);
    }
    return Far;
}

void PrintTo(const TFarLinesCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SvgFarLines : public testing::TestWithParam<TFarLinesCase> {};

} // namespace

// The edges of the frame generators run far past any picture, and without
// them the unbounded edges end at far nodes beyond 1e10: a picture holds
// them cut to itself and the margin, and so holds some cut ends.
TEST_P(SvgFarLines, LieWithinThePictureAndTheMargin)
{
    const TFarLinesCase& C = GetParam();
    std::vector<TPointRecord> Points;
    if (C.WithFrame)
        for (const TPointRecord& P : FrameGeneratorPoints()) Points.push_back(P);
    for (const auto& [X, Y] : GeneralPositionPoints(167, 100, 1000, 800)) Points.push_back({X, Y});
    TVoronoiDiagram Diagram;
    Diagram.InsertPoints(Points);
    // The view first fits the box of the user's points to the picture, then zooms about the case's
    // point; the zoomed-in cases zoom about the picture's top-right corner.
    TView View = FittedView(UserPointBox(Diagram), PictureWidth, PictureHeight);
    View.ZoomAbout(C.AboutX, C.AboutY, C.Zoom);
    // Without more than one far edge on the picture, cutting would not be exercised.
    ASSERT_GT(FarEdgesOnPicture(Diagram, View), 1u) << "the picture should cross far edges";
    const TXmlDocument Document = ReadXml(SceneSvg(TPainter(), Diagram, nullptr, View, PictureWidth, PictureHeight));
    ASSERT_EQ(Document.Fault, "");

    std::size_t Lines = 0;
    std::size_t EndsOnTheMargin = 0;
    for (const TElement& E : Figures(Document)) {
        if (E.Name != "line") continue;
        ++Lines;
        // The margin is the canvas's LineMargin or, for a wider pen, the pen width, as in
        // AWidePenWidensTheMargin.
        const double Margin = std::max(double{TSvgCanvas::LineMargin}, std::stod(E.Attributes.at("stroke-width")));
        // x coordinates are checked against the width and y against the height: for width 640 and
        // margin 4, from -4 to 644.
        for (const auto& [Name, Side] : {std::pair{"x1", PictureWidth}, std::pair{"x2", PictureWidth},
                                         std::pair{"y1", PictureHeight}, std::pair{"y2", PictureHeight}}) {
            const double Value = std::stod(E.Attributes.at(Name));
            EXPECT_GE(Value, -Margin) << testing::PrintToString(E);
            EXPECT_LE(Value, Side + Margin) << testing::PrintToString(E);
            // Exact equality holds because a cut coordinate lands exactly on the integer margin
            // and stod reads it back exactly.
            EndsOnTheMargin += Value == -Margin || Value == Side + Margin;
        }
    }
    // More than two ends on the margin show that lines were actually cut.
    EXPECT_GT(EndsOnTheMargin, 2u);
}

// Each combination of frame and zoom; the names become the test name suffixes.
INSTANTIATE_TEST_SUITE_P(Pictures, SvgFarLines,
                         testing::Values(TFarLinesCase{"FrameFitted", true, 1.0, 0.0, 0.0},
                                         TFarLinesCase{"FrameZoomedIn", true, 4.0, PictureWidth, 0.0},
                                         TFarLinesCase{"NoFrameFitted", false, 1.0, 0.0, 0.0},
                                         TFarLinesCase{"NoFrameZoomedIn", false, 4.0, PictureWidth, 0.0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });
