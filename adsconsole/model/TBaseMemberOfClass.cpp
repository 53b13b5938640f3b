#include "model/TBaseMemberOfClass.h"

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
    Name = QStringLiteral("Domain Controllers");
    Description = QStringLiteral("Default container for new Windows 2000 domain controllers");
}

TADSPrinter::TADSPrinter()
{
    SetLook(QStringLiteral("HP LaserJet"), QStringLiteral("Printer"), {}, 10);
}

void TADSPrinter::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Resource, PrincipalList::Resource);
}

TADSComputer::TADSComputer()
{
    SetLook(QStringLiteral("Computer"), QStringLiteral("Computer"), {}, 4);
}

void TADSComputer::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Computer, PrincipalList::Account);
}

TADSGroup::TADSGroup()
{
    SetLook(QStringLiteral("Default Group"), QStringLiteral("Group"), {}, 9);
}

void TADSGroup::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Group, PrincipalList::Account);
}

} // namespace adsconsole
