#include "platform/ClassicStyle.h"

#include "platform/DeferredIconEngine.h"

#include <QPointer>
#include <QGuiApplication>
#include <QStyleOption>
#include <QWidget>

namespace vantrel {

ClassicStyle::ClassicStyle(QStyle *base)
    : QProxyStyle(base)
{
}

QIcon ClassicStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // What the icon depends on is kept by value: the option and the widget may be gone when it is drawn.
    const Qt::LayoutDirection direction = option ? option->direction : widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const QPointer<QStyle> base = baseStyle();
    return QIcon(new DeferredIconEngine([base, standardIcon, direction] {
        if (!base)
            return QIcon();
        QStyleOption option;
        option.direction = direction;
        return base->standardIcon(standardIcon, &option);
    }));
}

} // namespace vantrel
