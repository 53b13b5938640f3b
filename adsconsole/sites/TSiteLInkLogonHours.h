#pragma once

#include "sheets/HourScheduleDialog.h"

namespace adsconsole {

/**
 * A site link's replication schedule, "Time of day constraints" with
 * "&Replication Available" and "&Replication Not Available". The console
 * makes one at start and every site link's sheet shows that one: it shows
 * the schedule it is given, and the selection stays as the learner left it
 * for the whole run.
 */
class TSiteLInkLogonHours final : public HourScheduleDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSiteLInkLogonHours)
public:
    explicit TSiteLInkLogonHours(QWidget *parent = nullptr);
    ~TSiteLInkLogonHours() override;
};

} // namespace adsconsole
