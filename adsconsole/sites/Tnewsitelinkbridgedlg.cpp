#include "sites/Tnewsitelinkbridgedlg.h"

#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"

namespace adsconsole {

Tnewsitelinkbridgedlg::Tnewsitelinkbridgedlg(QWidget *parent)
    : LinkMembersDialog({QStringLiteral("New Object - Site Link Bridge"),
                          QStringLiteral("Sites links not in this site link bridge:"),
                          QStringLiteral("Sites links in this site link bridge:"),
                          QStringLiteral("A site link bridge must contain at least two sites links.")},
                         parent)
{
    setObjectName(QStringLiteral("newsitelinkbridgedlg"));
}

void Tnewsitelinkbridgedlg::prepared()
{
    setLists({}, BridgeableLinkNames(*container()));
}

std::unique_ptr<TADSSiteLink> Tnewsitelinkbridgedlg::makeLink() const
{
    return std::make_unique<TADSSiteLinkBridge>();
}

} // namespace adsconsole
