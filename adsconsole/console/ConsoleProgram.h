#pragma once

#include <functional>
#include <memory>

namespace adsconsole {

class TMainForm;

/**
 * The console program's start, after the application object exists: the main
 * window (which builds, seeds and shows the directory), then the windows that
 * live for the whole run, in their order. Those are hidden until a command
 * shows them, so they are made right after the main window's first paint and
 * the learner sees the window sooner; one asked for before then is made at
 * once. The automation server's start-up wraps this (console/ConsoleServer.h):
 * it ties mainForm() to the server before the window shows and offers the
 * console on the bus after its first paint.
 */
class ConsoleProgram
{
public:
    ConsoleProgram();
    ~ConsoleProgram();
    ConsoleProgram(const ConsoleProgram &) = delete;
    ConsoleProgram &operator=(const ConsoleProgram &) = delete;

    TMainForm &mainForm() const { return *m_form; }
    /** Shows the window centred on the screen; after its first paint runs afterFirstPaint, then makes the start-time windows. */
    void show(std::function<void()> afterFirstPaint = {});
    /** Shows the window centred on the screen and runs afterFirstPaint after its first paint; no start-time windows. */
    void showWindow(std::function<void()> afterFirstPaint);
    /** Begins making the start-time windows, one per pass of the event loop; only the first call counts. */
    void makeStartupWindows();

private:
    std::unique_ptr<TMainForm> m_form;
    bool m_startupWindowsBegun = false;
};

} // namespace adsconsole
