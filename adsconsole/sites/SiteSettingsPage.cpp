#include "sites/SiteSettingsPage.h"

#include "ui_SiteSettingsPage.h"

#include "sites/ScheduleButton.h"

namespace adsconsole {

SiteSettingsPage::SiteSettingsPage(QWidget *parent)
    : BoundPage(parent)
    , m_ui(std::make_unique<Ui::SiteSettingsPage>())
{
    m_ui->setupUi(this);
    m_schedule = new ScheduleButton(m_ui->btnSchedule);
}

SiteSettingsPage::~SiteSettingsPage() = default;

void SiteSettingsPage::loaded(TADSSiteSettings &settings)
{
    m_ui->header->load(settings);
    m_schedule->load(settings.Schedule, settings.Name);
}

void SiteSettingsPage::saving(TADSSiteSettings &settings)
{
    m_ui->header->save(settings);
    settings.Schedule = m_schedule->schedule();
}

} // namespace adsconsole
