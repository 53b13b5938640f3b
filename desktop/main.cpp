#include "automation/SimRegistration.h"
#include "automation/SimServerModule.h"
#include "platform/CentreOnScreen.h"
#include "platform/ClassicLook.h"
#include "platform/GuardedApplication.h"
#include "shell/DesktopServer.h"
#include "shell/TMainForm.h"

using namespace desktop;

int main(int argc, char *argv[])
{
    // Registering and unregistering end here, before any window exists.
    const vantrel::SimStartMode mode = vantrel::SimStartModeFromArguments(argc, argv);
    if (mode == vantrel::SimStartMode::Register || mode == vantrel::SimStartMode::Unregister)
        return vantrel::SimRegistration::runSwitch(argc, argv, vantrel::SimClasses::desktop(), mode == vantrel::SimStartMode::Unregister);

    if (!vantrel::GuardedApplication::displayAvailable("desktop"))
        return 1;
    vantrel::GuardedApplication application(argc, argv);
    vantrel::ApplyClassicLook(application);
    vantrel::SimRegistration::renew(vantrel::SimClasses::desktop());
    // The command prompt may still be open when the desktop closes: closing the desktop ends the program.
    application.setQuitOnLastWindowClosed(false);

    vantrel::SimServerModule automation(vantrel::SimClasses::desktop(), mode);
    TMainForm form;
    ServeDesktop(automation, form);
    QObject::connect(&form, &TMainForm::closed, &application, &QApplication::quit);

    // Maximized; restoring it gives a window centred on the screen.
    vantrel::CentreOnScreen(&form);
    form.showMaximized();
    automation.publishAfterFirstPaint();
    return application.exec();
}
