#include "platform/GuardedApplication.h"

#include "platform/CommandGuard.h"
#include "platform/MessageService.h"

#include <cstdio>
#include <cstring>

namespace vantrel {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    SetFailureReport(&GuardedApplication::reportFailure);
}

GuardedApplication::~GuardedApplication()
{
    SetFailureReport({});
}

namespace {

// Qt's own "-platform <name>" (also written "--platform"): the program names its display itself.
bool platformSwitchGiven(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, "-platform") == 0 && i + 1 < argc)
            return true;
    }
    return false;
}

} // namespace

bool GuardedApplication::displayAvailable(const char *programName, int argc, char **argv)
{
    if (platformSwitchGiven(argc, argv))
        return true;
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
    RunGuarded([&] { handled = QApplication::notify(receiver, event); }, &GuardedApplication::reportFailure);
    return handled;
}

void GuardedApplication::runCommand(const std::function<void()> &command)
{
    RunGuarded(command, &GuardedApplication::reportFailure);
}

void GuardedApplication::reportFailure(const QString &text)
{
    MessageService::error(activeWindow(), text);
}

} // namespace vantrel
