#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

/**
 * The sheet of a server: "Server" (ServerPage), "Object" and "Security".
 */
class Tserverpropsdlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tserverpropsdlg)
public:
    explicit Tserverpropsdlg(QWidget *parent = nullptr);
    ~Tserverpropsdlg() override;
};

} // namespace adsconsole
