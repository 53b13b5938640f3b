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
    std::optional<MainThreadActivity::Handling> onMainThread;
    if (QThread::currentThread() == thread())
        onMainThread.emplace();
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
