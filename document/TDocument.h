#pragma once
// TDocument: what the user works on, whichever program shows it. The
// generators (the points, in their order) with the history of their changes
// and where they were last saved, their diagram, Start and Target with the
// route between them, the robot's radius, and the file it all came from.
// The window, voronoi-cli and the fuzz target change it only through its
// operations, so every rule of the route (the same-pixel rule, the rebuild
// when Start or Target cannot be taken out again) holds in one place.
//
// CONTRACT
// - The diagram is always the diagram of Points() with Start and Target
//   put in: each placed one is a node of it, and both are joined into the
//   edge graph unless they stand at one position. Route() is the search
//   between them, nil until both are placed, after a search that was
//   cancelled, and while they stand at one position.
// - An operation that builds or searches takes a TDocumentProgress; when
//   its callback throws TWorkCancelled, the operation ends as it says
//   (mostly: nothing changed) and returns; anything else it throws goes on.
// - Draws nothing: its owner paints the document (see picture/TPainter.h),
//   wholly after every operation that says so, and the changes of an
//   insertion after AddPoint.
//
// OWNERSHIP
// - The document owns the diagram and the route; the route refers to the
//   diagram's nodes and is always freed first. A reference handed out
//   stands until the next operation that changes the document.
#include "EditHistory.h"
#include "PointFile.h"
#include "UAStar.h"
#include "UVoronoi.h"
#include "WorkProgress.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMessages;

// The steps of the document's long work, as its owner may name them.
enum class TDocumentPhase { Reading, Building, Searching };

// How the document's long work tells how far it has come. Begin is told
// as each phase starts, before any of its progress; Advance as WorkProgress.h
// says, the bytes of the file for Reading. Either may be empty, and either
// may throw TWorkCancelled to stop the work.
struct TDocumentProgress {
    std::function<void(TDocumentPhase Phase)> Begin;
    TWorkProgress Advance;
};

// Thrown by a progress callback when the user asks to stop (Cancel).
struct TWorkCancelled {};

// What a route search that found nothing says when Start and Target stand
// at one position: they are not joined, and no search runs.
inline constexpr const char* OnePixelText = "Cesta nebyla nalezena\n\nStart and Target are on one pixel.";

class TDocument {
public:
    // Writes Bytes to the file Name, or throws what stopped it.
    using TFileWriter = std::function<void(const std::string& Name, const std::string& Bytes)>;

    // An empty document (no generators, not even the frame), unmodified.
    // The diagram warns through Messages, which must outlive the document;
    // nil shows nothing.
    explicit TDocument(TMessages* Messages = nullptr);
    ~TDocument();
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    // --- The state ---------------------------------------------------------
    // The generators as a list of points, in their order.
    std::vector<TPointRecord> Points() const;
    const TVoronoiDiagram& Diagram() const { return *DiagramValue; }
    // Whether the points differ from those of their file (or, for a new
    // document, from the frame alone); follows Undo and Redo back to the
    // saved points.
    bool Modified() const { return !History.AtSaved(); }
    bool CanUndo() const { return History.CanUndo(); }
    bool CanRedo() const { return History.CanRedo(); }
    // The file the document was read from or last saved to; empty for a
    // new document, or one that holds only a part of its file.
    const std::string& FileName() const { return FileNameValue; }
    const std::optional<TPointRecord>& StartAt() const { return StartValue; }
    const std::optional<TPointRecord>& TargetAt() const { return TargetValue; }
    // The radius of the robot every route is searched for; 0 asks nothing.
    double RobotRadius() const { return RobotRadiusValue; }
    // The last search, with the route and its figures (Length, Clearance,
    // the narrowest point) when it found one; nil when there is none (see
    // the CONTRACT).
    const TAStar* Route() const { return RouteValue.get(); }
    bool RouteFound() const { return RouteValue && !RouteValue->PathList.empty(); }
    // What the user is to be told of the route where Start and Target
    // stand now: why there is none (AStar's OutcomeText, or OnePixelText);
    // empty after a found route, a cancelled search, and while Start or
    // Target is not placed.
    const std::string& Outcome() const { return OutcomeValue; }

    // --- Whole documents ---------------------------------------------------
    // The fresh document: the three frame generators, no route, no history,
    // no file, unmodified. Should the frame's insertion throw, the document
    // is left empty and modified (a half-built diagram is never kept), and
    // the exception goes on.
    void New();
    // An empty document, not even the frame: no route, history or file;
    // modified, since it is not the fresh document.
    void Clear();

    // What Open brought in: nothing (cancelled), or the whole file.
    enum class TOpened { Nothing, Whole };
    // Reads the point file Name and makes its points the document, with no
    // route, history or modification, named Name (progress: Reading, then
    // Building). Until the new diagram stands complete the document stays
    // as it was, and Cancel leaves it so. A file that cannot be opened, is
    // no point file or stops at its first record throws EFileError or
    // ELineError (DocumentFiles.h) and changes nothing. A bad line later in
    // the file ends the read: the records before it become the document,
    // modified and with no file name (a part is never saved over the whole),
    // and then ELineError is thrown with PartOpened set.
    TOpened Open(const std::string& Name, const TDocumentProgress& Progress = {});
    // Hands the point file's text of Points() to Write for the file Name;
    // once written, Name is the document's file and the points are saved.
    // What Write throws goes on, and the document stays as it was.
    void Save(const std::string& Name, const TFileWriter& Write);

    // --- The points --------------------------------------------------------
    // How the owner shows the change of an AddPoint: Nothing changed; the
    // insertion's Changes, which a painter paints; or a whole painting.
    enum class TRepaint { Nothing, Changes, Whole };
    struct TAddition {
        TRepaint Repaint = TRepaint::Nothing;
        // What the insertion changed in the diagram, valid until the next
        // operation.
        TDiagramChanges Changes;
    };
    // Adds a generator at (X, Y) as the last point, one insertion into the
    // diagram. Nothing when one stands there already; a point outside the
    // 32-bit range changes no point. With Start or Target placed, the route
    // is taken out around the insertion and searched again (progress:
    // Searching), and the picture is due whole.
    TAddition AddPoint(std::int64_t X, std::int64_t Y, const TDocumentProgress& Progress = {});
    // These build the diagram anew from the changed points (progress:
    // Building, then Searching when Start and Target are placed), since it
    // is the diagram of the points whatever their history, and the route
    // is searched again. False, and nothing changed, when the build was
    // cancelled (or there is nothing to do); true means a whole painting.
    //
    // Deletes generator Index.
    bool DeletePoint(std::size_t Index, const TDocumentProgress& Progress = {});
    // Moves generator Index to To, as one change; false also when a
    // generator stands at To.
    bool MovePoint(std::size_t Index, const TPointRecord& To, const TDocumentProgress& Progress = {});
    // A step of a drag of generator Index: it goes to To with no change
    // recorded, which the drag's end records. The owner decides whether
    // the diagram follows every step (MovesLive).
    bool DragPointTo(std::size_t Index, const TPointRecord& To, const TDocumentProgress& Progress = {});
    // The end of that drag: the move from From, where the generator stood
    // when the drag began, to To is one change (the generator moves there
    // now unless a step has moved it). Without a change when the build was
    // cancelled.
    bool EndPointDrag(std::size_t Index, const TPointRecord& From, const TPointRecord& To,
                      const TDocumentProgress& Progress = {});
    // Up to this many generators the diagram follows a dragged generator at
    // every step; beyond it the diagram changes when the drag ends, since a
    // rebuild would lag behind the mouse.
    std::size_t LiveDragLimit = 20000;
    bool MovesLive() const { return DiagramValue->Generators.size() <= LiveDragLimit; }
    // Take back and repeat the changes to the points. False when there is
    // none, or the build was cancelled: the change then stays where it was
    // in the history, to be undone (redone) later.
    bool Undo(const TDocumentProgress& Progress = {});
    bool Redo(const TDocumentProgress& Progress = {});

    // --- Start, Target and the route (DocumentRoute.cpp) ----------------------
    // Places Start (Target) at At, or moves it there, and searches the
    // route when both are placed (progress: Searching). False, with nothing
    // done, when it stands at At already; true means a whole painting.
    bool PlaceStart(const TPointRecord& At, const TDocumentProgress& Progress = {});
    bool PlaceTarget(const TPointRecord& At, const TDocumentProgress& Progress = {});
    // Takes Start, Target and the route away.
    void ClearRoute();
    // The robot's radius for every route from now on; with Start and
    // Target placed, the route is searched again for it. True when it was
    // (a whole painting is due).
    bool SetRobotRadius(double Radius, const TDocumentProgress& Progress = {});
    // Searches the route between the placed Start and Target again, and
    // returns Outcome(). A search cancelled leaves no route.
    const std::string& Search(const TDocumentProgress& Progress = {});

private:
    // The one place where diagrams are made.
    std::unique_ptr<TVoronoiDiagram> MakeDiagram() const;
    // Makes Built the whole document, with no history, route or file.
    void Adopt(std::unique_ptr<TVoronoiDiagram> Built);
    void InsertFrameGenerators();
    // The diagram of Points, built while the document stays as it is; nil
    // when the build was cancelled.
    std::unique_ptr<TVoronoiDiagram> BuildDiagram(const std::vector<TPointRecord>& NewPoints,
                                                  const TDocumentProgress& Progress) const;
    // The points become NewPoints, their diagram built anew and the route
    // searched again; no change is recorded. False, and nothing changed,
    // when the build was cancelled.
    bool ChangePoints(const std::vector<TPointRecord>& NewPoints, const TDocumentProgress& Progress);
    // Makes Edit's change to the points (Step: ApplyEdit or RevertEdit).
    bool StepThroughHistory(const TEdit& Edit, void (*Step)(std::vector<TPointRecord>&, const TEdit&),
                            const TDocumentProgress& Progress);
    // The points as they stand now are those of their file.
    void MarkSaved() { History.MarkSaved(); }

    // Takes Start and Target out of the diagram and drops the route, so that
    // the diagram is that of its points alone.
    void TakeOutRoute();
    // Puts the placed Start and Target into the diagram, joins them unless
    // they stand at one position, and searches the route.
    void PutBackRoute(const TDocumentProgress& Progress);
    // Places Start or Target (Marker) at At, as PlaceStart says.
    bool PlaceMarker(std::optional<TPointRecord>& Marker, const TPointRecord& At, const TDocumentProgress& Progress);

    TMessages* Messages;
    TEditHistory History;
    std::string FileNameValue;
    std::optional<TPointRecord> StartValue;
    std::optional<TPointRecord> TargetValue;
    double RobotRadiusValue = 0.0;
    std::string OutcomeValue;
    std::unique_ptr<TVoronoiDiagram> DiagramValue;
    // Refers to nodes of DiagramValue: declared after it, so freed before it.
    std::unique_ptr<TAStar> RouteValue;
};
