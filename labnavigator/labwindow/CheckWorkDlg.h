#pragma once

#include "platform/LabGoal.h"

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class CheckWorkDlg;
}

namespace labnavigator {

/**
 * "Check My Work": every goal of the lab with a tick or a cross and what
 * was found, and for a cross what differs and what was expected. Each line
 * reads to assistive technology as "Met: ..." or "Not met: ...".
 */
class CheckWorkDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckWorkDlg)
public:
    explicit CheckWorkDlg(QWidget *parent = nullptr);
    ~CheckWorkDlg() override;

    /** Fills the list and the summary above it with the results of a check. */
    void showResults(const vantrel::GoalResults &results);
    QListWidget *goalList() const;
    QString summary() const;

private:
    std::unique_ptr<Ui::CheckWorkDlg> m_ui;
};

} // namespace labnavigator
