// TForm1's changes to the points, Start, Target and the robot's radius, each
// a call into the document, and how the window shows what they changed.
#include "URozhrani.h"

#include "WorkBoxes.h"

void TForm1::AddPoint(std::int64_t X, std::int64_t Y)
{
    TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
    const TDocument::TAddition Addition = Document.AddPoint(X, Y, Boxes.Progress());
    Boxes.EndWork();
    switch (Addition.Repaint) {
    case TDocument::TRepaint::Nothing: break;
    case TDocument::TRepaint::Changes:
        // Only what the insertion changed is painted again.
        Painter.PaintChanges(Document.Diagram(), Addition.Changes);
        // A point more on the picture can change how every generator is
        // drawn (circles or dots), which only a whole painting shows.
        if (Painter.TakeWholePaintingDue()) PaintBox1->Repaint();
        break;
    case TDocument::TRepaint::Whole: ShowChanged(false); break;
    }
}

void TForm1::PlaceMarker(TDrag Marker, const TPointRecord& At)
{
    TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
    const bool Placed =
        Marker == TDrag::Start ? Document.PlaceStart(At, Boxes.Progress()) : Document.PlaceTarget(At, Boxes.Progress());
    Boxes.EndWork();
    if (Placed) ShowChanged(true);
}

void TForm1::ShowChanged(bool KeepOutcome)
{
    PaintBox1->Repaint();
    const std::string& Outcome = Document.Outcome();
    if (KeepOutcome) {
        DeferredMessage = Outcome;
        return;
    }
    DeferredMessage.clear();
    if (!Outcome.empty()) ActionMessages->Information(Outcome);
}

void TForm1::SpeedButton5Click()
{
    ActionMessages->BeginAction();
    const std::optional<int> X = SpinEdit1->Number();
    const std::optional<int> Y = SpinEdit2->Number();
    if (!X || !Y) {
        SetPanelText(1, tr(" A coordinate is a whole number from -2147483648 to 2147483647 "));
        return;
    }
    AddPoint(*X, *Y);
}

void TForm1::Undo1Click()
{
    StepThroughHistory(&TDocument::Undo);
}

void TForm1::Redo1Click()
{
    StepThroughHistory(&TDocument::Redo);
}

void TForm1::StepThroughHistory(bool (TDocument::*Step)(const TDocumentProgress&))
{
    ActionMessages->BeginAction();
    TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
    const bool Stepped = (Document.*Step)(Boxes.Progress());
    Boxes.EndWork();
    if (Stepped) ShowChanged(Drag != TDrag::None);
}

void TForm1::ClearRouteClick()
{
    ActionMessages->BeginAction();
    Document.ClearRoute();
    State = AfterClearRoute(State);
    PaintBox1->Repaint();
}

void TForm1::SpinEdit3Change(int Radius)
{
    ActionMessages->BeginAction();
    TEditBoxes Boxes(*Dialogs, Drag == TDrag::None);
    const bool Searched = Document.SetRobotRadius(Radius, Boxes.Progress());
    Boxes.EndWork();
    ApplyEdgeColouring();
    if (Searched) {
        ShowChanged(false);
    } else if (Clearance1->isChecked()) {
        // The edges too narrow for the robot change colour.
        PaintBox1->Repaint();
    }
}
