#include "automation/SimWorkChecker.h"

#include "automation/LabWorkTypes.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "automation/SimLabReader.h"
#include "SimLabReaderProxy.h"

#include <QDBusConnectionInterface>

namespace vantrel {

SimWorkChecker::SimWorkChecker(const SimClassInfo &classInfo, const QDBusConnection &bus)
    : m_class(classInfo)
    , m_bus(bus)
{
    RegisterLabWorkTypes();
}

void SimWorkChecker::setGoals(const LabGoals &goals)
{
    m_goals = goals;
    m_goalsHeldBy.clear();
}

GoalResults SimWorkChecker::check()
{
    GoalResults results;
    QDBusError error;
    if (ask(&results, &error))
        return results;
    // The run that held the goals has gone, or let this reader go and took it back: the goals go again, once.
    const bool goalsLost = error.name() == QLatin1String(NoGoalsError) || error.type() == QDBusError::ServiceUnknown
        || error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    if (!goalsLost)
        fail(error);
    m_goalsHeldBy.clear();
    if (!ask(&results, &error))
        fail(error);
    return results;
}

QString SimWorkChecker::runningProgram()
{
    QDBusConnectionInterface *bus = m_bus.interface();
    const QDBusReply<QString> owner = bus ? bus->serviceOwner(m_class.busName()) : QDBusReply<QString>();
    if (!owner.isValid())
        throw SimError(SimError::Kind::NotRunning, QStringLiteral("The simulation %1 is not running.").arg(m_class.progId()));
    return owner.value();
}

bool SimWorkChecker::ask(GoalResults *results, QDBusError *error)
{
    const QString program = m_goalsHeldBy.isEmpty() ? runningProgram() : m_goalsHeldBy;
    SimLabReaderProxy reader(program, QLatin1String(SimLabReader::Path), m_bus);
    reader.setTimeout(SimClient::CallTimeoutMs);
    if (m_goalsHeldBy.isEmpty()) {
        QDBusPendingReply<> sent = reader.SetGoals(m_goals);
        sent.waitForFinished();
        if (sent.isError()) {
            *error = sent.error();
            return false;
        }
        m_goalsHeldBy = program;
    }
    QDBusPendingReply<GoalResults> reply = reader.CheckWork();
    reply.waitForFinished();
    if (reply.isError()) {
        *error = reply.error();
        return false;
    }
    *results = reply.value();
    return true;
}

void SimWorkChecker::fail(const QDBusError &error) const
{
    if (error.type() == QDBusError::ServiceUnknown || error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        throw SimError(SimError::Kind::NotRunning, QStringLiteral("The simulation %1 is not running.").arg(m_class.progId()));
    if (error.name() == QLatin1String(NotRunningError))
        throw SimError(SimError::Kind::NotRunning, error.message());
    throw SimError::CallFailed(m_class.progId(), QStringLiteral("check the work"), error);
}

} // namespace vantrel
