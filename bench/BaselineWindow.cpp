// The yardstick for the programs' start-up: the baseline window, reporting
// its first paint the same way the programs do.
#include "BaselineWindow.h"
#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const auto window = MakeBaselineWindow();
    vantrel::ReportFirstPaintIfAsked(window.get());
    window->show();
    return application.exec();
}
