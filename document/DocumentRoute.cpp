// Start, Target and the route between them: every way they are placed,
// moved, taken away and searched for.
#include "TDocument.h"

void TDocument::TakeOutRoute()
{
    RouteValue.reset();
    OutcomeValue.clear();
    TVoronoiDiagram& Joined = *DiagramValue;
    if (!Joined.Start && !Joined.Target) return;
    if (Joined.RemoveStartTarget()) return;
    // Start or Target took over a node of the diagram, which the join does
    // not give back: the diagram of the points is built anew.
    const std::vector<TPointRecord> Kept = Points();
    DiagramValue = MakeDiagram();
    DiagramValue->InsertPoints(Kept);
}

void TDocument::PutBackRoute(const TDocumentProgress& Progress)
{
    TVoronoiDiagram& Diagram = *DiagramValue;
    if (StartValue) Diagram.Start = Diagram.Nodes.Add(std::make_unique<TUzel>(StartValue->X, StartValue->Y));
    if (TargetValue) Diagram.Target = Diagram.Nodes.Add(std::make_unique<TUzel>(TargetValue->X, TargetValue->Y));
    // Start and Target on one pixel have no way between them to join.
    if (StartValue && TargetValue && *StartValue != *TargetValue) Diagram.JoinStartTarget();
    Search(Progress);
}

const std::string& TDocument::Search(const TDocumentProgress& Progress)
{
    RouteValue.reset();
    OutcomeValue.clear();
    if (!StartValue || !TargetValue) return OutcomeValue;
    if (*StartValue == *TargetValue) {
        OutcomeValue = OnePixelText;
        return OutcomeValue;
    }
    TVoronoiDiagram& Diagram = *DiagramValue;
    try {
        if (Progress.Begin) Progress.Begin(TDocumentPhase::Searching);
        const TRobot Robot = RobotIn(Diagram, RobotRadiusValue);
        RouteValue = std::make_unique<TAStar>(Diagram.Start, Diagram.Target, Robot, Progress.Advance);
    } catch (const TWorkCancelled&) {
        // Start and Target stay where they are, with no route until one of
        // them moves or the points change.
        return OutcomeValue;
    }
    OutcomeValue = RouteValue->OutcomeText();
    return OutcomeValue;
}

bool TDocument::PlaceStart(const TPointRecord& At, const TDocumentProgress& Progress)
{
    return PlaceMarker(StartValue, At, Progress);
}

bool TDocument::PlaceTarget(const TPointRecord& At, const TDocumentProgress& Progress)
{
    return PlaceMarker(TargetValue, At, Progress);
}

bool TDocument::PlaceMarker(std::optional<TPointRecord>& Marker, const TPointRecord& At,
                            const TDocumentProgress& Progress)
{
    if (Marker == At) return false;
    TakeOutRoute();
    Marker = At;
    PutBackRoute(Progress);
    return true;
}

void TDocument::ClearRoute()
{
    TakeOutRoute();
    StartValue.reset();
    TargetValue.reset();
}

bool TDocument::SetRobotRadius(double Radius, const TDocumentProgress& Progress)
{
    RobotRadiusValue = Radius;
    if (!StartValue || !TargetValue) return false;
    TakeOutRoute();
    PutBackRoute(Progress);
    return true;
}
