#include "automation/SimRegistration.h"
#include "automation/SimServerModule.h"
#include "automation/TCloseSimDlg.h"
#include "console/ConsoleProgram.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "platform/ClassicLook.h"
#include "platform/GuardedApplication.h"

#include <memory>

using namespace adsconsole;

int main(int argc, char *argv[])
{
    // Registering and unregistering end here, before any window exists.
    const vantrel::SimStartMode mode = vantrel::SimStartModeFromArguments(argc, argv);
    if (mode == vantrel::SimStartMode::Register || mode == vantrel::SimStartMode::Unregister)
        return vantrel::SimRegistration::runSwitch(argc, argv, vantrel::SimClasses::adsConsole(), mode == vantrel::SimStartMode::Unregister);

    if (!vantrel::GuardedApplication::displayAvailable("adsconsole"))
        return 1;
    vantrel::GuardedApplication application(argc, argv);
    vantrel::ApplyClassicLook(application);
    ConsoleProgram console;
    TMainForm &form = console.mainForm();

    // The bus is reached only once the window has painted, and before the
    // start-time windows are made: no client can hold the console before its
    // name is offered, the learner sees it sooner, and a waiting client is
    // answered first.
    std::unique_ptr<vantrel::SimServerModule> automation;
    form.setCloseGuard([&automation] { return !automation || automation->allowClose(); });
    console.show([&automation, &form, mode] {
        vantrel::SimRegistration::renew(vantrel::SimClasses::adsConsole());
        automation = std::make_unique<vantrel::SimServerModule>(vantrel::SimClasses::adsConsole(), mode);
        automation->guardMainWindow(&form, vantrel::SimCloseHook::RemindThenSimClose, form.startupWindows().get<vantrel::TCloseSimDlg>());
        automation->publish();
    });
    const int result = application.exec();
    automation.reset();
    return result;
}
