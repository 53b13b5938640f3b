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

template<class T>
bool is(const TBaseADSObject *object)
{
    return dynamic_cast<const T *>(object) != nullptr;
}

struct FilterRow
{
    quint16 bit;
    bool (*test)(const TBaseADSObject *);
};

const FilterRow filterRows[] = {
    {ClassFilter::Users, is<TADSUser>},
    {ClassFilter::Computers, is<TADSComputer>},
    {ClassFilter::Groups, is<TADSGroup>},
    {ClassFilter::Domains, is<TDomainContainer>},
    {ClassFilter::Contacts, is<TADSContact>},
    {ClassFilter::OrgUnits, is<TADSOrgUnit>},
    {ClassFilter::GroupPolicies, is<TADSGroupPolicy>},
    {ClassFilter::Printers, is<TADSPrinter>},
    {ClassFilter::SiteLinks, is<TADSSiteLink>},
    {ClassFilter::Sites, is<TADSSite>},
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
