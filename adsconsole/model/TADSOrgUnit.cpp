#include "model/TADSOrgUnit.h"

#include "model/DefaultSecurity.h"

namespace adsconsole {

TADSOrgUnit::TADSOrgUnit()
{
    SetLook(QStringLiteral("Organization"), QStringLiteral("Organizational Unit"), {}, 3);
    IsContainer = true;
}

void TADSOrgUnit::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Container, PrincipalList::Account);
}

TDomainControllersContainer::TDomainControllersContainer()
{
    SetName(QStringLiteral("Domain Controllers"));
    Description = QStringLiteral("Default container for new Windows 2000 domain controllers");
}

} // namespace adsconsole
