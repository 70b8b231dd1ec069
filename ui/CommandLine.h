#pragma once
// What the window program is asked on its command line: `voronoi [FILE]`
// starts the window with FILE read as File > Open reads it; --help and
// --version print and end the program.
#include <string>
#include <vector>

struct TCommandLine {
    enum class TAction { Run, Help, Version, Wrong };
    TAction Action = TAction::Run;
    // The file to read at the start; empty for none.
    std::string File;
    // What is wrong, for Wrong.
    std::string Error;
};

// Args are the arguments after the program's name. Strict: an option the
// program does not know is Wrong. Otherwise only --help and --version are
// looked for, and other options are left to the toolkit, which takes its own
// (-platform, -style and the like) before the strict reading.
TCommandLine ReadCommandLine(const std::vector<std::string>& Args, bool Strict = true);

// The text --help prints.
std::string CommandLineUsage();
