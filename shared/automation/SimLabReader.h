#pragma once

#include "automation/LabWorkTypes.h"

#include <QDBusContext>
#include <QObject>

namespace vantrel {

class SimServerModule;

/**
 * The lab reader at "/LabReader" of a program that judges lab work: checks
 * goals for the clients of the program's live objects and for the readers
 * those clients named, and refuses every other peer. A lab window asks here
 * directly, so its check does not wait on the desktop between them.
 */
class SimLabReader : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimLabReader)
public:
    static constexpr char Path[] = "/LabReader";
    static constexpr char Interface[] = "com.marrowind.Sim.LabReader";

    explicit SimLabReader(SimServerModule &module);

public slots:
    vantrel::GoalResults CheckWork(const vantrel::LabGoals &goals);

private:
    SimServerModule &m_module;
};

} // namespace vantrel
