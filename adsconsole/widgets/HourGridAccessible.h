#pragma once

#include <QAccessibleWidget>

#include <unordered_map>

namespace adsconsole {

class HourGrid;

/**
 * What assistive technology sees of an HourGrid: a table of 7 day rows and
 * 24 hour columns whose cells are read as "Monday, 8:00 to 9:00" with the
 * value "allowed" or "denied" and their selection as state. The cursor cell
 * is the focused child while the grid has the focus.
 */
class HourGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit HourGridAccessible(HourGrid *grid);
    ~HourGridAccessible() override;

    /** Makes every HourGrid use this interface; calling it again changes nothing. */
    static void install();
    /** Tells assistive technology that the grid's cursor cell has the focus. */
    static void cursorMoved(HourGrid *grid);

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    int columnCount() const override;
    QString rowDescription(int row) const override;
    int rowCount() const override;
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    HourGrid *grid() const;

    /** The cells asked for so far, by child index; registered with QAccessible, which owns them. */
    mutable std::unordered_map<int, QAccessible::Id> m_cells;
};

} // namespace adsconsole
