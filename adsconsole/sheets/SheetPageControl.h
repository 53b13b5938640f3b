#pragma once

#include <QTabWidget>

namespace adsconsole {

/**
 * The page control of a property sheet. Its tabs measure each caption once
 * a run (for a font and style): adding a tab lays out every tab again, so a
 * sheet of fifteen pages would otherwise measure its captions over a
 * hundred times each time it opens. This holds for a sheet's tabs, which
 * stand on top and carry a caption and nothing else.
 */
class SheetPageControl final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetPageControl)
public:
    explicit SheetPageControl(QWidget *parent = nullptr);
    ~SheetPageControl() override;
};

} // namespace adsconsole
