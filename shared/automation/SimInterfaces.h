#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QString>

#include <optional>

namespace vantrel {

class SimEventSink;
class TSimServer;

/**
 * The code generated from the per-class interface XML in
 * shared/automation/dbus (an adaptor and a typed proxy for every
 * `ISimServer` and `ISimServerEvents` there), found by the interface's
 * bus name, so a class's identifiers alone choose its interfaces.
 */
namespace SimInterfaces {

/** Attaches the adaptor of the `ISimServer` named so to the object; false when there is no such XML. */
bool attachServer(const QString &interfaceName, TSimServer *object);

/** Attaches the adaptor of the events interface named so to a client's sink; false when there is no such XML. */
bool attachEvents(const QString &interfaceName, SimEventSink *sink);

/** Attaches the adaptor of the lab work interface named so to the object; false when there is no such XML. */
bool attachLabWork(const QString &interfaceName, TSimServer *object);

/** A peer's object and how long a call on it may wait. */
struct CallTarget
{
    QString service;
    QString path;
    QDBusConnection bus;
    int timeoutMs;
};

/** `OpenLab` through the lab work interface's typed proxy; nullopt when there is no such XML. */
std::optional<QDBusPendingReply<>> openLab(const QString &interfaceName, const CallTarget &target, const QString &labId);

/** `AllowReader` through the lab work interface's typed proxy; nullopt when the interface has no such member. */
/** `ResetLab` the same way. */
std::optional<QDBusPendingReply<>> resetLab(const QString &interfaceName, const CallTarget &target, const QString &labId);
std::optional<QDBusPendingReply<>> allowReader(const QString &interfaceName, const CallTarget &target, const QString &reader);

/**
 * Sends the event that has this dispatch id to a sink through the events
 * interface's typed proxy, waiting at most timeoutMs for the answer.
 * Nothing is sent (nullopt) when the interface has no such event.
 */
std::optional<QDBusPendingCall> sendEvent(const QString &interfaceName, int dispatchId, const QString &service,
                                          const QString &path, const QDBusConnection &bus, int timeoutMs);

} // namespace SimInterfaces

} // namespace vantrel
