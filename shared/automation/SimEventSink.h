#pragma once

#include <QDBusVirtualObject>

namespace vantrel {

class SimClient;

/**
 * A client's event sink: takes `ISimServerEvents` calls from the connected
 * server only and answers each after its handler has run.
 */
class SimEventSink : public QDBusVirtualObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimEventSink)
public:
    explicit SimEventSink(SimClient &client);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    SimClient &m_client;
};

} // namespace vantrel
