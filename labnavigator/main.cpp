/*
 * Starts the navigator program: the sandbox call runs first, then ProgramStart runs startup from
 * the program's directory and, only if that succeeds, the event loop.
 */
#include "browser/BrowserSandbox.h"
#include "platform/AppDir.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramStart.h"
#include "startup/NavigatorStartup.h"

int main(int argc, char *argv[])
{
    labnavigator::TurnBrowserSandboxOffForRoot();
    return vantrel::ProgramStart("labnavigator").run(argc, argv, [](vantrel::GuardedApplication &application) {
        QApplication::setApplicationDisplayName(QStringLiteral("Vantrel Navigator"));
        labnavigator::NavigatorStartup startup(vantrel::AppDir::path());
        // A failed startup ends the program with exit code 1.
        if (!startup.run())
            return 1;
        return application.exec();
    });
}
