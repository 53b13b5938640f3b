#pragma once

#include <functional>

namespace vantrel {

class GuardedApplication;

/**
 * The start of every program, with or without automation; its main() is
 * ProgramStart("name").run(argc, argv, body). In order:
 *
 *  1. "-platform=<name>" read as Qt's own "-platform <name>";
 *  2. without a display (no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, nor
 *     "-platform <name>") one line on standard error, exit code 1;
 *  3. the application object and the classic look;
 *  4. body, which makes the program's windows, runs the event loop and
 *     returns the exit code.
 */
class ProgramStart
{
public:
    using Body = std::function<int(GuardedApplication &application)>;

    /** programName is the name the no-display message starts with. */
    explicit ProgramStart(const char *programName);

    /** main()'s whole work; returns its exit code. */
    int run(int argc, char **argv, const Body &body) const;

private:
    bool displayAvailable(int argc, char **argv) const;

    const char *m_programName;
};

} // namespace vantrel
