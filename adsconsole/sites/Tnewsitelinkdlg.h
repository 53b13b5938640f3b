#pragma once

#include "model/TADSSiteLink.h"
#include "sites/LinkMembersDialog.h"

namespace adsconsole {

/**
 * "New Object - Site Link", made for one use. The left list
 * starts with every site of the directory, the right one empty; OK with at
 * least two sites on the right creates a TADSSiteLink in the transport
 * container whose LinkedNames are those sites' names. No site's SiteLinks
 * changes.
 */
class Tnewsitelinkdlg : public LinkMembersDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnewsitelinkdlg)
public:
    explicit Tnewsitelinkdlg(QWidget *parent = nullptr);

protected:
    void prepared() override;
    std::unique_ptr<TADSSiteLink> makeLink() const override;
};

} // namespace adsconsole
