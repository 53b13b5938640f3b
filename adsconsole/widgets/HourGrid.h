#pragma once

#include "model/ReplicationSchedule.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace adsconsole {

/**
 * The week as 7 rows (Sunday to Saturday) of 24 hour cells. Each cell is
 * allowed or denied, and selected or not; at first every cell is allowed
 * and none is selected.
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

    /** The cell colours; the legend beside the state buttons shows the first two. */
    static QColor allowedColour() { return QColor(0, 0, 255); }
    static QColor deniedColour() { return QColor(255, 255, 255); }
    static QColor allowedSelectedColour() { return QColor(255, 255, 0); }
    static QColor deniedSelectedColour() { return QColor(0, 0, 0); }

    explicit HourGrid(QWidget *parent = nullptr);
    ~HourGrid() override;

    bool isSelected(int day, int hour) const { return m_selected[cell(day, hour)]; }
    bool isAllowed(int day, int hour) const { return !m_denied[cell(day, hour)]; }
    int selectedCount() const;

    void clearSelection();
    /** Selects exactly the rectangle of cells between two corners, as (hour, day) points. */
    void selectRectangle(QPoint anchor, QPoint corner);
    /** Selects one hour of every day, clearing the selection first. */
    void selectHour(int hour);
    /** Adds one day's 24 hours to the selection. */
    void selectDay(int day);
    void selectAll();
    /** Makes every selected cell allowed or denied; the selection stays. */
    void setSelectedAllowed(bool allowed);

    /** The allowed cells as a week's schedule, and back; the selection stays. */
    ReplicationSchedule schedule() const;
    void setSchedule(const ReplicationSchedule &schedule);

    /**
     * The words assistive technology reads for the two states ("allowed" and
     * "denied" unless a dialog names them after its own buttons).
     */
    void setStateNames(const QString &allowed, const QString &denied);
    /** The state of a cell as it is read aloud. */
    QString stateName(int day, int hour) const { return isAllowed(day, hour) ? m_allowedName : m_deniedName; }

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
    /** The cell under a position, held at the grid's edge, as (hour, day). */
    QPoint cellAt(QPoint position) const;
    QRect cellRect(int day, int hour) const;
    void moveCursor(QPoint to, bool stretch);
    /** Repaints and tells the views and assistive technology that cells changed. */
    void changed();

    std::array<bool, Days * Hours> m_selected{};
    std::array<bool, Days * Hours> m_denied{};
    QPoint m_anchor;
    QPoint m_cursor;
    bool m_dragging = false;
    QString m_allowedName = QStringLiteral("allowed");
    QString m_deniedName = QStringLiteral("denied");
};

} // namespace adsconsole
