// The window's drawing on a diagram of the three frame generators and
// 100,000 random distinct points, built once from a fixed seed outside the
// timed loop, on the offscreen platform:
// - Click: one press in point mode, the insertion and its drawing, and the
//   update of the screen that shows it. Every press adds a point at a free
//   pixel of the drawing area, so the diagram grows by one each iteration.
// - FullPainting: the whole picture drawn again and put on the screen.
// - OpenFile: File > Open of a file of the frame and the argument's number
//   of random distinct points in 4000 x 4000, up to the finished picture on
//   the screen (fitted, as the points do not fit at actual size).
// - MoveGenerator: a generator dragged by a few pixels, from the press to
//   the finished picture after the release; on 100,000 points the diagram
//   changes at the release, on 20,000 (LiveDragLimit) at the step itself.
// - MoveStart: with a route from one corner of the drawing area to the
//   other, Start placed anew by the Start tool: the route taken out, put
//   back, searched again and the picture painted.
// - Preview: the mouse moved in point mode, with the outline of the cell a
//   click there would make shown on the screen.
// The argument is how the points spread:
// - 0: over a square ten times the drawing area's sides, at the density of
//   a busy picture; about a hundredth of the figures lie in the window.
// - 1: all over the drawing area itself, so that every figure is drawn:
//   far denser than anyone clicks, the most a painting can have to do.
#include "DiagramView.h"
#include "Dialogs.h"
#include "Messages.h"
#include "PointFile.h"
#include "URozhrani.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Points = 100000;
constexpr int LivePoints = 20000;

class TQuietProgress final : public TProgress {
public:
    bool Advance(std::int64_t, std::int64_t) override { return true; }
};

// Answers every file dialog with OpenPath (cancels it when that is empty)
// and every question with No; shows nothing.
class TQuietDialogs final : public TDialogs {
public:
    explicit TQuietDialogs(std::string OpenPath = {}) : OpenPath(std::move(OpenPath)) {}
    TModalResult AskYesNoCancel(const std::string&) override { return TModalResult::mrNo; }
    bool Execute(TFileDialog& Dialog) override
    {
        Dialog.FileName = OpenPath;
        return !OpenPath.empty();
    }
    void SetCursor(TCursor) override {}
    std::unique_ptr<TProgress> BeginProgress(const std::string&) override
    {
        return std::make_unique<TQuietProgress>();
    }
    void ShowException(const std::string&) override {}
    void ShowAbout(const std::string&, const std::string&) override {}

private:
    std::string OpenPath;
};

class TCountingMessages final : public TMessages {
public:
    int Warnings = 0;
    void Warning(const std::string&) override { ++Warnings; }
    void Information(const std::string&) override {}
};

struct TWindow {
    TQuietDialogs Dialogs;
    TCountingMessages Messages;
    TForm1 Form{&Dialogs, &Messages};
    // Free pixels of the drawing area in random order, for the presses.
    std::vector<std::pair<int, int>> Presses;
    std::size_t NextPress = 0;
};

// Spread 0 or 1 with Points generators, 2 as 1 with LivePoints.
TWindow& Window(int Spread)
{
    static std::unique_ptr<TWindow> Built[3];
    if (!Built[Spread]) {
        const int Count = Spread == 2 ? LivePoints : Points;
        auto W = std::make_unique<TWindow>();
        W->Form.show();
        QApplication::processEvents();
        const int Width = W->Form.PaintBox1->width();
        const int Height = W->Form.PaintBox1->height();
        const int Scale = Spread == 0 ? 10 : 1;
        std::mt19937 Random(20261214 + Spread);
        std::uniform_int_distribution<int> X(0, Width * Scale - 1);
        std::uniform_int_distribution<int> Y(0, Height * Scale - 1);
        std::set<std::pair<int, int>> Taken;
        // The frame and the points, as a document read from its file.
        const auto Frame = FrameGeneratorPoints();
        std::vector<TPointRecord> Records(Frame.begin(), Frame.end());
        while (static_cast<int>(Records.size()) < Count + 3) {
            const std::pair<int, int> P{X(Random), Y(Random)};
            if (Taken.insert(P).second) Records.push_back({P.first, P.second});
        }
        const std::string Path = (std::filesystem::temp_directory_path() / "voronoi-click-bench.txt").string();
        std::ofstream(Path, std::ios::binary) << FormatPointText(Records);
        W->Form.Document.Open(Path);
        std::filesystem::remove(Path);
        for (int Px = 0; Px < Width; ++Px)
            for (int Py = 0; Py < Height; ++Py)
                if (!Taken.contains({Px, Py})) W->Presses.emplace_back(Px, Py);
        std::shuffle(W->Presses.begin(), W->Presses.end(), Random);
        W->Form.PaintBox1->Repaint();
        QApplication::processEvents();
        Built[Spread] = std::move(W);
    }
    return *Built[Spread];
}

void Counters(benchmark::State& State, const TWindow& W)
{
    State.counters["generators"] = static_cast<double>(W.Form.Document.Diagram().Generators.size());
    State.counters["edges"] = static_cast<double>(W.Form.Document.Diagram().Edges.Count());
    // Anything but 0 means the diagram itself is wrong.
    State.counters["insertion_warnings"] = W.Messages.Warnings;
}

void Click(benchmark::State& State)
{
    TWindow& W = Window(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        if (W.NextPress == W.Presses.size()) {
            State.SkipWithError("no free pixel left");
            break;
        }
        const auto [X, Y] = W.Presses[W.NextPress++];
        // A press beside a generator takes hold of it; the release without
        // a move adds the point.
        W.Form.PaintBox1MouseDown(Qt::LeftButton, X, Y);
        W.Form.PaintBox1MouseUp(Qt::LeftButton, X, Y);
        QApplication::processEvents();
    }
    Counters(State, W);
}

// The generator nearest to the middle of the drawing area, and a free pixel
// a few pixels from it.
std::pair<QPoint, QPoint> GeneratorAndFreePixel(const TWindow& W)
{
    const TUzel Middle(W.Form.PaintBox1->width() / 2, W.Form.PaintBox1->height() / 2);
    const TGenerator* G = W.Form.Document.Diagram().NearestGeneratorToNode(&Middle);
    const QPoint From(static_cast<int>(G->X), static_cast<int>(G->Y));
    for (int D = 3;; ++D)
        if (!W.Form.Document.Diagram().GeneratorExists(From.x() + D, From.y())) return {From, From + QPoint(D, 0)};
}

void MoveGenerator(benchmark::State& State)
{
    TWindow& W = Window(static_cast<int>(State.range(0)));
    auto [From, To] = GeneratorAndFreePixel(W);
    for (auto _ : State) {
        W.Form.PaintBox1MouseDown(Qt::LeftButton, From.x(), From.y());
        W.Form.PaintBox1MouseMove(To.x(), To.y(), Qt::LeftButton);
        QApplication::processEvents();
        W.Form.PaintBox1MouseUp(Qt::LeftButton, To.x(), To.y());
        QApplication::processEvents();
        std::swap(From, To);
    }
    Counters(State, W);
}

void MoveStart(benchmark::State& State)
{
    TWindow& W = Window(static_cast<int>(State.range(0)));
    const int Right = W.Form.PaintBox1->width() - 10;
    const int Bottom = W.Form.PaintBox1->height() - 10;
    const auto ClickAt = [&W](int X, int Y) {
        W.Form.PaintBox1MouseDown(Qt::LeftButton, X, Y);
        W.Form.PaintBox1MouseUp(Qt::LeftButton, X, Y);
        QApplication::processEvents();
    };
    W.Form.SpeedButton3Click();
    ClickAt(10, 10);
    ClickAt(Right, Bottom);
    W.Form.SpeedButton3Click();
    std::size_t Route = 0;
    int Step = 0;
    for (auto _ : State) {
        ClickAt(10 + Step % 2, 10);
        ++Step;
        Route = W.Form.Document.Route() ? W.Form.Document.Route()->PathList.size() : 0;
    }
    State.counters["route_nodes"] = static_cast<double>(Route);
    Counters(State, W);
    W.Form.ClearRouteClick();
    QApplication::processEvents();
}

void Preview(benchmark::State& State)
{
    TWindow& W = Window(static_cast<int>(State.range(0)));
    std::mt19937 Random(20261213);
    std::uniform_int_distribution<int> X(0, W.Form.PaintBox1->width() - 1);
    std::uniform_int_distribution<int> Y(0, W.Form.PaintBox1->height() - 1);
    for (auto _ : State) {
        W.Form.PaintBox1MouseMove(X(Random), Y(Random));
        QApplication::processEvents();
    }
    W.Form.PaintBox1MouseLeave();
    QApplication::processEvents();
    Counters(State, W);
}

void FullPainting(benchmark::State& State)
{
    TWindow& W = Window(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        W.Form.PaintBox1->Repaint();
        QApplication::processEvents();
    }
    Counters(State, W);
}

// The file's points are told apart by a bitmap of the square, not a set of
// a million nodes: freeing those would leave the allocator work to do in
// the timed Open that a program that has just started does not have.
std::string WriteOpenFile(int Count)
{
    std::vector<TPointRecord> Records{{5000, 26213}, {-23371, -15607}, {23371, -15607}};
    std::mt19937 Random(20261215);
    std::uniform_int_distribution<int> Coordinate(0, 3999);
    std::vector<bool> Taken(4000 * 4000, false);
    while (static_cast<int>(Records.size()) < Count + 3) {
        const int X = Coordinate(Random);
        const int Y = Coordinate(Random);
        if (Taken[static_cast<std::size_t>(X) * 4000 + static_cast<std::size_t>(Y)]) continue;
        Taken[static_cast<std::size_t>(X) * 4000 + static_cast<std::size_t>(Y)] = true;
        Records.push_back({X, Y});
    }
    const std::string Path = (std::filesystem::temp_directory_path() / "voronoi-open-bench.txt").string();
    std::ofstream(Path, std::ios::binary) << FormatPointText(Records);
    return Path;
}

void OpenFile(benchmark::State& State)
{
    const std::string Path = WriteOpenFile(static_cast<int>(State.range(0)));
    TQuietDialogs Dialogs(Path);
    TCountingMessages Messages;
    TForm1 Form(&Dialogs, &Messages);
    Form.show();
    QApplication::processEvents();
    for (auto _ : State) {
        Form.Open1Click();
        QApplication::processEvents();
    }
    State.counters["generators"] = static_cast<double>(Form.Document.Diagram().Generators.size());
    std::filesystem::remove(Path);
}

} // namespace

BENCHMARK(OpenFile)->Arg(Points)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Click)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullPainting)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveGenerator)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Preview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
