#include "GuardedApplication.h"

#include "MessageService.h"

#include <exception>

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
