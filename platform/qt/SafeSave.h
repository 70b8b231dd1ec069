#pragma once
// Writes a whole file so that a failure does not destroy the one it
// replaces: the bytes go to a temporary file in the same folder, which takes
// the old file's place only once it has been written and closed. Throws
// EInOutError naming the file and the system's reason; the old file, if
// any, is then left as it was.
//
// A folder that the user may not create files in can still hold a file
// they may write. Such a file is written in place rather than refused, as
// the user would expect of any program; only then can a failure part-way (a
// full disk) leave it cut short, and the error is still thrown.
#include <string>

void SaveFileSafely(const std::string& FileName, const std::string& Bytes);
