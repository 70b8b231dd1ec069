// A whole painting of a large diagram on the window's image canvas, as the
// window paints its drawing area: fitted to the points, zoomed in to a few
// hundred of them, and at actual size (the top left corner).
#include "DiagramView.h"
#include "LargeDiagram.h"
#include "TImageCanvas.h"
#include "TPainter.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int Width = 784;
constexpr int Height = 484;

enum TViewKind { Fitted, ZoomedIn, ActualSize };

TView ViewFor(TVoronoiDiagram& Shown, TViewKind Kind)
{
    if (Kind == ActualSize) return TView::ActualSize();
    TView View = FittedView(UserPointBox(Shown), Width, Height);
    if (Kind == ZoomedIn) {
        // About 300 generators on the picture: they stand about 4000 /
        // sqrt(count) apart, so the picture's area is 300 times that squared.
        const double Spacing = 4000.0 / std::sqrt(static_cast<double>(Shown.Generators.size()));
        const double Wanted = std::sqrt(Width * Height / (300.0 * Spacing * Spacing));
        View.ZoomAbout(Width / 2.0, Height / 2.0, Wanted / View.Scale());
    }
    return View;
}

void Paint(benchmark::State& State, bool Delaunay)
{
    TVoronoiDiagram& Shown = SharedLargeDiagram(static_cast<int>(State.range(0)));
    TImageCanvas Canvas;
    Canvas.Resize(Width, Height, clBtnHighlight);
    TPainter Painter(&Canvas);
    Painter.SetView(ViewFor(Shown, static_cast<TViewKind>(State.range(1))));
    Painter.SetShowDelaunay(Delaunay);
    for (auto _ : State) {
        Canvas.Clear(clBtnHighlight);
        Painter.Draw(Shown);
        benchmark::DoNotOptimize(Canvas.Image().constBits());
    }
    State.SetLabel(State.range(1) == Fitted ? "fitted" : State.range(1) == ZoomedIn ? "zoomed in" : "actual size");
}

void WholePainting(benchmark::State& State)
{
    Paint(State, false);
}

void WholePaintingWithDelaunay(benchmark::State& State)
{
    Paint(State, true);
}

// How long reading every edge's ends takes, in list order: the floor of a
// painting that reads them all.
void ReadEdgeEnds(benchmark::State& State)
{
    const TVoronoiDiagram& Shown = SharedLargeDiagram(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        double Sum = 0.0;
        for (const THrana* E : Shown.Edges) Sum += E->Node1->X + E->Node2->Y;
        benchmark::DoNotOptimize(Sum);
    }
}

} // namespace

BENCHMARK(WholePainting)
    ->ArgsProduct({{100000, 1000000}, {Fitted, ZoomedIn, ActualSize}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WholePaintingWithDelaunay)
    ->ArgsProduct({{100000, 1000000}, {Fitted, ZoomedIn}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadEdgeEnds)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
