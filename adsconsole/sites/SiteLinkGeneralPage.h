#pragma once

#include "model/TADSSiteLink.h"
#include "sheets/BoundPage.h"

#include <memory>

namespace Ui { class SiteLinkGeneralPage; }

namespace adsconsole {

class ListPairMover;
class ScheduleButton;
class TSiteLInkLogonHours;

/**
 * "General" of a site link or bridge sheet: the members in "Sites in this
 * link:" (the object's LinkedNames, in order) and, in "Sites not in this
 * link:", what may join: for a link every site of the directory, for a
 * bridge every site link of its transport, in tree order, whose name is not
 * a member's, compared ignoring case.
 *
 * OK stores Description, the members as LinkedNames, the cost, the
 * interval and the schedule that "Change Schedule..." edited.
 */
class SiteLinkGeneralPage final : public BoundPage<TADSSiteLink>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteLinkGeneralPage)
public:
    explicit SiteLinkGeneralPage(TSiteLInkLogonHours &schedule, QWidget *parent = nullptr);
    ~SiteLinkGeneralPage() override;

private:
    void loaded(TADSSiteLink &link) override;
    void saving(TADSSiteLink &link) override;

    /** The names that may join the link's members. */
    static QStringList candidates(const TADSSiteLink &link);

    std::unique_ptr<Ui::SiteLinkGeneralPage> m_ui;
    ListPairMover *m_members;
    ScheduleButton *m_schedule;
};

} // namespace adsconsole
