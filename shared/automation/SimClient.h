#pragma once

#include "automation/SimClasses.h"
#include "automation/SimInterfaces.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

class QDBusServiceWatcher;

namespace vantrel {

class SimEventSink;

/**
 * A client connection to one simulation's `SimServer` class (running-or-new:
 * the class's bus name reaches the running program, or the bus starts it).
 * No connection is made until Connect. Destroying the client disconnects it.
 *
 * Events arrive as synchronous calls on the client's sink; a handler may
 * disconnect (the server keeps serving meanwhile) but must not destroy the
 * client. A server that leaves the bus while connected counts as `SimClose`.
 */
class SimClient : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimClient)
public:
    /** Calls that must not freeze a window on a dead peer wait at most this long. */
    static constexpr int CallTimeoutMs = 5000;
    /** Creation may start the program; the bus ends a failed start sooner. */
    static constexpr int CreateTimeoutMs = 30000;

    explicit SimClient(const SimClassInfo &classInfo, QObject *parent = nullptr,
                       const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~SimClient() override;

    const SimClassInfo &classInfo() const { return m_class; }

    /**
     * Makes and subscribes a server object; does nothing when connected.
     * Throws SimError on failure, leaving the client disconnected.
     */
    void Connect();
    /**
     * Unsubscribes and releases the object; does nothing when disconnected.
     * The client is disconnected afterwards even when a call failed, which
     * is then thrown as SimError.
     */
    void Disconnect();
    bool Connected() const { return m_connected; }

    /**
     * Tells the server, through its lab work interface, the lab this client
     * works on; connects first. Throws SimError on failure.
     */
    void OpenLab(const QString &labId);
    /**
     * Has the server drop the lab's saved work and start it afresh, through
     * its lab work interface; connects first. Throws SimError on failure.
     */
    void ResetLab(const QString &labId);
    /**
     * Lets reader, a unique bus name, check the work this client does in the
     * server (through the server's lab reader); connects first. Throws
     * SimError on failure.
     */
    void AllowReader(const QString &reader);

    /**
     * Waits until no program serves the class on the bus, at most timeoutMs
     * (serving only the bus meanwhile); true when none does. A program that
     * ends has finished what it does at its end.
     */
    static bool WaitUntilEnded(const SimClassInfo &classInfo, int timeoutMs,
                               const QDBusConnection &bus = QDBusConnection::sessionBus());

    /** The handlers bound to the events; an event without a handler is ignored. */
    std::function<void()> OnSimClose;
    std::function<void()> OnShowExercise;

    /** The connected server's unique bus name (empty while disconnected). */
    QString serverName() const { return m_server; }
    QString objectPath() const { return m_object; }
    /** Where this client's sink is offered on its own connection while connected. */
    QString sinkPath() const { return m_sinkPath; }

protected:
    struct ObjectAddress
    {
        QString service;
        QString path;
    };
    /** The default interface's object, connecting first when disconnected. */
    ObjectAddress DefaultInterface();
    QDBusConnection bus() const { return m_bus; }

private:
    friend class SimEventSink;

    using LabWorkCall = std::optional<QDBusPendingReply<>> (*)(const QString &interfaceName, const SimInterfaces::CallTarget &target, const QString &argument);
    /**
     * Makes a lab work call on the default interface's object and waits for it;
     * absent is the failure's text when the interface has no such member, step
     * names the call in a failure of its own.
     */
    void callLabWork(LabWorkCall call, const QString &argument, const QString &absent, const QString &step);
    void deliverEvent(int dispatchId);
    void serverVanished(const QString &name);
    void dropConnection();

    const SimClassInfo &m_class;
    QDBusConnection m_bus;
    SimEventSink *m_sink;
    QString m_sinkPath;
    QDBusServiceWatcher *m_serverWatcher;
    bool m_connected = false;
    QString m_server;
    QString m_object;
    uint m_cookie = 0;
};

} // namespace vantrel
