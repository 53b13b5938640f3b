#pragma once

#include "model/ReplicationSchedule.h"

#include <QObject>
#include <QString>

class QAbstractButton;

namespace adsconsole {

class TSiteLInkLogonHours;

/**
 * "Change Schedule..." of a sheet: the schedule the sheet will store, which
 * the button shows in a schedule dialog. OK there keeps the learner's hours
 * for the sheet's own OK; the sheet's Cancel drops them.
 *
 * A site link's button shows the console's one site link schedule dialog;
 * any other makes a frequency dialog (ReplicationFrequencyDialog) of its
 * own at each press, titled for the object loaded.
 */
class ScheduleButton final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleButton)
public:
    ScheduleButton(QAbstractButton *button, TSiteLInkLogonHours &dialog);
    explicit ScheduleButton(QAbstractButton *button);

    /** subject: the name of the object whose schedule it is. */
    void load(const ReplicationSchedule &schedule, const QString &subject)
    {
        m_schedule = schedule;
        m_subject = subject;
    }
    const ReplicationSchedule &schedule() const { return m_schedule; }

private:
    void pressed();

    QAbstractButton *m_button;
    TSiteLInkLogonHours *m_shared = nullptr;
    ReplicationSchedule m_schedule;
    QString m_subject;
};

} // namespace adsconsole
