#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

class TSelectComp;

/**
 * The sheet of licensing site settings: "Licensing Settings"
 * (LicensingPage), "Object" and "Security".
 */
class Tlicpropsdlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tlicpropsdlg)
public:
    explicit Tlicpropsdlg(TSelectComp &picker, QWidget *parent = nullptr);
    ~Tlicpropsdlg() override;
};

} // namespace adsconsole
