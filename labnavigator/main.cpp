#include "platform/AppDir.h"
#include "platform/ClassicLook.h"
#include "platform/GuardedApplication.h"
#include "startup/NavigatorStartup.h"

int main(int argc, char *argv[])
{
    if (!vantrel::GuardedApplication::displayAvailable("labnavigator", argc, argv))
        return 1;
    vantrel::GuardedApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrel Navigator"));
    vantrel::ApplyClassicLook(application);

    labnavigator::NavigatorStartup startup(vantrel::AppDir::path());
    if (!startup.run())
        return 1;
    return application.exec();
}
