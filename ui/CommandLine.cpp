#include "CommandLine.h"

#include <cstddef>
#include <string_view>

namespace {

// The options that Qt 6's application classes and its X11 platform take
// from a command line, named without their dash; Qt takes each with one
// dash or two.
struct TToolkitOption {
    std::string_view Name;
    // The next argument is its value.
    bool TakesValue;
    // -name=value is one argument too.
    bool TakesJoinedValue;
};

constexpr TToolkitOption ToolkitOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    // X11's: the first three are the older names of -qwindowgeometry,
    // -qwindowtitle and -qwindowicon.
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// How many arguments the toolkit option Arg stands for, its value's
// included: 0 when Arg is none of the toolkit's options.
std::size_t ToolkitArgumentCount(std::string_view Arg)
{
    Arg.remove_prefix(Arg.starts_with("--") ? 2 : 1);
    for (const TToolkitOption& Option : ToolkitOptions) {
        if (Arg == Option.Name) return Option.TakesValue ? 2 : 1;
        if (Option.TakesJoinedValue && Arg.starts_with(Option.Name) && Arg.substr(Option.Name.size()).starts_with('='))
            return 1;
    }
    return 0;
}

bool IsOption(const std::string& Arg)
{
    return Arg.size() > 1 && Arg[0] == '-';
}

} // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& Args)
{
    TCommandLine Result;
    // A request for help or the version is answered even on a line that is
    // wrong elsewhere; the first thing wrong is told otherwise.
    std::string Error;
    bool OptionsEnded = false;
    std::vector<std::string> Files;
    for (std::size_t I = 0; I < Args.size(); ++I) {
        const std::string& Arg = Args[I];
        if (OptionsEnded || !IsOption(Arg)) {
            Files.push_back(Arg);
        } else if (Arg == "--help" || Arg == "-h") {
            Result.Action = TCommandLine::TAction::Help;
            return Result;
        } else if (Arg == "--version") {
            Result.Action = TCommandLine::TAction::Version;
            return Result;
        } else if (Arg == "--") {
            OptionsEnded = true;
        } else if (const std::size_t Count = ToolkitArgumentCount(Arg); Count == 0) {
            if (Error.empty()) Error = "unknown option '" + Arg + "'";
        } else if (I + Count > Args.size()) {
            if (Error.empty()) Error = "option '" + Arg + "' needs a value";
        } else {
            Result.ToolkitArguments.insert(Result.ToolkitArguments.end(), Args.begin() + I, Args.begin() + I + Count);
            I += Count - 1;
        }
    }
    if (Error.empty() && Files.size() > 1) Error = "one file at most, not " + std::to_string(Files.size());
    if (!Error.empty()) {
        Result.Action = TCommandLine::TAction::Wrong;
        Result.Error = Error;
        return Result;
    }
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
           "  --version  prints the program's version and ends\n"
           "Qt's options, such as -platform offscreen or -style fusion, are taken too.\n";
}
