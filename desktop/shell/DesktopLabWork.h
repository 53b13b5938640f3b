#pragma once

#include "automation/SimLabWork.h"

#include <QObject>

namespace desktop {

class DesktopTools;

/**
 * The desktop's lab work: it passes the lab the navigator names on to the
 * tools it opens, and a check on to the Sites and Services console, which
 * holds the learner's directory. Without the console open the check says
 * the simulation is not running.
 */
class DesktopLabWork : public QObject, public vantrel::SimLabWork
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopLabWork)
public:
    DesktopLabWork(DesktopTools &tools, QObject *parent);

    void OpenLab(const QString &labId) override;
    vantrel::GoalResults CheckWork(const vantrel::LabGoals &goals) override;

private:
    DesktopTools &m_tools;
};

} // namespace desktop
