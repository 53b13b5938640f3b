#include "sites/SiteSettingsSheet.h"

#include "sites/SiteSettingsPage.h"

namespace adsconsole {

SiteSettingsSheet::SiteSettingsSheet(TSiteLInkLogonHours &schedule, QWidget *parent)
    : SitesPropertySheet(QStringLiteral("SiteSettingsSheet"), parent)
{
    addPage(new SiteSettingsPage(schedule), QStringLiteral("Site Settings"));
    addObjectAndSecurityPages();
}

SiteSettingsSheet::~SiteSettingsSheet() = default;

} // namespace adsconsole
