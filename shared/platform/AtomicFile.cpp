#include "platform/AtomicFile.h"

#include <QDir>
#include <QSaveFile>

namespace vantrel {

bool AtomicFile::replace(const QString &filePath, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes beside the file, flushes it to the disk and only then gives it the file's name.
    QSaveFile file(filePath);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(filePath), file.errorString());
    return false;
}

} // namespace vantrel
