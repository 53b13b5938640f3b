#pragma once

#include "platform/LabGoal.h"

namespace vantrel {

/**
 * What a server program that holds the learner's work does for the lab
 * reader's `CheckWork`, on its main thread. A failure is thrown as SimError
 * and reaches the caller as an error reply (SimError::Kind::NotRunning as
 * com.marrowind.Sim.Error.NotRunning).
 */
class SimWorkJudge
{
public:
    virtual ~SimWorkJudge() = default;

    /**
     * Judges the goals on the learner's work as it stands; changes nothing of
     * it. Also called while nobody asks, to have the answer ready.
     */
    virtual GoalResults CheckWork(const LabGoals &goals) = 0;
    /** A reader has been told how its goals stand on the work as it stands now. */
    virtual void WorkChecked() = 0;
};

} // namespace vantrel
