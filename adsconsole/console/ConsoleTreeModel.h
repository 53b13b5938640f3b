#pragma once

#include <QAbstractItemModel>
#include <QHash>

#include <functional>
#include <vector>

#include "model/TBaseADSObject.h"

namespace adsconsole {

/**
 * The nodes of the console tree: a snapshot of the directory's listed
 * containers taken by fill(), in display order. Texts and pictures are read
 * from the objects, so a renamed object shows its new name at once.
 */
class ConsoleTreeModel final : public QAbstractItemModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleTreeModel)
public:
    explicit ConsoleTreeModel(QObject *parent = nullptr);

    /** Which objects the window shows; one it does not is skipped with its subtree. */
    using Shows = std::function<bool(const TBaseADSObject *)>;
    /** Objects of one parent in the order the window shows them. */
    using Order = std::function<QList<TBaseADSObject *>(QList<TBaseADSObject *>)>;

    /**
     * Replaces every node: each of the top objects in order gets a top-level
     * node, and their shown descendants below; objects that are not
     * containers get no node.
     */
    void fill(const QList<TBaseADSObject *> &topObjects, const Shows &shows, const Order &inOrder);
    void clear();

    QModelIndex indexOf(const TBaseADSObject *object) const;
    TBaseADSObject *objectAt(const QModelIndex &index) const;
    /** The node at a position counted over the whole tree in pre-order (0 is the first node). */
    QModelIndex nodeAtPosition(int position) const;
    /** Repaints the node of the object (after its name changed). */
    void objectChanged(const TBaseADSObject *object);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /** An edit is not applied here: it is reported by renameRequested for the window's rules. */
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    /** The learner finished editing a node's text. */
    void renameRequested(TBaseADSObject *object, const QString &text);

private:
    struct Node
    {
        TBaseADSObject *object;
        int parent; ///< -1 for a top-level node
        int row;
        std::vector<int> children;
    };
    const std::vector<int> &childrenOf(int node) const;

    std::vector<Node> m_nodes;
    std::vector<int> m_topLevel;
    QHash<const TBaseADSObject *, int> m_nodeOf;
};

} // namespace adsconsole
