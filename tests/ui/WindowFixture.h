#pragma once
// A fresh main window for each test, with scripted dialogs, recorded
// messages and a temporary folder for point files.
#include "RecordingCanvas.h"
#include "ScriptedDialogs.h"
#include "TestPoints.h"
#include "URozhrani.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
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
    std::unique_ptr<TForm1> Form;
    QTemporaryDir Folder;

    // A mouse press on the drawing area, through Qt's event delivery.
    void Press(int X, int Y, Qt::MouseButton Button = Qt::LeftButton);
    // A mouse move over Widget at (X, Y) of its own coordinates.
    static void MoveOver(QWidget* Widget, int X = 1, int Y = 1);
    TPoints Generators() const;
    std::string PathOf(const std::string& Name) const;
};
