/*
 * Shows the program's messages in modal Qt message boxes with a translated title and text,
 * returning only once the user has closed the box.
 */
#include "TQtMessages.h"

#include "MessageTranslation.h"

#include <QApplication>
#include <QMessageBox>

void TQtMessages::Warning(const std::string& Text)
{
    // When no window of the application is active, activeWindow returns null and the box opens
    // without a parent.
    QMessageBox Box(QMessageBox::Warning, QCoreApplication::translate("TQtMessages", "Warning"), TranslatedMessage(Text),
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.exec();
}

void TQtMessages::Information(const std::string& Text)
{
    QMessageBox Box(QMessageBox::Information, QCoreApplication::translate("TQtMessages", "Information"),
                    TranslatedMessage(Text), QMessageBox::Ok);
    Box.exec();
}
