// The console's start without its automation server: the application, the
// classic look, the main window with its seeded directory and the windows
// made at start. Beside the whole program it shows what the window costs.
#include "ClassicLook.h"
#include "GuardedApplication.h"
#include "TConsoleProgram.h"

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    ApplyClassicLook(application);
    TConsoleProgram console;
    console.show();
    return application.exec();
}
