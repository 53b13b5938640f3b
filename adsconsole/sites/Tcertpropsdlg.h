#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

/**
 * The sheet of a certificate template: "General" (CertificateTemplatePage),
 * "Object" and "Security". OK stores nothing.
 */
class Tcertpropsdlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tcertpropsdlg)
public:
    explicit Tcertpropsdlg(QWidget *parent = nullptr);
    ~Tcertpropsdlg() override;
};

} // namespace adsconsole
