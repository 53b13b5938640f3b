#include "automation/SimClient.h"

#include "automation/SimError.h"
#include "automation/SimEventSink.h"
#include "automation/SimInterfaces.h"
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
        throw SimError::CallFailed(m_class.progId(), QStringLiteral("start"), created.error());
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
        throw SimError::CallFailed(m_class.progId(), QStringLiteral("accept the subscription"), advised.error());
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
        throw SimError::CallFailed(m_class.progId(), QStringLiteral("end the subscription"), unadvised.error());
    if (released.isError())
        throw SimError::CallFailed(m_class.progId(), QStringLiteral("release its object"), released.error());
}

void SimClient::OpenLab(const QString &labId)
{
    callLabWork(&SimInterfaces::openLab, labId, QStringLiteral("The simulation %1 keeps no lab work.").arg(m_class.progId()),
                QStringLiteral("open the lab"));
}

void SimClient::ResetLab(const QString &labId)
{
    callLabWork(&SimInterfaces::resetLab, labId, QStringLiteral("The simulation %1 keeps no lab work.").arg(m_class.progId()),
                QStringLiteral("reset the lab"));
}

void SimClient::AllowReader(const QString &reader)
{
    callLabWork(&SimInterfaces::allowReader, reader, QStringLiteral("The simulation %1 lets nobody read its work.").arg(m_class.progId()),
                QStringLiteral("let the lab window read the work"));
}

void SimClient::callLabWork(LabWorkCall call, const QString &argument, const QString &absent, const QString &step)
{
    const ObjectAddress object = DefaultInterface();
    std::optional<QDBusPendingReply<>> reply = call(m_class.labWorkInterface(), {object.service, object.path, m_bus, CallTimeoutMs}, argument);
    if (!reply)
        throw SimError(SimError::Kind::Failed, absent);
    reply->waitForFinished();
    if (reply->isError())
        throw SimError::CallFailed(m_class.progId(), step, reply->error());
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
