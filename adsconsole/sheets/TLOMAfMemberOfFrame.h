#pragma once

#include "model/TBaseMemberOfClass.h"
#include "sheets/BoundPage.h"
#include "sheets/ObjectIdRows.h"

#include <memory>
#include <optional>

namespace Ui { class TLOMAfMemberOfFrame; }

namespace adsconsole {

/**
 * The "Member Of" page: the groups in the object's own MemberOf list (ids
 * that find nothing are not shown and are dropped on save), "A&dd..." through
 * the group picker, "&Remove" after a Yes. Only save() writes MemberOf; a
 * group's own Members list is never touched. An object that has no MemberOf
 * list shows an empty page and saves nothing.
 */
class TLOMAfMemberOfFrame final : public BoundPage<TBaseMemberOfClass>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfMemberOfFrame)
public:
    explicit TLOMAfMemberOfFrame(QWidget *parent = nullptr);
    ~TLOMAfMemberOfFrame() override;

    /** The three-line primary-group note of the user and computer sheets; hidden at first. */
    void setPrimaryGroupNoteShown(bool shown);
    /** The disabled "&Set Primary Group" button; shown at first. */
    void setPrimaryGroupButtonShown(bool shown);

private:
    void loaded(TBaseMemberOfClass &member) override;
    void saving(TBaseMemberOfClass &member) override;
    void addPressed();
    void removePressed();

    std::unique_ptr<Ui::TLOMAfMemberOfFrame> m_ui;
    std::optional<ObjectIdRows> m_rows;
};

} // namespace adsconsole
