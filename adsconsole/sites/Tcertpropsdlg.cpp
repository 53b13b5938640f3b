#include "sites/Tcertpropsdlg.h"

#include "sites/CertificateTemplatePage.h"

namespace adsconsole {

Tcertpropsdlg::Tcertpropsdlg(QWidget *parent)
    : SitesPropertySheet(QStringLiteral("certpropsdlg"), parent)
{
    addPage(new CertificateTemplatePage, QStringLiteral("General"));
    addObjectAndSecurityPages();
}

Tcertpropsdlg::~Tcertpropsdlg() = default;

} // namespace adsconsole
