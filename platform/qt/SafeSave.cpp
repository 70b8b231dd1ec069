#include "SafeSave.h"

#include "Errors.h"
#include "MessageForm.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void Fail(const QString& FileName, const QString& Reason)
{
    throw EInOutError(FillForm(MessageForm::CannotSave, {FileName.toStdString(), Reason.toStdString()}));
}

} // namespace

void SaveFileSafely(const std::string& FileName, const std::string& Bytes)
{
    const QString Name = QString::fromStdString(FileName);
    QSaveFile File(Name);
    // Only when the system refuses the temporary file for want of
    // permission; a file that may not be written itself is still refused.
    File.setDirectWriteFallback(true);
    // Unbuffered, because a buffered write that the system cuts short (a
    // full disk, a size limit) reaches commit() unnoticed, and commit() then
    // puts the truncated file in place of the good one. Written directly, a
    // short count shows at once.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(Name, File.errorString());
    const qint64 Size = static_cast<qint64>(Bytes.size());
    errno = 0;
    const qint64 Written = File.write(Bytes.data(), Size);
    if (Written != Size) {
        const int Error = errno;
        const QString ShortWrite = QString::fromStdString(
            FillForm(MessageForm::BytesWritten, {std::to_string(Written), std::to_string(Size)}));
        const QString Reason = File.error() != QFileDevice::NoError && Error == 0 ? File.errorString()
                               : Error != 0 ? QString::fromLocal8Bit(std::strerror(Error))
                                            : ShortWrite;
        File.cancelWriting();
        Fail(Name, Reason);
    }
    // Only a successful commit replaces the old file; an uncommitted
    // QSaveFile removes its temporary file when it is destroyed.
    if (!File.commit()) Fail(Name, File.errorString());
}
