#pragma once

#include <QHash>
#include <QList>
#include <QTabBar>

#include <array>

namespace adsconsole {

/**
 * The tabs of a property sheet in as many rows as the sheet's width needs,
 * so that no page hides behind scroll arrows. Tabs fill the rows in page
 * order; when there is more than one row, every row is stretched to the
 * full width, and the row holding the current tab stands at the bottom,
 * next to its page, the rows above it following on in turn.
 *
 * QTabBar lays its tabs out in one line and its tabRect() reports that
 * line; tabRectInRows() is where a tab is really drawn and clicked.
 */
class SheetTabBar final : public QTabBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetTabBar)
public:
    explicit SheetTabBar(QWidget *parent = nullptr);
    ~SheetTabBar() override;

    /** Where the tab at index is drawn; empty for a hidden tab. */
    QRect tabRectInRows(int index) const;
    /** The number of rows at the bar's present width. */
    int rowCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /** The visible tabs, row by row from the first page on, for a width. */
    QList<QList<int>> rowsFor(int width) const;
    /** The width the rows may take: the page control's, which the bar spans. */
    int availableWidth() const;
    int rowHeight() const;
    /** Every visible tab's rectangle at the present width and current tab. */
    QHash<int, QRect> layoutRects() const;
    /** A tab's size from its caption alone, measured once a run for a font and style. */
    QSize measured(int index, bool minimum) const;

    /** The run's sizes for the bar's font and style (natural, minimum); found again when either changes. */
    mutable std::array<QHash<QString, QSize> *, 2> m_sizes{};
};

} // namespace adsconsole
