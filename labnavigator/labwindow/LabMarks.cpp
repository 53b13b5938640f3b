#include "labwindow/LabMarks.h"

#include "notes/LearnerFiles.h"
#include "notes/NotesStore.h"
#include "platform/MessageService.h"

#include <utility>

namespace labnavigator {

LabMarks::LabMarks(QString appDir, QWidget *errorParent, std::function<void()> refreshList)
    : m_appDir(std::move(appDir))
    , m_errorParent(errorParent)
    , m_refreshList(std::move(refreshList))
{
}

bool LabMarks::set(const QString &labId, Flag flag, bool value) const
{
    QString error;
    const NotesStore store(LearnerFiles(m_appDir).notesFile());
    if (!(store.*flag)(labId, value, &error)) {
        vantrel::MessageService::error(m_errorParent, error);
        return false;
    }
    return true;
}

void LabMarks::refreshList() const
{
    if (m_refreshList)
        m_refreshList();
}

} // namespace labnavigator
