#pragma once

#include <QTabWidget>

namespace adsconsole {

class SheetTabBar;

/**
 * The page control of a property sheet: its tabs stand in as many rows as
 * the sheet's width needs (SheetTabBar), so every page's tab is in view.
 */
class SheetPageControl final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetPageControl)
public:
    explicit SheetPageControl(QWidget *parent = nullptr);
    ~SheetPageControl() override;

    /** Where the tab at index is drawn in the tab bar; tabBar()->tabRect() knows only one line. */
    QRect tabRectInRows(int index) const;
    /** The number of rows the tabs take. */
    int tabRowCount() const;

private:
    SheetTabBar *m_tabs;
};

} // namespace adsconsole
