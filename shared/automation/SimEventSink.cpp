#include "automation/SimEventSink.h"

#include "automation/SimClient.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace vantrel {

SimEventSink::SimEventSink(SimClient &client)
    : QDBusVirtualObject(&client)
    , m_client(client)
{
}

QString SimEventSink::introspect(const QString &) const
{
    const SimClassInfo &info = m_client.classInfo();
    QString xml = QStringLiteral("  <interface name=\"%1\">\n"
                                 "    <annotation name=\"com.marrowind.Sim.HelpString\" value=\"%2\"/>\n")
                      .arg(info.eventsInterface(), QLatin1String(SimClasses::EventsInterfaceHelp));
    for (const SimMember &member : info.eventMembers) {
        xml += QStringLiteral("    <method name=\"%1\">\n"
                              "      <annotation name=\"com.marrowind.Sim.DispId\" value=\"%2\"/>\n"
                              "    </method>\n")
                   .arg(QLatin1String(member.name))
                   .arg(member.dispatchId);
    }
    return xml + QStringLiteral("  </interface>\n");
}

bool SimEventSink::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    QDBusConnection bus(connection);
    // Events come from the connected server alone; anyone else could fake a close.
    if (!m_client.Connected() || message.service() != m_client.serverName()) {
        bus.send(message.createErrorReply(QDBusError::AccessDenied,
                                          QStringLiteral("Only the connected server may raise events here.")));
        return true;
    }
    const SimClassInfo &info = m_client.classInfo();
    const SimMember *member = info.eventByName(message.member());
    if (!member || (!message.interface().isEmpty() && message.interface() != info.eventsInterface())) {
        bus.send(message.createErrorReply(QDBusError::UnknownMethod,
                                          QStringLiteral("No event %1.%2 here.").arg(message.interface(), message.member())));
        return true;
    }
    const QDBusMessage reply = message.createReply();
    m_client.deliverEvent(member->dispatchId);
    bus.send(reply);
    return true;
}

} // namespace vantrel
