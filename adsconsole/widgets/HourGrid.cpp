#include "widgets/HourGrid.h"

#include "widgets/HourGridAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace adsconsole {

HourGrid::HourGrid(QWidget *parent)
    : QWidget(parent)
{
    HourGridAccessible::install();
    setStates({{QStringLiteral("denied"), deniedColour(), 0}, {QStringLiteral("allowed"), allowedColour(), 1}});
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

HourGrid::~HourGrid() = default;

QSize HourGrid::sizeHint() const
{
    // One pixel more each way for the closing grid line.
    return {Hours * CellWidth + 1, Days * CellHeight + 1};
}

void HourGrid::setStates(const QList<HourCellState> &states)
{
    Q_ASSERT(states.size() >= 2);
    m_states = states;
    m_levels.fill(1);
    changed();
}

int HourGrid::selectedCount() const
{
    return int(std::count(m_selected.cbegin(), m_selected.cend(), true));
}

QString HourGrid::dayName(int day)
{
    return ReplicationSchedule::dayName(std::clamp(day, 0, Days - 1));
}

QString HourGrid::hourName(int hour)
{
    return QStringLiteral("%1:00 to %2:00").arg(hour).arg(hour + 1);
}

void HourGrid::clearSelection()
{
    m_selected.fill(false);
    changed();
}

void HourGrid::selectRectangle(QPoint anchor, QPoint corner)
{
    const QRect cells(QPoint(std::min(anchor.x(), corner.x()), std::min(anchor.y(), corner.y())),
                      QPoint(std::max(anchor.x(), corner.x()), std::max(anchor.y(), corner.y())));
    for (int day = 0; day < Days; ++day) {
        for (int hour = 0; hour < Hours; ++hour)
            m_selected[cell(day, hour)] = cells.contains(hour, day);
    }
    changed();
}

void HourGrid::selectHour(int hour)
{
    selectRectangle({hour, 0}, {hour, Days - 1});
}

void HourGrid::selectDay(int day)
{
    for (int hour = 0; hour < Hours; ++hour)
        m_selected[cell(day, hour)] = true;
    changed();
}

void HourGrid::selectAll()
{
    m_selected.fill(true);
    changed();
}

void HourGrid::setSelectedLevel(int level)
{
    if (level < 0 || level >= m_states.size())
        return;
    for (std::size_t i = 0; i < m_selected.size(); ++i) {
        if (m_selected[i])
            m_levels[i] = quint8(level);
    }
    changed();
}

ReplicationSchedule HourGrid::schedule() const
{
    ReplicationSchedule schedule;
    for (int day = 0; day < Days; ++day) {
        for (int hour = 0; hour < Hours; ++hour)
            schedule.setReplicationsPerHour(day, hour, m_states.at(level(day, hour)).perHour);
    }
    return schedule;
}

void HourGrid::setSchedule(const ReplicationSchedule &schedule)
{
    for (int day = 0; day < Days; ++day) {
        for (int hour = 0; hour < Hours; ++hour)
            m_levels[cell(day, hour)] = quint8(levelFor(schedule.replicationsPerHour(day, hour)));
    }
    changed();
}

int HourGrid::levelFor(int perHour) const
{
    for (int level = 0; level < m_states.size(); ++level) {
        if (m_states.at(level).perHour == perHour)
            return level;
    }
    // A grid of fewer states shows any replication as its allowed state.
    return perHour > 0 ? 1 : 0;
}

QPoint HourGrid::cellAt(QPoint position) const
{
    return {std::clamp(position.x() / CellWidth, 0, Hours - 1), std::clamp(position.y() / CellHeight, 0, Days - 1)};
}

QRect HourGrid::cellRect(int day, int hour) const
{
    return {hour * CellWidth, day * CellHeight, CellWidth, CellHeight};
}

void HourGrid::changed()
{
    update();
    emit cellsChanged();
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}

void HourGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    for (int day = 0; day < Days; ++day) {
        for (int hour = 0; hour < Hours; ++hour) {
            const QColor &colour = m_states.at(level(day, hour)).colour;
            painter.setBrush(isSelected(day, hour) ? selectedColour(colour) : colour);
            painter.drawRect(cellRect(day, hour));
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = cellRect(m_cursor.y(), m_cursor.x()).adjusted(1, 1, 0, 0);
        focus.backgroundColor = selectedColour(allowedColour());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void HourGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_anchor = m_cursor = cellAt(event->position().toPoint());
    selectRectangle(m_anchor, m_anchor);
}

void HourGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint under = cellAt(event->position().toPoint());
    if (under == m_cursor)
        return;
    m_cursor = under;
    selectRectangle(m_anchor, m_cursor);
}

void HourGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void HourGrid::moveCursor(QPoint to, bool stretch)
{
    to = {std::clamp(to.x(), 0, Hours - 1), std::clamp(to.y(), 0, Days - 1)};
    m_cursor = to;
    if (!stretch)
        m_anchor = to;
    if (stretch)
        selectRectangle(m_anchor, m_cursor);
    else
        update();
    HourGridAccessible::cursorMoved(this);
}

void HourGrid::keyPressEvent(QKeyEvent *event)
{
    const bool stretch = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(m_cursor - QPoint(1, 0), stretch); break;
    case Qt::Key_Right: moveCursor(m_cursor + QPoint(1, 0), stretch); break;
    case Qt::Key_Up: moveCursor(m_cursor - QPoint(0, 1), stretch); break;
    case Qt::Key_Down: moveCursor(m_cursor + QPoint(0, 1), stretch); break;
    case Qt::Key_Home: moveCursor({0, m_cursor.y()}, stretch); break;
    case Qt::Key_End: moveCursor({Hours - 1, m_cursor.y()}, stretch); break;
    case Qt::Key_Space:
        m_anchor = m_cursor;
        selectRectangle(m_anchor, m_anchor);
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void HourGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    HourGridAccessible::cursorMoved(this);
}

void HourGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace adsconsole
