#include "ClassicLook.h"
#include "GuardedApplication.h"
#include "SimRegistration.h"
#include "SimServerModule.h"
#include "StartupWindows.h"
#include "TCloseSimDlg.h"
#include "TConsoleProgram.h"
#include "TMainForm.h"

int main(int argc, char *argv[])
{
    // Registering and unregistering end here, before any window exists.
    const SimStartMode mode = SimStartModeFromArguments(argc, argv);
    if (mode == SimStartMode::Register || mode == SimStartMode::Unregister)
        return SimRegistration::runSwitch(argc, argv, SimClasses::adsConsole(), mode == SimStartMode::Unregister);

    if (!GuardedApplication::displayAvailable("adsconsole"))
        return 1;
    GuardedApplication application(argc, argv);
    ApplyClassicLook(application);
    SimRegistration::renew(SimClasses::adsConsole());
    SimServerModule automation(SimClasses::adsConsole(), mode);
    TConsoleProgram console;
    console.show();
    // Guarded after show() so that, after the first paint, the bus name is
    // offered before the start-time windows are made: a waiting client sees
    // the console sooner. Nothing closes the window before exec() runs.
    TMainForm &form = console.mainForm();
    automation.guardMainWindow(&form, SimCloseHook::RemindThenSimClose, form.startupWindows().get<TCloseSimDlg>());
    form.setCloseGuard([&automation] { return automation.allowClose(); });
    automation.publishAfterFirstPaint();
    return application.exec();
}
