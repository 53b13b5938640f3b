#include "sites/Tnewsubnetdlg.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSite.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "platform/DialogControls.h"
#include "platform/MessageService.h"
#include "sites/SubnetName.h"
#include "ui_Tnewsubnetdlg.h"
#include "widgets/ConsoleImages.h"
#include "widgets/ObjectItemData.h"

namespace adsconsole {

Tnewsubnetdlg::Tnewsubnetdlg(QWidget *parent)
    : CreationDialog(QStringLiteral("New Object - Subnet"), parent), m_ui(std::make_unique<Ui::Tnewsubnetdlg>())
{
    setObjectName(QStringLiteral("newsubnetdlg"));
    m_ui->setupUi(body());
    vantrel::ShowAsValue(m_ui->lblName, m_ui->lblNamePreview);
    setCreateInText(ConfigurationPath(QStringLiteral("Subnets")));
    connect(m_ui->ipAddress, &IpAddressEdit::textChanged, this, &Tnewsubnetdlg::updatePreview);
    connect(m_ui->ipMask, &IpAddressEdit::textChanged, this, &Tnewsubnetdlg::updatePreview);
}

Tnewsubnetdlg::~Tnewsubnetdlg() = default;

QString Tnewsubnetdlg::namePreview() const
{
    return m_ui->lblNamePreview->text();
}

void Tnewsubnetdlg::updatePreview()
{
    // Empty until both boxes hold something that makes a subnet name.
    const bool typed = !m_ui->ipAddress->isBlank() && !m_ui->ipMask->isBlank();
    m_ui->lblNamePreview->setText(typed ? SubnetName::Of(m_ui->ipAddress->text(), m_ui->ipMask->text()) : QString());
}

void Tnewsubnetdlg::prepared()
{
    QList<TBaseADSObject *> sites;
    CollectByClass(directory()->Root(), sites, ClassFilter::SitesOnly);
    m_ui->lvSites->clear();
    for (TBaseADSObject *site : std::as_const(sites)) {
        auto *row = new QTreeWidgetItem(m_ui->lvSites, {site->Name});
        row->setIcon(0, ConsoleImages::objectIcon(site->ImageIndex));
        row->setData(0, ObjectRole, ObjectItemData(site));
    }
    m_ui->ipAddress->setFocus();
}

TBaseADSObject *Tnewsubnetdlg::createObject()
{
    QTreeWidgetItem *row = m_ui->lvSites->selectedItems().value(0);
    if (!row) {
        vantrel::MessageService::error(this, QStringLiteral("Select the site that contains this new subnet."));
        return nullptr;
    }
    const QString address = m_ui->ipAddress->text();
    const QString mask = m_ui->ipMask->text();
    if (!SubnetName::IsValidMask(mask)) {
        vantrel::MessageService::error(this, SubnetName::InvalidMaskMessage(mask));
        m_ui->ipMask->setFocus();
        return nullptr;
    }
    TADSSubnet *subnet = directory()->AddChild(container(), std::make_unique<TADSSubnet>());
    subnet->SetName(SubnetName::Of(address, mask));
    subnet->Site = ObjectOfItemData<TADSSite>(row->data(0, ObjectRole));
    subnet->Address = address;
    subnet->Mask = mask;
    return subnet;
}

} // namespace adsconsole
