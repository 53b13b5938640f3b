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
