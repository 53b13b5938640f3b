#pragma once

#include "automation/LabWorkTypes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

namespace vantrel {

class SimLabReadings;
class SimServerModule;

/**
 * The goals each reader set at the lab reader (SimLabReader), kept on the
 * main thread: answers the calls the reader hands over, judging with the
 * program's judge, and each time the main thread goes idle after running
 * anything, publishes every permitted reader's results to the readings, so
 * that the next check can be answered without the main thread.
 */
class SimGoalBook : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimGoalBook)
public:
    SimGoalBook(SimServerModule &module, std::shared_ptr<SimLabReadings> readings);
    ~SimGoalBook() override;

    /** Keeps goals as the caller's, in place of any it set before, and answers call. */
    void setGoals(const QDBusMessage &call, const QDBusConnection &bus, const LabGoals &goals);
    /** Answers call with the caller's goals judged; NoGoalsError when it has set none here. */
    void checkWork(const QDBusMessage &call, const QDBusConnection &bus);
    /** A check was answered from the readings. */
    void workChecked();

private:
    /** The caller of call may read; otherwise call is answered with a refusal. */
    bool callerMayRead(const QDBusMessage &call, const QDBusConnection &bus) const;
    void publishWhenIdle();

    SimServerModule &m_module;
    std::shared_ptr<SimLabReadings> m_readings;
    /** Each reader's goals, by its unique bus name. */
    QHash<QString, LabGoals> m_goalsOfReader;
    /** The main thread's activity mark at the last publication. */
    std::optional<quint64> m_publishedAt;
};

} // namespace vantrel
