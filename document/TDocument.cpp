/*
 * Keeps the document's points as the diagram's generators and changes them in two ways. AddPoint
 * inserts one generator into the live diagram. Delete, move, drag, undo and redo copy Points(),
 * change the copy and pass it to ChangePoints, which builds a whole new diagram aside and swaps it
 * in only once the build has finished. A change goes to History only after its rebuild succeeded,
 * so a cancelled build leaves points and history as they were.
 */
#include "TDocument.h"

#include "DiagramView.h"

#include <utility>

TDocument::TDocument(TMessages* Messages) : Messages(Messages), DiagramValue(MakeDiagram())
{
    // With no past changes, SavedDepth becomes 0, so the empty new document counts as unmodified.
    MarkSaved();
}

TDocument::~TDocument() = default;

std::unique_ptr<TVoronoiDiagram> TDocument::MakeDiagram() const
{
    return std::make_unique<TVoronoiDiagram>(Messages);
}

std::vector<TPointRecord> TDocument::Points() const
{
    // The list follows the generators' order, which the Index of every TEdit refers to.
    std::vector<TPointRecord> Result;
    Result.reserve(DiagramValue->Generators.size());
    for (const auto& G : DiagramValue->Generators)
        if (G) Result.push_back({G->X, G->Y});
    return Result;
}

// --- Whole documents ---------------------------------------------------------

void TDocument::Adopt(std::unique_ptr<TVoronoiDiagram> Built)
{
    // The route refers to nodes of the old diagram, so it is freed before that diagram is
    // replaced.
    RouteValue.reset();
    DiagramValue = std::move(Built);
    StartValue.reset();
    TargetValue.reset();
    OutcomeValue.clear();
    History.Clear();
    FileNameValue.clear();
}

void TDocument::InsertFrameGenerators()
{
    for (const TPointRecord& P : FrameGeneratorPoints())
        DiagramValue->InsertGenerator(DiagramValue->AddGenerator(P.X, P.Y));
}

void TDocument::New()
{
    Adopt(MakeDiagram());
    try {
        InsertFrameGenerators();
    } catch (...) {
        // The history is clear and never saved: the empty diagram counts as
        // modified.
        DiagramValue = MakeDiagram();
        throw;
    }
    MarkSaved();
}

void TDocument::Clear()
{
    Adopt(MakeDiagram());
}

// --- The points ----------------------------------------------------------------

TDocument::TAddition TDocument::AddPoint(std::int64_t X, std::int64_t Y, const TDocumentProgress& Progress)
{
    // Checked before TakeOutRoute, so a duplicate leaves the route and the diagram untouched and
    // reports Nothing.
    if (DiagramValue->GeneratorExists(X, Y)) return {};
    const bool Joined = DiagramValue->Start || DiagramValue->Target;
    if (Joined) TakeOutRoute();
    TGenerator* Added = DiagramValue->AddGenerator(X, Y);
    TAddition Addition{TRepaint::Nothing, DiagramValue->InsertGenerator(Added)};
    if (Joined) PutBackRoute(Progress);
    // AddGenerator appends, so the new point's index is size minus one; a refused point yields a
    // null Added and records nothing.
    if (Added) History.Done({TEdit::TKind::Add, DiagramValue->Generators.size() - 1, {}, {X, Y}});
    // The route was taken out and searched again, even for a point that
    // was refused (it may have been rebuilt): the changes of the insertion
    // alone do not show that.
    Addition.Repaint = Joined ? TRepaint::Whole : Added ? TRepaint::Changes : TRepaint::Nothing;
    return Addition;
}

std::unique_ptr<TVoronoiDiagram> TDocument::BuildDiagram(const std::vector<TPointRecord>& NewPoints,
                                                         const TDocumentProgress& Progress) const
{
    std::unique_ptr<TVoronoiDiagram> Built = MakeDiagram();
    try {
        if (Progress.Begin) Progress.Begin(TDocumentPhase::Building);
        // The build works on Built alone, so a cancel here leaves the document's own diagram as it
        // was.
        Built->InsertPoints(NewPoints, Progress.Advance);
    } catch (const TWorkCancelled&) {
        return nullptr;
    }
    return Built;
}

bool TDocument::ChangePoints(const std::vector<TPointRecord>& NewPoints, const TDocumentProgress& Progress)
{
    std::unique_ptr<TVoronoiDiagram> Built = BuildDiagram(NewPoints, Progress);
    if (!Built) return false;
    // The old route is freed before the old diagram; the new diagram has no Start or Target, so
    // PutBackRoute adds them and searches again.
    RouteValue.reset();
    DiagramValue = std::move(Built);
    if (StartValue || TargetValue) PutBackRoute(Progress);
    return true;
}

bool TDocument::DeletePoint(std::size_t Index, const TDocumentProgress& Progress)
{
    std::vector<TPointRecord> NewPoints = Points();
    if (Index >= NewPoints.size()) return false;
    // The deleted point is kept as From so that RevertEdit can insert it back at Index.
    const TEdit Edit{TEdit::TKind::Delete, Index, NewPoints[Index], {}};
    ApplyEdit(NewPoints, Edit);
    if (!ChangePoints(NewPoints, Progress)) return false;
    History.Done(Edit);
    return true;
}

bool TDocument::MovePoint(std::size_t Index, const TPointRecord& To, const TDocumentProgress& Progress)
{
    const std::vector<TPointRecord> Now = Points();
    if (Index >= Now.size()) return false;
    // The generator's current position is passed as From. Example: point 2 at (5,5) moved to (9,9)
    // records one Move from (5,5) to (9,9).
    return EndPointDrag(Index, Now[Index], To, Progress);
}

bool TDocument::DragPointTo(std::size_t Index, const TPointRecord& To, const TDocumentProgress& Progress)
{
    std::vector<TPointRecord> NewPoints = Points();
    // A step onto an occupied pixel is refused, including a step onto the generator's own
    // position.
    if (Index >= NewPoints.size() || DiagramValue->GeneratorExists(To.X, To.Y)) return false;
    NewPoints[Index] = To;
    return ChangePoints(NewPoints, Progress);
}

bool TDocument::EndPointDrag(std::size_t Index, const TPointRecord& From, const TPointRecord& To,
                             const TDocumentProgress& Progress)
{
    std::vector<TPointRecord> NewPoints = Points();
    if (Index >= NewPoints.size() || From == To) return false;
    const TEdit Edit{TEdit::TKind::Move, Index, From, To};
    // A live drag has moved the point already; otherwise it moves now.
    if (NewPoints[Index] != To) {
        if (DiagramValue->GeneratorExists(To.X, To.Y)) return false;
        NewPoints[Index] = To;
        if (!ChangePoints(NewPoints, Progress)) return false;
    }
    History.Done(Edit);
    return true;
}

bool TDocument::Undo(const TDocumentProgress& Progress)
{
    const std::optional<TEdit> Edit = History.Undo();
    if (!Edit) return false;
    // A cancelled rebuild leaves the change done, and so still to undo.
    if (StepThroughHistory(*Edit, RevertEdit, Progress)) return true;
    // History.Undo has already moved the edit to the redo side; Redo puts it back so it can still
    // be undone.
    History.Redo();
    return false;
}

bool TDocument::Redo(const TDocumentProgress& Progress)
{
    const std::optional<TEdit> Edit = History.Redo();
    if (!Edit) return false;
    if (StepThroughHistory(*Edit, ApplyEdit, Progress)) return true;
    // The same for a cancelled redo: the edit returns to the redo side.
    History.Undo();
    return false;
}

bool TDocument::StepThroughHistory(const TEdit& Edit, void (*Step)(std::vector<TPointRecord>&, const TEdit&),
                                   const TDocumentProgress& Progress)
{
    std::vector<TPointRecord> NewPoints = Points();
    // Step changes only the copy, so a cancelled build leaves the points untouched.
    Step(NewPoints, Edit);
    return ChangePoints(NewPoints, Progress);
}
