#include "widgets/HourCellAccessible.h"

#include "widgets/HourGrid.h"

#include <QAccessible>

namespace adsconsole {

HourCellAccessible::HourCellAccessible(HourGrid *grid, int day, int hour)
    : m_grid(grid)
    , m_day(day)
    , m_hour(hour)
{
}

QAccessibleInterface *HourCellAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_grid.data());
}

QString HourCellAccessible::text(QAccessible::Text t) const
{
    if (!m_grid)
        return {};
    switch (t) {
    case QAccessible::Name: return HourGrid::dayName(m_day) + QStringLiteral(", ") + HourGrid::hourName(m_hour);
    case QAccessible::Value:
        return m_grid->stateName(m_day, m_hour);
    default: return {};
    }
}

QRect HourCellAccessible::rect() const
{
    if (!m_grid)
        return {};
    const QPoint topLeft = m_grid->mapToGlobal(QPoint(m_hour * HourGrid::CellWidth, m_day * HourGrid::CellHeight));
    return {topLeft, QSize(HourGrid::CellWidth, HourGrid::CellHeight)};
}

QAccessible::State HourCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_grid)
        return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = m_grid->hasFocus() && m_grid->cursorCell() == QPoint(m_hour, m_day);
    state.invisible = !m_grid->isVisible();
    return state;
}

void *HourCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
}

bool HourCellAccessible::isSelected() const
{
    return m_grid && m_grid->isSelected(m_day, m_hour);
}

} // namespace adsconsole
