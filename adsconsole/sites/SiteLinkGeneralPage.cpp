#include "sites/SiteLinkGeneralPage.h"

#include "ui_SiteLinkGeneralPage.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "sites/ScheduleButton.h"
#include "sites/TSiteLInkLogonHours.h"
#include "widgets/ListPairMover.h"

namespace adsconsole {

SiteLinkGeneralPage::SiteLinkGeneralPage(TSiteLInkLogonHours &schedule, QWidget *parent)
    : BoundPage(parent)
    , m_ui(std::make_unique<Ui::SiteLinkGeneralPage>())
{
    m_ui->setupUi(this);
    m_members = new ListPairMover(m_ui->lbNotIn, m_ui->lbIn, m_ui->btnAdd, m_ui->btnRemove);
    m_schedule = new ScheduleButton(m_ui->btnSchedule, schedule);
    auto &bind = fields();
    bind.number(m_ui->seCost, &TADSSiteLink::Cost, Edits::Quiet);
    bind.number(m_ui->seInterval, &TADSSiteLink::ReplInterval, Edits::Quiet);
}

SiteLinkGeneralPage::~SiteLinkGeneralPage() = default;

QStringList SiteLinkGeneralPage::candidates(const TADSSiteLink &link)
{
    QStringList names;
    if (dynamic_cast<const TADSSiteLinkBridge *>(&link))
        return link.Parent ? BridgeableLinkNames(*link.Parent) : names;
    QList<TBaseADSObject *> sites;
    if (const Directory *directory = link.OwningDirectory())
        CollectByClass(directory->Root(), sites, ClassFilter::SitesOnly);
    for (const TBaseADSObject *site : std::as_const(sites))
        names.append(site->Name);
    return names;
}

void SiteLinkGeneralPage::loaded(TADSSiteLink &link)
{
    m_ui->header->load(link);
    QStringList others;
    for (const QString &name : candidates(link)) {
        if (!link.LinkedNames.contains(name, Qt::CaseInsensitive))
            others.append(name);
    }
    m_members->setLists(others, link.LinkedNames);
    m_schedule->load(link.Schedule, link.Name);
}

void SiteLinkGeneralPage::saving(TADSSiteLink &link)
{
    m_ui->header->save(link);
    link.LinkedNames = m_members->right();
    link.Schedule = m_schedule->schedule();
}

} // namespace adsconsole
