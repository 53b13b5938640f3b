#pragma once

#include "sheets/HourScheduleDialog.h"

namespace adsconsole {

/**
 * The replication schedule, "Time of day constraints" with
 * "&Replication Available" and "&Replication Not Available". The console
 * makes one at start and every site link and connection sheet shows that
 * one, so the hours and the selection stay as the learner left them, from
 * any object to any other, for the whole run. Nothing is stored on an object.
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
