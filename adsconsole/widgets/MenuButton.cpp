/*
 * Sets up a QToolButton as an auto-raised, text-only button that opens its menu at once on press.
 * paintEvent draws it through the style with the menu feature removed, so no arrow shows. The
 * accessible name is the caption with every "&" removed.
 */
#include "widgets/MenuButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace adsconsole {

MenuButton::MenuButton(const QString &caption, const QString &name, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(name);
    setText(caption);
    setAccessibleName(QString(caption).remove(u'&'));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    // The button never takes keyboard focus, either by click or by Tab.
    setFocusPolicy(Qt::NoFocus);
}

void MenuButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Clearing HasMenu only stops the style from drawing the arrow; the popup mode, and so the
    // menu, is unchanged.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace adsconsole
