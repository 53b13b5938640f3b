#include "sites/SiteSettingsSheet.h"

#include "sites/SiteSettingsPage.h"

namespace adsconsole {

SiteSettingsSheet::SiteSettingsSheet(QWidget *parent)
    : SitesPropertySheet(QStringLiteral("SiteSettingsSheet"), parent)
{
    addPage(new SiteSettingsPage, QStringLiteral("Site Settings"));
    addObjectAndSecurityPages();
}

SiteSettingsSheet::~SiteSettingsSheet() = default;

} // namespace adsconsole
