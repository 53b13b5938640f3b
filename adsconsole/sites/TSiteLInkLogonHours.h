#pragma once

#include "sheets/HourScheduleDialog.h"

namespace adsconsole { class ReplicationSchedule; }

namespace adsconsole {

/**
 * The replication schedule, "Time of day constraints" with
 * "&Replication Available" and "&Replication Not Available". The console
 * makes one at start and every sheet with a schedule shows that one: it
 * shows the schedule it is given, and the selection stays as the learner
 * left it for the whole run.
 */
class TSiteLInkLogonHours final : public HourScheduleDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSiteLInkLogonHours)
public:
    explicit TSiteLInkLogonHours(QWidget *parent = nullptr);
    ~TSiteLInkLogonHours() override;

    /** Shows the schedule for editing; true, with the learner's hours in schedule, after OK. */
    bool edit(ReplicationSchedule &schedule);
};

} // namespace adsconsole
