#include "platform/ClassicStyle.h"

#include "platform/DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace vantrel {

namespace {

/**
 * The base style's sunken frame, two pixels wide: dark over light outside,
 * shadow over the window colour inside, each colour an L of one-pixel lines.
 * False when the painter would not put those lines on whole pixels, or the
 * frame is too small for the inner ones: the base style draws those.
 */
bool drawSunkenFrame(const QStyleOption *option, QPainter *painter)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame || !(frame->state & QStyle::State_Sunken) || (frame->state & QStyle::State_Raised))
        return false;
    const QPaintDevice *device = painter->device();
    if (!device || device->devicePixelRatio() != 1.0 || painter->transform().type() > QTransform::TxTranslate
        || painter->testRenderHint(QPainter::Antialiasing))
        return false;
    const QRect &r = frame->rect;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w <= 4 || h <= 4)
        return false;
    const QPalette &palette = frame->palette;
    const auto corner = [painter](const QColor &color, QRect vertical, QRect horizontal) {
        painter->fillRect(vertical, color);
        painter->fillRect(horizontal, color);
    };
    corner(palette.dark().color(), QRect(x, y, 1, h - 1), QRect(x, y, w - 1, 1));
    corner(palette.light().color(), QRect(x + w - 1, y, 1, h), QRect(x, y + h - 1, w, 1));
    corner(palette.shadow().color(), QRect(x + 1, y + 1, 1, h - 3), QRect(x + 1, y + 1, w - 3, 1));
    corner(palette.window().color(), QRect(x + w - 2, y + 1, 1, h - 2), QRect(x + 1, y + h - 2, w - 2, 1));
    return true;
}

} // namespace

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

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_Frame && drawSunkenFrame(option, painter))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace vantrel
