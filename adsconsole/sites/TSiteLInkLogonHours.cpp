#include "sites/TSiteLInkLogonHours.h"

#include "widgets/HourGrid.h"

namespace adsconsole {

TSiteLInkLogonHours::TSiteLInkLogonHours(QWidget *parent)
    : HourScheduleDialog({QStringLiteral("&Replication Available"), QStringLiteral("&Replication Not Available"),
                          QStringLiteral("Hours with replication available are blue"),
                          QStringLiteral("Hours with replication not available are white"),
                          QStringLiteral("replication available"), QStringLiteral("replication not available")},
                         parent)
{
    setObjectName(QStringLiteral("SiteLInkLogonHours"));
}

TSiteLInkLogonHours::~TSiteLInkLogonHours() = default;

bool TSiteLInkLogonHours::edit(ReplicationSchedule &schedule)
{
    grid()->setSchedule(schedule);
    if (exec() != QDialog::Accepted)
        return false;
    schedule = grid()->schedule();
    return true;
}

} // namespace adsconsole
