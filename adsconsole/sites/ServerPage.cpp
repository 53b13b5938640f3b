#include "sites/ServerPage.h"

#include "ui_ServerPage.h"

#include "widgets/ListPairMover.h"

namespace adsconsole {

ServerPage::ServerPage(QWidget *parent)
    : BoundPage(parent)
    , m_ui(std::make_unique<Ui::ServerPage>())
{
    m_ui->setupUi(this);
    m_transports = new ListPairMover(m_ui->lbTransports, m_ui->lbBridgehead, m_ui->btnAdd, m_ui->btnRemove);
}

ServerPage::~ServerPage() = default;

void ServerPage::loaded(TADSServer &server)
{
    m_ui->header->load(server);
    QStringList available;
    for (const QString &transport : TADSServer::BridgeheadChoices()) {
        if (!server.BridgeheadTransports.contains(transport))
            available.append(transport);
    }
    m_transports->setLists(available, server.BridgeheadTransports);
    const bool domainController = server.IsDomainController();
    const QString why = domainController ? QString()
                                         : QStringLiteral("Only a domain controller can be a preferred bridgehead server. "
                                                          "A server becomes one when Active Directory is installed on it, "
                                                          "which gives it its NTDS Settings.");
    for (QWidget *control : std::initializer_list<QWidget *>{m_ui->lbTransports, m_ui->lbBridgehead, m_ui->btnAdd, m_ui->btnRemove}) {
        control->setEnabled(domainController);
        control->setToolTip(why);
        control->setAccessibleDescription(why);
    }
}

void ServerPage::saving(TADSServer &server)
{
    m_ui->header->save(server);
    server.BridgeheadTransports = m_transports->right();
}

} // namespace adsconsole
