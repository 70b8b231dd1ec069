#pragma once
// What the window program is asked on its command line: `voronoi [FILE]`
// starts the window with FILE read as File > Open reads it; --help and
// --version print and end the program. The toolkit's own options
// (-platform offscreen, -style fusion and the like) may stand among them.
#include <string>
#include <vector>

struct TCommandLine {
    enum class TAction { Run, Help, Version, Wrong };
    TAction Action = TAction::Run;
    // The file to read at the start; empty for none.
    std::string File;
    // The toolkit's options among the arguments, each with its value, in
    // their order: all that the application is made with.
    std::vector<std::string> ToolkitArguments;
    // What is wrong, for Wrong.
    std::string Error;
};

// Args are the arguments after the program's name. The whole line is read
// here, before the application exists, because the application needs a
// screen and ends the program without one: a wrong command line must be
// told as such wherever it is given. An option that is neither the
// program's nor the toolkit's is Wrong, and so is a toolkit option that
// lacks its value.
TCommandLine ReadCommandLine(const std::vector<std::string>& Args);

// The text --help prints.
std::string CommandLineUsage();
