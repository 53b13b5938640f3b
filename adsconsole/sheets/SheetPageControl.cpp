#include "sheets/SheetPageControl.h"

#include "sheets/SheetTabBar.h"

namespace adsconsole {

SheetPageControl::SheetPageControl(QWidget *parent)
    : QTabWidget(parent)
    , m_tabs(new SheetTabBar(this))
{
    setTabBar(m_tabs);
    m_tabs->setAccessibleName(QStringLiteral("Pages"));
}

SheetPageControl::~SheetPageControl() = default;

QRect SheetPageControl::tabRectInRows(int index) const
{
    return m_tabs->tabRectInRows(index);
}

int SheetPageControl::tabRowCount() const
{
    return m_tabs->rowCount();
}

} // namespace adsconsole
