#pragma once

#include <QWidget>

class QPushButton;

namespace adsconsole {

class HourGrid;

/**
 * The week grid with what surrounds it in the schedule dialogs: the hour
 * labels and ticks above it, a button above each hour column (selects that
 * hour of every day, clearing the selection first), a button before each
 * day's row ("Sunday" to "Saturday", adding that day to the selection) and
 * the corner button that selects every cell.
 */
class HourSchedulePanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HourSchedulePanel)
public:
    explicit HourSchedulePanel(QWidget *parent = nullptr);
    ~HourSchedulePanel() override;

    HourGrid *grid() const { return m_grid; }
    QPushButton *hourButton(int hour) const;
    QPushButton *dayButton(int day) const;
    QPushButton *cornerButton() const { return m_corner; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HourGrid *m_grid;
    QPushButton *m_corner;
    QList<QPushButton *> m_hours;
    QList<QPushButton *> m_days;
};

} // namespace adsconsole
