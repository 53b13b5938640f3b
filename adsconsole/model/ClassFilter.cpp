#include "model/ClassFilter.h"

#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroup.h"
#include "model/TADSGroupPolicy.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSPrinter.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"

namespace adsconsole {

namespace {

struct FilterRow
{
    quint16 bit;
    bool (*test)(const TBaseADSObject *);
};

const FilterRow filterRows[] = {
    {ClassFilter::Users, IsKindOf<TADSUser>},
    {ClassFilter::Computers, IsKindOf<TADSComputer>},
    {ClassFilter::Groups, IsKindOf<TADSGroup>},
    {ClassFilter::Domains, IsKindOf<TDomainContainer>},
    {ClassFilter::Contacts, IsKindOf<TADSContact>},
    {ClassFilter::OrgUnits, IsKindOf<TADSOrgUnit>},
    {ClassFilter::GroupPolicies, IsKindOf<TADSGroupPolicy>},
    {ClassFilter::Printers, IsKindOf<TADSPrinter>},
    {ClassFilter::SiteLinks, IsKindOf<TADSSiteLink>},
    {ClassFilter::Sites, IsKindOf<TADSSite>},
};

} // namespace

bool MatchesClassFilter(const TBaseADSObject *object, quint16 filter)
{
    if (!object)
        return false;
    for (const FilterRow &row : filterRows) {
        if ((filter & row.bit) && row.test(object))
            return true;
    }
    return false;
}

} // namespace adsconsole
