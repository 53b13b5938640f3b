#pragma once

#include <functional>

class QWidget;

namespace vantrel {

/**
 * A server program's own part of its start (see SimProgramStart): its main
 * window, made and tied to the program's server by the program.
 */
class SimServedProgram
{
public:
    virtual ~SimServedProgram() = default;

    /** The main window, whose first paint is the start's measure. */
    virtual QWidget &mainWindow() = 0;

    /**
     * Shows the main window and runs afterFirstPaint once it has first
     * painted, before anything the program itself leaves until then.
     */
    virtual void show(std::function<void()> afterFirstPaint) = 0;
};

} // namespace vantrel
