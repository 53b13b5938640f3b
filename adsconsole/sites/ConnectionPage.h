#pragma once

#include "model/TADSSiteObjects.h"
#include "sheets/BoundPage.h"

#include <memory>

namespace Ui { class ConnectionPage; }

namespace adsconsole {

class ScheduleButton;

/**
 * "Active Directory Connection" of a connection sheet: the transport,
 * "Change Schedule..." (how often each hour replicates) and where the
 * connection replicates from, in boxes shaded like read-only ones that
 * still take typing: the server the connection was made from and that
 * server's site. OK stores Description, the transport (when the box names
 * one of its entries) and the schedule.
 */
class ConnectionPage final : public BoundPage<TADSConnection>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConnectionPage)
public:
    explicit ConnectionPage(QWidget *parent = nullptr);
    ~ConnectionPage() override;

private:
    void loaded(TADSConnection &connection) override;
    void saving(TADSConnection &connection) override;

    /** The site of the server of that name in the directory that holds inTree. */
    static QString siteOfServer(const TBaseADSObject &inTree, const QString &serverName);

    std::unique_ptr<Ui::ConnectionPage> m_ui;
    ScheduleButton *m_schedule;
};

} // namespace adsconsole
