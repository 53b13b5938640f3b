#include "sites/SubnetPage.h"

#include "ui_SubnetPage.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/TADSSite.h"
#include "model/TADSSubnet.h"
#include "sites/SubnetName.h"
#include "widgets/ObjectItemData.h"

namespace adsconsole {

namespace {

TADSSite *siteOf(const QComboBox *box, int index)
{
    return ObjectOfItemData<TADSSite>(box->itemData(index));
}

} // namespace

SubnetPage::SubnetPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::SubnetPage>())
{
    m_ui->setupUi(this);
    m_ui->lblNameKept->hide();
    connect(m_ui->ipAddress, &IpAddressEdit::textChanged, this, &SubnetPage::showWhetherNameIsKept);
    connect(m_ui->ipMask, &IpAddressEdit::textChanged, this, &SubnetPage::showWhetherNameIsKept);
}

SubnetPage::~SubnetPage() = default;

void SubnetPage::load(TBaseADSObject &object)
{
    const auto &subnet = dynamic_cast<const TADSSubnet &>(object);
    m_ui->header->load(object);
    m_name = object.Name;
    QComboBox *box = m_ui->cbSite;
    box->clear();
    // The first entry stands for the site the subnet has, listed again among all the sites below.
    box->addItem(subnet.Site ? subnet.Site->Name : QString(), ObjectItemData(subnet.Site));
    QList<TBaseADSObject *> sites;
    if (const Directory *directory = object.OwningDirectory())
        CollectByClass(directory->Root(), sites, ClassFilter::SitesOnly);
    int current = 0;
    for (TBaseADSObject *site : std::as_const(sites)) {
        if (site == subnet.Site)
            current = box->count();
        box->addItem(site->Name, ObjectItemData(site));
    }
    box->setCurrentIndex(current);
    m_ui->ipAddress->setText(subnet.Address);
    m_ui->ipMask->setText(subnet.Mask);
}

TADSSite *SubnetPage::chosenSite(const TADSSubnet &subnet) const
{
    const QComboBox *box = m_ui->cbSite;
    const QString typed = box->currentText();
    if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == typed)
        return siteOf(box, box->currentIndex());
    for (int index = 1; index < box->count(); ++index) {
        if (box->itemText(index).compare(typed, Qt::CaseInsensitive) == 0)
            return siteOf(box, index);
    }
    return subnet.Site;
}

void SubnetPage::save(TBaseADSObject &object)
{
    auto &subnet = dynamic_cast<TADSSubnet &>(object);
    m_ui->header->save(object);
    subnet.Site = chosenSite(subnet);
    subnet.Address = m_ui->ipAddress->text();
    subnet.Mask = m_ui->ipMask->text();
}

void SubnetPage::showWhetherNameIsKept()
{
    const QString wouldBe = SubnetName::Of(m_ui->ipAddress->text(), m_ui->ipMask->text());
    m_ui->lblNameKept->setText(QStringLiteral("The subnet keeps the name it was created with, %1: a subnet's name "
                                              "does not change with its address or mask.")
                                   .arg(m_name));
    m_ui->lblNameKept->setVisible(!m_name.isEmpty() && wouldBe != m_name);
}

} // namespace adsconsole
