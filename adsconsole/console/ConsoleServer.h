#pragma once

#include "automation/SimServedProgram.h"
#include "console/ConsoleProgram.h"

#include <QMetaObject>

namespace vantrel { class SimServerModule; }

namespace adsconsole {

class TMainForm;

/**
 * Ties the console window to its automation server: while a subscribed
 * client holds the console, every close attempt is refused, "Close
 * Simulation?" is asked when the reminder is on (the console's own
 * reminder, one of its start-time windows), and then `SimClose` is raised.
 * The lab work interface opens labs and checks the learner's work on the
 * window's directory (ConsoleLabWork, owned by the window).
 */
void ServeConsole(vantrel::SimServerModule &automation, TMainForm &form);

/**
 * The console as its start-up runs it: the console program tied to the
 * server. Its window paints first, then the bus name is offered, then the
 * start-time windows are made: at once when the learner started the
 * console, once the client holds it (its object made and subscribed) when
 * the console was started for a client.
 */
class ConsoleServer : public vantrel::SimServedProgram
{
public:
    /** How long after the client has subscribed the start-time windows begin, when started for a client. */
    static constexpr int StartupWindowsAfterClientMs = 100;

    explicit ConsoleServer(vantrel::SimServerModule &automation);

    ConsoleProgram &program() { return m_console; }
    QWidget &mainWindow() override;
    void show(std::function<void()> afterFirstPaint) override;

private:
    vantrel::SimServerModule &m_automation;
    ConsoleProgram m_console;
    QMetaObject::Connection m_waitForClient;
};

} // namespace adsconsole
