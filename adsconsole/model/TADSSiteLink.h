#pragma once

#include "model/TBaseADSObject.h"

namespace adsconsole {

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

} // namespace adsconsole
