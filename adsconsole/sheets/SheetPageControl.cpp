#include "sheets/SheetPageControl.h"

#include <QFont>
#include <QHash>
#include <QStyle>
#include <QTabBar>

namespace adsconsole {

namespace {

/** Tab sizes by caption, for one font and style. */
struct CaptionSizes
{
    QFont font;
    const QStyle *style = nullptr;
    QHash<QString, QSize> sizes;
};

/**
 * A tab's size follows from its caption, the font and the style alone, and
 * every sheet of a kind has the same captions: each is measured once a run.
 */
class MeasuredOnceTabBar final : public QTabBar
{
public:
    using QTabBar::QTabBar;

    QSize tabSizeHint(int index) const override
    {
        static CaptionSizes known;
        return remembered(known, index, [this, index] { return QTabBar::tabSizeHint(index); });
    }
    QSize minimumTabSizeHint(int index) const override
    {
        static CaptionSizes known;
        return remembered(known, index, [this, index] { return QTabBar::minimumTabSizeHint(index); });
    }

private:
    template<class Measure>
    QSize remembered(CaptionSizes &known, int index, Measure measure) const
    {
        if (known.style != style() || known.font != font()) {
            known = {font(), style(), {}};
        }
        const QString caption = tabText(index);
        const auto size = known.sizes.constFind(caption);
        return size != known.sizes.cend() ? *size : *known.sizes.insert(caption, measure());
    }
};

} // namespace

SheetPageControl::SheetPageControl(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new MeasuredOnceTabBar(this));
}

SheetPageControl::~SheetPageControl() = default;

} // namespace adsconsole
