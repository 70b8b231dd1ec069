#pragma once
// The application object. An exception that leaves an event handler is
// shown in the error box with its message, and the program goes on with the
// state the handler had reached. Qt's own frames are not built to be
// unwound, so handlers that Qt calls through several of them (signals, mouse
// and paint events) catch at their own boundary and show the same box; this
// catch is the last resort.
#include <QApplication>

#include <string>

class TDialogs;

class TApplication final : public QApplication {
public:
    // ErrorBoxes shows the exceptions; it must outlive the application.
    TApplication(int& Argc, char** Argv, TDialogs* ErrorBoxes);

    bool notify(QObject* Receiver, QEvent* Event) override;
    void ShowException(const std::string& Message);

private:
    TDialogs* ErrorBoxes;
};
