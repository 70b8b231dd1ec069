// The program entry: the command line, the application with its title, the
// one main window (with the file the command line names, read), and the
// message loop until the window closes or File > Close.
#include "CommandLine.h"
#include "TApplication.h"
#include "TQtDialogs.h"
#include "TQtMessages.h"
#include "Translations.h"
#include "URozhrani.h"

#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ArgumentsOf(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

int Wrong(const TCommandLine& Line)
{
    std::fprintf(stderr, "voronoi: %s\n%s", Line.Error.c_str(), CommandLineUsage().c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // All of the command line is read before the application exists, which
    // needs a screen and ends the program without one: help, the version
    // and a wrong command line need none.
    const TCommandLine Line = ReadCommandLine(ArgumentsOf(argc, argv));
    if (Line.Action == TCommandLine::TAction::Help) {
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    }
    if (Line.Action == TCommandLine::TAction::Version) {
        std::fputs("voronoi " VORONOI_VERSION "\n", stdout);
        return 0;
    }
    if (Line.Action == TCommandLine::TAction::Wrong) return Wrong(Line);

    // The toolkit is given its own options alone, so that it cannot take
    // a file named like one of them for its option. The application keeps
    // these arguments for its lifetime.
    std::vector<std::string> ToolkitArgs{argv[0]};
    ToolkitArgs.insert(ToolkitArgs.end(), Line.ToolkitArguments.begin(), Line.ToolkitArguments.end());
    std::vector<char*> ToolkitArgv;
    for (std::string& Arg : ToolkitArgs) ToolkitArgv.push_back(Arg.data());
    ToolkitArgv.push_back(nullptr);
    int ToolkitArgc = static_cast<int>(ToolkitArgs.size());

    TQtDialogs Dialogs;
    TQtMessages Messages;
    TApplication Application(ToolkitArgc, ToolkitArgv.data(), &Dialogs);
    Application.setApplicationName("Voronoi Diagram");
    Application.setApplicationVersion(VORONOI_VERSION);
    // So that desktops match the window to its installed menu entry and icon.
    Application.setDesktopFileName("voronoi");

    // The window speaks the user's language: Czech or English.
    const TTranslations Translations(QLocale::system());

    TForm1 Form1(&Dialogs, &Messages);
    Form1.show();
    // Once the window stands at its size, which the view it opens in
    // depends on.
    if (!Line.File.empty()) QTimer::singleShot(0, &Form1, [&Form1, &Line] { Form1.OpenAtStart(Line.File); });
    return Application.exec();
}
