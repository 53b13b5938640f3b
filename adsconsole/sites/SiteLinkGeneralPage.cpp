#include "sites/SiteLinkGeneralPage.h"

#include "ui_SiteLinkGeneralPage.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/TADSSiteLink.h"
#include "sites/TSiteLInkLogonHours.h"
#include "widgets/ListPairMover.h"

namespace adsconsole {

SiteLinkGeneralPage::SiteLinkGeneralPage(TSiteLInkLogonHours &schedule, QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::SiteLinkGeneralPage>())
{
    m_ui->setupUi(this);
    m_members = new ListPairMover(m_ui->lbNotIn, m_ui->lbIn, m_ui->btnAdd, m_ui->btnRemove);
    connect(m_ui->btnSchedule, &QPushButton::clicked, &schedule, &QDialog::exec);
}

SiteLinkGeneralPage::~SiteLinkGeneralPage() = default;

void SiteLinkGeneralPage::load(TBaseADSObject &object)
{
    m_ui->header->load(object);
    const QStringList members = dynamic_cast<const TADSSiteLink &>(object).LinkedNames;
    QList<TBaseADSObject *> sites;
    if (const Directory *directory = object.OwningDirectory())
        CollectByClass(directory->Root(), sites, ClassFilter::SitesOnly);
    QStringList others;
    for (const TBaseADSObject *site : std::as_const(sites)) {
        if (!members.contains(site->Name, Qt::CaseInsensitive))
            others.append(site->Name);
    }
    m_members->setLists(others, members);
}

void SiteLinkGeneralPage::save(TBaseADSObject &object)
{
    m_ui->header->save(object);
    dynamic_cast<TADSSiteLink &>(object).LinkedNames = m_members->right();
}

} // namespace adsconsole
