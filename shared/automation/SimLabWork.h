#pragma once

#include "platform/LabGoal.h"

#include <QString>

namespace vantrel {

/**
 * What a server program does for the lab work interface (`OpenLab`,
 * `CheckWork`), which its `SimServer` objects carry beside `ISimServer`.
 * A failure is thrown as SimError and reaches the caller as an error reply
 * (SimError::Kind::NotRunning as com.marrowind.Sim.Error.NotRunning).
 */
class SimLabWork
{
public:
    virtual ~SimLabWork() = default;

    /** The lab the client works on from now on. */
    virtual void OpenLab(const QString &labId) = 0;
    /** Judges the goals on the learner's work as it stands; changes nothing of it. */
    virtual GoalResults CheckWork(const LabGoals &goals) = 0;
};

} // namespace vantrel
