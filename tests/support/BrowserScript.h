#pragma once

#include <QString>
#include <QVariant>

namespace labnavigator {

class BrowserView;

/**
 * The value of a script run in the browser's shown document, waiting for it
 * in the event loop; an invalid value when it does not come in time.
 */
QVariant EvaluateScript(BrowserView *browser, const QString &script);

/** Runs script again and again until its value is true; false when it is not within timeoutMs. */
bool WaitForScript(BrowserView *browser, const QString &script, int timeoutMs);

} // namespace labnavigator
