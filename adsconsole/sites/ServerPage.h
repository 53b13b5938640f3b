#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class ServerPage; }

namespace adsconsole {

class ListPairMover;

/**
 * "Server" of a server sheet: the transports "IP" and "SMTP", which
 * "Add >>" and "<< Remove" move to and from the bridgehead list, and the
 * empty "Computer" group, whose "Change..." does nothing. Only Description
 * is stored; the bridgehead choice starts afresh at every opening.
 */
class ServerPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerPage)
public:
    explicit ServerPage(QWidget *parent = nullptr);
    ~ServerPage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    std::unique_ptr<Ui::ServerPage> m_ui;
};

} // namespace adsconsole
