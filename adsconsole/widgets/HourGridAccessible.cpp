/*
 * Exposes an HourGrid to Qt accessibility as a table of HourGrid::Days rows by HourGrid::Hours
 * columns. install() registers a factory that Qt consults when it needs an interface for a widget.
 * Cell interfaces are made lazily in child(), registered with QAccessible, and their ids cached in
 * m_cells by row-major index. cellAt, focusChild, childAt and selectedCells all go through
 * child(), so a cell always yields the same interface. Selection is read from the grid and row or
 * column selection is forwarded to it, and the grid calls cursorMoved after its cursor moves so a
 * focus event is posted.
 */
#include "widgets/HourGridAccessible.h"

#include "widgets/HourCellAccessible.h"
#include "widgets/HourGrid.h"

namespace adsconsole {

namespace {

// Returns null for any class name but HourGrid's, which leaves every other widget to Qt's other
// factories.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(HourGrid::staticMetaObject.className()))
        return new HourGridAccessible(static_cast<HourGrid *>(object));
    return nullptr;
}

// Row-major: with Hours at 24, day 1 hour 3 is index 27; child() inverts this by division and
// remainder.
int childIndex(int day, int hour)
{
    return day * HourGrid::Hours + hour;
}

} // namespace

HourGridAccessible::HourGridAccessible(HourGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

// The cells were registered with QAccessible, so they are removed through it rather than deleted
// directly.
HourGridAccessible::~HourGridAccessible()
{
    for (const auto &[index, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

void HourGridAccessible::install()
{
    // A function-local static is initialized once, so repeated calls never install the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void HourGridAccessible::cursorMoved(HourGrid *grid)
{
    // Nothing is posted when no assistive client listens, or when the grid lacks focus, since
    // focusChild would then return null anyway.
    if (!QAccessible::isActive() || !grid->hasFocus())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    if (QAccessibleInterface *cell = table ? table->focusChild() : nullptr) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

HourGrid *HourGridAccessible::grid() const
{
    return static_cast<HourGrid *>(widget());
}

void *HourGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int HourGridAccessible::childCount() const
{
    return HourGrid::Days * HourGrid::Hours;
}

// Bounds are checked first so an out-of-range index neither creates nor caches a cell.
QAccessibleInterface *HourGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto known = m_cells.find(index); known != m_cells.end())
        return QAccessible::accessibleInterface(known->second);
    // Inverse of childIndex: with Hours at 24, index 27 gives day 1 (row) and hour 3 (column).
    auto *cell = new HourCellAccessible(grid(), index / HourGrid::Hours, index % HourGrid::Hours);
    m_cells.emplace(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// A linear scan of the cache; a cell never handed out by child() is not in it and gives -1.
int HourGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (const auto &[index, id] : m_cells) {
        if (QAccessible::accessibleInterface(id) == child)
            return index;
    }
    return -1;
}

// x and y are screen coordinates; a local point of (35, 12) with a cell size of 10 by 10 gives row
// 1, column 3. A point inside the widget but past the last cell is rejected by cellAt.
QAccessibleInterface *HourGridAccessible::childAt(int x, int y) const
{
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    if (!grid()->rect().contains(local))
        return nullptr;
    return cellAt(local.y() / HourGrid::CellHeight, local.x() / HourGrid::CellWidth);
}

QAccessibleInterface *HourGridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    // The cursor's x is the hour column and its y the day row.
    const QPoint cursor = grid()->cursorCell();
    return cellAt(cursor.y(), cursor.x());
}

QAccessibleInterface *HourGridAccessible::cellAt(int row, int column) const
{
    // Without this check a column equal to Hours would alias through childIndex into column 0 of
    // the next row.
    if (row < 0 || row >= HourGrid::Days || column < 0 || column >= HourGrid::Hours)
        return nullptr;
    return child(childIndex(row, column));
}

int HourGridAccessible::selectedCellCount() const
{
    return grid()->selectedCount();
}

// Walks the cells row by row, so the list is in row-major order; every selected cell's interface
// is created as a side effect.
QList<QAccessibleInterface *> HourGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int day = 0; day < HourGrid::Days; ++day) {
        for (int hour = 0; hour < HourGrid::Hours; ++hour) {
            if (grid()->isSelected(day, hour))
                cells.append(cellAt(day, hour));
        }
    }
    return cells;
}

QString HourGridAccessible::columnDescription(int column) const
{
    return HourGrid::hourName(column);
}

int HourGridAccessible::columnCount() const
{
    return HourGrid::Hours;
}

QString HourGridAccessible::rowDescription(int row) const
{
    return HourGrid::dayName(row);
}

int HourGridAccessible::rowCount() const
{
    return HourGrid::Days;
}

QList<int> HourGridAccessible::selectedColumns() const
{
    QList<int> columns;
    for (int hour = 0; hour < HourGrid::Hours; ++hour) {
        if (isColumnSelected(hour))
            columns.append(hour);
    }
    return columns;
}

QList<int> HourGridAccessible::selectedRows() const
{
    QList<int> rows;
    for (int day = 0; day < HourGrid::Days; ++day) {
        if (isRowSelected(day))
            rows.append(day);
    }
    return rows;
}

// A column counts as selected only when that hour is selected on every day; one gap returns false.
bool HourGridAccessible::isColumnSelected(int column) const
{
    for (int day = 0; day < HourGrid::Days; ++day) {
        if (!grid()->isSelected(day, column))
            return false;
    }
    return true;
}

bool HourGridAccessible::isRowSelected(int row) const
{
    for (int hour = 0; hour < HourGrid::Hours; ++hour) {
        if (!grid()->isSelected(row, hour))
            return false;
    }
    return true;
}

// Returns true whatever selectDay does; unselecting rows or columns is refused in the header.
bool HourGridAccessible::selectRow(int row)
{
    grid()->selectDay(row);
    return true;
}

bool HourGridAccessible::selectColumn(int column)
{
    grid()->selectHour(column);
    return true;
}

} // namespace adsconsole
