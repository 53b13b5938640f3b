#include "automation/SimClassObject.h"

#include "automation/SimServerModule.h"
#include "automation/TSimServer.h"
#include "SimClassObjectAdaptor.h"

#include <QUuid>

namespace vantrel {

SimClassObject::SimClassObject(SimServerModule &module)
    : QObject(&module)
    , m_module(module)
{
    new SimClassObjectAdaptor(this);
}

QDBusObjectPath SimClassObject::CreateInstance(const QString &interfaceId)
{
    const QUuid wanted = QUuid::fromString(interfaceId);
    if (wanted.isNull() || wanted != QUuid::fromString(SimClasses::braced(m_module.classInfo().serverInterfaceId))) {
        sendErrorReply(QStringLiteral("com.marrowind.Sim.Error.NoInterface"),
                       QStringLiteral("The %1 object does not offer the interface %2.")
                           .arg(m_module.classInfo().progId(), interfaceId));
        return {};
    }
    QString error;
    TSimServer *object = m_module.createObject(message().service(), &error);
    if (!object) {
        sendErrorReply(QDBusError::Failed, error);
        return {};
    }
    return QDBusObjectPath(object->path());
}

} // namespace vantrel
