#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class TLOMAfMemberOfFrame; }

namespace adsconsole {

/**
 * The "Member Of" page: the groups in the object's own MemberOf list (ids
 * that find nothing are not shown and are dropped on save), "A&dd..." through
 * the group picker, "&Remove" after a Yes. Only save() writes MemberOf; a
 * group's own Members list is never touched. An object that has no MemberOf
 * list shows an empty page and saves nothing.
 */
class TLOMAfMemberOfFrame final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfMemberOfFrame)
public:
    explicit TLOMAfMemberOfFrame(QWidget *parent = nullptr);
    ~TLOMAfMemberOfFrame() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

    /** The three-line primary-group note of the user and computer sheets; hidden at first. */
    void setPrimaryGroupNoteShown(bool shown);
    /** The disabled "&Set Primary Group" button; shown at first. */
    void setPrimaryGroupButtonShown(bool shown);

private:
    void appendRow(const TBaseADSObject &group);
    void addPressed();
    void removePressed();

    std::unique_ptr<Ui::TLOMAfMemberOfFrame> m_ui;
    TBaseADSObject *m_object = nullptr;
};

} // namespace adsconsole
