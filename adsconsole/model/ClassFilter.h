#pragma once

#include <QtGlobal>

namespace adsconsole {

class TBaseADSObject;

/** Bits of the 16-bit class filter; a set bit admits the class and its subclasses. */
namespace ClassFilter {

enum Bit : quint16 {
    Users = 0x001,         ///< TADSUser, contacts included
    Computers = 0x002,     ///< TADSComputer
    Groups = 0x004,        ///< TADSGroup
    Domains = 0x008,       ///< TDomainContainer
    Contacts = 0x010,      ///< TADSContact
    OrgUnits = 0x020,      ///< TADSOrgUnit, the Domain Controllers unit included
    GroupPolicies = 0x040, ///< TADSGroupPolicy
    Printers = 0x080,      ///< TADSPrinter
    SiteLinks = 0x100,     ///< TADSSiteLink, bridges included
    Sites = 0x200,         ///< TADSSite
};

/** The masks that pickers and lookups pass. */
enum Mask : quint16 {
    UsersAndContacts = Users,
    ComputersOnly = Computers,
    GroupsOnly = Groups,
    UsersAndGroups = Users | Groups,
    UsersComputersAndGroups = Users | Computers | Groups,
    DomainsOnly = Domains,
    GroupMembers = Users | Computers | Contacts,
    GroupPoliciesOnly = GroupPolicies,
    SiteLinksOnly = SiteLinks,
    SitesOnly = Sites,
};

} // namespace ClassFilter

/** True when any set bit of filter admits the object's class (or a base of it). */
bool MatchesClassFilter(const TBaseADSObject *object, quint16 filter);

} // namespace adsconsole
