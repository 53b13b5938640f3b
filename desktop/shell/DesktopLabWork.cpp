#include "shell/DesktopLabWork.h"

#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "shell/DesktopTools.h"

namespace desktop {

DesktopLabWork::DesktopLabWork(DesktopTools &tools, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
{
}

void DesktopLabWork::OpenLab(const QString &labId)
{
    m_tools.setLab(labId);
}

vantrel::GoalResults DesktopLabWork::CheckWork(const vantrel::LabGoals &goals)
{
    vantrel::SimClient *console = m_tools.client(QLatin1String(vantrel::SimClasses::adsConsole().clientClass));
    if (!console)
        throw vantrel::SimError(vantrel::SimError::Kind::NotRunning, QStringLiteral("Active Directory Sites and Services is not open."));
    // Not connected, the client says the console is not running.
    return console->CheckWork(goals);
}

} // namespace desktop
