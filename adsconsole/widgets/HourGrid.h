#pragma once

#include "model/ReplicationSchedule.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <array>

namespace adsconsole {

/** A state an hour cell can be in. */
struct HourCellState
{
    /** The state as it is read aloud. */
    QString name;
    QColor colour;
    /** How many replications an hour in this state stands for; a logon grid's states stand for 0 and 1. */
    int perHour = 0;
};

/**
 * The week as 7 rows (Sunday to Saturday) of 24 hour cells. Each cell is in
 * one of the grid's states, and selected or not. The first state is the
 * denied one (no replication, no logon); a grid has two states, denied and
 * allowed, unless a dialog gives it more. At first every cell is in the
 * second state and none is selected. A selected cell shows its state's
 * colour inverted.
 *
 * The mouse selects a rectangle: a press clears the selection and anchors
 * it at the cell under the pointer, moving with the button down selects the
 * rectangle from the anchor to the cell under the pointer (held at the
 * grid's edge). The keyboard does the same: the arrow keys move a cursor
 * cell, Shift with an arrow stretches the rectangle from the anchor, Space
 * starts a new rectangle at the cursor.
 *
 * For assistive technology the grid is a table whose cells are named by
 * day and hour, with their state's name (stateName()) as their value.
 */
class HourGrid final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HourGrid)
public:
    static constexpr int Days = ReplicationSchedule::Days;
    static constexpr int Hours = ReplicationSchedule::Hours;
    static constexpr int CellWidth = 11;
    static constexpr int CellHeight = 22;

    /** The colours of the two states a grid has unless it is given others. */
    static QColor allowedColour() { return QColor(0, 0, 255); }
    static QColor deniedColour() { return QColor(255, 255, 255); }
    /** How a selected cell shows a state's colour. */
    static QColor selectedColour(const QColor &colour) { return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue()); }

    explicit HourGrid(QWidget *parent = nullptr);
    ~HourGrid() override;

    bool isSelected(int day, int hour) const { return m_selected[cell(day, hour)]; }
    /** The index of the cell's state; 0 is the denied state. */
    int level(int day, int hour) const { return m_levels[cell(day, hour)]; }
    bool isAllowed(int day, int hour) const { return level(day, hour) != 0; }
    int selectedCount() const;

    void clearSelection();
    /** Selects exactly the rectangle of cells between two corners, as (hour, day) points. */
    void selectRectangle(QPoint anchor, QPoint corner);
    /** Selects one hour of every day, clearing the selection first. */
    void selectHour(int hour);
    /** Adds one day's 24 hours to the selection. */
    void selectDay(int day);
    void selectAll();
    /** Puts every selected cell in the state of that index; the selection stays. */
    void setSelectedLevel(int level);

    /** The cells as a week's schedule, each state counting its replications, and back; the selection stays. */
    ReplicationSchedule schedule() const;
    void setSchedule(const ReplicationSchedule &schedule);

    /** Replaces the states ("denied" and "allowed" at first), the denied one first; every cell takes the second. */
    void setStates(const QList<HourCellState> &states);
    /** The state of a cell as it is read aloud. */
    QString stateName(int day, int hour) const { return m_states.at(level(day, hour)).name; }

    /** The cursor cell of the keyboard, as (hour, day). */
    QPoint cursorCell() const { return m_cursor; }

    /** A day's name, 0 being "Sunday". */
    static QString dayName(int day);
    /** An hour's span as it is read aloud, such as "8:00 to 9:00". */
    static QString hourName(int hour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /** The selection or the state of cells changed. */
    void cellsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static constexpr std::size_t cell(int day, int hour) { return std::size_t(day * Hours + hour); }
    /** The state that stands for so many replications an hour. */
    int levelFor(int perHour) const;
    /** The cell under a position, held at the grid's edge, as (hour, day). */
    QPoint cellAt(QPoint position) const;
    QRect cellRect(int day, int hour) const;
    void moveCursor(QPoint to, bool stretch);
    /** Repaints and tells the views and assistive technology that cells changed. */
    void changed();

    std::array<bool, Days * Hours> m_selected{};
    std::array<quint8, Days * Hours> m_levels{};
    QPoint m_anchor;
    QPoint m_cursor;
    bool m_dragging = false;
    QList<HourCellState> m_states;
};

} // namespace adsconsole
