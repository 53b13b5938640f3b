#include "ScreenCentre.h"

#include <QScreen>
#include <QWidget>

void MoveToScreenCentre(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        const QRect frame = window->frameGeometry();
        window->move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2)
                     + (window->pos() - frame.topLeft()));
    }
}
