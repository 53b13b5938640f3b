#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

/**
 * The sheet of a subnet: "Subnet" (SubnetPage), "Location"
 * (SubnetLocationPage), "Object" and "Security".
 */
class Tsubnetpropsdlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tsubnetpropsdlg)
public:
    explicit Tsubnetpropsdlg(QWidget *parent = nullptr);
    ~Tsubnetpropsdlg() override;
};

} // namespace adsconsole
