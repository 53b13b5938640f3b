#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

/** The sheet of a site's NTDS Site Settings: "Site Settings" (SiteSettingsPage), "Object" and "Security". */
class SiteSettingsSheet final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteSettingsSheet)
public:
    explicit SiteSettingsSheet(QWidget *parent = nullptr);
    ~SiteSettingsSheet() override;
};

} // namespace adsconsole
