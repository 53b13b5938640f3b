/*
 * Greys the text of tree nodes whose Enabled role holds false, leaving all other drawing to the
 * base delegate.
 */
#include "mainwindow/GreyedItemDelegate.h"

#include "mainwindow/NodeRoles.h"

namespace labnavigator {

void GreyedItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant enabled = index.data(NodeRoles::Enabled);
    // A node with no Enabled value is drawn normally; HighlightedText is greyed as well, so a
    // selected disabled node still looks disabled.
    if (enabled.isValid() && !enabled.toBool()) {
        const QColor grey(128, 128, 128);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            option->palette.setColor(group, QPalette::Text, grey);
            option->palette.setColor(group, QPalette::HighlightedText, grey);
        }
    }
}

} // namespace labnavigator
