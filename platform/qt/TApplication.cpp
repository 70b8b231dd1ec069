/*
 * Sends every event through QApplication::notify and shows any std::exception that escapes in the
 * error box, reporting that event as unhandled.
 */
#include "TApplication.h"

#include "Dialogs.h"

#include <exception>

TApplication::TApplication(int& Argc, char** Argv, TDialogs* ErrorBoxes)
    : QApplication(Argc, Argv), ErrorBoxes(ErrorBoxes)
{
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& E) {
        ShowException(E.what());
    }
    return false;
}

void TApplication::ShowException(const std::string& Message)
{
    // A null ErrorBoxes drops the message.
    if (ErrorBoxes) ErrorBoxes->ShowException(Message);
}
