#pragma once

#include "model/TADSGenericContainer.h"

namespace adsconsole {

class TDomainContainer : public TADSGenericContainer
{
public:
    TDomainContainer();
    /** The pre-Windows 2000 domain name. */
    QString NetbiosName;
};

} // namespace adsconsole
