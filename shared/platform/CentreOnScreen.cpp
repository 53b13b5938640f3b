#include "platform/CentreOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantrel {

namespace {

const char *const centringFilterName = "vantrelCentreWhenShown";

/** Centres the window it watches when a show is not spontaneous, that is when the program asked for it. */
class CentringFilter final : public QObject
{
public:
    explicit CentringFilter(QWidget *window)
        : QObject(window)
    {
        setObjectName(QLatin1String(centringFilterName));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The show event comes after the layout has given the window its size.
        if (watched == parent() && event->type() == QEvent::Show && !event->spontaneous())
            CentreOnScreen(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void CentreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void CentreWhenShown(QWidget *window)
{
    if (window->findChild<QObject *>(QLatin1String(centringFilterName), Qt::FindDirectChildrenOnly))
        return;
    window->installEventFilter(new CentringFilter(window));
}

} // namespace vantrel
