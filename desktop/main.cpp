#include "CentreOnScreen.h"
#include "ClassicLook.h"
#include "DesktopServer.h"
#include "GuardedApplication.h"
#include "SimRegistration.h"
#include "SimServerModule.h"
#include "TMainForm.h"

int main(int argc, char *argv[])
{
    // Registering and unregistering end here, before any window exists.
    const SimStartMode mode = SimStartModeFromArguments(argc, argv);
    if (mode == SimStartMode::Register || mode == SimStartMode::Unregister)
        return SimRegistration::runSwitch(argc, argv, SimClasses::desktop(), mode == SimStartMode::Unregister);

    if (!GuardedApplication::displayAvailable("desktop"))
        return 1;
    GuardedApplication application(argc, argv);
    ApplyClassicLook(application);
    SimRegistration::renew(SimClasses::desktop());
    // The command prompt may still be open when the desktop closes: closing the desktop ends the program.
    application.setQuitOnLastWindowClosed(false);

    SimServerModule automation(SimClasses::desktop(), mode);
    TMainForm form;
    ServeDesktop(automation, form);
    QObject::connect(&form, &TMainForm::closed, &application, &QApplication::quit);

    // Maximized; restoring it gives a window centred on the screen.
    CentreOnScreen(&form);
    form.showMaximized();
    automation.publishAfterFirstPaint();
    return application.exec();
}
