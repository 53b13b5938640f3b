#include "platform/GuardedApplication.h"

#include "platform/CommandGuard.h"
#include "platform/MainThreadActivity.h"
#include "platform/MessageService.h"

#include <QThread>

#include <optional>

namespace vantrel {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    SetFailureReport(&GuardedApplication::reportFailure);
    MainThreadActivity::setKept(true);
}

GuardedApplication::~GuardedApplication()
{
    MainThreadActivity::setKept(false);
    SetFailureReport({});
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // Every event passes here, thousands at start-up: which thread this is, is asked once per thread.
    static thread_local const bool isMainThread = QThread::currentThread() == thread();
    std::optional<MainThreadActivity::Handling> handling;
    if (isMainThread)
        handling.emplace();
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
