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

bool LabStateFile::read(Directory &directory, QString *reason) const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    DirectoryFile::DetachTree(directory);
    return DirectoryFile::read(file.readAll(), m_labId, directory, reason) == DirectoryFile::Problem::None;
}

bool LabStateFile::write(const Directory &directory, QString *error) const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return vantrel::AtomicFile::replace(m_filePath, DirectoryFile::write(directory, m_labId), error);
}

} // namespace adsconsole
