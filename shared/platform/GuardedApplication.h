#pragma once

#include <QApplication>

#include <functional>

namespace vantrel {

/**
 * The application object of every program. An exception that escapes an
 * event handler, or a command run through RunGuarded (platform/CommandGuard.h),
 * ends that command only: its text is shown in an error box and the program
 * goes on.
 */
class GuardedApplication : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuardedApplication)
public:
    GuardedApplication(int &argc, char **argv);
    ~GuardedApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    /** Shows a failure's text in the default error box. */
    static void reportFailure(const QString &text);

    /**
     * Runs one command; a failure inside it ends the command and is shown in
     * the default error box. Commands run from signals use this, since an
     * exception must not cross a signal connection.
     */
    static void runCommand(const std::function<void()> &command);
};

} // namespace vantrel
