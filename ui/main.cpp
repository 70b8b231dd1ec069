// The program entry: the application with its title, the one main window,
// and the message loop until the window closes or File > Close.
#include "TApplication.h"
#include "TQtDialogs.h"
#include "TQtMessages.h"
#include "URozhrani.h"

int main(int argc, char** argv)
{
    TQtDialogs Dialogs;
    TQtMessages Messages;
    TApplication Application(argc, argv, &Dialogs);
    Application.setApplicationName("Voronoi Diagram");
    TForm1 Form1(&Dialogs, &Messages);
    Form1.show();
    return Application.exec();
}
