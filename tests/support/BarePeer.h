#pragma once

#include "automation/SimClasses.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QTest>

namespace vantrel {

/**
 * A second connection to the private bus, a peer of the test's own: it
 * creates objects by hand and subscribes only when told, as a careless or
 * hostile client would. Calls wait with the event loop running, so a server
 * in the test's own process can answer them.
 */
class BarePeer
{
public:
    BarePeer()
        : m_connection(QDBusConnection::connectToBus(PrivateBus::instance()->address(), QStringLiteral("bare-peer")))
    {
    }
    ~BarePeer() { QDBusConnection::disconnectFromBus(QStringLiteral("bare-peer")); }
    BarePeer(const BarePeer &) = delete;
    BarePeer &operator=(const BarePeer &) = delete;

    QDBusConnection &connection() { return m_connection; }

    /** Creates an object of the class; its path, or an empty string on failure. */
    QString create(const SimClassInfo &info)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(info.busName(), QStringLiteral("/"),
                                                           QStringLiteral("com.marrowind.Sim.ClassObject"),
                                                           QStringLiteral("CreateInstance"));
        call << SimClasses::braced(info.serverInterfaceId);
        QDBusPendingReply<QDBusObjectPath> reply = finished(call);
        m_server = reply.isValid() ? reply.reply().service() : QString();
        return reply.isValid() ? reply.value().path() : QString();
    }

    /** Subscribes, for the object made last, a sink that nothing answers at; true when accepted. */
    bool advise(const SimClassInfo &info, const QString &objectPath)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(m_server, objectPath, QStringLiteral("com.marrowind.Sim.ConnectionPoint"),
                                                           QStringLiteral("Advise"));
        call << SimClasses::braced(info.eventsInterfaceId) << QVariant::fromValue(QDBusObjectPath("/nobody"));
        return finished(call).isValid();
    }

private:
    QDBusPendingCall finished(const QDBusMessage &call)
    {
        QDBusPendingCall pending = m_connection.asyncCall(call, 10000);
        // An unfinished call reads as a failure below.
        (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 15000);
        return pending;
    }

    QDBusConnection m_connection;
    QString m_server;
};

} // namespace vantrel
