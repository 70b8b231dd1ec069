/*
 * Applies and reverts recorded changes to the point list, and keeps the history as two stacks:
 * Undo moves the newest change from Past to Undone, Redo moves it back, and a new change clears
 * Undone. SavedDepth counts the changes done at the last save, so comparing it with Past's size
 * tells whether the points match their file.
 */
#include "EditHistory.h"

void ApplyEdit(std::vector<TPointRecord>& Points, const TEdit& Edit)
{
    // Edit.Index must lie inside Points, or at its end for an Add being applied.
    const auto At = Points.begin() + static_cast<std::ptrdiff_t>(Edit.Index);
    switch (Edit.Kind) {
    case TEdit::TKind::Add: Points.insert(At, Edit.To); break;
    case TEdit::TKind::Delete: Points.erase(At); break;
    case TEdit::TKind::Move: *At = Edit.To; break;
    }
}

void RevertEdit(std::vector<TPointRecord>& Points, const TEdit& Edit)
{
    const auto At = Points.begin() + static_cast<std::ptrdiff_t>(Edit.Index);
    switch (Edit.Kind) {
    case TEdit::TKind::Add: Points.erase(At); break;
    case TEdit::TKind::Delete: Points.insert(At, Edit.From); break;
    case TEdit::TKind::Move: *At = Edit.From; break;
    }
}

// Example: saved at depth 3, two undos leave Past at 1; a new change then drops SavedDepth, so no
// later undo or redo reports the file's points again.
void TEditHistory::Done(const TEdit& Edit)
{
    // The saved state lay among the changes undone, which go now.
    if (SavedDepth && *SavedDepth > Past.size()) SavedDepth.reset();
    Past.push_back(Edit);
    Undone.clear();
}

std::optional<TEdit> TEditHistory::Undo()
{
    if (Past.empty()) return std::nullopt;
    const TEdit Edit = Past.back();
    Past.pop_back();
    Undone.push_back(Edit);
    return Edit;
}

std::optional<TEdit> TEditHistory::Redo()
{
    if (Undone.empty()) return std::nullopt;
    const TEdit Edit = Undone.back();
    Undone.pop_back();
    Past.push_back(Edit);
    return Edit;
}

void TEditHistory::Clear()
{
    Past.clear();
    Undone.clear();
    SavedDepth.reset();
}
