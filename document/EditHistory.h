#pragma once
// The user's changes to the generators, kept so that they can be undone and
// redone. A change is told by what it did to the list of points (the
// generators in their order), so undoing it restores that list exactly, the
// order included, and the diagram is then rebuilt from the list.
#include "PointFile.h"

#include <cstddef>
#include <optional>
#include <vector>

struct TEdit {
    enum class TKind { Add, Delete, Move };
    TKind Kind;
    // Where in the list: the point added (at the end), deleted, or moved.
    std::size_t Index;
    // The point before the change (Delete, Move) and after it (Add, Move).
    TPointRecord From;
    TPointRecord To;
};

// The list after Edit; Points must be the list before it.
void ApplyEdit(std::vector<TPointRecord>& Points, const TEdit& Edit);
// The list before Edit; Points must be the list after it.
void RevertEdit(std::vector<TPointRecord>& Points, const TEdit& Edit);

class TEditHistory {
public:
    // A new change: the changes undone before it can no longer be redone.
    void Done(const TEdit& Edit);
    // The change to undo, or nothing; it moves to the redo side.
    std::optional<TEdit> Undo();
    // The change to redo, or nothing; it moves to the undo side.
    std::optional<TEdit> Redo();
    bool CanUndo() const { return !Past.empty(); }
    bool CanRedo() const { return !Undone.empty(); }
    // Forgets every change, and where the points were last saved.
    void Clear();

    // The points as they stand now are those of their file (just saved or
    // read); undoing or redoing back to here makes them so again.
    void MarkSaved() { SavedDepth = Past.size(); }
    // Whether the points are those of their file: never after a change
    // made while the saved state was undone, which can then not come back.
    bool AtSaved() const { return SavedDepth == Past.size(); }

private:
    std::vector<TEdit> Past;
    std::vector<TEdit> Undone;
    // How many changes stood done when the points were last saved.
    std::optional<std::size_t> SavedDepth;
};
