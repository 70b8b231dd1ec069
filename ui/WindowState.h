#pragma once
// The window's state as a small table: which tool is chosen, whether Start
// and Target are placed, whether a route is shown, and whether there is a
// change to undo or redo. Every action of the window changes this state and
// then sets every control from it through ControlsOf, so no combination of
// actions can leave a control enabled that would do nothing.
enum class TTool { Point, Start, Target };

struct TWindowState {
    TTool Tool = TTool::Point;
    bool StartPlaced = false;
    bool TargetPlaced = false;
    // A search ran and found a route, which is shown.
    bool Route = false;
    bool CanUndo = false;
    bool CanRedo = false;
    bool operator==(const TWindowState&) const = default;
};

// What the controls show in a state. The tools, "Insert" and the file
// commands are always enabled: each of them does something in every state.
struct TControls {
    bool PointChecked = false;
    bool StartChecked = false;
    bool TargetChecked = false;
    bool ClearRouteEnabled = false;
    bool UndoEnabled = false;
    bool RedoEnabled = false;
    bool operator==(const TControls&) const = default;
};

TControls ControlsOf(const TWindowState& State);

// The state after a left press on the drawing area placed Start or Target
// (the chosen tool): placing Start goes on to the Target tool while Target
// is still missing, so the two clicks of a first route need no tool change
// between them; afterwards the tool stays, so that each press moves the
// point again.
TWindowState AfterPlacing(TWindowState State);

// The state after Clear route: no Start, no Target, no route, point tool.
TWindowState AfterClearRoute(TWindowState State);
