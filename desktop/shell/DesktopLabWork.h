#pragma once

#include "automation/SimLabWork.h"

#include <QObject>

namespace desktop {

class DesktopTools;

/**
 * The desktop's lab work: it passes the lab the navigator names on to the
 * tools it opens, has the open ones reset a lab, and lets the navigator's
 * lab window check the work in the Sites and Services console, which holds
 * the learner's directory.
 */
class DesktopLabWork : public QObject, public vantrel::SimLabWork
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopLabWork)
public:
    DesktopLabWork(DesktopTools &tools, QObject *parent);

    void OpenLab(const QString &labId, const QString &client) override;
    void ResetLab(const QString &labId) override;

private:
    DesktopTools &m_tools;
};

} // namespace desktop
