#pragma once

#include <QString>

#include <functional>

namespace vantrel {

/**
 * Runs one command; a failure (an exception) inside it ends that command
 * only, and its text goes to the failure report. Returns false on failure.
 * Code without widgets runs its callers' commands through this, so a
 * program's own application object decides how a failure is shown.
 */
bool RunGuarded(const std::function<void()> &command);

/** The same, with the failure's text going to report. */
bool RunGuarded(const std::function<void()> &command, const std::function<void(const QString &)> &report);

/**
 * Where RunGuarded sends a failure's text: the default error box once the
 * application object has installed it, standard error until then. An empty
 * function restores standard error.
 */
void SetFailureReport(std::function<void(const QString &)> report);

} // namespace vantrel
