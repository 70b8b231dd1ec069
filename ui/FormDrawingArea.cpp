// TForm1's drawing area: what the mouse does there, the preview of the cell
// a click would make, the painting, and the view that the wheel, the keys
// and a held picture change.
#include "URozhrani.h"

#include "CellPreview.h"
#include "DiagramView.h"
#include "ViewControl.h"
#include "WorkBoxes.h"

#include <QPolygonF>

namespace {

// How near to a generator's or a marker's centre a press takes hold of it,
// as squared pixels: the drawn circle and a pixel around it.
constexpr double GeneratorGrip = 4 * 4;
constexpr double MarkerGrip = 6 * 6;

} // namespace

// --- The view ------------------------------------------------------------------------

void TForm1::ShowView(const TView& NewView)
{
    if (NewView == ViewShown) return;
    ViewShown = NewView;
    Painter.SetView(ViewShown);
    // The outline was the cell under the cursor in the old view; the next
    // move shows it in the new one.
    PaintBox1->SetOverlay({}, false);
    PaintBox1->Repaint();
}

void TForm1::PaintBox1Wheel(int X, int Y, int AngleDelta)
{
    TView Zoomed = ViewShown;
    Zoomed.ZoomAbout(X, Y, WheelZoomFactor(AngleDelta));
    ShowView(Zoomed);
}

void TForm1::PaintBox1ArrowKey(int Key)
{
    const int Dx = Key == Qt::Key_Left ? -1 : Key == Qt::Key_Right ? 1 : 0;
    const int Dy = Key == Qt::Key_Up ? -1 : Key == Qt::Key_Down ? 1 : 0;
    ShowView(ScrolledView(ViewShown, Dx, Dy, PaintBox1->width(), PaintBox1->height()));
}

void TForm1::ZoomIn1Click()
{
    ShowView(ZoomedAtCentre(ViewShown, ZoomStep, PaintBox1->width(), PaintBox1->height()));
}

void TForm1::ZoomOut1Click()
{
    ShowView(ZoomedAtCentre(ViewShown, 1 / ZoomStep, PaintBox1->width(), PaintBox1->height()));
}

void TForm1::Fit1Click()
{
    ShowView(FittedView(UserPointBox(Document.Diagram()), PaintBox1->width(), PaintBox1->height()));
}

void TForm1::ActualSize1Click()
{
    ShowView(TView::ActualSize());
}

bool TForm1::StartsPan(Qt::MouseButton Button) const
{
    return Button == Qt::MiddleButton || (Button == Qt::LeftButton && PaintBox1->SpaceHeld());
}

void TForm1::BeginPan(Qt::MouseButton Button, int X, int Y)
{
    Drag = TDrag::Pan;
    PanButton = Button;
    PanAt = QPoint(X, Y);
    PaintBox1->SetOverlay({}, false);
    PaintBox1->SetPanning(true);
}

void TForm1::PanTo(int X, int Y)
{
    TView Moved = ViewShown;
    Moved.PanBy(X - PanAt.x(), Y - PanAt.y());
    PanAt = QPoint(X, Y);
    ShowView(Moved);
}

void TForm1::EndPan()
{
    Drag = TDrag::None;
    PanButton = Qt::NoButton;
    PaintBox1->SetPanning(false);
}

QPointF TForm1::PixelOf(double X, double Y) const
{
    return QPointF(ViewShown.PixelX(X), ViewShown.PixelY(Y));
}

bool TForm1::NearPixel(double X, double Y, int Px, int Py, double Grip) const
{
    const QPointF P = PixelOf(X, Y);
    const double Dx = P.x() - Px;
    const double Dy = P.y() - Py;
    return Dx * Dx + Dy * Dy <= Grip;
}

void TForm1::ShowNoPosition()
{
    SetPanelText(2, "x");
    SetPanelText(3, "y");
}

void TForm1::ShowPosition(int X, int Y)
{
    const TPointRecord At = ViewShown.PointAt(X, Y);
    SetPanelText(2, " x : " + QString::number(At.X));
    SetPanelText(3, " y : " + QString::number(At.Y));
}

// --- Presses, drags and moves --------------------------------------------------------

std::optional<std::size_t> TForm1::GeneratorUnder(int X, int Y) const
{
    const TVoronoiDiagram& Diagram = Document.Diagram();
    const auto& Generators = Diagram.Generators;
    if (Generators.empty()) return std::nullopt;
    // The nearest generator to what the pixel shows is also the one drawn
    // nearest to the pixel.
    const TGenerator* Nearest = Diagram.CellAtPoint(ViewShown.PlaneX(X), ViewShown.PlaneY(Y));
    if (!Nearest || !NearPixel(Nearest->X, Nearest->Y, X, Y, GeneratorGrip)) return std::nullopt;
    for (std::size_t I = 0; I < Generators.size(); ++I)
        if (Generators[I].get() == Nearest) return I;
    return std::nullopt;
}

bool TForm1::Under(const std::optional<TPointRecord>& Point, int X, int Y) const
{
    return Point && NearPixel(Point->X, Point->Y, X, Y, MarkerGrip);
}

// A press is one action, and so is "Insert". Only the left button adds or
// places; the right one deletes the generator under it. Every press stands
// for the point of the plane that its pixel shows.
void TForm1::PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y)
{
    // While the picture is held, other buttons do nothing.
    if (Drag == TDrag::Pan) return;
    if (StartsPan(Button)) {
        if (Drag == TDrag::None) BeginPan(Button, X, Y);
        return;
    }
    ActionMessages->BeginAction();
    Drag = TDrag::None;
    if (Button == Qt::RightButton) {
        if (const std::optional<std::size_t> Index = GeneratorUnder(X, Y)) {
            TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
            const bool Deleted = Document.DeletePoint(*Index, Boxes.Progress());
            Boxes.EndWork();
            if (Deleted) ShowChanged(false);
        }
        return;
    }
    if (Button != Qt::LeftButton) return;
    PaintBox1->SetOverlay({}, false);
    const TPointRecord At = ViewShown.PointAt(X, Y);
    // A press on Start or Target takes hold of it, whatever the tool: the
    // markers are taken before the generators, which they may cover.
    if (Under(Document.StartAt(), X, Y)) {
        Drag = TDrag::Start;
        return;
    }
    if (Under(Document.TargetAt(), X, Y)) {
        Drag = TDrag::Target;
        return;
    }
    switch (State.Tool) {
    case TTool::Point:
        if (const std::optional<std::size_t> Index = GeneratorUnder(X, Y)) {
            // A drag or, when released where it was pressed, a click.
            Drag = TDrag::Generator;
            DragIndex = *Index;
            const TGenerator& Pressed = *Document.Diagram().Generators[*Index];
            DragFrom = {Pressed.X, Pressed.Y};
            DragAt = DragFrom;
            PressedAt = {X, Y};
        } else {
            AddPoint(At.X, At.Y);
        }
        break;
    // The chosen marker goes where the press is, and follows the mouse
    // until the release; the search's outcome is told then.
    case TTool::Start:
        PlaceMarker(TDrag::Start, At);
        Drag = TDrag::Start;
        State = AfterPlacing(State);
        break;
    case TTool::Target:
        PlaceMarker(TDrag::Target, At);
        Drag = TDrag::Target;
        State = AfterPlacing(State);
        break;
    }
}

void TForm1::PaintBox1MouseMove(int X, int Y, Qt::MouseButtons Buttons)
{
    ShowPosition(X, Y);
    SetPanelText(1, PaintBoxHint());
    PaintBox1->Canvas().SetPenMode(TPenMode::pmCopy);
    if (Drag == TDrag::Pan) {
        // A release missed elsewhere ends the hold.
        if (Buttons & PanButton) {
            PanTo(X, Y);
            return;
        }
        EndPan();
    }
    if (Drag != TDrag::None && (Buttons & Qt::LeftButton)) {
        DragTo(X, Y);
        return;
    }
    // With Space held, a press moves the picture rather than adding the cell.
    if (State.Tool == TTool::Point && Buttons == Qt::NoButton && !PaintBox1->SpaceHeld())
        ShowPreview(X, Y);
    else
        PaintBox1->SetOverlay({}, false);
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (Drag == TDrag::Pan) {
        if (Button != PanButton) return;
        PanTo(X, Y);
        EndPan();
        return;
    }
    if (Button != Qt::LeftButton || Drag == TDrag::None) return;
    EndDrag(X, Y);
}

void TForm1::PaintBox1MouseLeave()
{
    PaintBox1->SetOverlay({}, false);
    // A position shown with no cursor over the picture would be stale.
    ShowNoPosition();
}

void TForm1::DragTo(int X, int Y)
{
    const TPointRecord At = ViewShown.PointAt(X, Y);
    switch (Drag) {
    case TDrag::None:
    case TDrag::Pan: break;
    case TDrag::Start:
    case TDrag::Target: PlaceMarker(Drag, At); break;
    case TDrag::Generator: DragGeneratorTo(At); break;
    }
}

void TForm1::DragGeneratorTo(const TPointRecord& At)
{
    if (DragAt == At || Document.Diagram().GeneratorExists(At.X, At.Y)) return;
    DragAt = At;
    if (Document.MovesLive()) {
        TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
        const bool Moved = Document.DragPointTo(DragIndex, DragAt, Boxes.Progress());
        Boxes.EndWork();
        if (Moved) ShowChanged(true);
        return;
    }
    // Where the generator will go, until the diagram follows.
    const double R = 4;
    const QPointF C = PixelOf(At.X, At.Y);
    PaintBox1->SetOverlay(QPolygonF({C + QPointF(-R, -R), C + QPointF(R, -R), C + QPointF(R, R), C + QPointF(-R, R)}),
                          true);
}

void TForm1::EndDrag(int X, int Y)
{
    const TDrag Ended = Drag;
    Drag = TDrag::None;
    // The drag searched quietly: the outcome where it ended is told now.
    if (!DeferredMessage.empty()) {
        const std::string Text = std::move(DeferredMessage);
        DeferredMessage.clear();
        ActionMessages->Information(Text);
    }
    if (Ended == TDrag::Generator) EndGeneratorDrag(X, Y);
}

void TForm1::EndGeneratorDrag(int X, int Y)
{
    PaintBox1->SetOverlay({}, false);
    if (DragAt == DragFrom) {
        // Pressed and released on a generator: a click, which adds a point
        // there unless one stands on that very pixel.
        if (PressedAt.X == X && PressedAt.Y == Y) {
            const TPointRecord At = ViewShown.PointAt(X, Y);
            AddPoint(At.X, At.Y);
        }
        return;
    }
    // A live drag has moved the generator already, and its picture stands:
    // the end records the move. Otherwise the generator moves now.
    const TGenerator& Dragged = *Document.Diagram().Generators[DragIndex];
    const bool Moved = Dragged.X == DragAt.X && Dragged.Y == DragAt.Y;
    TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
    const bool Ended = Document.EndPointDrag(DragIndex, DragFrom, DragAt, Boxes.Progress());
    Boxes.EndWork();
    if (Ended && !Moved) ShowChanged(false);
}

// The cell a click would make, clipped a few pixels outside the drawing
// area, so that only its real borders show.
void TForm1::ShowPreview(int X, int Y)
{
    constexpr double Margin = 4;
    const QRect Area = PaintBox1->rect();
    const TPointRecord At = ViewShown.PointAt(X, Y);
    const std::vector<TPreviewPoint> Cell =
        CellPreview(Document.Diagram(), At.X, At.Y, ViewShown.PlaneX(Area.left() - Margin),
                    ViewShown.PlaneY(Area.top() - Margin), ViewShown.PlaneX(Area.right() + Margin),
                    ViewShown.PlaneY(Area.bottom() + Margin));
    QPolygonF Outline;
    Outline.reserve(static_cast<qsizetype>(Cell.size()));
    for (const TPreviewPoint& P : Cell) Outline.append(PixelOf(P.X, P.Y));
    PaintBox1->SetOverlay(Outline, true);
}

void TForm1::PaintBox1Paint()
{
    Painter.Paint(Document.Diagram(), Document.Route());
}
