#pragma once

#include "automation/LabWorkTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>

#include <functional>
#include <memory>

namespace vantrel {

class SimGoalBook;
class SimLabReadings;

/**
 * The lab reader at "/LabReader" of a program that judges lab work: checks
 * goals for the clients of the program's live objects and for the readers
 * those clients named, and refuses every other peer. A lab window asks here
 * directly, so its check does not wait on the desktop between them. Each
 * reader sets its goals once: a check then carries no goals, only results.
 *
 * It lives on the thread that reads the bus connection. A check is answered
 * there from the results judged when the program last went idle, if nothing
 * has run since (SimLabReadings); every other call goes to the main thread's
 * book of goals (SimGoalBook), which keeps the goals and the access rules.
 */
class SimLabReader : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimLabReader)
public:
    static constexpr char Path[] = "/LabReader";
    static constexpr char Interface[] = "com.marrowind.Sim.LabReader";

    explicit SimLabReader(std::shared_ptr<SimLabReadings> readings);
    /** Taken off the bus first: its connection is not told that it has gone. */
    ~SimLabReader() override;

public slots:
    /** Keeps goals as the caller's, in place of any it set before. */
    void SetGoals(const vantrel::LabGoals &goals);
    /** Judges the caller's goals; NoGoalsError when it has set none here. */
    vantrel::GoalResults CheckWork();

private:
    using Answer = std::function<void(SimGoalBook &book, const QDBusMessage &call, const QDBusConnection &bus)>;

    /** The book answers the current call on the main thread. */
    void handToBook(Answer answer);

    std::shared_ptr<SimLabReadings> m_readings;
};

} // namespace vantrel
