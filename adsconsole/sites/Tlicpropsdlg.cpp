#include "sites/Tlicpropsdlg.h"

#include "sites/LicensingPage.h"

namespace adsconsole {

Tlicpropsdlg::Tlicpropsdlg(TSelectComp &picker, QWidget *parent)
    : SitesPropertySheet(QStringLiteral("licpropsdlg"), parent)
{
    addPage(new LicensingPage(picker), QStringLiteral("Licensing Settings"));
    addObjectAndSecurityPages();
}

Tlicpropsdlg::~Tlicpropsdlg() = default;

} // namespace adsconsole
