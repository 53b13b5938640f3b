#pragma once

#include "model/TADSSiteObjects.h"
#include "sheets/BoundPage.h"

#include <memory>

namespace Ui { class SiteSettingsPage; }

namespace adsconsole {

class ScheduleButton;

/**
 * "Site Settings" of a site's NTDS Site Settings sheet: its description and
 * "Change Schedule...", how often in each hour the site's domain
 * controllers replicate among themselves. OK stores both.
 */
class SiteSettingsPage final : public BoundPage<TADSSiteSettings>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteSettingsPage)
public:
    explicit SiteSettingsPage(QWidget *parent = nullptr);
    ~SiteSettingsPage() override;

private:
    void loaded(TADSSiteSettings &settings) override;
    void saving(TADSSiteSettings &settings) override;

    std::unique_ptr<Ui::SiteSettingsPage> m_ui;
    ScheduleButton *m_schedule;
};

} // namespace adsconsole
