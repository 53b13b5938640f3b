#include "sites/ServerPage.h"

#include "ui_ServerPage.h"

#include "widgets/ListPairMover.h"

namespace adsconsole {

ServerPage::ServerPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::ServerPage>())
{
    m_ui->setupUi(this);
    auto *transports = new ListPairMover(m_ui->lbTransports, m_ui->lbBridgehead, m_ui->btnAdd, m_ui->btnRemove);
    transports->setLists({QStringLiteral("IP"), QStringLiteral("SMTP")}, {});
}

ServerPage::~ServerPage() = default;

void ServerPage::load(TBaseADSObject &object)
{
    m_ui->header->load(object);
}

void ServerPage::save(TBaseADSObject &object)
{
    m_ui->header->save(object);
}

} // namespace adsconsole
