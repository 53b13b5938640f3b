#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class ConnectionPage; }

namespace adsconsole {

class TSiteLInkLogonHours;

/**
 * "Active Directory Connection" of a connection sheet: the transport
 * ("RPC" at every opening), "Change Schedule..." (the console's one
 * schedule dialog) and where the connection replicates from, in boxes
 * shaded like read-only ones that still take typing: the server the
 * connection was made from and that server's site. Only Description is
 * stored.
 */
class ConnectionPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConnectionPage)
public:
    explicit ConnectionPage(TSiteLInkLogonHours &schedule, QWidget *parent = nullptr);
    ~ConnectionPage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    /** The site of the server of that name in the directory that holds inTree. */
    static QString siteOfServer(const TBaseADSObject &inTree, const QString &serverName);

    std::unique_ptr<Ui::ConnectionPage> m_ui;
};

} // namespace adsconsole
