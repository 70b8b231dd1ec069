#include "TQtDialogs.h"

#include "MessageTranslation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// "Data|*.txt|All|*" becomes {"Data (*.txt)", "All (*)"}, the labels
// translated.
QStringList QtFilters(const std::string& Filter)
{
    const QStringList Parts = Q(Filter).split('|');
    QStringList Entries;
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
        Entries << TranslatedMessage(Parts[I].toStdString()) + " (" + QString(Parts[I + 1]).replace(';', ' ') + ")";
    return Entries;
}

// A dialog that the window has given no title of its own is named for what
// it does.
QString TitleOf(const TFileDialog& Dialog)
{
    if (!Dialog.Title.empty()) return TranslatedMessage(Dialog.Title);
    return Dialog.Kind == TFileDialogKind::fdSave ? QFileDialog::tr("Save As") : QFileDialog::tr("Open");
}

// The default extension may be given as a pattern ("*.txt").
QString Suffix(const QString& Pattern)
{
    QString Ext = Pattern;
    while (Ext.startsWith('*') || Ext.startsWith('.')) Ext.remove(0, 1);
    return Ext;
}

// The extension that a name typed under the filter Entry gets: that of its
// first pattern, when it names one ("PNG image (*.png)" gives "png").
QString SuffixOfFilter(const QString& Entry)
{
    const qsizetype Open = Entry.lastIndexOf('(');
    if (Open < 0) return {};
    const QString Pattern = Entry.mid(Open + 1).chopped(1).section(' ', 0, 0);
    const QString Ext = Suffix(Pattern);
    return Ext.contains('*') ? QString() : Ext;
}

// Shown by hand once the work has run ShowAfterMs, so that short work never
// flashes a box, and made only then, so that short work costs nothing;
// until then the user's input waits, as the box, once up, keeps it from the
// window. The window paints meanwhile all the same.
class TQtProgress final : public TProgress {
public:
    static constexpr qint64 ShowAfterMs = 300;
    static constexpr qint64 AnswerEveryMs = 40;

    explicit TQtProgress(const std::string& Text) : Text(Q(Text)) { Clock.start(); }

    bool Advance(std::int64_t Done, std::int64_t Total) override
    {
        const qint64 Now = Clock.elapsed();
        if (Now < NextAnswerMs) return !Cancelled();
        NextAnswerMs = Now + AnswerEveryMs;
        if (!Box && Now >= ShowAfterMs) Show();
        // Work of unknown length shows a bar that only says it is busy.
        if (Box) Box->setRange(0, Total > 0 ? Steps : 0);
        if (Box && Total > 0)
            Box->setValue(static_cast<int>(std::clamp<std::int64_t>(Done * Steps / Total, 0, Steps - 1)));
        QApplication::processEvents(Box ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return !Cancelled();
    }

    void SetText(const std::string& NewText) override
    {
        Text = TranslatedMessage(NewText);
        if (!Box) return;
        Box->setLabelText(Text);
        Box->setValue(0);
        // A step that makes no progress of its own (a painting) shows its
        // name all the same.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    void Show()
    {
        Box = std::make_unique<QProgressDialog>(Text, QProgressDialog::tr("Cancel"), 0, Steps,
                                                QApplication::activeWindow());
        Box->setWindowTitle(QApplication::applicationName());
        Box->setWindowModality(Qt::WindowModal);
        Box->setAutoClose(false);
        Box->setAutoReset(false);
        // Its own timing would show it at a guess of the remaining time.
        Box->setMinimumDuration(INT_MAX);
        Box->show();
    }

    bool Cancelled() const { return Box && Box->wasCanceled(); }

    static constexpr int Steps = 1000;
    QString Text;
    std::unique_ptr<QProgressDialog> Box;
    QElapsedTimer Clock;
    // Short work is never interrupted.
    qint64 NextAnswerMs = AnswerEveryMs;
};

} // namespace

std::unique_ptr<TProgress> TQtDialogs::BeginProgress(const std::string& Text)
{
    return std::make_unique<TQtProgress>(TranslatedMessage(Text).toStdString());
}

TModalResult TQtDialogs::AskYesNoCancel(const std::string& Text)
{
    QMessageBox Box(QMessageBox::Warning, QCoreApplication::translate("TQtDialogs", "Warning"), TranslatedMessage(Text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QApplication::activeWindow());
    Box.setDefaultButton(QMessageBox::Yes);
    Box.setEscapeButton(QMessageBox::Cancel);
    switch (Box.exec()) {
    case QMessageBox::Yes: return TModalResult::mrYes;
    case QMessageBox::No: return TModalResult::mrNo;
    default: return TModalResult::mrCancel;
    }
}

std::optional<std::size_t> TQtDialogs::AskChoice(const std::string& Text, const std::vector<std::string>& Choices)
{
    QMessageBox Box(QMessageBox::Question, QApplication::applicationName(), TranslatedMessage(Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<QPushButton*> Buttons;
    for (const std::string& Choice : Choices)
        Buttons.push_back(Box.addButton(TranslatedMessage(Choice), QMessageBox::AcceptRole));
    Box.addButton(QMessageBox::Cancel);
    if (!Buttons.empty()) Box.setDefaultButton(Buttons.front());
    Box.setEscapeButton(QMessageBox::Cancel);
    Box.exec();
    const auto Chosen = std::find(Buttons.begin(), Buttons.end(), Box.clickedButton());
    if (Chosen == Buttons.end()) return std::nullopt;
    return static_cast<std::size_t>(Chosen - Buttons.begin());
}

bool TQtDialogs::Execute(TFileDialog& Dialog)
{
    const bool Saving = Dialog.Kind == TFileDialogKind::fdSave;
    QFileDialog Box(QApplication::activeWindow(), TitleOf(Dialog), Q(Dialog.InitialDir),
                    QtFilters(Dialog.Filter).join(";;"));
    Box.setAcceptMode(Saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Neither dialog insists on an existing file nor asks before replacing one.
    Box.setFileMode(QFileDialog::AnyFile);
    Box.setOption(QFileDialog::DontConfirmOverwrite);
    Box.setDefaultSuffix(Suffix(Q(Dialog.DefaultExt)));
    // Where the filters stand for formats, a name typed without an
    // extension is saved in the format of the filter the user chose.
    if (!Dialog.DefaultExt.empty())
        QObject::connect(&Box, &QFileDialog::filterSelected, &Box, [&Box](const QString& Entry) {
            if (const QString Ext = SuffixOfFilter(Entry); !Ext.isEmpty()) Box.setDefaultSuffix(Ext);
        });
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
    QMessageBox Box(QMessageBox::Critical, QApplication::applicationName(), TranslatedMessage(Message), QMessageBox::Ok,
                    QApplication::activeWindow());
    Box.exec();
}

void TQtDialogs::ShowAbout(const std::string& Title, const std::string& Text)
{
    QMessageBox::about(QApplication::activeWindow(), TranslatedMessage(Title), TranslatedMessage(Text));
}
