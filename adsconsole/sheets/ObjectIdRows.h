#pragma once

#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace adsconsole {

class Directory;
class TBaseADSObject;

/**
 * A list of directory objects that a page keeps as ids (a Member Of list, a
 * group's Members): one row per object with its Name and folder path, and,
 * when asked, its picture. Ids that find no object get no row, so saving
 * the rows drops them.
 */
class ObjectIdRows
{
public:
    enum class Pictures { Shown, Hidden };

    ObjectIdRows(QTreeWidget *list, Pictures pictures);

    /** Replaces the rows with one per id that finds an object, in order. */
    void fill(const QStringList &ids, const Directory *directory);
    /** The ids of the rows, in row order. */
    QStringList ids() const;
    /** The selected row, or nullptr. */
    QTreeWidgetItem *selectedRow() const;

    /**
     * Runs the multi-object picker for the classes of filter and appends a
     * row for every chosen object; an object whose name is listed already
     * (ignoring case) is refused with a warning. False when the picker was
     * cancelled.
     */
    bool addPicked(const Directory &directory, quint16 filter, QWidget *parent);

private:
    void append(const TBaseADSObject &object);

    QTreeWidget *m_list;
    Pictures m_pictures;
};

} // namespace adsconsole
