#include "sheets/TLOMAfMemberOfFrame.h"

#include "ui_TLOMAfMemberOfFrame.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "model/TBaseMemberOfClass.h"
#include "pickers/TfSelect.h"
#include "platform/MessageService.h"

namespace adsconsole {

namespace {

constexpr int IdRole = Qt::UserRole;

} // namespace

TLOMAfMemberOfFrame::TLOMAfMemberOfFrame(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::TLOMAfMemberOfFrame>())
{
    m_ui->setupUi(this);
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

void TLOMAfMemberOfFrame::appendRow(const TBaseADSObject &group)
{
    auto *row = new QTreeWidgetItem(m_ui->lvMemberOf, {group.Name, FolderPath(&group)});
    row->setData(0, IdRole, group.Id);
}

void TLOMAfMemberOfFrame::load(TBaseADSObject &object)
{
    m_object = &object;
    m_ui->lvMemberOf->clear();
    const auto *member = dynamic_cast<const TBaseMemberOfClass *>(&object);
    const Directory *directory = object.OwningDirectory();
    if (!member || !directory)
        return;
    for (const QString &id : member->MemberOf) {
        if (const TBaseADSObject *group = directory->FindById(id))
            appendRow(*group);
    }
}

void TLOMAfMemberOfFrame::save(TBaseADSObject &object)
{
    auto *member = dynamic_cast<TBaseMemberOfClass *>(&object);
    if (!member)
        return;
    member->MemberOf.clear();
    for (int i = 0; i < m_ui->lvMemberOf->topLevelItemCount(); ++i)
        member->MemberOf.append(m_ui->lvMemberOf->topLevelItem(i)->data(0, IdRole).toString());
}

void TLOMAfMemberOfFrame::addPressed()
{
    const Directory *directory = m_object ? m_object->OwningDirectory() : nullptr;
    if (!directory)
        return;
    TfSelect picker(this);
    picker.setup(*directory, ClassFilter::GroupsOnly);
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const QString &id : picker.resultIds()) {
        const TBaseADSObject *group = directory->FindById(id);
        if (!group)
            continue;
        if (!m_ui->lvMemberOf->findItems(group->Name, Qt::MatchFixedString, 0).isEmpty()) {
            vantrel::MessageService::warning(this, QStringLiteral("The object ") + group->Name
                                                       + QStringLiteral(" is already in the list and cannot be added a second time."));
            continue;
        }
        appendRow(*group);
    }
}

void TLOMAfMemberOfFrame::removePressed()
{
    QTreeWidgetItem *row = m_ui->lvMemberOf->currentItem();
    if (!row || !row->isSelected())
        return;
    if (vantrel::MessageService::confirm(this, QStringLiteral("Do you want to remove ") + row->text(0)
                                                   + QStringLiteral(" from the selected group?")))
        delete row;
}

} // namespace adsconsole
