#pragma once
// What the document's tests share: point lists, progress that records or
// cancels, and the check that a document's diagram is that of its points.
#include "TDocument.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using TPointList = std::vector<TPointRecord>;

// The three frame generators of a new document, then Points.
TPointList FramePlus(const TPointList& Points);

// Empty when the document's diagram is a valid diagram and the one that
// its points, built at once, give with its Start and Target put in and
// joined as the document joins them; otherwise what differs.
std::string MismatchWithPoints(const TDocument& Document);

// Progress that keeps the phases begun and the steps told.
struct TProgressLog {
    std::vector<TDocumentPhase> Phases;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> Steps;
    TDocumentProgress Progress();
};

// Progress that cancels the work at the start of Phase.
TDocumentProgress CancelAt(TDocumentPhase Phase);
