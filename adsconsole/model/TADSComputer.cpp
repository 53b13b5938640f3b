#include "model/TADSComputer.h"

#include "model/DefaultSecurity.h"

namespace adsconsole {

TADSComputer::TADSComputer()
{
    SetLook(QStringLiteral("Computer"), QStringLiteral("Computer"), {}, 4);
}

void TADSComputer::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Computer, PrincipalList::Account);
}

} // namespace adsconsole
