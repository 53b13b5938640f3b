#include "platform/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace vantrel {

namespace {

class FirstPaintWatcher final : public QObject
{
public:
    FirstPaintWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // Queued, so it runs once the whole window has painted and been flushed.
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_action;
};

} // namespace

void AfterFirstPaint(QWidget *window, std::function<void()> action)
{
    new FirstPaintWatcher(window, std::move(action));
}

void ReportFirstPaintIfAsked(QWidget *window)
{
    if (FirstPaintAsked())
        AfterFirstPaint(window, &ReportFirstPaint);
}

bool FirstPaintAsked()
{
    return qEnvironmentVariableIsSet("VANTREL_FIRST_PAINT");
}

void ReportFirstPaint()
{
    std::printf("first-paint %lld\n", MonotonicNs());
    std::fflush(stdout);
    if (qEnvironmentVariable("VANTREL_FIRST_PAINT") == QLatin1String("quit"))
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace vantrel
