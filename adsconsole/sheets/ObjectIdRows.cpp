#include "sheets/ObjectIdRows.h"

#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "pickers/TfSelect.h"
#include "platform/MessageService.h"
#include "widgets/ConsoleImages.h"

#include <QTreeWidget>

namespace adsconsole {

namespace {

constexpr int IdRole = Qt::UserRole;

} // namespace

ObjectIdRows::ObjectIdRows(QTreeWidget *list, Pictures pictures)
    : m_list(list)
    , m_pictures(pictures)
{
}

void ObjectIdRows::append(const TBaseADSObject &object)
{
    auto *row = new QTreeWidgetItem(m_list, {object.Name, FolderPath(&object)});
    row->setData(0, IdRole, object.Id);
    if (m_pictures == Pictures::Shown)
        row->setIcon(0, ConsoleImages::objectIcon(object.ImageIndex));
}

void ObjectIdRows::fill(const QStringList &ids, const Directory *directory)
{
    m_list->clear();
    if (!directory)
        return;
    for (const QString &id : ids) {
        if (const TBaseADSObject *object = directory->FindById(id))
            append(*object);
    }
}

QStringList ObjectIdRows::ids() const
{
    QStringList ids;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        ids.append(m_list->topLevelItem(i)->data(0, IdRole).toString());
    return ids;
}

QTreeWidgetItem *ObjectIdRows::selectedRow() const
{
    QTreeWidgetItem *row = m_list->currentItem();
    return row && row->isSelected() ? row : nullptr;
}

bool ObjectIdRows::addPicked(const Directory &directory, quint16 filter, QWidget *parent)
{
    TfSelect picker(parent);
    picker.setup(directory, filter);
    if (picker.exec() != QDialog::Accepted)
        return false;
    for (const QString &id : picker.resultIds()) {
        const TBaseADSObject *object = directory.FindById(id);
        if (!object)
            continue;
        if (!m_list->findItems(object->Name, Qt::MatchFixedString, 0).isEmpty()) {
            vantrel::MessageService::warning(parent, QStringLiteral("The object ") + object->Name
                                                         + QStringLiteral(" is already in the list and cannot be added a second time."));
            continue;
        }
        append(*object);
    }
    return true;
}

} // namespace adsconsole
