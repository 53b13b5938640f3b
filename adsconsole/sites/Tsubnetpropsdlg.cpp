#include "sites/Tsubnetpropsdlg.h"

#include "sites/SubnetLocationPage.h"
#include "sites/SubnetPage.h"

namespace adsconsole {

Tsubnetpropsdlg::Tsubnetpropsdlg(QWidget *parent)
    : SitesPropertySheet(QStringLiteral("subnetpropsdlg"), parent)
{
    addPage(new SubnetPage, QStringLiteral("Subnet"));
    addPage([] { return new SubnetLocationPage; }, QStringLiteral("Location"));
    addObjectAndSecurityPages();
}

Tsubnetpropsdlg::~Tsubnetpropsdlg() = default;

} // namespace adsconsole
