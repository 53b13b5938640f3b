#pragma once

#include <QList>
#include <QTreeWidget>

namespace adsconsole {

class TBaseADSObject;

/**
 * The pickers' candidate list: a report-style list with the columns "Name"
 * and "In Folder" (255 pixels each); each row shows an object's Name, its
 * folder path and its ImageIndex picture, and keeps the object.
 */
class CandidateList : public QTreeWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CandidateList)
public:
    explicit CandidateList(QWidget *parent = nullptr);

    enum class Order { AsGiven, ByName };
    /** Replaces the rows with one per object, redraw suspended while filling. */
    void fill(const QList<TBaseADSObject *> &objects, Order order);
    /** The object a row keeps, or nullptr. */
    static TBaseADSObject *objectOf(const QTreeWidgetItem *row);
    /** The object of the selected row, or nullptr when no row is selected. */
    TBaseADSObject *selectedObject() const;
    /** The row showing the object, or nullptr. */
    QTreeWidgetItem *rowOf(const TBaseADSObject *object) const;
};

} // namespace adsconsole
