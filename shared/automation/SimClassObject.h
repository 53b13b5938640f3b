#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>

namespace vantrel {

class SimServerModule;

/** The class object at "/": makes one `SimServer` object for every creation. */
class SimClassObject : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimClassObject)
public:
    explicit SimClassObject(SimServerModule &module);

public slots:
    /** The new object's path; fails when interfaceId is not this class's `ISimServer`. */
    QDBusObjectPath CreateInstance(const QString &interfaceId);

private:
    SimServerModule &m_module;
};

} // namespace vantrel
