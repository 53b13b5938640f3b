#include "widgets/CandidateList.h"

#include "model/DirectoryPaths.h"
#include "model/TBaseADSObject.h"
#include "widgets/ConsoleImages.h"
#include "widgets/ObjectItemData.h"

#include <algorithm>

namespace adsconsole {

CandidateList::CandidateList(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHeaderLabels({QStringLiteral("Name"), QStringLiteral("In Folder")});
    setColumnWidth(0, 255);
    setColumnWidth(1, 255);
}

void CandidateList::fill(const QList<TBaseADSObject *> &objects, Order order)
{
    QList<TBaseADSObject *> rows = objects;
    if (order == Order::ByName) {
        std::stable_sort(rows.begin(), rows.end(), [](const TBaseADSObject *a, const TBaseADSObject *b) {
            return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
        });
    }
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (TBaseADSObject *object : std::as_const(rows)) {
        auto *item = new QTreeWidgetItem({object->Name, FolderPath(object)});
        item->setIcon(0, ConsoleImages::objectIcon(object->ImageIndex));
        item->setData(0, ObjectRole, ObjectItemData(object));
        items.append(item);
    }
    addTopLevelItems(items);
    setUpdatesEnabled(true);
}

TBaseADSObject *CandidateList::objectOf(const QTreeWidgetItem *row)
{
    return row ? ObjectOfItemData(row->data(0, ObjectRole)) : nullptr;
}

TBaseADSObject *CandidateList::selectedObject() const
{
    const QList<QTreeWidgetItem *> rows = selectedItems();
    return rows.isEmpty() ? nullptr : objectOf(rows.first());
}

QTreeWidgetItem *CandidateList::rowOf(const TBaseADSObject *object) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (objectOf(topLevelItem(i)) == object)
            return topLevelItem(i);
    }
    return nullptr;
}

} // namespace adsconsole
