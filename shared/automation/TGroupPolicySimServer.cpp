#include "automation/TGroupPolicySimServer.h"

#include "automation/SimError.h"
#include "GroupPolicySimServerProxy.h"

namespace vantrel {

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

TGroupPolicySimServer::~TGroupPolicySimServer() = default;

void TGroupPolicySimServer::BringToFront()
{
    const ObjectAddress object = DefaultInterface();
    if (!m_server || m_server->service() != object.service || m_server->path() != object.path) {
        m_server = std::make_unique<GroupPolicySimServerProxy>(object.service, object.path, bus());
        m_server->setTimeout(CallTimeoutMs);
    }
    QDBusPendingReply<> reply = m_server->BringToFront();
    reply.waitForFinished();
    if (reply.isError())
        throw SimError(SimError::Kind::Failed, reply.error().message());
}

} // namespace vantrel
