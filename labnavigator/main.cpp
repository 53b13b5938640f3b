#include "mainwindow/TMainForm.h"
#include "platform/AppDir.h"
#include "platform/CentreOnScreen.h"
#include "platform/ClassicLook.h"
#include "platform/FirstPaintProbe.h"
#include "platform/GuardedApplication.h"

int main(int argc, char *argv[])
{
    if (!vantrel::GuardedApplication::displayAvailable("labnavigator", argc, argv))
        return 1;
    // The embedded browser shares the program's graphics context; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    vantrel::GuardedApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrel Navigator"));
    vantrel::ApplyClassicLook(application);

    labnavigator::TMainForm mainForm(vantrel::AppDir::path());
    vantrel::CentreOnScreen(&mainForm);
    vantrel::ReportFirstPaintIfAsked(&mainForm);
    mainForm.show();
    return application.exec();
}
