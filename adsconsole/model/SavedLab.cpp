#include "model/SavedLab.h"

#include "model/LabStateFile.h"
#include "platform/LearnerData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace adsconsole {

SavedLab::SavedLab(const QString &labId)
    : m_labId(labId)
    , m_filePath(vantrel::LearnerData::labStateFile(labId))
{
}

SavedLab::Outcome SavedLab::restore(Directory &directory, QString *message) const
{
    if (!QFile::exists(m_filePath))
        return Outcome::NoneSaved;
    QString reason;
    if (LabStateFile(m_filePath, m_labId).read(directory, &reason))
        return Outcome::Restored;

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
    return LabStateFile(m_filePath, m_labId).write(directory, error);
}

bool SavedLab::discard() const
{
    return !QFile::exists(m_filePath) || QFile::remove(m_filePath);
}

} // namespace adsconsole
