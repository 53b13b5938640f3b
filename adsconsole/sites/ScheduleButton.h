#pragma once

#include "model/ReplicationSchedule.h"

#include <QObject>

class QAbstractButton;

namespace adsconsole {

class TSiteLInkLogonHours;

/**
 * "Change Schedule..." of a sheet: the schedule the sheet will store, which
 * the button shows in the console's schedule dialog. OK there keeps the
 * learner's hours for the sheet's own OK; the sheet's Cancel drops them.
 */
class ScheduleButton final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleButton)
public:
    ScheduleButton(QAbstractButton *button, TSiteLInkLogonHours &dialog);

    void load(const ReplicationSchedule &schedule) { m_schedule = schedule; }
    const ReplicationSchedule &schedule() const { return m_schedule; }

private:
    TSiteLInkLogonHours &m_dialog;
    ReplicationSchedule m_schedule;
};

} // namespace adsconsole
