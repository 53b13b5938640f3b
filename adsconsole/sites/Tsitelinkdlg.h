#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

class TSiteLInkLogonHours;

/**
 * The sheet of a site link, and equally of a site link bridge: "General"
 * (SiteLinkGeneralPage), "Object" and "Security".
 */
class Tsitelinkdlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tsitelinkdlg)
public:
    explicit Tsitelinkdlg(TSiteLInkLogonHours &schedule, QWidget *parent = nullptr);
    ~Tsitelinkdlg() override;
};

} // namespace adsconsole
