#pragma once

#include "automation/LabWorkTypes.h"
#include "automation/SimError.h"

#include <QDBusContext>
#include <QDBusError>

#include <exception>

namespace vantrel {

/**
 * Runs a call of the program's own for a bus caller, turning a failure into
 * the error the caller is answered with, given to answerError as its name and
 * text (SimError::Kind::NotRunning as NotRunningError); what names the call
 * in a failure that says nothing.
 */
template<class Call, class AnswerError>
void RunAnsweringFailure(const char *what, Call call, AnswerError answerError)
{
    try {
        call();
    } catch (const SimError &failure) {
        answerError(failure.kind() == SimError::Kind::NotRunning ? QString::fromLatin1(NotRunningError)
                                                                  : QDBusError::errorString(QDBusError::Failed),
                    failure.text());
    } catch (const std::exception &failure) {
        answerError(QDBusError::errorString(QDBusError::Failed), QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        answerError(QDBusError::errorString(QDBusError::Failed), QStringLiteral("%1 failed.").arg(QLatin1String(what)));
    }
}

/** The same for the bus caller of context, which gets the error reply. */
template<class Call>
void RunForCaller(const QDBusContext &context, const char *what, Call call)
{
    RunAnsweringFailure(what, call, [&context](const QString &name, const QString &text) { context.sendErrorReply(name, text); });
}

} // namespace vantrel
