#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace adsconsole {

class HourGrid;

/** One cell of an HourGrid as assistive technology reads it: a day's hour and its state's name. */
class HourCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    HourCellAccessible(HourGrid *grid, int day, int hour);

    bool isValid() const override { return !m_grid.isNull(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_hour; }
    int rowIndex() const override { return m_day; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<HourGrid> m_grid;
    int m_day;
    int m_hour;
};

} // namespace adsconsole
