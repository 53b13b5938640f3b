#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

class TADSSite;

class TADSSiteLink : public TBaseADSObject
{
public:
    TADSSiteLink();
    /** A link's site names, or a bridge's site link names: names, not ids. */
    QStringList LinkedNames;
};

class TADSSiteLinkBridge : public TADSSiteLink
{
public:
    TADSSiteLinkBridge();
};

class TADSSiteCert : public TBaseADSObject
{
public:
    TADSSiteCert();
    void BuildDefaultSecurity() override;
};

class TADSSiteLicense : public TBaseADSObject
{
public:
    TADSSiteLicense();
};

class TADSSubnet : public TBaseADSObject
{
public:
    TADSSubnet();
    /** The site the subnet belongs to; not owned, nullptr until set. */
    TADSSite *Site = nullptr;
    QString Address = QStringLiteral("100.1.1.0");
    QString Mask = QStringLiteral("255.255.255.0");
};

class TADSConnection : public TBaseADSObject
{
public:
    TADSConnection();
};

} // namespace adsconsole
