#include "TSvgCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Every position and size the document holds is a whole or a half pixel,
// so it is kept as a count of halves: exact, and written without needless
// decimals.
void AppendHalves(std::string& Out, std::int64_t Halves)
{
    if (Halves < 0) {
        Out += '-';
        Halves = -Halves;
    }
    Out += std::to_string(Halves / 2);
    if (Halves % 2 != 0) Out += ".5";
}

void AppendNumber(std::string& Out, const char* Name, std::int64_t Halves)
{
    Out += ' ';
    Out += Name;
    Out += "=\"";
    AppendHalves(Out, Halves);
    Out += '"';
}

void AppendColour(std::string& Out, const char* Name, TColor Color)
{
    char Hex[8];
    std::snprintf(Hex, sizeof Hex, "#%02x%02x%02x", static_cast<unsigned>(Color & 0xFF),
                  static_cast<unsigned>((Color >> 8) & 0xFF), static_cast<unsigned>((Color >> 16) & 0xFF));
    Out += ' ';
    Out += Name;
    Out += "=\"";
    Out += Hex;
    Out += '"';
}

// A cut end's coordinates are kept in thousandths of a pixel: fine enough
// that no line visibly turns, and what a whole or half pixel is exactly.
constexpr std::int64_t ThousandthsPerHalf = 500;

void AppendThousandths(std::string& Out, std::int64_t Value)
{
    if (Value < 0) {
        Out += '-';
        Value = -Value;
    }
    Out += std::to_string(Value / 1000);
    std::int64_t Rest = Value % 1000;
    if (Rest == 0) return;
    int Digits = 3;
    for (; Rest % 10 == 0; Rest /= 10) --Digits;
    char Fraction[8];
    std::snprintf(Fraction, sizeof Fraction, ".%0*d", Digits, static_cast<int>(Rest));
    Out += Fraction;
}

void AppendCoordinate(std::string& Out, const char* Name, std::int64_t Thousandths)
{
    Out += ' ';
    Out += Name;
    Out += "=\"";
    AppendThousandths(Out, Thousandths);
    Out += '"';
}

using Int128 = __int128;

// A point of a line, in halves of a pixel, and a rectangle of them.
struct THalfPoint {
    std::int64_t X;
    std::int64_t Y;
};

struct THalfBox {
    std::int64_t Left, Top, Right, Bottom;
};

// A place along a line, Num / Den of the way from its start; Den > 0. The
// ends of a line far outside are some 2^33 halves apart, so products of
// these need 128 bits.
struct TPlace {
    Int128 Num;
    Int128 Den;
};

bool Before(const TPlace& A, const TPlace& B)
{
    return A.Num * B.Den < B.Num * A.Den;
}

double ToDouble(const TPlace& At)
{
    return static_cast<double>(At.Num) / static_cast<double>(At.Den);
}

// Num / Den to the nearest integer, halves away from zero; Den > 0.
std::int64_t RoundedQuotient(Int128 Num, Int128 Den)
{
    const Int128 Twice = 2 * (Num < 0 ? -Num : Num) + Den;
    const auto Magnitude = static_cast<std::int64_t>(Twice / (2 * Den));
    return Num < 0 ? -Magnitude : Magnitude;
}

// The coordinate From + At * Delta, in thousandths.
std::int64_t ThousandthsAt(std::int64_t From, std::int64_t Delta, const TPlace& At)
{
    return RoundedQuotient((Int128{From} * At.Den + At.Num * Delta) * ThousandthsPerHalf, At.Den);
}

// The part of a line within a box, by Liang and Barsky's clip, in exact
// fractions: the places along the line where it enters and leaves.
struct TShownPart {
    TPlace Enter;
    TPlace Leave;
};

std::optional<TShownPart> PartWithin(const THalfPoint& A, const THalfPoint& B, const THalfBox& Box)
{
    const std::int64_t Dx = B.X - A.X;
    const std::int64_t Dy = B.Y - A.Y;
    TShownPart Part{{0, 1}, {1, 1}};
    // Each side keeps the places where P * t <= Q.
    const std::int64_t Sides[4][2] = {
        {-Dx, A.X - Box.Left}, {Dx, Box.Right - A.X}, {-Dy, A.Y - Box.Top}, {Dy, Box.Bottom - A.Y}};
    for (const auto& [P, Q] : Sides) {
        if (P == 0) {
            if (Q < 0) return std::nullopt;
            continue;
        }
        const TPlace Crossing = P < 0 ? TPlace{-Int128{Q}, -Int128{P}} : TPlace{Q, P};
        if (P < 0 && Before(Part.Enter, Crossing)) Part.Enter = Crossing;
        if (P > 0 && Before(Crossing, Part.Leave)) Part.Leave = Crossing;
    }
    // A line that only touches the box shows nothing of its stroke either.
    if (!Before(Part.Enter, Part.Leave)) return std::nullopt;
    return Part;
}

// Pixel P covers the square from P to P + 1; a figure placed at P is
// centred in it.
std::int64_t CentreHalves(int Position)
{
    return 2 * std::int64_t{Position} + 1;
}

std::int64_t PixelHalves(int Pixels)
{
    return 2 * std::int64_t{Pixels};
}

} // namespace

TSvgCanvas::TSvgCanvas(int Width, int Height) : Width(std::max(Width, 1)), Height(std::max(Height, 1))
{
    const std::string W = std::to_string(this->Width);
    const std::string H = std::to_string(this->Height);
    Text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H + "\" viewBox=\"0 0 " + W +
            " " + H + "\">\n";
    Text += "<rect width=\"" + W + "\" height=\"" + H + "\" fill=\"#ffffff\"/>\n";
}

void TSvgCanvas::MoveTo(int X, int Y)
{
    PenX = X;
    PenY = Y;
}

void TSvgCanvas::LineTo(int X, int Y)
{
    const THalfPoint From{CentreHalves(PenX), CentreHalves(PenY)};
    const THalfPoint To{CentreHalves(X), CentreHalves(Y)};
    MoveTo(X, Y);
    if (PenStyle == TPenStyle::psClear) return;
    const std::int64_t Margin = PixelHalves(std::max(LineMargin, PenWidth));
    const THalfBox Box{-Margin, -Margin, PixelHalves(Width) + Margin, PixelHalves(Height) + Margin};
    const std::optional<TShownPart> Part = PartWithin(From, To, Box);
    if (!Part) return;
    const std::int64_t Dx = To.X - From.X;
    const std::int64_t Dy = To.Y - From.Y;
    WriteInsidesWaiting();
    // An end within the box is at place 0 or 1, and so written as it came.
    Text += "<line";
    AppendCoordinate(Text, "x1", ThousandthsAt(From.X, Dx, Part->Enter));
    AppendCoordinate(Text, "y1", ThousandthsAt(From.Y, Dy, Part->Enter));
    AppendCoordinate(Text, "x2", ThousandthsAt(From.X, Dx, Part->Leave));
    AppendCoordinate(Text, "y2", ThousandthsAt(From.Y, Dy, Part->Leave));
    double DashStart = 0.0;
    if (PenStyle == TPenStyle::psDot && Part->Enter.Num > 0) {
        const double Halves = std::sqrt(static_cast<double>(Dx) * static_cast<double>(Dx) +
                                        static_cast<double>(Dy) * static_cast<double>(Dy));
        DashStart = ToDouble(Part->Enter) * Halves / 2.0;
    }
    AppendStroke(DashStart);
    // As the window's pens end, so that the pieces of a route meet without
    // notches.
    Text += " stroke-linecap=\"round\"/>\n";
}

// The window paints the insides of all circles before all their outlines,
// so that any part of its image can be painted again pixel for pixel. A
// vector picture is never painted in parts and has no pixels to overlap,
// so here each inside waits for the outline of its rectangle and the two
// become one element: one circle per generator, which keeps the file
// small and lets an editor move or restyle a generator as one shape.
// Any other figure is drawn over the insides still waiting, so they are
// written first.
void TSvgCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const TRectKey Key{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
    const bool Outline = PenStyle != TPenStyle::psClear;
    const bool Inside = BrushStyle == TBrushStyle::bsSolid;
    if (!Outline && !Inside) return;
    if (!Outline) {
        InsideAt.emplace(Key, Insides.size());
        Insides.push_back({X1, Y1, X2, Y2, BrushColor});
        return;
    }
    if (!Inside) {
        // Of equal rectangles, the one drawn first.
        const auto Waiting = InsideAt.lower_bound(Key);
        if (Waiting != InsideAt.end() && Waiting->first == Key) {
            TWaitingInside& Matched = Insides[Waiting->second];
            InsideAt.erase(Waiting);
            Matched.Written = true;
            AppendShape(X1, Y1, X2, Y2);
            AppendColour(Text, "fill", Matched.Fill);
            AppendStroke();
            Text += "/>\n";
            return;
        }
    }
    WriteInsidesWaiting();
    AppendShape(X1, Y1, X2, Y2);
    if (Inside)
        AppendColour(Text, "fill", BrushColor);
    else
        Text += " fill=\"none\"";
    AppendStroke();
    Text += "/>\n";
}

std::string TSvgCanvas::Finish()
{
    WriteInsidesWaiting();
    Text += "</svg>\n";
    return std::move(Text);
}

void TSvgCanvas::AppendStroke(double DashStart)
{
    const int StrokeWidth = std::max(PenWidth, 1);
    AppendColour(Text, "stroke", PenColor);
    AppendNumber(Text, "stroke-width", PixelHalves(StrokeWidth));
    if (PenStyle == TPenStyle::psDot) {
        // The window's dots: one pen width of line, two of gap.
        Text += " stroke-dasharray=\"";
        AppendHalves(Text, PixelHalves(StrokeWidth));
        Text += ' ';
        AppendHalves(Text, PixelHalves(2 * StrokeWidth));
        Text += '"';
        const std::int64_t Period = 3000 * std::int64_t{StrokeWidth};
        const std::int64_t Offset = std::llround(DashStart * 1000.0) % Period;
        if (Offset != 0) AppendCoordinate(Text, "stroke-dashoffset", Offset);
    }
}

// The open tag and the geometry; the rectangle's right and bottom edges lie
// outside the figure, as on the window's image.
void TSvgCanvas::AppendShape(int X1, int Y1, int X2, int Y2)
{
    const int Left = std::min(X1, X2);
    const int Top = std::min(Y1, Y2);
    // A side in pixels is its radius in halves.
    const std::int64_t SideX = std::int64_t{std::max(X1, X2)} - Left;
    const std::int64_t SideY = std::int64_t{std::max(Y1, Y2)} - Top;
    const bool Round = SideX == SideY;
    Text += Round ? "<circle" : "<ellipse";
    AppendNumber(Text, "cx", CentreHalves(Left) + SideX);
    AppendNumber(Text, "cy", CentreHalves(Top) + SideY);
    if (Round) {
        AppendNumber(Text, "r", SideX);
    } else {
        AppendNumber(Text, "rx", SideX);
        AppendNumber(Text, "ry", SideY);
    }
}

void TSvgCanvas::WriteInsidesWaiting()
{
    for (const TWaitingInside& Inside : Insides) {
        if (Inside.Written) continue;
        AppendShape(Inside.X1, Inside.Y1, Inside.X2, Inside.Y2);
        AppendColour(Text, "fill", Inside.Fill);
        Text += "/>\n";
    }
    Insides.clear();
    InsideAt.clear();
}
