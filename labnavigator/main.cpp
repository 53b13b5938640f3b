#include "platform/AppDir.h"
#include "platform/ClassicLook.h"
#include "platform/GuardedApplication.h"
#include "startup/NavigatorStartup.h"

int main(int argc, char *argv[])
{
    if (!vantrel::GuardedApplication::displayAvailable("labnavigator", argc, argv))
        return 1;
    // The embedded browser shares the program's graphics context; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    vantrel::GuardedApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrel Navigator"));
    vantrel::ApplyClassicLook(application);

    labnavigator::NavigatorStartup startup(vantrel::AppDir::path());
    if (!startup.run())
        return 1;
    return application.exec();
}
