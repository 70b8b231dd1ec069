#include "WindowFixture.h"

#include "DiagramValidator.h"

#include <QApplication>
#include <QMouseEvent>

#include <fstream>
#include <sstream>

TPoints FramePlus(const TPoints& Extra)
{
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

TWindowTest::TWindowTest() : Form(std::make_unique<TForm1>(&Dialogs, &Messages))
{
    Form->show();
}

TWindowTest::~TWindowTest()
{
    Form.reset();
    // No test leaves the hourglass up.
    EXPECT_EQ(Dialogs.CurrentCursor(), TCursor::crDefault);
}

void TWindowTest::Press(int X, int Y, Qt::MouseButton Button)
{
    const QPointF Local(X, Y);
    QMouseEvent Event(QEvent::MouseButtonPress, Local, Form->PaintBox1->mapToGlobal(Local), Button, Button,
                      Qt::NoModifier);
    QApplication::sendEvent(Form->PaintBox1, &Event);
}

void TWindowTest::MoveOver(QWidget* Widget, int X, int Y)
{
    const QPointF Local(X, Y);
    QMouseEvent Event(QEvent::MouseMove, Local, Widget->mapToGlobal(Local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Widget, &Event);
}

TPoints TWindowTest::Generators() const
{
    TPoints Points;
    for (const auto& G : Form->Diagram->Generators) Points.emplace_back(G->X, G->Y);
    return Points;
}

std::string TWindowTest::PathOf(const std::string& Name) const
{
    return Folder.filePath(QString::fromStdString(Name)).toStdString();
}
