#pragma once

#include <QString>

namespace vantrel {

/**
 * What a server program does for the lab work interface (`OpenLab`, `ResetLab`), which
 * its `SimServer` objects carry beside `ISimServer`. A failure is thrown as
 * SimError and reaches the caller as an error reply.
 */
class SimLabWork
{
public:
    virtual ~SimLabWork() = default;

    /**
     * The lab the client works on from now on; client is the client's
     * unique bus name, which may read the work it does in the tools it opens.
     */
    virtual void OpenLab(const QString &labId, const QString &client) = 0;
    /** Drops the lab's saved work; a lab open now starts afresh, as if opened for the first time. */
    virtual void ResetLab(const QString &labId) = 0;
};

} // namespace vantrel
