#pragma once

#include "automation/SimClient.h"

#include <memory>

class GroupPolicySimServerProxy;

namespace vantrel {


/** `adsconsole`'s client of the Group Policy editor simulation (its Group Policy page). */
class TGroupPolicySimServer : public SimClient
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TGroupPolicySimServer)
public:
    explicit TGroupPolicySimServer(QObject *parent = nullptr, const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~TGroupPolicySimServer() override;

    /**
     * The tool's argument-less method at dispatch id 1, through the default
     * interface (connecting first). Failures are thrown as SimError, for the
     * console's general error report.
     */
    void BringToFront();

private:
    /** The typed default interface, made once per connection. */
    std::unique_ptr<GroupPolicySimServerProxy> m_server;
};

} // namespace vantrel
