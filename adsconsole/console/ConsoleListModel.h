#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <functional>

#include "model/TBaseADSObject.h"

namespace adsconsole {

/**
 * The items of the console list: the listed children of one object, as
 * fill() found them, with the columns "Name", "Type" and "Description" read
 * from the objects.
 */
class ConsoleListModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleListModel)
public:
    enum Column { NameColumn, TypeColumn, DescriptionColumn, ColumnCount };

    explicit ConsoleListModel(QObject *parent = nullptr);

    /**
     * Replaces the items by the children of parent that the window shows, put
     * in the window's order by inOrder.
     */
    void fill(const TBaseADSObject *parent, const std::function<bool(const TBaseADSObject *)> &shows,
              const std::function<QList<TBaseADSObject *>(QList<TBaseADSObject *>)> &inOrder);
    void clear();

    TBaseADSObject *objectAt(const QModelIndex &index) const;
    /** The row of the object's item, or -1. */
    int rowOf(const TBaseADSObject *object) const;
    /** Repaints the object's item (after its name changed). */
    void objectChanged(const TBaseADSObject *object);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /** An edit is not applied here: it is reported by renameRequested for the window's rules. */
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    /** The learner finished editing an item's caption. */
    void renameRequested(TBaseADSObject *object, const QString &text);

private:
    QList<TBaseADSObject *> m_objects;
};

} // namespace adsconsole
