/*
 * Treats the program's top-level windows as one. BringToFront picks the front window in this
 * order: the modal window, the active window, then the first visible plain window or dialog; it
 * raises and activates that window. RestoreTopMosts raises each visible stay-on-top window.
 * KeepTopMostsOnDeactivation ties RestoreTopMosts to the application losing its active state, and
 * connects this only once per process.
 */
#include "platform/ProgramWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

namespace vantrel::ProgramWindows {

namespace {

/** The window the program's front is: its modal window, its active one, else the first shown window. */
QWidget *FrontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Other top-level types, such as tool windows or popups, are passed over; with none visible,
    // nothing is brought forward.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return window;
    }
    return nullptr;
}

} // namespace

void BringToFront()
{
    if (QWidget *front = FrontWindow()) {
        front->raise();
        front->activateWindow();
    }
}

void RestoreTopMosts()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            window->raise();
    }
}

void KeepTopMostsOnDeactivation()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            RestoreTopMosts();
    });
}

} // namespace vantrel::ProgramWindows
