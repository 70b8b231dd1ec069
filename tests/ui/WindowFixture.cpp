/*
 * Each test gets a freshly shown main window, wired to the fixture's scripted dialogs and recorded
 * messages. The mouse and key helpers build events in the drawing area's own coordinates and send
 * them straight to the widget, so no real cursor or focus is involved. MoveInWindow alone goes
 * through the window system. The destructor destroys the window before it checks the cursor.
 * MismatchWithPoints rebuilds a diagram from the document's points and compares it with the one
 * shown.
 */
#include "WindowFixture.h"

#include "DiagramCompare.h"
#include "DiagramValidator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <fstream>
#include <sstream>

TPoints FramePlus(const TPoints& Extra)
{
    // The frame comes first, so FramePlus(Extra) lists generators in the order a fresh document
    // followed by inserting Extra gives them.
    TPoints Points = FramePoints();
    Points.insert(Points.end(), Extra.begin(), Extra.end());
    return Points;
}

std::string ReadBytes(const std::string& FileName)
{
    std::ifstream File(FileName, std::ios::binary);
    std::ostringstream Content;
    Content << File.rdbuf();
    return Content.str();
}

void WriteBytes(const std::string& FileName, const std::string& Bytes)
{
    std::ofstream File(FileName, std::ios::binary | std::ios::trunc);
    File << Bytes;
}

// Dialogs and Messages are declared before Form, so they are already built when their addresses
// reach the window.
TWindowTest::TWindowTest() : Form(std::make_unique<TForm1>(&Dialogs, &Messages))
{
    Form->show();
}

void TWindowTest::RestartIn(const std::string& Language)
{
    // The old window goes before the translations it was built with, and a new translations
    // object, if any, exists before the new window is made.
    Form.reset();
    Translations.reset();
    if (!Language.empty()) Translations = std::make_unique<TTranslations>(QLocale(QString::fromStdString(Language)));
    Form = std::make_unique<TForm1>(&Dialogs, &Messages);
    Form->show();
}

void TWindowTest::MoveInWindow(QPoint At)
{
    // Unlike MoveOver, this is routed by the window system to whatever widget lies at At.
    QTest::mouseMove(Form->windowHandle(), At);
    QApplication::processEvents();
}

TWindowTest::~TWindowTest()
{
    // Destroying the window first lets its closing work run before the cursor is checked.
    Form.reset();
    // No test leaves the hourglass up.
    EXPECT_EQ(Dialogs.CurrentCursor(), TCursor::crDefault);
}

void TWindowTest::MouseEvent(QEvent::Type Type, int X, int Y, Qt::MouseButton Button, Qt::MouseButtons Held)
{
    const QPointF Local(X, Y);
    QMouseEvent Event(Type, Local, Form->PaintBox1->mapToGlobal(Local), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(Form->PaintBox1, &Event);
}

void TWindowTest::Click(int X, int Y, Qt::MouseButton Button)
{
    MouseEvent(QEvent::MouseButtonPress, X, Y, Button, Button);
    MouseEvent(QEvent::MouseButtonRelease, X, Y, Button, Qt::NoButton);
}

void TWindowTest::Drag(QPoint From, QPoint To, int Steps)
{
    MouseEvent(QEvent::MouseButtonPress, From.x(), From.y(), Qt::LeftButton, Qt::LeftButton);
    for (int I = 1; I <= Steps; ++I) {
        const QPoint At = From + (To - From) * I / Steps;
        MouseEvent(QEvent::MouseMove, At.x(), At.y(), Qt::NoButton, Qt::LeftButton);
    }
    MouseEvent(QEvent::MouseButtonRelease, To.x(), To.y(), Qt::LeftButton, Qt::NoButton);
}

void TWindowTest::MoveOver(QWidget* Widget, int X, int Y)
{
    const QPointF Local(X, Y);
    QMouseEvent Event(QEvent::MouseMove, Local, Widget->mapToGlobal(Local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Widget, &Event);
}

void TWindowTest::KeyClick(QWidget* Widget, int Key)
{
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Release);
}

std::string TWindowTest::MismatchWithPoints() const
{
    TVoronoiDiagram Fresh;
    for (const TPointRecord& P : Form->Document.Points()) AddAndInsert(Fresh, P.X, P.Y);
    const TVoronoiDiagram& Shown = Form->Document.Diagram();
    // Start and Target are copied as new nodes at the shown coordinates, and they are joined only
    // when both exist.
    if (Shown.Start) Fresh.Start = Fresh.Nodes.Add(std::make_unique<TUzel>(Shown.Start->X, Shown.Start->Y));
    if (Shown.Target) Fresh.Target = Fresh.Nodes.Add(std::make_unique<TUzel>(Shown.Target->X, Shown.Target->Y));
    if (Fresh.Start && Fresh.Target) Fresh.JoinStartTarget();
    std::string Mismatch = DiagramDifference(Fresh, Shown);
    // Only the first warning is reported, appended after any structural difference.
    if (!Messages.Warnings.empty()) Mismatch += "warning: " + Messages.Warnings.front();
    return Mismatch;
}

TPoints TWindowTest::Generators() const
{
    TPoints Points;
    for (const auto& G : Form->Document.Diagram().Generators) Points.emplace_back(G->X, G->Y);
    return Points;
}

std::string TWindowTest::PathOf(const std::string& Name) const
{
    return Folder.filePath(QString::fromStdString(Name)).toStdString();
}

void TWindowTest::MarkSaved()
{
    // Saving through WriteBytes clears the modified state without any dialog.
    Form->Document.Save(PathOf("saved.txt"), WriteBytes);
}
