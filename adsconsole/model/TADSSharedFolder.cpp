#include "model/TADSSharedFolder.h"

#include "model/DefaultSecurity.h"

namespace adsconsole {

TADSSharedFolder::TADSSharedFolder()
{
    SetLook(QStringLiteral("New Shared Folder"), QStringLiteral("Shared Folder"), {}, 6);
}

void TADSSharedFolder::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Resource, PrincipalList::Resource);
}

} // namespace adsconsole
