#include "DesktopServer.h"

#include "SimServerModule.h"
#include "TMainForm.h"

void ServeDesktop(SimServerModule &automation, TMainForm &form)
{
    automation.guardMainWindow(&form, SimCloseHook::RefuseOnly);
    automation.setBringToFront([&form] { form.BringToFront(); });
    form.setCloseGuard([&automation] { return automation.allowClose(); });
    // The lab-manager hook is set while an object exists and empty otherwise.
    QObject::connect(&automation, &SimServerModule::objectsChanged, &form, [&automation, &form] {
        if (automation.hookOwner())
            form.setLabManagerHook([&automation] { automation.raiseShowExercise(); });
        else
            form.setLabManagerHook({});
    });
}
