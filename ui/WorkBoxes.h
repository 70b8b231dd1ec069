#pragma once
// How the window shows the document's long work (see TDocument.h): the
// hourglass, and progress boxes whose Cancel stops the work (see Dialogs.h).
// TEditBoxes and TOpenBox each make the TDocumentProgress that one operation
// of the document takes, and must outlive that operation.
#include "Dialogs.h"
#include "TDocument.h"

#include <memory>
#include <optional>

// Shows the hourglass for as long as it lives, errors included.
class TWaitCursor {
public:
    explicit TWaitCursor(TDialogs& Dialogs) : Dialogs(Dialogs) { Dialogs.SetCursor(TCursor::crHourGlass); }
    ~TWaitCursor() { Dialogs.SetCursor(TCursor::crDefault); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TDialogs& Dialogs;
};

// The progress of an edit, an undo or redo, a placing of Start or Target and
// a new radius: a box for the build of the diagram, under the hourglass
// from then on, and then a box of its own for the search of the route.
class TEditBoxes {
public:
    // SearchBox: whether the search shows its box; not during a drag, whose
    // mouse a box would take.
    TEditBoxes(TDialogs& Dialogs, bool SearchBox);
    TEditBoxes(const TEditBoxes&) = delete;
    TEditBoxes& operator=(const TEditBoxes&) = delete;

    const TDocumentProgress& Progress() const { return ProgressValue; }
    // The work is done: its box goes, while the hourglass stays over the
    // painting that follows, until this goes.
    void EndWork() { Box.reset(); }

private:
    void Begin(TDocumentPhase Phase);

    TDialogs& Dialogs;
    bool SearchBox;
    std::optional<TWaitCursor> Wait;
    std::unique_ptr<TProgress> Box;
    TDocumentProgress ProgressValue;
};

// The progress of Open, under the hourglass: one box from the start, whose
// text names each step as it comes, the window's painting the last.
class TOpenBox {
public:
    explicit TOpenBox(TDialogs& Dialogs);
    TOpenBox(const TOpenBox&) = delete;
    TOpenBox& operator=(const TOpenBox&) = delete;

    const TDocumentProgress& Progress() const { return ProgressValue; }
    void BeginDrawing();

private:
    TWaitCursor Wait;
    std::unique_ptr<TProgress> Box;
    TDocumentProgress ProgressValue;
};
