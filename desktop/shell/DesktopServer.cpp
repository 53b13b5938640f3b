#include "shell/DesktopServer.h"

#include "automation/SimServerModule.h"
#include "shell/TMainForm.h"

namespace desktop {

void ServeDesktop(vantrel::SimServerModule &automation, TMainForm &form)
{
    automation.guardMainWindow(&form, vantrel::SimCloseHook::RefuseOnly);
    automation.setBringToFront([&form] { form.BringToFront(); });
    form.setCloseGuard([&automation] { return automation.allowClose(); });
    // The lab-manager hook is set while an object exists and empty otherwise.
    QObject::connect(&automation, &vantrel::SimServerModule::objectsChanged, &form, [&automation, &form] {
        if (automation.hookOwner())
            form.setLabManagerHook([&automation] { automation.raiseShowExercise(); });
        else
            form.setLabManagerHook({});
    });
}

} // namespace desktop
