/*
 * Raises each visible top-level window that carries the stay-on-top flag, in the order Qt lists
 * them.
 */
#include "platform/StayOnTop.h"

#include <QApplication>
#include <QWidget>

namespace vantrel {

void RaiseStayOnTopWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            window->raise();
}

} // namespace vantrel
