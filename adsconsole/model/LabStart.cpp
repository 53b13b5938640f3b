#include "model/LabStart.h"

#include "model/DirectoryFile.h"
#include "model/LabStateFile.h"
#include "platform/LearnerData.h"

#include <QDir>
#include <QFile>

namespace adsconsole {

LabStart::LabStart(const QString &folder, const QString &labId)
    : m_labId(labId)
    , m_filePath(QDir(folder).filePath(vantrel::LearnerData::labStateFileName(labId)))
{
}

LabStart::Outcome LabStart::restore(Directory &directory, QString *message) const
{
    if (!QFile::exists(m_filePath))
        return Outcome::NoneShipped;
    QString reason;
    if (LabStateFile(m_filePath, m_labId).read(directory, &reason) == LabStateFile::Read::Done)
        return Outcome::Restored;
    if (message)
        *message = QStringLiteral("The directory this lab begins with (%1) could not be read (%2), so the lab starts "
                                  "from the directory as installed, without what its page says it begins with.")
                       .arg(QDir::toNativeSeparators(m_filePath), reason);
    return Outcome::Unreadable;
}

bool LabStart::write(const Directory &directory, QString *error) const
{
    return LabStateFile(m_filePath, m_labId).write(DirectoryFile::write(directory, m_labId), error);
}

} // namespace adsconsole
