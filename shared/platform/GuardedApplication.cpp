#include "platform/GuardedApplication.h"

#include "platform/CommandGuard.h"
#include "platform/MessageService.h"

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
