#pragma once

class QWidget;

namespace adsconsole {

class Directory;
class StartupWindows;
class TBaseADSObject;

/**
 * What a dialog, sheet or wizard of the console may use of the console: the
 * directory, the object a command acts on, a refill of the views that keeps
 * the learner's selection, the parent for its windows and the windows made
 * once at start. The main window implements it; tests may plug their own.
 */
class ConsoleContext
{
public:
    virtual ~ConsoleContext() = default;

    virtual Directory &directory() const = 0;
    /** The object the current command acts on; nullptr before anything was selected. */
    virtual TBaseADSObject *currentObject() const = 0;
    /** Rebuilds the tree and the list from the directory, selecting the current object again. */
    virtual void refill() = 0;
    virtual QWidget *dialogParent() = 0;
    virtual StartupWindows &startupWindows() const = 0;
};

} // namespace adsconsole
