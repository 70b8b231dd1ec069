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

std::vector<std::string> ArgumentsLeft(const QStringList& Arguments)
{
    std::vector<std::string> Left;
    for (qsizetype I = 1; I < Arguments.size(); ++I) Left.push_back(Arguments[I].toLocal8Bit().toStdString());
    return Left;
}

int Wrong(const TCommandLine& Line)
{
    std::fprintf(stderr, "voronoi: %s\n%s", Line.Error.c_str(), CommandLineUsage().c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Help and the version need no screen, so they come before the
    // application, which needs one.
    const TCommandLine Asked = ReadCommandLine(ArgumentsOf(argc, argv), false);
    if (Asked.Action == TCommandLine::TAction::Help) {
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    }
    if (Asked.Action == TCommandLine::TAction::Version) {
        std::fputs("voronoi " VORONOI_VERSION "\n", stdout);
        return 0;
    }

    TQtDialogs Dialogs;
    TQtMessages Messages;
    TApplication Application(argc, argv, &Dialogs);
    Application.setApplicationName("Voronoi Diagram");
    Application.setApplicationVersion(VORONOI_VERSION);
    // So that desktops match the window to its installed menu entry and icon.
    Application.setDesktopFileName("voronoi");
    // The toolkit has taken its own options by now.
    const TCommandLine Line = ReadCommandLine(ArgumentsLeft(QCoreApplication::arguments()));
    if (Line.Action == TCommandLine::TAction::Wrong) return Wrong(Line);

    // The window speaks the user's language: Czech or English.
    const TTranslations Translations(QLocale::system());

    TForm1 Form1(&Dialogs, &Messages);
    Form1.show();
    // Once the window stands at its size, which the view it opens in
    // depends on.
    if (!Line.File.empty()) QTimer::singleShot(0, &Form1, [&Form1, &Line] { Form1.OpenAtStart(Line.File); });
    return Application.exec();
}
