#include "sites/Tserverpropsdlg.h"

#include "sites/ServerPage.h"

namespace adsconsole {

Tserverpropsdlg::Tserverpropsdlg(QWidget *parent)
    : SitesPropertySheet(QStringLiteral("serverpropsdlg"), parent)
{
    addPage(new ServerPage, QStringLiteral("Server"));
    addObjectAndSecurityPages();
}

Tserverpropsdlg::~Tserverpropsdlg() = default;

} // namespace adsconsole
