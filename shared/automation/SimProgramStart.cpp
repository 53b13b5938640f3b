#include "automation/SimProgramStart.h"

#include "automation/SimRegistration.h"
#include "automation/SimServedProgram.h"
#include "automation/SimServerModule.h"
#include "platform/ClassicLook.h"
#include "platform/FirstPaintProbe.h"
#include "platform/GuardedApplication.h"
#include "platform/MessageService.h"

#include <QByteArray>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace vantrel {

namespace {

/**
 * The arguments with "-platform=<name>" written as Qt reads it, "-platform"
 * and "<name>", so that form names the display too.
 */
class QtArguments
{
public:
    QtArguments(int argc, char **argv)
    {
        for (int i = 0; i < argc; ++i) {
            const QByteArray argument(argv[i]);
            const qsizetype equals = argument.indexOf('=');
            const QByteArray name = argument.left(equals);
            if (i > 0 && equals > 0 && (name == "-platform" || name == "--platform")) {
                m_storage.push_back(name);
                m_storage.push_back(argument.mid(equals + 1));
            } else {
                m_storage.push_back(argument);
            }
        }
        for (QByteArray &argument : m_storage)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
        m_argc = static_cast<int>(m_storage.size());
    }

    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char *> m_pointers;
    int m_argc = 0;
};

// A display a person can see: an error box there is worth showing.
bool visibleDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !platform.isEmpty() || qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

SimProgramStart::SimProgramStart(const SimClassInfo &classInfo, const char *programName)
    : m_class(classInfo)
    , m_programName(programName)
{
}

int SimProgramStart::run(int argc, char **argv, const Serve &serve) const
{
    // Registering and unregistering end here, before any window exists.
    const SimStartMode mode = SimStartModeFromArguments(argc, argv);
    if (mode == SimStartMode::Register || mode == SimStartMode::Unregister)
        return runSwitch(argc, argv, mode == SimStartMode::Unregister);

    QtArguments arguments(argc, argv);
    if (!GuardedApplication::displayAvailable(m_programName, arguments.argc(), arguments.argv()))
        return 1;
    GuardedApplication application(arguments.argc(), arguments.argv());
    ApplyClassicLook(application);
    // First of all, so a client finds the program even when what follows fails.
    SimRegistration::renew(m_class);

    SimServerModule module(m_class, mode);
    std::unique_ptr<SimServedProgram> program = serve(module);
    // The name is offered once the window can be seen, so a client's Connect returns to a painted window.
    QTimer::singleShot(PaintWaitMs, &module, [&module] { module.publish(); });
    program->show([&module] { module.publish(); });
    // Watched after show(), so the stamp is taken ahead of the work queued behind the paint.
    ReportFirstPaintIfAsked(&program->mainWindow());
    const int result = application.exec();
    program.reset();
    return result;
}

int SimProgramStart::runSwitch(int argc, char **argv, bool unregister) const
{
    // No window is made; a GUI application exists only to report a failure in a box.
    std::unique_ptr<QCoreApplication> application;
    if (visibleDisplay())
        application = std::make_unique<GuardedApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);

    const SimRegistration registration(m_class, QCoreApplication::applicationFilePath());
    QString error;
    if (unregister ? registration.unregisterClass(&error) : registration.registerClass(&error))
        return 0;

    const QString text = (unregister ? QStringLiteral("The registration of %1 could not be removed: %2")
                                     : QStringLiteral("%1 could not be registered: %2"))
                             .arg(m_class.progId(), error);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (qobject_cast<GuardedApplication *>(application.get()))
        MessageService::error(nullptr, text);
    return 1;
}

} // namespace vantrel
