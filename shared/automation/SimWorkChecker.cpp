#include "automation/SimWorkChecker.h"

#include "automation/LabWorkTypes.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "automation/SimLabReader.h"

#include <QDBusMessage>
#include <QDBusMetaType>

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
    m_goalsSent = false;
}

GoalResults SimWorkChecker::check()
{
    if (!m_goalsSent)
        sendGoals();
    QDBusMessage reply = call(QStringLiteral("CheckWork"));
    // A program started since the goals went, or one that let this reader go and took it back, has none.
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QLatin1String(NoGoalsError)) {
        sendGoals();
        reply = call(QStringLiteral("CheckWork"));
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        fail(QDBusError(reply));
    return qdbus_cast<GoalResults>(reply.arguments().constFirst());
}

void SimWorkChecker::sendGoals()
{
    const QDBusMessage reply = call(QStringLiteral("SetGoals"), {QVariant::fromValue(m_goals)});
    if (reply.type() != QDBusMessage::ReplyMessage)
        fail(QDBusError(reply));
    m_goalsSent = true;
}

QDBusMessage SimWorkChecker::call(const QString &method, const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_class.busName(), QLatin1String(SimLabReader::Path),
                                                          QLatin1String(SimLabReader::Interface), method);
    // A check asks the work in progress: it never starts a program that has none.
    message.setAutoStartService(false);
    message.setArguments(args);
    return m_bus.call(message, QDBus::Block, SimClient::CallTimeoutMs);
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
