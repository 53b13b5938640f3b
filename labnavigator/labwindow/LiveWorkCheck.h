#pragma once

#include "platform/LabGoal.h"

#include <QObject>

#include <functional>

class QTimer;

namespace labnavigator {

class CheckWorkDlg;

/**
 * Keeps "Check My Work" following the learner's work: while its window is
 * open, the goals are judged again every RefreshMs, and the window changes
 * only where a result did. Once the simulation has ended the window says
 * so, keeps the last results, and waits until it is opened again.
 */
class LiveWorkCheck : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LiveWorkCheck)
public:
    /** Within this long of a change, the window shows it. */
    static constexpr int RefreshMs = 500;

    /** check judges the goals, throwing vantrel::SimError when it cannot. */
    LiveWorkCheck(CheckWorkDlg &window, std::function<vantrel::GoalResults()> check, QObject *parent);

    /** The text the window shows once the simulation has ended. */
    static QString endedText();

signals:
    /** The results changed while the window followed the work; allMet tells whether every goal now passes. */
    void resultsChanged(bool allMet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    CheckWorkDlg &m_window;
    std::function<vantrel::GoalResults()> m_check;
    QTimer *m_timer;
};

} // namespace labnavigator
