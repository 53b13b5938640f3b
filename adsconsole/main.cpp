#include "ClassicLook.h"
#include "GuardedApplication.h"
#include "SimRegistration.h"
#include "SimServerModule.h"
#include "StartupWindows.h"
#include "TCloseSimDlg.h"
#include "TConsoleProgram.h"
#include "TMainForm.h"

#include <memory>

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
    TConsoleProgram console;
    TMainForm &form = console.mainForm();

    // The bus is reached only once the window has painted, and before the
    // start-time windows are made: no client can hold the console before its
    // name is offered, the learner sees it sooner, and a waiting client is
    // answered first.
    std::unique_ptr<SimServerModule> automation;
    form.setCloseGuard([&automation] { return !automation || automation->allowClose(); });
    console.show([&automation, &form, mode] {
        SimRegistration::renew(SimClasses::adsConsole());
        automation = std::make_unique<SimServerModule>(SimClasses::adsConsole(), mode);
        automation->guardMainWindow(&form, SimCloseHook::RemindThenSimClose, form.startupWindows().get<TCloseSimDlg>());
        automation->publish();
    });
    const int result = application.exec();
    automation.reset();
    return result;
}
