#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintProbe final : public QObject
{
public:
    FirstPaintProbe(QWidget *window, bool quit) : QObject(window), m_quit(quit) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The stamp is taken once the whole window has painted and been flushed.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        if (m_quit)
            QCoreApplication::quit();
    }

    bool m_quit;
    bool m_seen = false;
};

} // namespace

void ReportFirstPaintIfAsked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("VANTREL_FIRST_PAINT"))
        return;
    const bool quit = qEnvironmentVariable("VANTREL_FIRST_PAINT") == QLatin1String("quit");
    window->installEventFilter(new FirstPaintProbe(window, quit));
}
