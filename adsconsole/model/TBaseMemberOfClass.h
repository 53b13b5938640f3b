#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

/** Objects that can be members of groups. */
class TBaseMemberOfClass : public TBaseADSObject
{
public:
    /** The groups this object belongs to, as its "Member Of" page shows them; not kept in step with groups' Members. */
    QStringList MemberOf;
};

class TADSOrgUnit : public TBaseMemberOfClass
{
public:
    TADSOrgUnit();
    void BuildDefaultSecurity() override;

    QString Street;
    QString City;
    QString StateProvince;
    QString PostalCode;
    QString CountryRegion;
};

class TDomainControllersContainer : public TADSOrgUnit
{
public:
    TDomainControllersContainer();
};

class TADSPrinter : public TBaseMemberOfClass
{
public:
    TADSPrinter();
    void BuildDefaultSecurity() override;

    QString Location;
    QString Model = QStringLiteral("HP LaserJet 4000m");
    bool Color = true;
    bool Staple = false;
    bool DoubleSided = true;
    QString SpeedPpm = QStringLiteral("12");
    QString MaxResolutionDpi = QStringLiteral("1200");
};

class TADSComputer : public TBaseMemberOfClass
{
public:
    TADSComputer();
    void BuildDefaultSecurity() override;

    QString PreWin2000Name;
    /** Id of the user or group that may join the computer to a domain. */
    QString JoinPrincipal;
    bool AllowPreWin2000 = false;
    QString DnsName;
    QString Role = QStringLiteral("Workstation or server");
    bool TrustedForDelegation = false;
    QString OsName = QStringLiteral("Microsoft Windows 2000");
    QString OsVersion = QStringLiteral("Version 5.0 (Build 2165)");
    QString ServicePack = QStringLiteral("Service Pack 1");
};

class TADSGroup : public TBaseMemberOfClass
{
public:
    TADSGroup();
    void BuildDefaultSecurity() override;

    QString PreWin2000Name;
    QString EMail;
    QString Notes;
    bool ScopeDomainLocal = true;
    bool ScopeGlobal = false;
    bool ScopeUniversal = false;
    bool TypeSecurity = true;
    bool TypeDistribution = false;
    /** Member ids in the order of the group's "Members" page. */
    QStringList Members;
};

} // namespace adsconsole
