#pragma once

#include <QDBusContext>
#include <QObject>

namespace vantrel {

class SimClient;

/**
 * A client's event sink. It carries the adaptor generated from its class's
 * `ISimServerEvents` XML, which also answers its introspection; it takes
 * events from the connected server only and answers each after its handler
 * has run.
 */
class SimEventSink : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimEventSink)
public:
    explicit SimEventSink(SimClient &client);

    /** False when this build has no XML for the class's events interface. */
    bool hasInterface() const { return m_hasInterface; }

public slots:
    // ISimServerEvents; the generated adaptor offers only the events its interface has.
    void SimClose();
    void ShowExercise();

private:
    void deliver(int dispatchId);

    SimClient &m_client;
    bool m_hasInterface;
};

} // namespace vantrel
