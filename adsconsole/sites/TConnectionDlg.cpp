#include "sites/TConnectionDlg.h"

#include "sites/ConnectionPage.h"

namespace adsconsole {

TConnectionDlg::TConnectionDlg(TSiteLInkLogonHours &schedule, QWidget *parent)
    : SitesPropertySheet(QStringLiteral("ConnectionDlg"), parent)
{
    addPage(new ConnectionPage(schedule), QStringLiteral("Active Directory Connection"));
    addObjectAndSecurityPages();
}

TConnectionDlg::~TConnectionDlg() = default;

} // namespace adsconsole
