#include "model/TADSSiteObjects.h"

#include "model/DefaultSecurity.h"
#include "model/SeededNames.h"

namespace adsconsole {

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

TADSConnection::TADSConnection()
{
    SetLook(SeededNames::DomainControllerName(), QStringLiteral("Connections"), {}, 18);
}

} // namespace adsconsole
