#include "TQtMessages.h"

#include <QApplication>
#include <QMessageBox>

void TQtMessages::Warning(const std::string& Text)
{
    QMessageBox Box(QMessageBox::Warning, "Warning", QString::fromStdString(Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    Box.exec();
}

void TQtMessages::Information(const std::string& Text)
{
    QMessageBox Box(QMessageBox::Information, "Information", QString::fromStdString(Text), QMessageBox::Ok);
    Box.exec();
}
