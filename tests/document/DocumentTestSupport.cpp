/*
 * Builds afresh the diagram a document's points should give, with Start and Target placed and
 * joined as the document places and joins them, and checks the document's own diagram against it.
 * It also makes progress callbacks that either log what the work reports or cancel it.
 */
#include "DocumentTestSupport.h"

#include "DiagramCompare.h"
#include "DiagramValidator.h"
#include "DiagramView.h"

TPointList FramePlus(const TPointList& Points)
{
    const auto Frame = FrameGeneratorPoints();
    TPointList All(Frame.begin(), Frame.end());
    All.insert(All.end(), Points.begin(), Points.end());
    return All;
}

std::string MismatchWithPoints(const TDocument& Document)
{
    TVoronoiDiagram Expected;
    Expected.InsertPoints(Document.Points());
    const auto& Start = Document.StartAt();
    const auto& Target = Document.TargetAt();
    if (Start) Expected.Start = Expected.Nodes.Add(std::make_unique<TUzel>(Start->X, Start->Y));
    if (Target) Expected.Target = Expected.Nodes.Add(std::make_unique<TUzel>(Target->X, Target->Y));
    // Start and Target on one position stay unjoined, as the document leaves them.
    if (Start && Target && *Start != *Target) Expected.JoinStartTarget();
    TValidation Options;
    // Start and Target add nodes and edges of their own.
    Options.Counts = !Start && !Target;
    // Empty only when the diagram has no faults and matches the rebuilt one.
    return DiagramFaults(Document.Diagram(), Options) + DiagramDifference(Expected, Document.Diagram());
}

TDocumentProgress TProgressLog::Progress()
{
    return {[this](TDocumentPhase Phase) { Phases.push_back(Phase); },
            [this](std::uint64_t Done, std::uint64_t Total) { Steps.emplace_back(Done, Total); }};
}

TDocumentProgress CancelAt(TDocumentPhase Phase)
{
    return {[Phase](TDocumentPhase Begun) {
                // Throwing from the phase callback is what cancels the work; no step callback is
                // set.
                if (Begun == Phase) throw TWorkCancelled();
            },
            {}};
}
