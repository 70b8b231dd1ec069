#include "TSvgCanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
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
    const int FromX = PenX;
    const int FromY = PenY;
    MoveTo(X, Y);
    if (PenStyle == TPenStyle::psClear) return;
    WriteInsidesWaiting();
    Text += "<line";
    AppendNumber(Text, "x1", CentreHalves(FromX));
    AppendNumber(Text, "y1", CentreHalves(FromY));
    AppendNumber(Text, "x2", CentreHalves(X));
    AppendNumber(Text, "y2", CentreHalves(Y));
    AppendStroke();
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

void TSvgCanvas::AppendStroke()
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
