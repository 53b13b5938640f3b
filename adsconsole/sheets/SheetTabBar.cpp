#include "sheets/SheetTabBar.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>
#include <list>

namespace adsconsole {

namespace {

/** Tab sizes by caption, for one font and style, natural or minimum. */
struct CaptionSizes
{
    QFont font;
    const QStyle *style = nullptr;
    bool minimum = false;
    QHash<QString, QSize> sizes;
};

/**
 * The sizes measured this run for a font and style: a tab's size follows
 * from its caption, the font and the style alone, and every sheet of a
 * kind has the same captions. An entry once made stays where it is.
 */
QHash<QString, QSize> &sizesFor(const QFont &font, const QStyle *style, bool minimum)
{
    static std::list<CaptionSizes> known;
    for (CaptionSizes &sizes : known) {
        if (sizes.style == style && sizes.minimum == minimum && sizes.font == font)
            return sizes.sizes;
    }
    return known.emplace_back(CaptionSizes{font, style, minimum, {}}).sizes;
}

QStyleOptionTab::TabPosition positionInRow(int column, int count)
{
    if (count == 1)
        return QStyleOptionTab::OnlyOneTab;
    if (column == 0)
        return QStyleOptionTab::Beginning;
    return column == count - 1 ? QStyleOptionTab::End : QStyleOptionTab::Middle;
}

} // namespace

SheetTabBar::SheetTabBar(QWidget *parent)
    : QTabBar(parent)
{
    // Rows take the place of scrolling and of shortened captions.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

SheetTabBar::~SheetTabBar() = default;

QSize SheetTabBar::measured(int index, bool minimum) const
{
    // Adding a tab lays every tab out again, so a sheet of fifteen pages would otherwise
    // measure its captions over a hundred times each time it opens.
    QHash<QString, QSize> *&sizes = m_sizes[minimum ? 1 : 0];
    if (!sizes)
        sizes = &sizesFor(font(), style(), minimum);
    const QString caption = tabText(index);
    const auto size = sizes->constFind(caption);
    if (size != sizes->cend())
        return *size;
    return *sizes->insert(caption, minimum ? QTabBar::minimumTabSizeHint(index) : QTabBar::tabSizeHint(index));
}

void SheetTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes = {};
    QTabBar::changeEvent(event);
}

QSize SheetTabBar::tabSizeHint(int index) const
{
    return measured(index, false);
}

QSize SheetTabBar::minimumTabSizeHint(int index) const
{
    return measured(index, true);
}

int SheetTabBar::availableWidth() const
{
    return parentWidget() ? parentWidget()->width() : width();
}

int SheetTabBar::rowHeight() const
{
    int height = 0;
    for (int index = 0; index < count(); ++index) {
        if (isTabVisible(index))
            height = std::max(height, tabSizeHint(index).height());
    }
    return height;
}

QList<QList<int>> SheetTabBar::rowsFor(int width) const
{
    QList<QList<int>> rows;
    int used = 0;
    for (int index = 0; index < count(); ++index) {
        if (!isTabVisible(index))
            continue;
        const int tabWidth = tabSizeHint(index).width();
        if (rows.isEmpty() || (used > 0 && used + tabWidth > width)) {
            rows.emplaceBack();
            used = 0;
        }
        rows.last().append(index);
        used += tabWidth;
    }
    return rows;
}

int SheetTabBar::rowCount() const
{
    return int(rowsFor(availableWidth()).size());
}

QHash<int, QRect> SheetTabBar::layoutRects() const
{
    const int width = availableWidth();
    const QList<QList<int>> rows = rowsFor(width);
    const int height = rowHeight();
    const int rowTotal = int(rows.size());
    int currentRow = 0;
    for (int row = 0; row < rowTotal; ++row) {
        if (rows[row].contains(currentIndex()))
            currentRow = row;
    }
    QHash<int, QRect> rects;
    for (int row = 0; row < rowTotal; ++row) {
        // The current tab's row comes to the bottom; the rows after it follow upwards, wrapping round.
        const int shownAt = rowTotal - 1 - (row - currentRow + rowTotal) % rowTotal;
        const QList<int> &tabs = rows[row];
        int natural = 0;
        for (int index : tabs)
            natural += tabSizeHint(index).width();
        const int spare = rowTotal > 1 ? std::max(0, width - natural) : 0;
        int x = 0;
        for (int column = 0; column < tabs.size(); ++column) {
            // Spread the spare width evenly, the remainder going to the last tabs.
            const int share = spare / int(tabs.size()) + (column >= tabs.size() - spare % tabs.size() ? 1 : 0);
            const int tabWidth = tabSizeHint(tabs[column]).width() + share;
            rects.insert(tabs[column], QRect(x, shownAt * height, tabWidth, height));
            x += tabWidth;
        }
    }
    return rects;
}

QRect SheetTabBar::tabRectInRows(int index) const
{
    return layoutRects().value(index);
}

QSize SheetTabBar::sizeHint() const
{
    const int width = availableWidth();
    return {width, int(rowsFor(width).size()) * rowHeight()};
}

QSize SheetTabBar::minimumSizeHint() const
{
    // As narrow as the widest tab, in as many rows as the present width needs.
    const int width = availableWidth();
    int widest = 0;
    for (int index = 0; index < count(); ++index) {
        if (isTabVisible(index))
            widest = std::max(widest, tabSizeHint(index).width());
    }
    return {widest, int(rowsFor(width).size()) * rowHeight()};
}

void SheetTabBar::paintEvent(QPaintEvent *)
{
    const QHash<int, QRect> rects = layoutRects();
    QHash<int, QList<int>> rowsByTop;
    for (auto tab = rects.cbegin(); tab != rects.cend(); ++tab)
        rowsByTop[tab->top()].append(tab.key());
    QStylePainter painter(this);
    QStyleOptionTab current;
    for (QList<int> &row : rowsByTop) {
        std::sort(row.begin(), row.end());
        for (int column = 0; column < row.size(); ++column) {
            const int index = row[column];
            QStyleOptionTab option;
            initStyleOption(&option, index);
            option.rect = rects.value(index);
            option.position = positionInRow(column, int(row.size()));
            option.selectedPosition = QStyleOptionTab::NotAdjacent;
            if (column > 0 && row[column - 1] == currentIndex())
                option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
            else if (column + 1 < row.size() && row[column + 1] == currentIndex())
                option.selectedPosition = QStyleOptionTab::NextIsSelected;
            // The line's hover tracking knows nothing of the rows.
            option.state.setFlag(QStyle::State_MouseOver, false);
            if (index == currentIndex())
                current = option;
            else
                painter.drawControl(QStyle::CE_TabBarTab, option);
        }
    }
    // The current tab last, so that it stands over its neighbours and the page's edge.
    if (rects.contains(currentIndex()))
        painter.drawControl(QStyle::CE_TabBarTab, current);
}

void SheetTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QHash<int, QRect> rects = layoutRects();
    for (auto tab = rects.cbegin(); tab != rects.cend(); ++tab) {
        if (tab->contains(event->position().toPoint()) && isTabEnabled(tab.key())) {
            setCurrentIndex(tab.key());
            break;
        }
    }
    event->accept();
}

void SheetTabBar::mouseMoveEvent(QMouseEvent *event)
{
    // The line's dragging and hovering would act on rectangles the rows do not use.
    event->accept();
}

void SheetTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace adsconsole
