#pragma once
// The failures a user is told about in an error box: a file that cannot be
// opened, created or written or is no point file, and a line of a point
// file that cannot be read, mostly because it is not an integer.
#include <cstdint>
#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is no point file at all, though it opened: nothing of it is
// taken, not even the records read before the fault. Line, from 1, is
// where the fault lies; the message names it too.
class ENotPointFile : public EInOutError {
public:
    ENotPointFile(const std::string& Text, std::uint64_t Line) : EInOutError(Text), Line(Line) {}
    std::uint64_t Line;
};

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& Text, std::uint64_t Line = 0) : std::runtime_error(Text), Line(Line) {}
    // The line of the file that stopped the read, from 1; 0 when the text
    // did not come from a file.
    std::uint64_t Line;
};

// A line of a point file too long to be a record's line: nothing a reader
// holds grows with it, and no message repeats it.
class ELineTooLong : public EConvertError {
public:
    using EConvertError::EConvertError;
};
