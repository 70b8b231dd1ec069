#include "WorkBoxes.h"

#include <cstdint>

namespace {

// The steps of long work, as its progress box names them (shown translated,
// context "Message").
const char* const ReadingText = "Reading points…";
const char* const BuildingText = "Building the diagram…";
const char* const DrawingText = "Drawing…";
const char* const SearchingText = "Searching for the route…";

// Tells Box, the box shown now if any, how far the work has come, and stops
// the work once the user has pressed its Cancel.
TWorkProgress AdvanceOf(const std::unique_ptr<TProgress>& Box)
{
    return [&Box](std::uint64_t Done, std::uint64_t Total) {
        if (Box && !Box->Advance(static_cast<std::int64_t>(Done), static_cast<std::int64_t>(Total)))
            throw TWorkCancelled();
    };
}

} // namespace

TEditBoxes::TEditBoxes(TDialogs& Dialogs, bool SearchBox) : Dialogs(Dialogs), SearchBox(SearchBox)
{
    ProgressValue.Begin = [this](TDocumentPhase Phase) { Begin(Phase); };
    ProgressValue.Advance = AdvanceOf(Box);
}

void TEditBoxes::Begin(TDocumentPhase Phase)
{
    // Each step's box goes before the next one comes.
    Box.reset();
    switch (Phase) {
    case TDocumentPhase::Reading: break;
    case TDocumentPhase::Building:
        if (!Wait) Wait.emplace(Dialogs);
        Box = Dialogs.BeginProgress(BuildingText);
        break;
    case TDocumentPhase::Searching:
        if (SearchBox) Box = Dialogs.BeginProgress(SearchingText);
        break;
    }
}

TOpenBox::TOpenBox(TDialogs& Dialogs) : Wait(Dialogs), Box(Dialogs.BeginProgress(ReadingText))
{
    // The box already names the read.
    ProgressValue.Begin = [this](TDocumentPhase Phase) {
        if (Phase == TDocumentPhase::Building) Box->SetText(BuildingText);
    };
    ProgressValue.Advance = AdvanceOf(Box);
}

void TOpenBox::BeginDrawing()
{
    Box->SetText(DrawingText);
}
