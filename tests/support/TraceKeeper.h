#pragma once
// Passes every call on to a canvas that shows the picture and keeps the
// dotted lines: the traces of removed edges, which only insertions draw and
// which a whole painting does not. A test draws them first on a fresh
// canvas, under a whole painting, to get what the shown picture must be.
#include "Canvas.h"

#include <vector>

class TTraceKeeper final : public TCanvas {
public:
    struct TLine {
        int X1, Y1, X2, Y2;
        int Width;
    };

    explicit TTraceKeeper(TCanvas& Shown) : Shown(Shown) {}

    std::vector<TLine> Traces;

    // Draws the traces kept so far on Canvas, as the diagram drew them.
    void DrawTraces(TCanvas& Canvas, TColor Background) const
    {
        Canvas.SetBrushColor(Background);
        Canvas.SetPenStyle(TPenStyle::psDot);
        Canvas.SetPenColor(clSilver);
        for (const TLine& L : Traces) {
            Canvas.SetPenWidth(L.Width);
            Canvas.MoveTo(L.X1, L.Y1);
            Canvas.LineTo(L.X2, L.Y2);
        }
    }

    void SetPenWidth(int Width) override
    {
        PenWidth = Width;
        Shown.SetPenWidth(Width);
    }
    void SetPenColor(TColor Color) override { Shown.SetPenColor(Color); }
    void SetPenStyle(TPenStyle Style) override
    {
        PenStyle = Style;
        Shown.SetPenStyle(Style);
    }
    void SetPenMode(TPenMode Mode) override { Shown.SetPenMode(Mode); }
    void SetBrushColor(TColor Color) override { Shown.SetBrushColor(Color); }
    void SetBrushStyle(TBrushStyle Style) override { Shown.SetBrushStyle(Style); }
    void MoveTo(int X, int Y) override
    {
        PenX = X;
        PenY = Y;
        Shown.MoveTo(X, Y);
    }
    void LineTo(int X, int Y) override
    {
        if (PenStyle == TPenStyle::psDot) Traces.push_back({PenX, PenY, X, Y, PenWidth});
        PenX = X;
        PenY = Y;
        Shown.LineTo(X, Y);
    }
    void Ellipse(int X1, int Y1, int X2, int Y2) override { Shown.Ellipse(X1, Y1, X2, Y2); }
    TPixelRect Area() const override { return Shown.Area(); }
    void BeginBatch() override { Shown.BeginBatch(); }
    void EndBatch() override { Shown.EndBatch(); }
    void BeginPatch(const TPixelRect& Rect) override { Shown.BeginPatch(Rect); }
    void EndPatch() override { Shown.EndPatch(); }

private:
    TCanvas& Shown;
    TPenStyle PenStyle = TPenStyle::psSolid;
    int PenWidth = 1;
    int PenX = 0;
    int PenY = 0;
};
