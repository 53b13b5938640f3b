#pragma once

#include "platform/LabGoal.h"

namespace adsconsole {

class Directory;

/**
 * Judges a lab's goals on a directory as it stands, whatever way the
 * learner took to build it. Each result says what was found and, for a
 * failed goal, which object and field differ and what was expected; a path
 * that names nothing, an unknown class or field is a failed goal with its
 * reason.
 */
class GoalEvaluator
{
public:
    explicit GoalEvaluator(const Directory &directory) : m_directory(directory) {}

    vantrel::GoalResult judge(const vantrel::LabGoal &goal) const;
    vantrel::GoalResults judge(const vantrel::LabGoals &goals) const;

private:
    const Directory &m_directory;
};

} // namespace adsconsole
