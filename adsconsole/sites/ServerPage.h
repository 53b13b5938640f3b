#pragma once

#include "model/TADSGenericContainer.h"
#include "sheets/BoundPage.h"

#include <memory>

namespace Ui { class ServerPage; }

namespace adsconsole {

class ListPairMover;

/**
 * "Server" of a server sheet: the transports "IP" and "SMTP", which
 * "Add >>" and "<< Remove" move to and from the bridgehead list, and the
 * empty "Computer" group, whose "Change..." does nothing. OK stores
 * Description and the bridgehead transports. Only a domain controller (a
 * server holding NTDS Settings) can be a bridgehead: for any other server
 * the two lists show its transports but cannot be changed.
 */
class ServerPage final : public BoundPage<TADSServer>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerPage)
public:
    explicit ServerPage(QWidget *parent = nullptr);
    ~ServerPage() override;

private:
    void loaded(TADSServer &server) override;
    void saving(TADSServer &server) override;

    std::unique_ptr<Ui::ServerPage> m_ui;
    ListPairMover *m_transports;
};

} // namespace adsconsole
