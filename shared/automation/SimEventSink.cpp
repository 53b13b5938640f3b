#include "automation/SimEventSink.h"

#include "automation/SimClient.h"
#include "automation/SimInterfaces.h"

#include <QDBusMessage>

namespace vantrel {

SimEventSink::SimEventSink(SimClient &client)
    : QObject(&client)
    , m_client(client)
    , m_hasInterface(SimInterfaces::attachEvents(client.classInfo().eventsInterface(), this))
{
}

void SimEventSink::SimClose()
{
    deliver(SimClasses::SimCloseId);
}

void SimEventSink::ShowExercise()
{
    deliver(SimClasses::ShowExerciseId);
}

void SimEventSink::deliver(int dispatchId)
{
    // Events come from the connected server alone; anyone else could fake a close.
    if (calledFromDBus() && (!m_client.Connected() || message().service() != m_client.serverName())) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the connected server may raise events here."));
        return;
    }
    // The answer goes out when this returns, after the handler has run.
    m_client.deliverEvent(dispatchId);
}

} // namespace vantrel
