#include "model/TADSPrinter.h"

#include "model/DefaultSecurity.h"

namespace adsconsole {

TADSPrinter::TADSPrinter()
{
    SetLook(QStringLiteral("HP LaserJet"), QStringLiteral("Printer"), {}, 10);
}

void TADSPrinter::BuildDefaultSecurity()
{
    DefaultSecurity::Build(*this, PermissionSet::Resource, PrincipalList::Resource);
}

} // namespace adsconsole
