#include "automation/TSimServer.h"

#include "AdsConsoleSimServerAdaptor.h"
#include "automation/SimServerModule.h"
#include "DesktopSimServerAdaptor.h"
#include "SimConnectionPointAdaptor.h"
#include "SimUnknownAdaptor.h"

#include <QDBusMessage>
#include <QUuid>

#include <exception>

namespace vantrel {

namespace {

// The `ISimServer` each server program of this system offers, by class id.
struct ServerInterface
{
    const SimClassInfo &(*classInfo)();
    void (*attach)(TSimServer *object);
};

const ServerInterface serverInterfaces[] = {
    {&SimClasses::desktop, [](TSimServer *object) { new DesktopSimServerAdaptor(object); }},
    {&SimClasses::adsConsole, [](TSimServer *object) { new AdsConsoleSimServerAdaptor(object); }},
};

// A client that does not answer an event within this time is given up.
constexpr int EventTimeoutMs = 10000;

} // namespace

TSimServer::TSimServer(SimServerModule &module, QString creator, int number)
    : QObject(&module)
    , m_module(module)
    , m_creator(std::move(creator))
    , m_path(QStringLiteral("/SimServer/%1").arg(number))
{
    new SimConnectionPointAdaptor(this);
    new SimUnknownAdaptor(this);
    for (const ServerInterface &server : serverInterfaces) {
        if (&server.classInfo() == &module.classInfo())
            server.attach(this);
    }
}

bool TSimServer::callerMayUse()
{
    if (!calledFromDBus() || message().service() == m_creator)
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the client that created this object may use it."));
    return false;
}

uint TSimServer::Advise(const QString &interfaceId, const QDBusObjectPath &sink)
{
    if (!callerMayUse())
        return 0;
    const QUuid wanted = QUuid::fromString(interfaceId);
    if (wanted.isNull() || wanted != QUuid::fromString(SimClasses::braced(m_module.classInfo().eventsInterfaceId))) {
        sendErrorReply(QStringLiteral("com.marrowind.Sim.Error.NoConnection"),
                       QStringLiteral("The object has no connection point for %1.").arg(interfaceId));
        return 0;
    }
    if (hasSink()) {
        sendErrorReply(QStringLiteral("com.marrowind.Sim.Error.AdviseLimit"),
                       QStringLiteral("The connection point already has its subscriber."));
        return 0;
    }
    m_sinkPath = sink.path();
    return ++m_cookie;
}

void TSimServer::Unadvise(uint cookie)
{
    if (!callerMayUse())
        return;
    if (!hasSink() || cookie != m_cookie) {
        sendErrorReply(QStringLiteral("com.marrowind.Sim.Error.NoConnection"),
                       QStringLiteral("No subscription has the cookie %1.").arg(cookie));
        return;
    }
    clearSink();
}

void TSimServer::Release()
{
    if (callerMayUse())
        m_module.releaseObject(this);
}

void TSimServer::BringToFront()
{
    if (!callerMayUse())
        return;
    // A failure inside the method becomes a failure for the caller.
    try {
        m_module.bringToFront();
    } catch (const std::exception &failure) {
        sendErrorReply(QDBusError::Failed, QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("BringToFront failed."));
    }
}

bool TSimServer::raiseEvent(int dispatchId)
{
    const SimMember *member = m_module.classInfo().eventById(dispatchId);
    if (!member || !hasSink())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(m_creator, m_sinkPath, m_module.classInfo().eventsInterface(),
                                                       QLatin1String(member->name));
    // The client may release this object while we wait: only locals are used afterwards.
    SimServerModule &module = m_module;
    QDBusConnection bus = module.bus();
    module.beginEvent();
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, EventTimeoutMs);
    module.endEvent();
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace vantrel
