#include "TDesktopSimServer.h"

#include "DesktopSimServerProxy.h"
#include "SimError.h"

TDesktopSimServer::TDesktopSimServer(QObject *parent, const QDBusConnection &bus)
    : SimClient(SimClasses::desktop(), parent, bus)
{
}

void TDesktopSimServer::BringToFront()
{
    const ObjectAddress object = DefaultInterface();
    DesktopSimServerProxy server(object.service, object.path, bus());
    server.setTimeout(CallTimeoutMs);
    QDBusPendingReply<> reply = server.BringToFront();
    reply.waitForFinished();
    if (reply.isError())
        throw SimError(SimError::Kind::Failed, reply.error().message());
}
