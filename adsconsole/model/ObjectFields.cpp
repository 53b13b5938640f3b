#include "model/ObjectFields.h"

#include "model/LocalTimes.h"
#include "model/ReplicationSchedule.h"
#include "model/TADSGenericContainer.h"

#include "model/TADSComputer.h"
#include "model/TADSGroup.h"
#include "model/TADSGroupPolicy.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSPrinter.h"
#include "model/TADSSharedFolder.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>

#include <type_traits>
#include <typeindex>

namespace adsconsole {

namespace {

using Kind = ObjectField::Kind;

// How each value type travels as text.
template<class V>
struct Codec;

template<>
struct Codec<QString>
{
    static QStringList read(const QString &value) { return {value}; }
    static void write(QString &value, const QStringList &texts, const ObjectField::Resolve &) { value = texts.value(0); }
};

template<>
struct Codec<bool>
{
    static QStringList read(bool value) { return {value ? QStringLiteral("1") : QStringLiteral("0")}; }
    static void write(bool &value, const QStringList &texts, const ObjectField::Resolve &) { value = texts.value(0) == u'1'; }
};

template<>
struct Codec<int>
{
    static QStringList read(int value) { return {QString::number(value)}; }
    static void write(int &value, const QStringList &texts, const ObjectField::Resolve &)
    {
        bool ok = false;
        const int number = texts.value(0).toInt(&ok);
        if (ok)
            value = number;
    }
};

// A schedule that is not a list of spans keeps the one the object has.
template<>
struct Codec<ReplicationSchedule>
{
    static QStringList read(const ReplicationSchedule &value) { return value.spans(); }
    static void write(ReplicationSchedule &value, const QStringList &texts, const ObjectField::Resolve &)
    {
        if (const std::optional<ReplicationSchedule> schedule = ReplicationSchedule::fromSpans(texts))
            value = *schedule;
    }
};

template<>
struct Codec<QDateTime>
{
    static QStringList read(const QDateTime &value) { return {QString::number(LocalTimes::toUtcMs(value))}; }
    static void write(QDateTime &value, const QStringList &texts, const ObjectField::Resolve &)
    {
        bool ok = false;
        const qint64 ms = texts.value(0).toLongLong(&ok);
        if (ok)
            value = LocalTimes::fromUtcMs(ms);
    }
};

template<>
struct Codec<QStringList>
{
    static QStringList read(const QStringList &value) { return value; }
    static void write(QStringList &value, const QStringList &texts, const ObjectField::Resolve &) { value = texts; }
};

// A subnet's site: a pointer, saved as the site's id.
template<>
struct Codec<TADSSite *>
{
    static QStringList read(const TADSSite *value) { return {value ? value->Id : QString()}; }
    static void write(TADSSite *&value, const QStringList &texts, const ObjectField::Resolve &resolve)
    {
        value = texts.value(0).isEmpty() ? nullptr : dynamic_cast<TADSSite *>(resolve(texts.value(0)));
    }
};

// A site's links: pointers, saved as the links' ids; an id that names no link is skipped.
template<>
struct Codec<QList<TADSSiteLink *>>
{
    static QStringList read(const QList<TADSSiteLink *> &value)
    {
        QStringList ids;
        for (const TADSSiteLink *link : value)
            ids.append(link->Id);
        return ids;
    }
    static void write(QList<TADSSiteLink *> &value, const QStringList &texts, const ObjectField::Resolve &resolve)
    {
        value.clear();
        for (const QString &id : texts) {
            if (auto *link = dynamic_cast<TADSSiteLink *>(resolve(id)))
                value.append(link);
        }
    }
};

template<class V>
constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return Kind::Flag;
    else if constexpr (std::is_same_v<V, int>)
        return Kind::Number;
    else if constexpr (std::is_same_v<V, QDateTime>)
        return Kind::Time;
    else if constexpr (std::is_same_v<V, QStringList> || std::is_same_v<V, ReplicationSchedule>)
        return Kind::TextList;
    else if constexpr (std::is_same_v<V, TADSSite *>)
        return Kind::Reference;
    else if constexpr (std::is_same_v<V, QList<TADSSiteLink *>>)
        return Kind::ReferenceList;
    else
        return Kind::Text;
}

/** A row: the field's name, its caption, the member it is, and its kind where the type alone does not tell. */
template<class C, class V, class Base = C>
ObjectField field(const char *name, const char *caption, V Base::*member, Kind kind = kindOf<V>())
{
    return ObjectField{
        name, caption, kind,
        [](const TBaseADSObject &object) {
            if constexpr (std::is_same_v<C, TBaseADSObject>)
                return true;
            else
                return dynamic_cast<const C *>(&object) != nullptr;
        },
        [member](const TBaseADSObject &object) { return Codec<V>::read(static_cast<const C &>(object).*member); },
        [member](TBaseADSObject &object, const QStringList &texts, const ObjectField::Resolve &resolve) {
            Codec<V>::write(static_cast<C &>(object).*member, texts, resolve);
        },
        [member](const TBaseADSObject &a, const TBaseADSObject &b) {
            return static_cast<const C &>(a).*member == static_cast<const C &>(b).*member;
        }};
}

template<class C, class V, class Base>
ObjectField field(const char *name, V Base::*member, Kind kind = kindOf<V>())
{
    return field<C, V, Base>(name, nullptr, member, kind);
}

/** The name: written through SetName, so the parent finds the object by its new name. */
ObjectField nameField()
{
    return ObjectField{
        "Name", "name", Kind::Text, [](const TBaseADSObject &) { return true; },
        [](const TBaseADSObject &object) { return QStringList{object.Name}; },
        [](TBaseADSObject &object, const QStringList &texts, const ObjectField::Resolve &) { object.SetName(texts.value(0)); },
        [](const TBaseADSObject &a, const TBaseADSObject &b) { return a.Name == b.Name; }};
}

/**
 * A row whose texts are each one of a fixed set of choices (ignoring case,
 * kept as the choice is written); texts of any other value leave the field
 * as it is.
 */
ObjectField chosenFrom(ObjectField row, const QStringList &(*choices)())
{
    row.write = [write = row.write, choices](TBaseADSObject &object, const QStringList &texts, const ObjectField::Resolve &resolve) {
        QStringList chosen;
        for (const QString &text : texts) {
            const auto choice = std::find_if(choices().cbegin(), choices().cend(),
                                             [&text](const QString &c) { return c.compare(text, Qt::CaseInsensitive) == 0; });
            if (choice == choices().cend())
                return;
            chosen.append(*choice);
        }
        write(object, chosen, resolve);
    };
    return row;
}

const QStringList &queryPolicies()
{
    static const QStringList policies = {TADSNTDSSetting::DefaultQueryPolicy()};
    return policies;
}

/** A row whose value each new object makes afresh. */
ObjectField fresh(ObjectField row)
{
    row.madeFresh = true;
    return row;
}

// Base classes first; a class's own row of a name (the bridge's linked names) comes before its base's.
const std::vector<ObjectField> &rows()
{
    using B = TBaseADSObject;
    using M = TBaseMemberOfClass;
    using U = TADSUser;
    static const std::vector<ObjectField> table = {
        nameField(),
        field<B>("CanModify", &B::CanModify),
        field<B>("Listed", &B::Listed),
        field<B>("InheritPermissions", &B::InheritPermissions),
        field<B>("IsContainer", &B::IsContainer),
        field<B>("TypeName", "type", &B::TypeName),
        field<B>("Description", "description", &B::Description),
        field<B>("ImageIndex", &B::ImageIndex),
        field<B>("SelectedImageIndex", &B::SelectedImageIndex),
        fresh(field<B>("Created", &B::Created)),
        fresh(field<B>("Modified", &B::Modified)),
        fresh(field<B>("OriginalUsn", &B::OriginalUsn)),
        fresh(field<B>("CurrentUsn", &B::CurrentUsn)),
        field<B>("ManagedBy", "manager", &B::ManagedBy, Kind::Reference),
        field<B>("BlockPolicyInheritance", &B::BlockPolicyInheritance),
        field<B>("GpoLinks", "linked group policies", &B::GpoLinks, Kind::ReferenceList),
        field<B>("GpoLinksNoOverride", "links with No Override", &B::GpoLinksNoOverride, Kind::ReferenceList),
        field<B>("GpoLinksDisabled", "disabled links", &B::GpoLinksDisabled, Kind::ReferenceList),
        field<M>("MemberOf", "groups", &M::MemberOf, Kind::ReferenceList),

        field<U>("FirstName", "first name", &U::FirstName),
        field<U>("Initials", &U::Initials),
        field<U>("LastName", "last name", &U::LastName),
        field<U>("DisplayName", "display name", &U::DisplayName),
        field<U>("LogonName", "logon name", &U::LogonName),
        field<U>("UpnSuffix", &U::UpnSuffix),
        field<U>("PreWin2000LogonName", &U::PreWin2000LogonName),
        field<U>("MustChangePassword", &U::MustChangePassword),
        field<U>("CannotChangePassword", &U::CannotChangePassword),
        field<U>("PasswordNeverExpires", &U::PasswordNeverExpires),
        field<U>("AccountDisabled", "disabled", &U::AccountDisabled),
        field<U>("Office", &U::Office),
        field<U>("Telephone", &U::Telephone),
        field<U>("EMail", "e-mail", &U::EMail),
        field<U>("WebPage", &U::WebPage),
        field<U>("Street", &U::Street),
        field<U>("PoBox", &U::PoBox),
        field<U>("City", &U::City),
        field<U>("StateProvince", &U::StateProvince),
        field<U>("PostalCode", &U::PostalCode),
        field<U>("CountryRegion", &U::CountryRegion),
        field<U>("AccountLockedOut", &U::AccountLockedOut),
        field<U>("ReversibleEncryption", &U::ReversibleEncryption),
        field<U>("SmartCardRequired", &U::SmartCardRequired),
        field<U>("TrustedForDelegation", &U::TrustedForDelegation),
        field<U>("NotDelegated", &U::NotDelegated),
        field<U>("UseDesOnly", &U::UseDesOnly),
        field<U>("NoPreauthRequired", &U::NoPreauthRequired),
        field<U>("AccountNeverExpires", &U::AccountNeverExpires),
        fresh(field<U>("AccountExpires", &U::AccountExpires)),
        field<U>("ProfilePath", &U::ProfilePath),
        field<U>("LogonScript", &U::LogonScript),
        field<U>("HomeLocalPath", &U::HomeLocalPath),
        field<U>("HomeIsLocal", &U::HomeIsLocal),
        field<U>("HomeDrive", &U::HomeDrive),
        field<U>("HomeNetworkPath", &U::HomeNetworkPath),
        field<U>("HomePhone", &U::HomePhone),
        field<U>("Pager", &U::Pager),
        field<U>("Mobile", &U::Mobile),
        field<U>("Fax", &U::Fax),
        field<U>("IpPhone", &U::IpPhone),
        field<U>("PhoneNotes", &U::PhoneNotes),
        field<U>("Title", &U::Title),
        field<U>("Department", &U::Department),
        field<U>("Company", &U::Company),
        field<U>("Manager", "manager", &U::Manager, Kind::Reference),
        field<U>("TsStartProgram", &U::TsStartProgram),
        field<U>("TsProgramFile", &U::TsProgramFile),
        field<U>("TsStartIn", &U::TsStartIn),
        field<U>("TsConnectDrives", &U::TsConnectDrives),
        field<U>("TsConnectPrinters", &U::TsConnectPrinters),
        field<U>("TsDefaultToMainPrinter", &U::TsDefaultToMainPrinter),
        field<U>("TsEndDisconnected", &U::TsEndDisconnected),
        field<U>("TsActiveLimit", &U::TsActiveLimit),
        field<U>("TsIdleLimit", &U::TsIdleLimit),
        field<U>("TsDisconnectOnLimit", &U::TsDisconnectOnLimit),
        field<U>("TsReconnectAnyClient", &U::TsReconnectAnyClient),
        field<U>("TsRemoteControl", &U::TsRemoteControl),
        field<U>("TsRequirePermission", &U::TsRequirePermission),
        field<U>("TsViewOnly", &U::TsViewOnly),
        field<U>("TsProfilePath", &U::TsProfilePath),
        field<U>("TsHomeIsLocal", &U::TsHomeIsLocal),
        field<U>("TsHomeLocalPath", &U::TsHomeLocalPath),
        field<U>("TsHomeDrive", &U::TsHomeDrive),
        field<U>("TsHomeNetworkPath", &U::TsHomeNetworkPath),
        field<U>("TsAllowLogon", &U::TsAllowLogon),
        field<U>("DialinAllow", &U::DialinAllow),
        field<U>("DialinDeny", &U::DialinDeny),
        field<U>("DialinByPolicy", &U::DialinByPolicy),
        field<U>("VerifyCallerId", &U::VerifyCallerId),
        field<U>("NoCallback", &U::NoCallback),
        field<U>("CallbackByCaller", &U::CallbackByCaller),
        field<U>("CallbackAlways", &U::CallbackAlways),
        field<U>("StaticIpAssigned", &U::StaticIpAssigned),
        field<U>("StaticRoutesApplied", &U::StaticRoutesApplied),
        field<U>("CallerId", &U::CallerId),
        field<U>("CallbackNumber", &U::CallbackNumber),
        field<U>("StaticIpAddress", &U::StaticIpAddress),

        field<TADSGroup>("PreWin2000Name", &TADSGroup::PreWin2000Name),
        field<TADSGroup>("EMail", "e-mail", &TADSGroup::EMail),
        field<TADSGroup>("Notes", "notes", &TADSGroup::Notes),
        field<TADSGroup>("ScopeDomainLocal", &TADSGroup::ScopeDomainLocal),
        field<TADSGroup>("ScopeGlobal", &TADSGroup::ScopeGlobal),
        field<TADSGroup>("ScopeUniversal", &TADSGroup::ScopeUniversal),
        field<TADSGroup>("TypeSecurity", &TADSGroup::TypeSecurity),
        field<TADSGroup>("TypeDistribution", &TADSGroup::TypeDistribution),
        field<TADSGroup>("Members", "members", &TADSGroup::Members, Kind::ReferenceList),

        field<TADSComputer>("PreWin2000Name", &TADSComputer::PreWin2000Name),
        field<TADSComputer>("JoinPrincipal", &TADSComputer::JoinPrincipal, Kind::Reference),
        field<TADSComputer>("AllowPreWin2000", &TADSComputer::AllowPreWin2000),
        field<TADSComputer>("DnsName", "DNS name", &TADSComputer::DnsName),
        field<TADSComputer>("Role", "role", &TADSComputer::Role),
        field<TADSComputer>("TrustedForDelegation", &TADSComputer::TrustedForDelegation),
        field<TADSComputer>("OsName", &TADSComputer::OsName),
        field<TADSComputer>("OsVersion", &TADSComputer::OsVersion),
        field<TADSComputer>("ServicePack", &TADSComputer::ServicePack),

        field<TADSOrgUnit>("Street", &TADSOrgUnit::Street),
        field<TADSOrgUnit>("City", &TADSOrgUnit::City),
        field<TADSOrgUnit>("StateProvince", &TADSOrgUnit::StateProvince),
        field<TADSOrgUnit>("PostalCode", &TADSOrgUnit::PostalCode),
        field<TADSOrgUnit>("CountryRegion", &TADSOrgUnit::CountryRegion),

        field<TADSPrinter>("Location", "location", &TADSPrinter::Location),
        field<TADSPrinter>("UncPath", "network path", &TADSPrinter::UncPath),
        field<TADSPrinter>("Model", "model", &TADSPrinter::Model),
        field<TADSPrinter>("Color", &TADSPrinter::Color),
        field<TADSPrinter>("Staple", &TADSPrinter::Staple),
        field<TADSPrinter>("DoubleSided", &TADSPrinter::DoubleSided),
        field<TADSPrinter>("SpeedPpm", &TADSPrinter::SpeedPpm),
        field<TADSPrinter>("MaxResolutionDpi", &TADSPrinter::MaxResolutionDpi),

        field<TADSSharedFolder>("UncPath", "network path", &TADSSharedFolder::UncPath),
        field<TADSSharedFolder>("Keywords", "keywords", &TADSSharedFolder::Keywords),

        fresh(field<TADSGroupPolicy>("PolicyCreated", &TADSGroupPolicy::PolicyCreated)),
        fresh(field<TADSGroupPolicy>("PolicyModified", &TADSGroupPolicy::PolicyModified)),
        field<TADSGroupPolicy>("Revisions", &TADSGroupPolicy::Revisions),
        fresh(field<TADSGroupPolicy>("UniqueName", &TADSGroupPolicy::UniqueName)),
        field<TADSGroupPolicy>("ComputerSettingsDisabled", &TADSGroupPolicy::ComputerSettingsDisabled),
        field<TADSGroupPolicy>("UserSettingsDisabled", &TADSGroupPolicy::UserSettingsDisabled),

        field<TDomainContainer>("NetbiosName", &TDomainContainer::NetbiosName),
        field<TDomainContainer>("NativeMode", "native mode", &TDomainContainer::NativeMode),

        field<TADSSite>("SiteLinks", "site links", &TADSSite::SiteLinks),
        field<TADSSiteLinkBridge>("LinkedNames", "site links", &TADSSiteLink::LinkedNames),
        field<TADSSiteLink>("LinkedNames", "sites", &TADSSiteLink::LinkedNames),
        field<TADSSiteLink>("Cost", "cost", &TADSSiteLink::Cost),
        field<TADSSiteLink>("ReplInterval", "replication interval", &TADSSiteLink::ReplInterval),
        field<TADSSiteLink>("Schedule", "hours without replication", &TADSSiteLink::Schedule),
        field<TADSSiteSettings>("Schedule", "hours replicating other than once an hour", &TADSSiteSettings::Schedule),

        field<TADSInterSiteTransport>("BridgeAllSiteLinks", "Bridge all site links", &TADSInterSiteTransport::BridgeAllSiteLinks),
        field<TADSInterSiteTransport>("IgnoreSchedules", "Ignore schedules", &TADSInterSiteTransport::IgnoreSchedules),
        chosenFrom(field<TADSServer>("BridgeheadTransports", "bridgehead transports", &TADSServer::BridgeheadTransports),
                   &TADSServer::BridgeheadChoices),
        field<TADSNTDSSetting>("GlobalCatalog", "Global Catalog", &TADSNTDSSetting::GlobalCatalog),
        chosenFrom(field<TADSNTDSSetting>("QueryPolicy", "query policy", &TADSNTDSSetting::QueryPolicy), &queryPolicies),
        field<TADSSiteLicense>("LicensingComputer", "licensing computer", &TADSSiteLicense::LicensingComputer),
        field<TADSSiteLicense>("LicensingDomain", "licensing domain", &TADSSiteLicense::LicensingDomain),

        field<TADSSubnet>("Site", "site", &TADSSubnet::Site),
        field<TADSSubnet>("Address", "address", &TADSSubnet::Address),
        field<TADSSubnet>("Mask", "mask", &TADSSubnet::Mask),

        field<TADSConnection>("ReplicateFrom", "source server", &TADSConnection::ReplicateFrom),
        chosenFrom(field<TADSConnection>("Transport", "transport", &TADSConnection::Transport), &TADSConnection::Transports),
        field<TADSConnection>("Schedule", "hours replicating other than once an hour", &TADSConnection::Schedule),
    };
    return table;
}

} // namespace

const std::vector<const ObjectField *> &ObjectFields::of(const TBaseADSObject &object)
{
    static QHash<std::type_index, std::vector<const ObjectField *>> byClass;
    const std::type_index type(typeid(object));
    auto found = byClass.find(type);
    if (found == byClass.end()) {
        std::vector<const ObjectField *> fields;
        for (const ObjectField &row : rows()) {
            const bool named = std::any_of(fields.cbegin(), fields.cend(), [&](const ObjectField *f) { return qstrcmp(f->name, row.name) == 0; });
            if (!named && row.belongsTo(object))
                fields.push_back(&row);
        }
        found = byClass.insert(type, std::move(fields));
    }
    return *found;
}

const ObjectField *ObjectFields::named(const TBaseADSObject &object, const QString &name)
{
    for (const ObjectField *f : of(object)) {
        if (name.compare(QLatin1String(f->name), Qt::CaseInsensitive) == 0)
            return f;
    }
    return nullptr;
}

} // namespace adsconsole
