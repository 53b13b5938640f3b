#include "model/SavedLab.h"

#include "model/DirectoryFile.h"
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
    const QString where = QDir::toNativeSeparators(m_filePath);
    switch (LabStateFile(m_filePath, m_labId).read(directory, &reason)) {
    case LabStateFile::Read::Done:
        return Outcome::Restored;
    case LabStateFile::Read::Newer:
        if (message)
            *message = QStringLiteral("The work saved for this lab was written by a newer version of the lab, which this one cannot "
                                      "read, so the lab starts afresh. The saved file %1 is kept as it is, and what you do in this "
                                      "sitting is not saved.").arg(where);
        return Outcome::KeptNewer;
    case LabStateFile::Read::NotOpened:
        if (message)
            *message = QStringLiteral("The work saved for this lab could not be opened (%1), so the lab starts afresh. The saved file "
                                      "%2 is left as it is, and what you do in this sitting is not saved; start the lab again later to "
                                      "go on with your work.").arg(reason, where);
        return Outcome::NotOpened;
    case LabStateFile::Read::Damaged:
        break;
    }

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
    return write(contents(directory), error);
}

QByteArray SavedLab::contents(const Directory &directory) const
{
    return DirectoryFile::write(directory, m_labId);
}

bool SavedLab::write(const QByteArray &contents, QString *error) const
{
    return LabStateFile(m_filePath, m_labId).write(contents, error);
}

bool SavedLab::discard() const
{
    return !QFile::exists(m_filePath) || QFile::remove(m_filePath);
}

} // namespace adsconsole
