#pragma once

#include "model/TBaseMemberOfClass.h"

namespace adsconsole {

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

} // namespace adsconsole
