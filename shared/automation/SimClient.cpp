#include "automation/SimClient.h"

#include "automation/SimError.h"
#include "automation/SimEventSink.h"
#include "automation/SimInterfaces.h"
#include "automation/SimLabReader.h"
#include "platform/CommandGuard.h"
#include "SimClassObjectProxy.h"
#include "SimConnectionPointProxy.h"
#include "SimUnknownProxy.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

namespace vantrel {

namespace {

int nextSinkNumber = 1;

SimError failure(const SimClassInfo &info, const QString &step, const QDBusError &error)
{
    if (error.type() == QDBusError::ServiceUnknown)
        return SimError(SimError::Kind::NotRegistered,
                        QStringLiteral("The simulation %1 is not installed on this computer.").arg(info.progId()));
    return SimError(SimError::Kind::Failed,
                    QStringLiteral("The simulation %1 failed to %2: %3").arg(info.progId(), step, error.message()));
}

} // namespace

SimClient::SimClient(const SimClassInfo &classInfo, QObject *parent, const QDBusConnection &bus)
    : QObject(parent)
    , m_class(classInfo)
    , m_bus(bus)
    , m_sink(new SimEventSink(*this))
    , m_sinkPath(QStringLiteral("/SimSink/%1").arg(nextSinkNumber++))
    // Owner changes, as every call's typed proxy watches them: the bus then keeps one rule for both, instead
    // of each call adding a rule and taking it away. A unique name's owner only changes when it goes.
    , m_serverWatcher(new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForOwnerChange, this))
{
    setObjectName(QLatin1String(classInfo.clientClass));
    RegisterLabWorkTypes();
    connect(m_serverWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &SimClient::serverVanished);
}

SimClient::~SimClient()
{
    try {
        Disconnect();
    } catch (const SimError &) {
        // Ending: a server that cannot be told has gone already or ends with its bus.
    }
}

void SimClient::Connect()
{
    if (m_connected)
        return;
    SimClassObjectProxy classObject(m_class.busName(), QStringLiteral("/"), m_bus);
    classObject.setTimeout(CreateTimeoutMs);
    QDBusPendingReply<QDBusObjectPath> created = classObject.CreateInstance(SimClasses::braced(m_class.serverInterfaceId));
    created.waitForFinished();
    if (created.isError())
        throw failure(m_class, QStringLiteral("start"), created.error());
    const QString server = created.reply().service();
    const QString object = created.value().path();

    // Watch from here on, so a server that dies during the subscription is noticed.
    m_serverWatcher->setWatchedServices({server});
    if (!m_sink->hasInterface() || !m_bus.registerObject(m_sinkPath, m_sink, QDBusConnection::ExportAdaptors)) {
        m_serverWatcher->setWatchedServices({});
        SimUnknownProxy(server, object, m_bus).Release();
        throw SimError(SimError::Kind::Failed, QStringLiteral("The events of %1 cannot be received.").arg(m_class.progId()));
    }
    m_server = server;
    m_object = object;
    m_connected = true;

    SimConnectionPointProxy connectionPoint(server, object, m_bus);
    connectionPoint.setTimeout(CallTimeoutMs);
    QDBusPendingReply<uint> advised = connectionPoint.Advise(SimClasses::braced(m_class.eventsInterfaceId),
                                                             QDBusObjectPath(m_sinkPath));
    advised.waitForFinished();
    if (advised.isError()) {
        dropConnection();
        SimUnknownProxy unknown(server, object, m_bus);
        unknown.setTimeout(CallTimeoutMs);
        unknown.Release().waitForFinished();
        throw failure(m_class, QStringLiteral("accept the subscription"), advised.error());
    }
    m_cookie = advised.value();
}

void SimClient::Disconnect()
{
    if (!m_connected)
        return;
    const QString server = m_server;
    const QString object = m_object;
    const uint cookie = m_cookie;
    dropConnection();

    SimConnectionPointProxy connectionPoint(server, object, m_bus);
    connectionPoint.setTimeout(CallTimeoutMs);
    QDBusPendingReply<> unadvised = connectionPoint.Unadvise(cookie);
    unadvised.waitForFinished();
    SimUnknownProxy unknown(server, object, m_bus);
    unknown.setTimeout(CallTimeoutMs);
    QDBusPendingReply<> released = unknown.Release();
    released.waitForFinished();
    if (unadvised.isError())
        throw failure(m_class, QStringLiteral("end the subscription"), unadvised.error());
    if (released.isError())
        throw failure(m_class, QStringLiteral("release its object"), released.error());
}

void SimClient::OpenLab(const QString &labId)
{
    const ObjectAddress object = DefaultInterface();
    std::optional<QDBusPendingReply<>> reply = SimInterfaces::openLab(m_class.labWorkInterface(), {object.service, object.path, m_bus, CallTimeoutMs}, labId);
    if (!reply)
        throw SimError(SimError::Kind::Failed, QStringLiteral("The simulation %1 keeps no lab work.").arg(m_class.progId()));
    reply->waitForFinished();
    if (reply->isError())
        throw failure(m_class, QStringLiteral("open the lab"), reply->error());
}

void SimClient::AllowReader(const QString &reader)
{
    const ObjectAddress object = DefaultInterface();
    std::optional<QDBusPendingReply<>> reply = SimInterfaces::allowReader(m_class.labWorkInterface(), {object.service, object.path, m_bus, CallTimeoutMs}, reader);
    if (!reply)
        throw SimError(SimError::Kind::Failed, QStringLiteral("The simulation %1 lets nobody read its work.").arg(m_class.progId()));
    reply->waitForFinished();
    if (reply->isError())
        throw failure(m_class, QStringLiteral("let the lab window read the work"), reply->error());
}

GoalResults SimClient::CheckWork(const SimClassInfo &classInfo, const LabGoals &goals, const QDBusConnection &bus)
{
    RegisterLabWorkTypes();
    QDBusMessage call = QDBusMessage::createMethodCall(classInfo.busName(), QLatin1String(SimLabReader::Path),
                                                       QLatin1String(SimLabReader::Interface), QStringLiteral("CheckWork"));
    // A check asks the work in progress: it never starts a program that has none.
    call.setAutoStartService(false);
    call << QVariant::fromValue(goals);
    const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return qdbus_cast<GoalResults>(reply.arguments().constFirst());
    const QDBusError error(reply);
    if (error.type() == QDBusError::ServiceUnknown || error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        throw SimError(SimError::Kind::NotRunning, QStringLiteral("The simulation %1 is not running.").arg(classInfo.progId()));
    if (error.name() == QLatin1String(NotRunningError))
        throw SimError(SimError::Kind::NotRunning, error.message());
    throw failure(classInfo, QStringLiteral("check the work"), error);
}

bool SimClient::WaitUntilEnded(const SimClassInfo &classInfo, int timeoutMs, const QDBusConnection &bus)
{
    QDBusServiceWatcher watcher(classInfo.busName(), bus, QDBusServiceWatcher::WatchForUnregistration);
    const auto running = [&] { return bus.interface() && bus.interface()->isServiceRegistered(classInfo.busName()).value(); };
    if (!running())
        return true;
    QEventLoop wait;
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    return !running();
}

SimClient::ObjectAddress SimClient::DefaultInterface()
{
    Connect();
    return {m_server, m_object};
}

void SimClient::dropConnection()
{
    m_connected = false;
    m_serverWatcher->setWatchedServices({});
    m_bus.unregisterObject(m_sinkPath);
    m_server.clear();
    m_object.clear();
    m_cookie = 0;
}

void SimClient::deliverEvent(int dispatchId)
{
    const std::function<void()> &handler = dispatchId == SimClasses::SimCloseId ? OnSimClose
        : dispatchId == SimClasses::ShowExerciseId                             ? OnShowExercise
                                                                               : std::function<void()>();
    // A copy: the handler may rebind the handlers. Its failure is shown, and the server still gets its answer.
    if (const std::function<void()> run = handler)
        RunGuarded(run);
}

void SimClient::serverVanished(const QString &name)
{
    if (!m_connected || name != m_server)
        return;
    dropConnection();
    if (const std::function<void()> run = OnSimClose)
        RunGuarded(run);
}

} // namespace vantrel
