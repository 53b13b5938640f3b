#include "model/TADSGroup.h"

#include "model/DefaultSecurity.h"

namespace adsconsole {

TADSGroup::TADSGroup()
{
    SetLook(QStringLiteral("Default Group"), QStringLiteral("Group"), {}, 9);
}

void TADSGroup::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Group, PrincipalList::Account);
}

} // namespace adsconsole
