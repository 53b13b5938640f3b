#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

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

class TADSConnection : public TBaseADSObject
{
public:
    TADSConnection();

    /** The domain controller this connection takes changes from, as chosen when it was made. */
    QString ReplicateFrom;
};

} // namespace adsconsole
