#include "SafeSave.h"

#include "Errors.h"

#include <QSaveFile>

namespace {

[[noreturn]] void Fail(const QString& FileName, const QString& Reason)
{
    throw EInOutError(QString("Cannot save \"%1\": %2").arg(FileName, Reason).toStdString());
}

} // namespace

void SaveFileSafely(const std::string& FileName, const std::string& Bytes)
{
    const QString Name = QString::fromStdString(FileName);
    QSaveFile File(Name);
    if (!File.open(QIODevice::WriteOnly)) Fail(Name, File.errorString());
    const qint64 Size = static_cast<qint64>(Bytes.size());
    if (File.write(Bytes.data(), Size) != Size) {
        const QString Reason = File.errorString();
        File.cancelWriting();
        Fail(Name, Reason);
    }
    // Only a successful commit replaces the old file; the destructor of an
    // uncommitted QSaveFile removes the temporary one.
    if (!File.commit()) Fail(Name, File.errorString());
}
