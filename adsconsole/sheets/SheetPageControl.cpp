#include "sheets/SheetPageControl.h"

#include <QEvent>
#include <QHash>
#include <QTabBar>

namespace adsconsole {

namespace {

/** A tab's size follows from its caption, the font and the style alone, so it is kept by caption. */
class MeasuredOnceTabBar final : public QTabBar
{
public:
    using QTabBar::QTabBar;

    QSize tabSizeHint(int index) const override
    {
        return remembered(m_sizes, index, [this, index] { return QTabBar::tabSizeHint(index); });
    }
    QSize minimumTabSizeHint(int index) const override
    {
        return remembered(m_minimumSizes, index, [this, index] { return QTabBar::minimumTabSizeHint(index); });
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            m_sizes.clear();
            m_minimumSizes.clear();
        }
        QTabBar::changeEvent(event);
    }

private:
    template<class Measure>
    QSize remembered(QHash<QString, QSize> &sizes, int index, Measure measure) const
    {
        const QString caption = tabText(index);
        const auto known = sizes.constFind(caption);
        return known != sizes.cend() ? *known : *sizes.insert(caption, measure());
    }

    mutable QHash<QString, QSize> m_sizes;
    mutable QHash<QString, QSize> m_minimumSizes;
};

} // namespace

SheetPageControl::SheetPageControl(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new MeasuredOnceTabBar(this));
}

SheetPageControl::~SheetPageControl() = default;

} // namespace adsconsole
