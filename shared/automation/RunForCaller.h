#pragma once

#include "automation/LabWorkTypes.h"
#include "automation/SimError.h"

#include <QDBusContext>
#include <QDBusError>

#include <exception>

namespace vantrel {

/**
 * Runs a call of the program's own for the bus caller of context, turning a
 * failure into the caller's error reply (SimError::Kind::NotRunning as
 * NotRunningError); what names the call in a failure that says nothing.
 */
template<class Call>
void RunForCaller(const QDBusContext &context, const char *what, Call call)
{
    try {
        call();
    } catch (const SimError &failure) {
        context.sendErrorReply(failure.kind() == SimError::Kind::NotRunning ? QString::fromLatin1(NotRunningError)
                                                                             : QDBusError::errorString(QDBusError::Failed),
                               failure.text());
    } catch (const std::exception &failure) {
        context.sendErrorReply(QDBusError::Failed, QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        context.sendErrorReply(QDBusError::Failed, QStringLiteral("%1 failed.").arg(QLatin1String(what)));
    }
}

} // namespace vantrel
