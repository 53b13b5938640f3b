#include "model/TDomainContainer.h"

#include "model/SeededNames.h"

namespace adsconsole {

TDomainContainer::TDomainContainer()
    : NetbiosName(SeededNames::FirstDomainNetbiosName())
{
    SetLook(SeededNames::FirstDomainDnsName(), QStringLiteral("Domain"), {}, 1);
}

} // namespace adsconsole
