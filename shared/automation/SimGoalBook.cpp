#include "automation/SimGoalBook.h"

#include "automation/RunForCaller.h"
#include "automation/SimLabReadings.h"
#include "automation/SimServerModule.h"
#include "automation/SimWorkJudge.h"
#include "platform/MainThreadActivity.h"

#include <QAbstractEventDispatcher>

namespace vantrel {

SimGoalBook::SimGoalBook(SimServerModule &module, std::shared_ptr<SimLabReadings> readings)
    : QObject(&module)
    , m_module(module)
    , m_readings(std::move(readings))
{
    m_readings->setBook(this);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &SimGoalBook::publishWhenIdle);
}

SimGoalBook::~SimGoalBook()
{
    m_readings->setBook(nullptr);
}

void SimGoalBook::setGoals(const QDBusMessage &call, const QDBusConnection &bus, const LabGoals &goals)
{
    if (!callerMayRead(call, bus))
        return;
    // Readers that may no longer read leave their goals behind here, not with every later reader.
    m_goalsOfReader.removeIf([this](const auto &entry) { return !m_module.mayRead(entry.key()); });
    m_goalsOfReader.insert(call.service(), goals);
    bus.send(call.createReply());
}

void SimGoalBook::checkWork(const QDBusMessage &call, const QDBusConnection &bus)
{
    if (!callerMayRead(call, bus))
        return;
    const auto goals = m_goalsOfReader.constFind(call.service());
    if (goals == m_goalsOfReader.cend()) {
        bus.send(call.createErrorReply(QLatin1String(NoGoalsError), QStringLiteral("Set the goals to check first.")));
        return;
    }
    std::optional<GoalResults> results;
    RunAnsweringFailure(
        "CheckWork", [&] { results = m_module.workJudge().CheckWork(*goals); },
        [&](const QString &name, const QString &text) { bus.send(call.createErrorReply(name, text)); });
    if (!results)
        return;
    bus.send(call.createReply(QVariant::fromValue(*results)));
    workChecked();
}

void SimGoalBook::workChecked()
{
    m_module.workJudge().WorkChecked();
}

bool SimGoalBook::callerMayRead(const QDBusMessage &call, const QDBusConnection &bus) const
{
    if (m_module.mayRead(call.service()))
        return true;
    bus.send(call.createErrorReply(QDBusError::AccessDenied,
                                   QStringLiteral("Only a client of this simulation, or a reader it named, may check the work.")));
    return false;
}

void SimGoalBook::publishWhenIdle()
{
    // Nothing to judge until a reader sets goals; none is ever taken away without others taking its place.
    if (m_goalsOfReader.isEmpty() || !MainThreadActivity::isKept())
        return;
    // Odd: a handler waits in a nested loop (a dialog), and what it began may not be finished.
    const quint64 mark = MainThreadActivity::mark();
    if (mark % 2 != 0 || mark == m_publishedAt)
        return;
    m_publishedAt = mark;
    SimLabReadings::Results results;
    for (auto goals = m_goalsOfReader.cbegin(); goals != m_goalsOfReader.cend(); ++goals) {
        if (!m_module.mayRead(goals.key()))
            continue;
        try {
            results.insert(goals.key(), m_module.workJudge().CheckWork(*goals));
        } catch (...) {
            // Left out: its check goes to the main thread, whose answer says what failed.
        }
    }
    m_readings->publish(mark, std::move(results));
}

} // namespace vantrel
