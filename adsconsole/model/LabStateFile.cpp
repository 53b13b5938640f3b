#include "model/LabStateFile.h"

#include "model/DirectoryFile.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace adsconsole {

LabStateFile::LabStateFile(const QString &filePath, const QString &labId)
    : m_filePath(filePath)
    , m_labId(labId)
{
}

LabStateFile::Read LabStateFile::read(Directory &directory, QString *reason) const
{
    QFile file(m_filePath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return Read::NotOpened;
    }
    DirectoryFile::DetachTree(directory);
    switch (DirectoryFile::read(bytes, m_labId, directory, reason)) {
    case DirectoryFile::Problem::None:
        return Read::Done;
    case DirectoryFile::Problem::Newer:
        return Read::Newer;
    case DirectoryFile::Problem::Unreadable:
    case DirectoryFile::Problem::OtherLab:
        break;
    }
    return Read::Damaged;
}

bool LabStateFile::write(const QByteArray &contents, QString *error) const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return vantrel::AtomicFile::replace(m_filePath, contents, error);
}

} // namespace adsconsole
