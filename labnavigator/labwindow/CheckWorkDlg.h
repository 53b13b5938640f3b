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
 * reads to assistive technology as "Met: ..." or "Not met: ...". It is not
 * modal: it stays open beside the simulation, and its lines follow the work
 * (LiveWorkCheck); a line that changes is told to assistive technology.
 */
class CheckWorkDlg : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckWorkDlg)
public:
    explicit CheckWorkDlg(QWidget *parent = nullptr);
    ~CheckWorkDlg() override;

    /**
     * Fills the list and the summary above it with the results of a check;
     * lines that stay as they were are left alone. False when nothing changed.
     */
    bool showResults(const vantrel::GoalResults &results);
    /** Says above the lines that they are no longer followed, keeping them. */
    void showEnded(const QString &why);
    QListWidget *goalList() const;
    QString summary() const;

signals:
    /** A line turned from cross to tick or back; assistive technology was told. */
    void lineChanged(int row);

private:
    void showSummary(const QString &summary);

    std::unique_ptr<Ui::CheckWorkDlg> m_ui;
    vantrel::GoalResults m_shown;
};

} // namespace labnavigator
