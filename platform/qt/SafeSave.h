#pragma once
// Writes a whole file so that a failure never destroys the one it replaces:
// the bytes go to a temporary file in the same folder, which takes the old
// file's place only once it has been written and closed. Throws
// EInOutError naming the file and the system's reason; the old file, if
// any, is then left as it was.
#include <string>

void SaveFileSafely(const std::string& FileName, const std::string& Bytes);
