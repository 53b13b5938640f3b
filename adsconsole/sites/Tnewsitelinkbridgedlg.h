#pragma once

#include "model/TADSSiteLink.h"
#include "sites/LinkMembersDialog.h"

namespace adsconsole {

/**
 * "New Object - Site Link Bridge", made for one use. Unlike the
 * site-link dialog, the right list (the bridge's members) starts with every
 * site link and bridge of the directory and the left list starts empty; OK
 * with at least two members creates a TADSSiteLinkBridge whose LinkedNames
 * are their names.
 */
class Tnewsitelinkbridgedlg : public LinkMembersDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnewsitelinkbridgedlg)
public:
    explicit Tnewsitelinkbridgedlg(QWidget *parent = nullptr);

protected:
    void prepared() override;
    std::unique_ptr<TADSSiteLink> makeLink() const override;
};

} // namespace adsconsole
