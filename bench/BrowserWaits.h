#pragma once

#include "browserapi/BrowserView.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <memory>

// Waits on the browser for the benchmarks that show pages, through the event
// loop, so that the browser's answers come as soon as they can.

/** The value of script run in the shown document; an invalid value when no answer comes within timeoutMs. */
inline QVariant ScriptValue(labnavigator::BrowserView *browser, const QString &script, int timeoutMs = 10000)
{
    // An answer that comes after the wait gave up lands in this shared record and finds no loop to end.
    struct Answer
    {
        QVariant value;
        bool came = false;
    };
    const auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    browser->runJavaScript(script, [answer, waiting = QPointer<QEventLoop>(&loop)](const QVariant &result) {
        answer->value = result;
        answer->came = true;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return answer->came ? answer->value : QVariant();
}

/** Waits for the load already asked of browser to end; true when the page loaded within timeoutMs. */
inline bool PageLoadEnded(labnavigator::BrowserView *browser, int timeoutMs = 30000)
{
    QEventLoop loop;
    bool loaded = false;
    // The loop is the connection's context: no later load reaches this frame once it is gone.
    QObject::connect(browser, &labnavigator::BrowserView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return loaded;
}
