#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class SiteLinkGeneralPage; }

namespace adsconsole {

class ListPairMover;
class TSiteLInkLogonHours;

/**
 * "General" of a site link or bridge sheet: the members in "Sites in this
 * link:" (the object's LinkedNames, in order) and, in "Sites not in this
 * link:", every site of the directory, in tree order, whose name is not a
 * member's, compared ignoring case. A bridge lists site link names as its
 * members and is offered sites all the same.
 *
 * save() stores Description and the members as LinkedNames; the cost and
 * the interval are the exercise's alone, so every opening shows 100 and
 * 180. "Change Schedule..." shows the console's one schedule dialog.
 */
class SiteLinkGeneralPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteLinkGeneralPage)
public:
    explicit SiteLinkGeneralPage(TSiteLInkLogonHours &schedule, QWidget *parent = nullptr);
    ~SiteLinkGeneralPage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    std::unique_ptr<Ui::SiteLinkGeneralPage> m_ui;
    ListPairMover *m_members;
};

} // namespace adsconsole
