#pragma once

#include "sheets/HourScheduleDialog.h"

namespace adsconsole {

/**
 * The schedule of NTDS Site Settings and of a connection, "Schedule for"
 * the object's name: each hour replicates "&None", "&Once per Hour",
 * "&Twice per Hour" or "&Four Times per Hour", and every hour once at
 * first. Each press of a sheet's button makes one, so nothing of it stays
 * between openings.
 */
class ReplicationFrequencyDialog final : public HourScheduleDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplicationFrequencyDialog)
public:
    explicit ReplicationFrequencyDialog(QWidget *parent = nullptr);
    ~ReplicationFrequencyDialog() override;

    /** Titles the dialog after the object whose schedule it shows. */
    void setSubject(const QString &name);
};

} // namespace adsconsole
