#include "model/DefaultSecurity.h"

#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "model/TAClObject.h"
#include "model/TADSGenericContainer.h"
#include "model/TBaseADSObject.h"
#include "model/TDomainContainer.h"

namespace adsconsole {

namespace DefaultSecurity {

const QStringList &Lines(PermissionSet set)
{
    static const QStringList user{
        "Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects",
        "Change Password", "Receive As", "Reset Password", "Send As",
        "Read Phone and Mail Options", "Write Phone and Mail Options",
        "Read General Information", "Write General Information",
        "Read Group Membership", "Write Group Membership",
        "Read Personal Information", "Write Personal Information",
        "Read Public Information", "Write Public Information",
        "Read Remote Access Information", "Write Remote Access Information",
        "Read Account Restrictions", "Write Account Restrictions",
        "Read Logon Information", "Write Logon Information",
        "Read Web Information", "Write Web Information"};
    static const QStringList group{
        "Full Control", "Read", "Write", "Read and Apply Group Policy", "Create All Child Objects",
        "Delete All Child Objects", "Add/Remove self as member", "Send To",
        "Read Phone and Mail Options", "Write Phone and Mail Options"};
    static const QStringList computer{
        "Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects",
        "Change Password", "Receive As", "Reset Password", "Send As",
        "Validated write to DNS host name", "Validated write to service principal name",
        "Read Personal Information", "Write Personal Information",
        "Read Public Information", "Write Public Information",
        "Read Account Restrictions", "Write Account Restrictions"};
    static const QStringList container{
        "Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects"};
    static const QStringList policy{
        "Full Control", "Read", "Write", "Read and Apply Group Policy", "Create All Child Objects",
        "Delete All Child Objects", "Apply Group Policy"};
    static const QStringList resource{"Full Control", "Read", "Write"};

    switch (set) {
    case PermissionSet::User: return user;
    case PermissionSet::Group: return group;
    case PermissionSet::Computer: return computer;
    case PermissionSet::Container: return container;
    case PermissionSet::Policy: return policy;
    case PermissionSet::Resource: return resource;
    }
    return resource;
}

const QStringList &Principals(PrincipalList list)
{
    static const QStringList account{
        "Account Operators", "Administrators", "Authenticated Users", "Cert Publishers",
        "Domain Admins", "Enterprise Admins", "Everyone", "SELF", "SYSTEM"};
    static const QStringList resource{
        "Account Operators", "CREATOR OWNER", "Authenticated Users", "Domain Admins",
        "Enterprise Admins", "SYSTEM"};
    return list == PrincipalList::Account ? account : resource;
}

void Build(TBaseADSObject &object, PermissionSet set, PrincipalList principals)
{
    bool first = true;
    object.PermissionTemplate.reserve(object.PermissionTemplate.size() + std::size_t(Lines(set).size()));
    for (const QString &line : Lines(set)) {
        auto permission = std::make_unique<TPermission>(line, false, false);
        permission->FullControl = first;
        first = false;
        object.PermissionTemplate.push_back(std::move(permission));
    }
    object.AccessEntries.reserve(object.AccessEntries.size() + std::size_t(Principals(principals).size()));
    for (const QString &name : Principals(principals))
        AddAccessEntryByName(name, &object);
}

} // namespace DefaultSecurity

TAClObject *AddAccessEntryById(const QString &principalId, TBaseADSObject *object)
{
    if (principalId.isEmpty() || !object)
        return nullptr;
    auto entry = std::make_unique<TAClObject>(principalId);
    entry->Permissions.reserve(object->PermissionTemplate.size());
    for (const auto &line : object->PermissionTemplate) {
        auto copy = std::make_unique<TPermission>(line->Name, false, false);
        copy->FullControl = line->FullControl;
        entry->Permissions.push_back(std::move(copy));
    }
    object->AccessEntries.push_back(std::move(entry));
    return object->AccessEntries.back().get();
}

TAClObject *AddAccessEntryByName(const QString &principal, TBaseADSObject *object)
{
    if (principal.isEmpty() || !object || !object->OwningDirectory())
        return nullptr;
    return AddAccessEntryById(object->OwningDirectory()->FindIdByName(principal), object);
}

QString PrincipalDisplayName(const TBaseADSObject *principal)
{
    if (!principal)
        return {};
    const TDomainContainer *domain = principal->Listed ? FindDomain(principal) : nullptr;
    if (!domain)
        return principal->Name;
    return principal->Name + QStringLiteral("  (") + domain->NetbiosName + u'\\' + principal->Name + u')';
}

} // namespace adsconsole
