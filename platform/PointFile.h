#pragma once
// The point file: plain ASCII, one record of three lines per generator,
// "G", then X, then Y, each line ended by CR LF. Readers accept CR LF or a
// bare LF and stop at a Ctrl-Z byte; lines that are not exactly "G" between
// records are skipped. The two lines after a "G" are always the coordinates.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TPointRecord {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    bool operator==(const TPointRecord&) const = default;
};

// Calls OnPoint for each record in file order, as soon as it is read, so a
// caller can insert while reading and keeps what came before a bad record.
// Throws EConvertError for a coordinate line that is not an integer (an end
// of file right after "G" reads as an empty line).
void ParsePointText(const std::string& Text, const std::function<void(const TPointRecord&)>& OnPoint);

// Reads a whole file and parses it as above. Throws EInOutError when the
// file cannot be opened or read.
void ReadPointFile(const std::string& Path, const std::function<void(const TPointRecord&)>& OnPoint);

// The exact bytes a point file holds for these points, in this order.
std::string FormatPointText(const std::vector<TPointRecord>& Points);
