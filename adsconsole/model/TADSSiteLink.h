#pragma once

#include "model/ReplicationSchedule.h"
#include "model/TBaseADSObject.h"

namespace adsconsole {

class TADSSiteLink : public TBaseADSObject
{
public:
    TADSSiteLink();
    /** A link's site names, or a bridge's site link names: names, not ids. */
    QStringList LinkedNames;
    /** What replication over the link costs; the lower, the more it is preferred. */
    int Cost = 100;
    /** Minutes between replications while the schedule is open. */
    int ReplInterval = 180;
    ReplicationSchedule Schedule;
};

class TADSSiteLinkBridge : public TADSSiteLink
{
public:
    TADSSiteLinkBridge();
};

/** What a bridge under this transport container may join: the names of its site links, bridges left out, in tree order. */
QStringList BridgeableLinkNames(const TBaseADSObject &transport);

} // namespace adsconsole
