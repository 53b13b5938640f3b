#pragma once

#include <QStyledItemDelegate>

namespace labnavigator {

/** Draws a node whose record is disabled in grey, whether selected or not. */
class GreyedItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GreyedItemDelegate)
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace labnavigator
