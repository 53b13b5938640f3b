#include "sites/Tnewsitelinkdlg.h"

#include "model/ClassFilter.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"

namespace adsconsole {

Tnewsitelinkdlg::Tnewsitelinkdlg(QWidget *parent)
    : LinkMembersDialog({QStringLiteral("New Object - Site Link"), QStringLiteral("Sites not in this link:"),
                          QStringLiteral("Sites in this link:"), QStringLiteral("A site link must contain at least two sites.")},
                         parent)
{
    setObjectName(QStringLiteral("newsitelinkdlg"));
}

void Tnewsitelinkdlg::prepared()
{
    setLists(NamesOf(*directory(), ClassFilter::SitesOnly), {});
}

std::unique_ptr<TADSSiteLink> Tnewsitelinkdlg::makeLink() const
{
    return std::make_unique<TADSSiteLink>();
}

} // namespace adsconsole
