#pragma once

#include "automation/SimClasses.h"
#include "platform/LabGoal.h"

#include <QDBusConnection>
#include <QDBusError>

namespace vantrel {

/**
 * Checks a lab's goals on the learner's work in the running program of a
 * class, at its lab reader; never starts the program. The goals go to the
 * program once, and again only when they change or another run of the
 * program answers, so a check carries results alone. This peer must be a
 * client of the program or a reader one named.
 */
class SimWorkChecker
{
public:
    explicit SimWorkChecker(const SimClassInfo &classInfo, const QDBusConnection &bus = QDBusConnection::sessionBus());

    const LabGoals &goals() const { return m_goals; }
    void setGoals(const LabGoals &goals);

    /**
     * The goals judged, one result each. Throws SimError, of kind NotRunning
     * when no program of the class runs or it has nothing to judge.
     */
    GoalResults check();

private:
    /** The running program's own name on the bus; a call to it can start nothing. */
    QString runningProgram();
    /** Asks the program the goals' results; false with *error when it could not answer them. */
    bool ask(GoalResults *results, QDBusError *error);
    [[noreturn]] void fail(const QDBusError &error) const;

    const SimClassInfo &m_class;
    QDBusConnection m_bus;
    LabGoals m_goals;
    /** The run of the program that holds the goals; empty until they are sent. */
    QString m_goalsHeldBy;
};

} // namespace vantrel
