#pragma once

#include "automation/SimClient.h"

#include <memory>

class DesktopSimServerProxy;

namespace vantrel {


/** `labnavigator`'s client of the desktop; binds `OnSimClose` and `OnShowExercise`. */
class TDesktopSimServer : public SimClient
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDesktopSimServer)
public:
    explicit TDesktopSimServer(QObject *parent = nullptr, const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~TDesktopSimServer() override;

    /** `BringToFront` through the default interface, connecting first; throws SimError on failure. */
    void BringToFront();

private:
    /** The typed default interface, made once per connection. */
    std::unique_ptr<DesktopSimServerProxy> m_server;
};

} // namespace vantrel
