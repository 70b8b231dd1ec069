#pragma once
// The two failures a user is told about in an error box: a file that cannot
// be opened, created or written, and a line that is not an integer.
#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
