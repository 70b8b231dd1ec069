#include "CommandLine.h"

TCommandLine ReadCommandLine(const std::vector<std::string>& Args, bool Strict)
{
    TCommandLine Result;
    auto Wrong = [&Result](const std::string& Error) {
        Result.Action = TCommandLine::TAction::Wrong;
        Result.Error = Error;
        return Result;
    };
    bool OptionsEnded = false;
    std::vector<std::string> Files;
    for (const std::string& Arg : Args) {
        if (!OptionsEnded && (Arg == "--help" || Arg == "-h")) {
            Result.Action = TCommandLine::TAction::Help;
            return Result;
        }
        if (!OptionsEnded && Arg == "--version") {
            Result.Action = TCommandLine::TAction::Version;
            return Result;
        }
        if (!OptionsEnded && Arg == "--") {
            OptionsEnded = true;
        } else if (!OptionsEnded && Arg.size() > 1 && Arg[0] == '-') {
            if (Strict) return Wrong("unknown option '" + Arg + "'");
        } else {
            Files.push_back(Arg);
        }
    }
    if (!Strict) return Result;
    if (Files.size() > 1) return Wrong("one file at most, not " + std::to_string(Files.size()));
    if (!Files.empty()) Result.File = Files.front();
    return Result;
}

std::string CommandLineUsage()
{
    return "usage: voronoi [FILE]\n"
           "       voronoi --help | --version\n"
           "Starts the Voronoi Diagram window: place points, and plan a route along\n"
           "the edges of their Voronoi diagram. With FILE, the window starts with\n"
           "the points of that point file, as File > Open reads them.\n"
           "  --help     prints this text and ends\n"
           "  --version  prints the program's version and ends\n";
}
