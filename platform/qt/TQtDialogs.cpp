#include "TQtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <algorithm>
#include <climits>

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// "Data|*.txt|All|*" becomes "Data (*.txt);;All (*)".
QString QtFilter(const std::string& Filter)
{
    const QStringList Parts = Q(Filter).split('|');
    QStringList Entries;
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
        Entries << Parts[I] + " (" + QString(Parts[I + 1]).replace(';', ' ') + ")";
    return Entries.join(";;");
}

// The default extension may be given as a pattern ("*.txt").
QString Suffix(const std::string& DefaultExt)
{
    QString Ext = Q(DefaultExt);
    while (Ext.startsWith('*') || Ext.startsWith('.')) Ext.remove(0, 1);
    return Ext;
}

// Shown by hand once the work has run ShowAfterMs, so that short work never
// flashes a box; until then the user's input waits, as the box, once up,
// keeps it from the window.
class TQtProgress final : public TProgress {
public:
    static constexpr qint64 ShowAfterMs = 300;
    static constexpr qint64 AnswerEveryMs = 40;

    explicit TQtProgress(const std::string& Text) : Box(Q(Text), "Cancel", 0, Steps, QApplication::activeWindow())
    {
        Box.setWindowTitle(QApplication::applicationName());
        Box.setWindowModality(Qt::WindowModal);
        Box.setAutoClose(false);
        Box.setAutoReset(false);
        // Its own timing would show it at a guess of the remaining time.
        Box.setMinimumDuration(INT_MAX);
        Clock.start();
    }

    bool Advance(std::int64_t Done, std::int64_t Total) override
    {
        const qint64 Now = Clock.elapsed();
        if (Now < NextAnswerMs) return !Box.wasCanceled();
        NextAnswerMs = Now + AnswerEveryMs;
        if (Total > 0) Box.setValue(static_cast<int>(std::clamp<std::int64_t>(Done * Steps / Total, 0, Steps - 1)));
        if (!Box.isVisible() && Now >= ShowAfterMs) Box.show();
        QApplication::processEvents(Box.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return !Box.wasCanceled();
    }

private:
    static constexpr int Steps = 1000;
    QProgressDialog Box;
    QElapsedTimer Clock;
    qint64 NextAnswerMs = 0;
};

} // namespace

std::unique_ptr<TProgress> TQtDialogs::BeginProgress(const std::string& Text)
{
    return std::make_unique<TQtProgress>(Text);
}

TModalResult TQtDialogs::AskYesNoCancel(const std::string& Text)
{
    QMessageBox Box(QMessageBox::Warning, "Warning", Q(Text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QApplication::activeWindow());
    Box.setDefaultButton(QMessageBox::Yes);
    Box.setEscapeButton(QMessageBox::Cancel);
    switch (Box.exec()) {
    case QMessageBox::Yes: return TModalResult::mrYes;
    case QMessageBox::No: return TModalResult::mrNo;
    default: return TModalResult::mrCancel;
    }
}

bool TQtDialogs::Execute(TFileDialog& Dialog)
{
    const bool Saving = Dialog.Kind == TFileDialogKind::fdSave;
    QFileDialog Box(QApplication::activeWindow(), Saving ? "Save As" : "Open", Q(Dialog.InitialDir),
                    QtFilter(Dialog.Filter));
    Box.setAcceptMode(Saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Neither dialog insists on an existing file nor asks before replacing one.
    Box.setFileMode(QFileDialog::AnyFile);
    Box.setOption(QFileDialog::DontConfirmOverwrite);
    Box.setDefaultSuffix(Suffix(Dialog.DefaultExt));
    if (Box.exec() != QDialog::Accepted || Box.selectedFiles().isEmpty()) return false;
    Dialog.FileName = Box.selectedFiles().first().toStdString();
    return true;
}

void TQtDialogs::SetCursor(TCursor Cursor)
{
    if (Cursor == TCursor::crHourGlass) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void TQtDialogs::ShowException(const std::string& Message)
{
    QMessageBox Box(QMessageBox::Critical, QApplication::applicationName(), Q(Message), QMessageBox::Ok,
                    QApplication::activeWindow());
    Box.exec();
}

void TQtDialogs::ShowAbout(const std::string& Title, const std::string& Text)
{
    QMessageBox::about(QApplication::activeWindow(), Q(Title), Q(Text));
}
