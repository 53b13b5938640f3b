#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

/**
 * The sheet of a connection: "Active Directory Connection" (ConnectionPage),
 * "Object" and "Security".
 */
class TConnectionDlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TConnectionDlg)
public:
    explicit TConnectionDlg(QWidget *parent = nullptr);
    ~TConnectionDlg() override;
};

} // namespace adsconsole
