#include "support/BrowserScript.h"

#include "browserapi/BrowserView.h"

#include <QTest>

#include <memory>
#include <optional>

namespace labnavigator {

QVariant EvaluateScript(BrowserView *browser, const QString &script)
{
    // The answer may come after the wait has given up, so it goes where it outlives this call.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    browser->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    return QTest::qWaitFor([&] { return answer->has_value(); }, 20000) ? answer->value() : QVariant();
}

bool WaitForScript(BrowserView *browser, const QString &script, int timeoutMs)
{
    return QTest::qWaitFor([&] { return EvaluateScript(browser, script).toBool(); }, timeoutMs);
}

} // namespace labnavigator
