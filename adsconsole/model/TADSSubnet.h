#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

class TADSSite;

class TADSSubnet : public TBaseADSObject
{
public:
    TADSSubnet();
    /** The site the subnet belongs to; not owned, nullptr until set. */
    TADSSite *Site = nullptr;
    QString Address = QStringLiteral("100.1.1.0");
    QString Mask = QStringLiteral("255.255.255.0");
};

} // namespace adsconsole
