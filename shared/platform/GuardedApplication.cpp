#include "platform/GuardedApplication.h"

#include "platform/MessageService.h"

#include <cstdio>
#include <exception>

namespace vantrel {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

namespace {

template<class Run>
bool guarded(Run run)
{
    try {
        run();
        return true;
    } catch (const std::exception &failure) {
        GuardedApplication::reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        GuardedApplication::reportFailure(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

} // namespace

bool GuardedApplication::displayAvailable(const char *programName)
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    std::fprintf(stderr, "%s: no display to show its windows on; set DISPLAY (or QT_QPA_PLATFORM=offscreen).\n", programName);
    return false;
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void GuardedApplication::runCommand(const std::function<void()> &command)
{
    guarded(command);
}

void GuardedApplication::reportFailure(const QString &text)
{
    MessageService::error(activeWindow(), text);
}

} // namespace vantrel
