#include "TGroupPolicySimServer.h"

#include "GroupPolicySimServerProxy.h"
#include "SimError.h"

TGroupPolicySimServer::TGroupPolicySimServer(QObject *parent, const QDBusConnection &bus)
    : SimClient(SimClasses::groupPolicy(), parent, bus)
{
    // SimClose from the tool lets it go; a failure to tell it is of no use to anyone.
    OnSimClose = [this] {
        try {
            Disconnect();
        } catch (const SimError &) {
        }
    };
}

void TGroupPolicySimServer::BringToFront()
{
    const ObjectAddress object = DefaultInterface();
    GroupPolicySimServerProxy server(object.service, object.path, bus());
    server.setTimeout(CallTimeoutMs);
    QDBusPendingReply<> reply = server.BringToFront();
    reply.waitForFinished();
    if (reply.isError())
        throw SimError(SimError::Kind::Failed, reply.error().message());
}
