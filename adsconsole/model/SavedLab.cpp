#include "model/SavedLab.h"

#include "model/DirectoryFile.h"
#include "platform/AtomicFile.h"
#include "platform/LearnerData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace adsconsole {

SavedLab::SavedLab(const QString &labId)
    : m_labId(labId)
    , m_filePath(vantrel::LearnerData::labStateFile(labId))
{
}

SavedLab::Outcome SavedLab::restore(Directory &directory, QString *message) const
{
    QFile file(m_filePath);
    if (!file.exists())
        return Outcome::NoneSaved;
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        DirectoryFile::DetachTree(directory);
        if (DirectoryFile::read(file.readAll(), m_labId, directory, &reason) == DirectoryFile::Problem::None)
            return Outcome::Restored;
    }
    file.close();

    const QString aside = m_filePath + QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const bool kept = QFile::rename(m_filePath, aside);
    if (message) {
        *message = QStringLiteral("The work saved for this lab could not be read (%1), so the lab starts afresh. ").arg(reason)
            + (kept ? QStringLiteral("The saved file was kept as %1.").arg(QDir::toNativeSeparators(aside))
                    : QStringLiteral("The saved file %1 was left where it is.").arg(QDir::toNativeSeparators(m_filePath)));
    }
    return Outcome::SetAside;
}

bool SavedLab::save(const Directory &directory, QString *error) const
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        if (error)
            *error = QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(QFileInfo(m_filePath).absolutePath()));
        return false;
    }
    return vantrel::AtomicFile::replace(m_filePath, DirectoryFile::write(directory, m_labId), error);
}

bool SavedLab::discard() const
{
    return !QFile::exists(m_filePath) || QFile::remove(m_filePath);
}

} // namespace adsconsole
