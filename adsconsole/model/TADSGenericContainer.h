#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

/** A plain container, and the base of every container class of the directory. */
class TADSGenericContainer : public TBaseADSObject
{
public:
    TADSGenericContainer();
    void BuildDefaultSecurity() override;
};

/** The hidden root of the Users and Computers subtree. */
class TADSUsersAndComputers : public TADSGenericContainer
{
public:
    TADSUsersAndComputers();
};

/** The root of the Sites and Services subtree. */
class TAdsConsole : public TADSGenericContainer
{
public:
    TAdsConsole();
};

class TADSDomainsAndTrusts : public TADSGenericContainer {};
class TADSDomain : public TADSGenericContainer {};

class TBuiltInContainer : public TADSGenericContainer { public: TBuiltInContainer(); };
class TComputersContainer : public TADSGenericContainer { public: TComputersContainer(); };
class TForiegnSecurityPrincipalsContainer : public TADSGenericContainer { public: TForiegnSecurityPrincipalsContainer(); };
class TLostAndFoundContainer : public TADSGenericContainer { public: TLostAndFoundContainer(); };
class TSystemContainer : public TADSGenericContainer { public: TSystemContainer(); };
class TUsersContainer : public TADSGenericContainer { public: TUsersContainer(); };

class TADSServer : public TADSGenericContainer { public: TADSServer(); };

class TADSNTDSSetting : public TADSGenericContainer
{
public:
    TADSNTDSSetting();
    void BuildDefaultSecurity() override;
};

} // namespace adsconsole
