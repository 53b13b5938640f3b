#include "model/TADSSiteObjects.h"

#include "model/DefaultSecurity.h"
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

TADSSiteCert::TADSSiteCert()
{
    SetLook(QStringLiteral("CA"), QStringLiteral("Certificate Template"), {}, 22);
}

void TADSSiteCert::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::User, PrincipalList::Account);
}

TADSSiteLicense::TADSSiteLicense()
{
    SetLook(QStringLiteral("Licensing Site Settings"), QStringLiteral("Licensing Site Settings"), {}, 21);
}

TADSSubnet::TADSSubnet()
{
    SetLook(QStringLiteral("100.1.1.0/24"), QStringLiteral("Subnet"), {}, 17);
}

TADSConnection::TADSConnection()
{
    SetLook(SeededNames::DomainControllerName(), QStringLiteral("Connections"), {}, 18);
}

} // namespace adsconsole
