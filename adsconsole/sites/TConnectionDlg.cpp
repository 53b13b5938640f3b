#include "sites/TConnectionDlg.h"

#include "sites/ConnectionPage.h"

namespace adsconsole {

TConnectionDlg::TConnectionDlg(QWidget *parent)
    : SitesPropertySheet(QStringLiteral("ConnectionDlg"), parent)
{
    addPage(new ConnectionPage, QStringLiteral("Active Directory Connection"));
    addObjectAndSecurityPages();
}

TConnectionDlg::~TConnectionDlg() = default;

} // namespace adsconsole
