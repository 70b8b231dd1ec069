#include "DocumentFiles.h"

#include "MessageForm.h"

#include <filesystem>
#include <system_error>
#include <utility>

EFileError::EFileError(const std::string& File, const std::string& Reason)
    : EInOutError(FillForm(MessageForm::CannotOpen, {File, Reason})), File(File), Reason(Reason)
{
}

ELineError::ELineError(const std::string& File, std::uint64_t Line, const std::string& Reason)
    : EConvertError(FillForm(MessageForm::CannotReadPast, {File, std::to_string(Line), Reason}), Line), File(File),
      Reason(Reason)
{
}

std::string PlaceFirstText(const EFileError& Error)
{
    return Error.File + ": " + Error.Reason;
}

std::string PlaceFirstText(const ELineError& Error)
{
    return Error.File + ":" + std::to_string(Error.Line) + ": " + Error.Reason;
}

TReadPoints ReadPoints(const std::string& Name, const TDocumentProgress& Progress)
{
    if (Progress.Begin) Progress.Begin(TDocumentPhase::Reading);
    std::error_code NoSize;
    const std::uintmax_t Size = std::filesystem::file_size(Name, NoSize);
    const std::uint64_t Total = NoSize ? 0 : Size;
    TReadPoints Read;
    std::function<void(std::uint64_t)> OnBytes;
    if (Progress.Advance) OnBytes = [&Progress, Total](std::uint64_t Done) { Progress.Advance(Done, Total); };
    try {
        ReadPointFile(Name, [&Read](const TPointRecord& P) { Read.Points.push_back(P); }, OnBytes);
    } catch (const EInOutError& Error) {
        throw EFileError(Name, Error.what());
    } catch (const EConvertError& Error) {
        Read.BadLine = ELineError(Name, Error.Line, Error.what());
    }
    return Read;
}

TDocument::TOpened TDocument::Open(const std::string& Name, const TDocumentProgress& Progress)
{
    TReadPoints Read;
    try {
        Read = ReadPoints(Name, Progress);
    } catch (const TWorkCancelled&) {
        return TOpened::Nothing;
    }
    // A file that stops at its first record brings nothing to show.
    if (Read.BadLine && Read.Points.empty()) throw *Read.BadLine;

    std::unique_ptr<TVoronoiDiagram> Built = BuildDiagram(Read.Points, Progress);
    if (!Built) return TOpened::Nothing;
    Adopt(std::move(Built));
    if (Read.BadLine) {
        // Only the whole file is the file: a part of it is saved under a
        // name the user gives, never over the file it came from. The
        // history, cleared and never saved, makes it modified.
        Read.BadLine->PartOpened = true;
        throw *Read.BadLine;
    }
    FileNameValue = Name;
    MarkSaved();
    return TOpened::Whole;
}

void TDocument::Save(const std::string& Name, const TFileWriter& Write)
{
    Write(Name, FormatPointText(Points()));
    FileNameValue = Name;
    MarkSaved();
}
