#include "sites/Tsitelinkdlg.h"

#include "sites/SiteLinkGeneralPage.h"

namespace adsconsole {

Tsitelinkdlg::Tsitelinkdlg(TSiteLInkLogonHours &schedule, QWidget *parent)
    : SitesPropertySheet(QStringLiteral("sitelinkdlg"), parent)
{
    addPage(new SiteLinkGeneralPage(schedule), QStringLiteral("General"));
    addObjectAndSecurityPages();
}

Tsitelinkdlg::~Tsitelinkdlg() = default;

} // namespace adsconsole
