/*
 * Starts the desktop program through SimProgramStart, passing a factory that builds the
 * DesktopServer around the automation module.
 */
#include "automation/SimProgramStart.h"
#include "shell/DesktopServer.h"

int main(int argc, char *argv[])
{
    const vantrel::SimProgramStart start(vantrel::SimClasses::desktop(), "desktop");
    return start.run(argc, argv, [](vantrel::SimServerModule &automation) {
        return std::make_unique<desktop::DesktopServer>(automation);
    });
}
