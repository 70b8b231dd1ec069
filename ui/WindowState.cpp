/*
 * Sets the window's controls from its state, and steps the state on after Start or Target is
 * placed or the route is cleared; each step takes the state by value and returns the changed copy.
 */
#include "WindowState.h"

TControls ControlsOf(const TWindowState& State)
{
    TControls Controls;
    Controls.PointChecked = State.Tool == TTool::Point;
    Controls.StartChecked = State.Tool == TTool::Start;
    Controls.TargetChecked = State.Tool == TTool::Target;
    Controls.ClearRouteEnabled = State.StartPlaced || State.TargetPlaced;
    Controls.UndoEnabled = State.CanUndo;
    Controls.RedoEnabled = State.CanRedo;
    return Controls;
}

TWindowState AfterPlacing(TWindowState State)
{
    if (State.Tool == TTool::Start) {
        State.StartPlaced = true;
        // The tool moves on to Target only while Target is missing; with the point tool, placing
        // changes nothing.
        if (!State.TargetPlaced) State.Tool = TTool::Target;
    } else if (State.Tool == TTool::Target) {
        State.TargetPlaced = true;
    }
    return State;
}

TWindowState AfterClearRoute(TWindowState State)
{
    State.Tool = TTool::Point;
    State.StartPlaced = false;
    State.TargetPlaced = false;
    State.Route = false;
    return State;
}
