#pragma once
// How the document reads point files, and how it words what stops a read.
// Every error is worded once, here: what() is the error box's text, made
// from a form of MessageForm.h (the window shows it translated), and the
// same parts give voronoi-cli's line, which names the place first, as
// compilers do ("points.txt:7: '12a' is not a valid integer value").
#include "Errors.h"
#include "PointFile.h"
#include "TDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A file that cannot be opened or read, or is no point file:
// "Cannot open "File": Reason".
class EFileError : public EInOutError {
public:
    EFileError(const std::string& File, const std::string& Reason);
    std::string File;
    std::string Reason;
};

// A line of a point file that stopped its read:
// "Cannot read "File" past line Line: Reason".
class ELineError : public EConvertError {
public:
    ELineError(const std::string& File, std::uint64_t Line, const std::string& Reason);
    std::string File;
    std::string Reason;
    // The records before the line have become the document (TDocument::Open).
    bool PartOpened = false;
};

// "File: Reason" and "File:Line: Reason".
std::string PlaceFirstText(const EFileError& Error);
std::string PlaceFirstText(const ELineError& Error);

// What a read of a whole point file gave: its records up to the first bad
// line, and that line's error.
struct TReadPoints {
    std::vector<TPointRecord> Points;
    std::optional<ELineError> BadLine;
};

// Reads the point file Name as a stream, telling Progress the bytes read
// (phase Reading, of the file's size when known). Throws EFileError when
// the file cannot be opened or read or is no point file; a TWorkCancelled
// from Progress goes on.
TReadPoints ReadPoints(const std::string& Name, const TDocumentProgress& Progress = {});
