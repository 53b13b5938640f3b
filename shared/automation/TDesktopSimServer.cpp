#include "automation/TDesktopSimServer.h"

#include "automation/SimError.h"
#include "DesktopSimServerProxy.h"

namespace vantrel {

TDesktopSimServer::TDesktopSimServer(QObject *parent, const QDBusConnection &bus)
    : SimClient(SimClasses::desktop(), parent, bus)
{
}

TDesktopSimServer::~TDesktopSimServer() = default;

void TDesktopSimServer::BringToFront()
{
    const ObjectAddress object = DefaultInterface();
    if (!m_server || m_server->service() != object.service || m_server->path() != object.path) {
        m_server = std::make_unique<DesktopSimServerProxy>(object.service, object.path, bus());
        m_server->setTimeout(CallTimeoutMs);
    }
    QDBusPendingReply<> reply = m_server->BringToFront();
    reply.waitForFinished();
    if (reply.isError())
        throw SimError(SimError::Kind::Failed, reply.error().message());
}

} // namespace vantrel
