#include "platform/AtomicFile.h"

#include <QDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vantrel {

bool AtomicFile::replace(const QString &filePath, const QByteArray &bytes, QString *error)
{
    QTemporaryFile file(filePath + QStringLiteral(".XXXXXX"));
    const QFileDevice::Permissions readable = QFile::exists(filePath)
        ? QFile::permissions(filePath)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (file.open() && file.write(bytes) == bytes.size() && file.flush() && file.setPermissions(readable)
        && std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(filePath).constData()) == 0) {
        // The new file has the name now; nothing is left to remove.
        file.setAutoRemove(false);
        return true;
    }
    if (error) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString::fromLocal8Bit(std::strerror(errno));
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(filePath), reason);
    }
    return false;
}

} // namespace vantrel
