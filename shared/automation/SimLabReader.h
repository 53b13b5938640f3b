#pragma once

#include "automation/LabWorkTypes.h"

#include <QDBusContext>
#include <QHash>
#include <QObject>

namespace vantrel {

class SimServerModule;

/**
 * The lab reader at "/LabReader" of a program that judges lab work: checks
 * goals for the clients of the program's live objects and for the readers
 * those clients named, and refuses every other peer. A lab window asks here
 * directly, so its check does not wait on the desktop between them. Each
 * reader sets its goals once: a check then carries no goals, only results.
 * An object of the program's window thread: calls are answered in the order
 * they arrive, so a check always judges the goals set before it.
 */
class SimLabReader : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimLabReader)
public:
    static constexpr char Path[] = "/LabReader";
    static constexpr char Interface[] = "com.marrowind.Sim.LabReader";

    explicit SimLabReader(SimServerModule &module);
    ~SimLabReader() override;

public slots:
    /** Keeps goals as the caller's, in place of any it set before. */
    void SetGoals(const vantrel::LabGoals &goals);
    /** Judges the caller's goals; NoGoalsError when it has set none here. */
    vantrel::GoalResults CheckWork();

private:
    /** The caller may read; otherwise the call is answered with a refusal. */
    bool callerMayRead();

    SimServerModule &m_module;
    /** Each reader's goals, by its unique bus name. */
    QHash<QString, LabGoals> m_goalsOfReader;
};

} // namespace vantrel
