#include "model/TADSSiteLink.h"

#include "model/SeededNames.h"

namespace adsconsole {

TADSSiteLink::TADSSiteLink()
{
    SetLook(QStringLiteral("DEFAULTIPSITELINK"), QStringLiteral("Site Link"), {}, 16);
}

TADSSiteLinkBridge::TADSSiteLinkBridge()
{
    SetLook(QStringLiteral("DEFAULTIPSITELINKBRIDGE"), QStringLiteral("Site Link Bridge"), {}, 16);
}

QStringList BridgeableLinkNames(const TBaseADSObject &transport)
{
    // A bridge joins the site links of its own transport: never another transport's links, nor other bridges.
    QStringList names;
    for (const TBaseADSObject *child : std::as_const(transport.Children)) {
        if (dynamic_cast<const TADSSiteLink *>(child) && !dynamic_cast<const TADSSiteLinkBridge *>(child))
            names.append(child->Name);
    }
    return names;
}

} // namespace adsconsole
