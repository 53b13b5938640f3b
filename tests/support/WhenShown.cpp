#include "support/WhenShown.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vantrel {

void WhenShown(QWidget *widget, std::function<void()> action, int timeoutMs)
{
    auto *poll = new QTimer;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, target = QPointer<QWidget>(widget), action = std::move(action), deadline] {
        if (target && target->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action();
        } else if (!target || deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(5);
}

} // namespace vantrel
