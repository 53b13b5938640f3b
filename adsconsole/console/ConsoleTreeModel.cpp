#include "console/ConsoleTreeModel.h"

#include "model/TADSGenericContainer.h"
#include "model/TADSSite.h"
#include "widgets/ConsoleImages.h"

namespace adsconsole {

ConsoleTreeModel::ConsoleTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

void ConsoleTreeModel::fill(const QList<TBaseADSObject *> &topObjects, const Shows &shows, const Order &inOrder)
{
    beginResetModel();
    m_nodes.clear();
    m_topLevel.clear();
    m_nodeOf.clear();
    {
        // An explicit stack of (object, parent node): learners may nest deeper than the call stack allows.
        std::vector<std::pair<TBaseADSObject *, int>> pending;
        for (auto top = topObjects.crbegin(); top != topObjects.crend(); ++top)
            pending.emplace_back(*top, -1);
        while (!pending.empty()) {
            const auto [object, parent] = pending.back();
            pending.pop_back();
            if (!shows(object))
                continue;
            int node = parent;
            if (object->IsContainer) {
                node = int(m_nodes.size());
                m_nodes.push_back({object, parent, 0, {}});
                // Taken after the push, which may move the nodes.
                std::vector<int> &siblings = parent < 0 ? m_topLevel : m_nodes[std::size_t(parent)].children;
                m_nodes.back().row = int(siblings.size());
                siblings.push_back(node);
                m_nodeOf.insert(object, node);
            }
            // A listed object that is no container has no node; its subtree, if any, hangs on the enclosing node.
            // Only containers and what holds objects can make nodes: the thousands of users in a container are passed over.
            QList<TBaseADSObject *> holders;
            for (TBaseADSObject *child : object->Children) {
                if (child->IsContainer || !child->Children.isEmpty())
                    holders.append(child);
            }
            holders = inOrder(std::move(holders));
            for (auto child = holders.crbegin(); child != holders.crend(); ++child)
                pending.emplace_back(*child, node);
        }
    }
    endResetModel();
}

void ConsoleTreeModel::clear()
{
    fill({}, [](const TBaseADSObject *) { return false; }, [](QList<TBaseADSObject *> objects) { return objects; });
}

const std::vector<int> &ConsoleTreeModel::childrenOf(int node) const
{
    return node < 0 ? m_topLevel : m_nodes[std::size_t(node)].children;
}

QModelIndex ConsoleTreeModel::indexOf(const TBaseADSObject *object) const
{
    const int node = m_nodeOf.value(object, -1);
    return node < 0 ? QModelIndex() : createIndex(m_nodes[std::size_t(node)].row, 0, quintptr(node));
}

TBaseADSObject *ConsoleTreeModel::objectAt(const QModelIndex &index) const
{
    return index.isValid() ? m_nodes[std::size_t(index.internalId())].object : nullptr;
}

QModelIndex ConsoleTreeModel::nodeAtPosition(int position) const
{
    // Nodes are stored in pre-order, so the position is the node's number.
    if (position < 0 || position >= int(m_nodes.size()))
        return {};
    return createIndex(m_nodes[std::size_t(position)].row, 0, quintptr(position));
}

void ConsoleTreeModel::objectChanged(const TBaseADSObject *object)
{
    const QModelIndex index = indexOf(object);
    if (index.isValid())
        emit dataChanged(index, index);
}

QModelIndex ConsoleTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const std::vector<int> &siblings = childrenOf(parent.isValid() ? int(parent.internalId()) : -1);
    if (column != 0 || row < 0 || row >= int(siblings.size()))
        return {};
    return createIndex(row, 0, quintptr(siblings[std::size_t(row)]));
}

QModelIndex ConsoleTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const int parent = m_nodes[std::size_t(child.internalId())].parent;
    return parent < 0 ? QModelIndex() : createIndex(m_nodes[std::size_t(parent)].row, 0, quintptr(parent));
}

int ConsoleTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(childrenOf(parent.isValid() ? int(parent.internalId()) : -1).size());
}

int ConsoleTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ConsoleTreeModel::data(const QModelIndex &index, int role) const
{
    const TBaseADSObject *object = objectAt(index);
    if (!object)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return object->Name;
    case Qt::DecorationRole:
        return ConsoleImages::objectIcon(object->ImageIndex, object->SelectedImageIndex);
    default:
        return {};
    }
}

Qt::ItemFlags ConsoleTreeModel::flags(const QModelIndex &index) const
{
    const TBaseADSObject *object = objectAt(index);
    if (!object)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A node may be edited when its object may be modified or is a site.
    if (object->CanModify || dynamic_cast<const TADSSite *>(object))
        result |= Qt::ItemIsEditable;
    return result;
}

bool ConsoleTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TBaseADSObject *object = objectAt(index);
    if (!object || role != Qt::EditRole)
        return false;
    emit renameRequested(object, value.toString());
    return true;
}

} // namespace adsconsole
