#include "sites/TSiteLInkLogonHours.h"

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

} // namespace adsconsole
