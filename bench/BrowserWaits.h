#pragma once

#include "browser/BrowserView.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariant>

// Waits on the browser for the benchmarks that show pages, through the event
// loop, so that the browser's answers come as soon as they can.

/** The value of script run in the shown document; an invalid value when no answer comes within ten seconds. */
inline QVariant ScriptValue(labnavigator::BrowserView *browser, const QString &script)
{
    QEventLoop loop;
    QVariant value;
    browser->runJavaScript(script, [&](const QVariant &result) {
        value = result;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

/**
 * Waits for the load already asked of browser to end, its owner's handler
 * still called; true when the page loaded.
 */
inline bool PageLoadEnded(labnavigator::BrowserView *browser)
{
    QEventLoop loop;
    bool loaded = false;
    const auto ownersCall = browser->onLoadFinished;
    browser->onLoadFinished = [&](bool ok) {
        if (ownersCall)
            ownersCall(ok);
        loaded = ok;
        loop.quit();
    };
    loop.exec();
    browser->onLoadFinished = ownersCall;
    return loaded;
}
