/*
 * Prepares a program's start before Qt sees the command line. QtArguments rewrites an equals-sign
 * platform switch into Qt's two-word form. displayAvailable then looks for a platform switch or a
 * display variable, and only after that does run build the GuardedApplication, apply the classic
 * look and hand over to the body. The rewritten arguments live in run's frame for the whole call,
 * so they outlive the application that keeps the argc reference and argv pointers.
 */
#include "platform/ProgramStart.h"

#include "platform/ClassicLook.h"
#include "platform/GuardedApplication.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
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
    // Example: argv {"prog", "--platform=offscreen", "x"} becomes {"prog", "--platform",
    // "offscreen", "x"} with argc 4. The program name at index 0 and an argument that starts with
    // '=' are never split.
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
        // Pointers are taken only once m_storage has stopped growing, and a trailing null ends the
        // list as argv conventionally does.
        for (QByteArray &argument : m_storage)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
        m_argc = static_cast<int>(m_storage.size());
    }

    // Returned by reference because QApplication takes argc as int& and may remove the arguments
    // it consumes.
    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char *> m_pointers;
    int m_argc = 0;
};

// Qt's own "-platform <name>" (also written "--platform"): the program names its display itself.
bool platformSwitchGiven(int argc, char **argv)
{
    // Starts at 1 to skip the program name. One dash is dropped from a double-dash form, and the
    // switch counts only when a name follows it.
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

ProgramStart::ProgramStart(const char *programName)
    : m_programName(programName)
{
}

int ProgramStart::run(int argc, char **argv, const Body &body) const
{
    QtArguments arguments(argc, argv);
    // Checked before the application object, which would otherwise abort.
    if (!displayAvailable(arguments.argc(), arguments.argv()))
        return 1;
    GuardedApplication application(arguments.argc(), arguments.argv());
    ApplyClassicLook(application);
    return body(application);
}

bool ProgramStart::displayAvailable(int argc, char **argv) const
{
    if (platformSwitchGiven(argc, argv))
        return true;
    // Any one of these being non-empty is enough; whether it names a working display is left to
    // Qt.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    std::fprintf(stderr, "%s: no display to show its windows on; set DISPLAY (or QT_QPA_PLATFORM=offscreen).\n", m_programName);
    return false;
}

} // namespace vantrel
