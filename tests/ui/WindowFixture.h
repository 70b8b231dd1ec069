#pragma once
// A fresh main window for each test, with scripted dialogs, recorded
// messages and a temporary folder for point files.
#include "RecordingCanvas.h"
#include "ScriptedDialogs.h"
#include "TestPoints.h"
#include "Translations.h"
#include "URozhrani.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>


// The frame generators followed by Extra.
TPoints FramePlus(const TPoints& Extra = {});

std::string ReadBytes(const std::string& FileName);
void WriteBytes(const std::string& FileName, const std::string& Bytes);

class TWindowTest : public ::testing::Test {
protected:
    TWindowTest();
    ~TWindowTest() override;

    TScriptedDialogs Dialogs;
    TRecordingMessages Messages;
    // None: the window shows the texts as the code has them.
    std::unique_ptr<TTranslations> Translations;
    std::unique_ptr<TForm1> Form;
    QTemporaryDir Folder;

    // A fresh window in place of the one there is, speaking Language ("en"
    // or "cs"), or with the texts as the code has them (empty).
    void RestartIn(const std::string& Language);

    // A click on the drawing area (a press and a release at one place),
    // through Qt's event delivery.
    void Click(int X, int Y, Qt::MouseButton Button = Qt::LeftButton);
    // A press with the left button at From, moves with it held down through
    // Steps even steps, and its release at To.
    void Drag(QPoint From, QPoint To, int Steps = 4);
    void MouseEvent(QEvent::Type Type, int X, int Y, Qt::MouseButton Button, Qt::MouseButtons Held);
    // A mouse move over Widget at (X, Y) of its own coordinates.
    static void MoveOver(QWidget* Widget, int X = 1, int Y = 1);
    // A move of the mouse to At in the window, delivered by the window
    // system to whatever lies there, as the user's moves are.
    void MoveInWindow(QPoint At);
    void MoveInWindowOver(QWidget* Widget) { MoveInWindow(Widget->mapTo(Form.get(), Widget->rect().center())); }
    // A key pressed and released over Widget.
    static void KeyClick(QWidget* Widget, int Key);
    TPoints Generators() const;
    // Empty when the window's diagram is the one that inserting its points
    // one at a time into a fresh diagram gives, with Start and Target joined
    // in as the window has them, and no warning was shown; otherwise what
    // differs.
    std::string MismatchWithPoints() const;
    std::string PathOf(const std::string& Name) const;
    // Saves the document to a file of the folder, so that it is unmodified
    // and nothing asks to save it.
    void MarkSaved();
};
