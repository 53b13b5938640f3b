#include "automation/SimError.h"

#include <QDBusError>

namespace vantrel {

SimError::SimError(Kind kind, const QString &text)
    : std::runtime_error(text.toStdString())
    , m_kind(kind)
{
}

SimError SimError::CallFailed(const QString &progId, const QString &step, const QDBusError &error)
{
    if (error.type() == QDBusError::ServiceUnknown)
        return SimError(Kind::NotRegistered, QStringLiteral("The simulation %1 is not installed on this computer.").arg(progId));
    return SimError(Kind::Failed, QStringLiteral("The simulation %1 failed to %2: %3").arg(progId, step, error.message()));
}

} // namespace vantrel
