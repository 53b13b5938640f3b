#include "platform/ProgramWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

namespace vantrel::ProgramWindows {

void BringToFront()
{
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (!front)
        return;
    front->raise();
    front->activateWindow();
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
