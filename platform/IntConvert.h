#pragma once
#include <cstdint>
#include <string>

// Converts the text of a coordinate line to a signed 32-bit integer.
// Accepted: leading spaces, one optional sign, then either decimal digits
// within the 32-bit range, or a hexadecimal number introduced by "$", "x",
// "X", "0x" or "0X" with one to eight digits whose bit pattern is read as a
// signed value. Anything else, trailing blanks included, throws
// EConvertError("'<text>' is not a valid integer value"), the text quoted
// as QuotableText gives it.
std::int32_t StrToInt(const std::string& Text);

// Text as a message quotes it: whole when it is short, otherwise its first
// 40 bytes (cut between UTF-8 characters) and "...", so that a long line
// never makes a message unreadable.
std::string QuotableText(const std::string& Text);

// The decimal form that point files use: "-" for negatives, no "+", no
// leading zeros.
std::string IntToStr(std::int64_t Value);
