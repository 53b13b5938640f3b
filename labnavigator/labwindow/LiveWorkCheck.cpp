#include "labwindow/LiveWorkCheck.h"

#include "automation/SimError.h"
#include "labwindow/CheckWorkDlg.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace labnavigator {

LiveWorkCheck::LiveWorkCheck(CheckWorkDlg &window, std::function<vantrel::GoalResults()> check, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_check(std::move(check))
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(RefreshMs);
    connect(m_timer, &QTimer::timeout, this, &LiveWorkCheck::refresh);
    // Followed only while it shows: a closed window costs nothing.
    m_window.installEventFilter(this);
}

QString LiveWorkCheck::endedText()
{
    return QStringLiteral("The simulation has ended. These are the results of the last check; start the simulation "
                          "and press Check My Work to follow your work again.");
}

bool LiveWorkCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show)
            m_timer->start();
        else if (event->type() == QEvent::Hide)
            m_timer->stop();
    }
    return QObject::eventFilter(watched, event);
}

void LiveWorkCheck::refresh()
{
    vantrel::GoalResults results;
    try {
        results = m_check();
    } catch (const vantrel::SimError &) {
        m_timer->stop();
        m_window.showEnded(endedText());
        return;
    }
    if (m_window.showResults(results))
        emit resultsChanged(std::all_of(results.cbegin(), results.cend(), [](const vantrel::GoalResult &r) { return r.passed; }));
}

} // namespace labnavigator
