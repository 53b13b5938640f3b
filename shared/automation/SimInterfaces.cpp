#include "automation/SimInterfaces.h"

#include "automation/SimClasses.h"
#include "automation/SimEventSink.h"
#include "automation/TSimServer.h"

#include "SimInterfaceIncludes.inc"

#include <algorithm>

namespace vantrel::SimInterfaces {

namespace {

template<class Adaptor>
QLatin1String adaptorInterface()
{
    const QMetaObject &meta = Adaptor::staticMetaObject;
    return QLatin1String(meta.classInfo(meta.indexOfClassInfo("D-Bus Interface")).value());
}

struct ServerRow
{
    QLatin1String interfaceName;
    void (*attach)(TSimServer *object);
};

struct EventsRow
{
    QLatin1String interfaceName;
    void (*attach)(SimEventSink *sink);
    std::optional<QDBusPendingCall> (*send)(int dispatchId, const QString &service, const QString &path,
                                            const QDBusConnection &bus, int timeoutMs);
};

template<class Proxy>
std::optional<QDBusPendingCall> sendThrough(int dispatchId, const QString &service, const QString &path,
                                            const QDBusConnection &bus, int timeoutMs)
{
    Proxy proxy(service, path, bus);
    proxy.setTimeout(timeoutMs);
    if (dispatchId == SimClasses::SimCloseId)
        return proxy.SimClose();
    // Only the interfaces that have the event can send it.
    if constexpr (requires { proxy.ShowExercise(); }) {
        if (dispatchId == SimClasses::ShowExerciseId)
            return proxy.ShowExercise();
    }
    return std::nullopt;
}

struct LabWorkRow
{
    QLatin1String interfaceName;
    void (*attach)(TSimServer *object);
    QDBusPendingReply<> (*openLab)(const CallTarget &target, const QString &labId);
    QDBusPendingReply<> (*resetLab)(const CallTarget &target, const QString &labId);
    /** nullptr where the interface has no `AllowReader`. */
    QDBusPendingReply<> (*allowReader)(const CallTarget &target, const QString &reader);
};

template<class Proxy>
QDBusPendingReply<> openLabThrough(const CallTarget &target, const QString &labId)
{
    Proxy proxy(target.service, target.path, target.bus);
    proxy.setTimeout(target.timeoutMs);
    return proxy.OpenLab(labId);
}

template<class Proxy>
QDBusPendingReply<> resetLabThrough(const CallTarget &target, const QString &labId)
{
    Proxy proxy(target.service, target.path, target.bus);
    proxy.setTimeout(target.timeoutMs);
    return proxy.ResetLab(labId);
}

using AllowReaderCall = QDBusPendingReply<> (*)(const CallTarget &, const QString &);

template<class Proxy>
constexpr AllowReaderCall allowReaderThrough()
{
    if constexpr (requires(Proxy &proxy, const QString &reader) { proxy.AllowReader(reader); }) {
        return [](const CallTarget &target, const QString &reader) {
            Proxy proxy(target.service, target.path, target.bus);
            proxy.setTimeout(target.timeoutMs);
            return proxy.AllowReader(reader);
        };
    } else {
        return nullptr;
    }
}

#define VANTREL_SIM_SERVER(stem) \
    ServerRow{adaptorInterface<stem##SimServerAdaptor>(), [](TSimServer *object) { new stem##SimServerAdaptor(object); }}
#define VANTREL_SIM_EVENTS(stem) \
    EventsRow{adaptorInterface<stem##SimEventsAdaptor>(), [](SimEventSink *sink) { new stem##SimEventsAdaptor(sink); }, \
              &sendThrough<stem##SimEventsProxy>}

#define VANTREL_SIM_LABWORK(stem) \
    LabWorkRow{adaptorInterface<stem##LabWorkAdaptor>(), [](TSimServer *object) { new stem##LabWorkAdaptor(object); }, \
               &openLabThrough<stem##LabWorkProxy>, &resetLabThrough<stem##LabWorkProxy>, allowReaderThrough<stem##LabWorkProxy>()}

const LabWorkRow *labWorkRow(const QString &interfaceName)
{
    static const LabWorkRow rows[] = {
#include "SimLabWorkRows.inc"
    };
    const auto it = std::find_if(std::begin(rows), std::end(rows), [&](const LabWorkRow &r) { return r.interfaceName == interfaceName; });
    return it == std::end(rows) ? nullptr : it;
}

const ServerRow *serverRow(const QString &interfaceName)
{
    static const ServerRow rows[] = {
#include "SimServerRows.inc"
    };
    const auto it = std::find_if(std::begin(rows), std::end(rows), [&](const ServerRow &r) { return r.interfaceName == interfaceName; });
    return it == std::end(rows) ? nullptr : it;
}

const EventsRow *eventsRow(const QString &interfaceName)
{
    static const EventsRow rows[] = {
#include "SimEventsRows.inc"
    };
    const auto it = std::find_if(std::begin(rows), std::end(rows), [&](const EventsRow &r) { return r.interfaceName == interfaceName; });
    return it == std::end(rows) ? nullptr : it;
}

#undef VANTREL_SIM_SERVER
#undef VANTREL_SIM_EVENTS
#undef VANTREL_SIM_LABWORK

} // namespace

bool attachServer(const QString &interfaceName, TSimServer *object)
{
    const ServerRow *row = serverRow(interfaceName);
    if (row)
        row->attach(object);
    return row;
}

bool attachEvents(const QString &interfaceName, SimEventSink *sink)
{
    const EventsRow *row = eventsRow(interfaceName);
    if (row)
        row->attach(sink);
    return row;
}

bool attachLabWork(const QString &interfaceName, TSimServer *object)
{
    const LabWorkRow *row = labWorkRow(interfaceName);
    if (row)
        row->attach(object);
    return row;
}

std::optional<QDBusPendingReply<>> openLab(const QString &interfaceName, const CallTarget &target, const QString &labId)
{
    const LabWorkRow *row = labWorkRow(interfaceName);
    return row ? std::optional(row->openLab(target, labId)) : std::nullopt;
}

std::optional<QDBusPendingReply<>> resetLab(const QString &interfaceName, const CallTarget &target, const QString &labId)
{
    const LabWorkRow *row = labWorkRow(interfaceName);
    return row ? std::optional(row->resetLab(target, labId)) : std::nullopt;
}

std::optional<QDBusPendingReply<>> allowReader(const QString &interfaceName, const CallTarget &target, const QString &reader)
{
    const LabWorkRow *row = labWorkRow(interfaceName);
    return row && row->allowReader ? std::optional(row->allowReader(target, reader)) : std::nullopt;
}

std::optional<QDBusPendingCall> sendEvent(const QString &interfaceName, int dispatchId, const QString &service,
                                          const QString &path, const QDBusConnection &bus, int timeoutMs)
{
    const EventsRow *row = eventsRow(interfaceName);
    return row ? row->send(dispatchId, service, path, bus, timeoutMs) : std::nullopt;
}

} // namespace vantrel::SimInterfaces
