/*
 * Binds the Member Of page to an object's MemberOf ids through an ObjectIdRows list. loaded()
 * fills the rows from the ids and the owning directory, and saving() writes back the ids the rows
 * hold. Add and Remove change only the rows in between.
 */
#include "sheets/TLOMAfMemberOfFrame.h"

#include "ui_TLOMAfMemberOfFrame.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "platform/MessageService.h"

namespace adsconsole {

TLOMAfMemberOfFrame::TLOMAfMemberOfFrame(QWidget *parent)
    : BoundPage(parent)
    , m_ui(std::make_unique<Ui::TLOMAfMemberOfFrame>())
{
    m_ui->setupUi(this);
    // The rows are built here, after setupUi, because the list widget exists only once the form is
    // set up; later members use m_rows without checking it.
    m_rows.emplace(m_ui->lvMemberOf, ObjectIdRows::Pictures::Hidden);
    m_ui->lblPrimaryNote->hide();
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &TLOMAfMemberOfFrame::addPressed);
    connect(m_ui->btnRemove, &QPushButton::clicked, this, &TLOMAfMemberOfFrame::removePressed);
}

TLOMAfMemberOfFrame::~TLOMAfMemberOfFrame() = default;

void TLOMAfMemberOfFrame::setPrimaryGroupNoteShown(bool shown)
{
    m_ui->lblPrimaryNote->setVisible(shown);
}

void TLOMAfMemberOfFrame::setPrimaryGroupButtonShown(bool shown)
{
    m_ui->btnSetPrimaryGroup->setVisible(shown);
}

void TLOMAfMemberOfFrame::loaded(TBaseMemberOfClass &member)
{
    m_rows->fill(member.MemberOf, member.OwningDirectory());
}

void TLOMAfMemberOfFrame::saving(TBaseMemberOfClass &member)
{
    member.MemberOf = m_rows->ids();
}

void TLOMAfMemberOfFrame::addPressed()
{
    // Add does nothing until a bound object with an owning directory exists; picked groups go only
    // into the rows.
    if (const Directory *directory = edited() ? edited()->OwningDirectory() : nullptr)
        m_rows->addPicked(*directory, ClassFilter::GroupsOnly, this);
}

void TLOMAfMemberOfFrame::removePressed()
{
    QTreeWidgetItem *row = m_rows->selectedRow();
    // Deleting the item takes it out of the tree, so the next saving() leaves that id out.
    if (row && vantrel::MessageService::confirm(this, QStringLiteral("Do you want to remove ") + row->text(0)
                                                          + QStringLiteral(" from the selected group?")))
        delete row;
}

} // namespace adsconsole
