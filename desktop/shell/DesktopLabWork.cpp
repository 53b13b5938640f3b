/*
 * Forwards each lab call it receives to the DesktopTools it was given. Only a reference is kept,
 * so the tools must outlive this object.
 */
#include "shell/DesktopLabWork.h"

#include "shell/DesktopTools.h"

namespace desktop {

DesktopLabWork::DesktopLabWork(DesktopTools &tools, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
{
}

void DesktopLabWork::OpenLab(const QString &labId, const QString &client)
{
    m_tools.setLab(labId, client);
}

void DesktopLabWork::ResetLab(const QString &labId)
{
    m_tools.resetLab(labId);
}

} // namespace desktop
