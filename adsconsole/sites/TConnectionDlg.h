#pragma once

#include "sites/SitesPropertySheet.h"

namespace adsconsole {

class TSiteLInkLogonHours;

/**
 * The sheet of a connection: "Active Directory Connection" (ConnectionPage),
 * "Object" and "Security".
 */
class TConnectionDlg final : public SitesPropertySheet
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TConnectionDlg)
public:
    explicit TConnectionDlg(TSiteLInkLogonHours &schedule, QWidget *parent = nullptr);
    ~TConnectionDlg() override;
};

} // namespace adsconsole
