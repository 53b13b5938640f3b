#include "Tnewsitelinkbridgedlg.h"

#include "ClassFilter.h"
#include "TADSSiteObjects.h"

Tnewsitelinkbridgedlg::Tnewsitelinkbridgedlg(QWidget *parent)
    : TLinkMembersDialog({QStringLiteral("New Object - Site Link Bridge"),
                          QStringLiteral("Sites links not in this site link bridge:"),
                          QStringLiteral("Sites links in this site link bridge:"),
                          QStringLiteral("A site link bridge must contain at least two sites links.")},
                         parent)
{
    setObjectName(QStringLiteral("Tnewsitelinkbridgedlg"));
}

void Tnewsitelinkbridgedlg::prepared()
{
    setLists({}, NamesOf(*directory(), ClassFilter::SiteLinksOnly));
}

std::unique_ptr<TADSSiteLink> Tnewsitelinkbridgedlg::makeLink() const
{
    return std::make_unique<TADSSiteLinkBridge>();
}
