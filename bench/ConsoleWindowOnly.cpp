// The console's start without its automation server: the application, the
// classic look, the main window with its seeded directory and the windows
// made at start. Beside the whole program it shows what the window costs.
#include "console/ConsoleProgram.h"
#include "console/TMainForm.h"
#include "platform/ClassicLook.h"
#include "platform/FirstPaintProbe.h"
#include "platform/GuardedApplication.h"

using namespace vantrel;
using namespace adsconsole;

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    ApplyClassicLook(application);
    ConsoleProgram console;
    console.show();
    // After show(): the stamp is taken ahead of the work queued behind the paint.
    ReportFirstPaintIfAsked(&console.mainForm());
    return application.exec();
}
