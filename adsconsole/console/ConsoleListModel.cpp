#include "console/ConsoleListModel.h"

#include "model/TADSSite.h"
#include "model/TBaseADSObject.h"
#include "widgets/ConsoleImages.h"

namespace adsconsole {

ConsoleListModel::ConsoleListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ConsoleListModel::fill(const TBaseADSObject *parent, const std::function<bool(const TBaseADSObject *)> &shows,
                            const std::function<QList<TBaseADSObject *>(QList<TBaseADSObject *>)> &inOrder)
{
    beginResetModel();
    m_objects.clear();
    if (parent) {
        QList<TBaseADSObject *> shown;
        shown.reserve(parent->Children.size());
        for (TBaseADSObject *child : parent->Children) {
            if (shows(child))
                shown.append(child);
        }
        m_objects = inOrder(std::move(shown));
    }
    endResetModel();
}

void ConsoleListModel::clear()
{
    fill(nullptr, {}, {});
}

TBaseADSObject *ConsoleListModel::objectAt(const QModelIndex &index) const
{
    return index.isValid() && index.row() < m_objects.size() ? m_objects[index.row()] : nullptr;
}

int ConsoleListModel::rowOf(const TBaseADSObject *object) const
{
    return int(m_objects.indexOf(const_cast<TBaseADSObject *>(object)));
}

void ConsoleListModel::objectChanged(const TBaseADSObject *object)
{
    const int row = rowOf(object);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int ConsoleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_objects.size());
}

int ConsoleListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ConsoleListModel::data(const QModelIndex &index, int role) const
{
    const TBaseADSObject *object = objectAt(index);
    if (!object)
        return {};
    if (role == Qt::DisplayRole || (role == Qt::EditRole && index.column() == NameColumn)) {
        switch (index.column()) {
        case NameColumn: return object->Name;
        case TypeColumn: return object->TypeName;
        case DescriptionColumn: return object->Description;
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == NameColumn)
        return ConsoleImages::objectIcon(object->ImageIndex);
    return {};
}

QVariant ConsoleListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn: return QStringLiteral("Name");
    case TypeColumn: return QStringLiteral("Type");
    case DescriptionColumn: return QStringLiteral("Description");
    default: return {};
    }
}

Qt::ItemFlags ConsoleListModel::flags(const QModelIndex &index) const
{
    const TBaseADSObject *object = objectAt(index);
    if (!object)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A caption may be edited when the item's object may be modified or is a site, as in the tree.
    if (index.column() == NameColumn && (object->CanModify || IsKindOf<TADSSite>(object)))
        result |= Qt::ItemIsEditable;
    return result;
}

bool ConsoleListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TBaseADSObject *object = objectAt(index);
    if (!object || role != Qt::EditRole || index.column() != NameColumn)
        return false;
    emit renameRequested(object, value.toString());
    return true;
}

} // namespace adsconsole
