#include "console/ConsoleServer.h"

#include "automation/SimCloseGate.h"
#include "automation/TCloseSimDlg.h"
#include "automation/SimServerModule.h"
#include "console/ConsoleLabWork.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"

#include <QTimer>

namespace adsconsole {

void ServeConsole(vantrel::SimServerModule &automation, TMainForm &form)
{
    // The reminder is looked up at the close attempt: it is made with the other start-time windows.
    new vantrel::SimCloseGate(automation, vantrel::SimCloseHook::RemindThenSimClose,
                              [&form] { return form.startupWindows().get<vantrel::TCloseSimDlg>(); }, &form);
    auto *labWork = new ConsoleLabWork(form, automation);
    automation.setLabWork(labWork);
    automation.setWorkJudge(labWork);
}

ConsoleServer::ConsoleServer(vantrel::SimServerModule &automation)
    : m_automation(automation)
{
    ServeConsole(automation, m_console.mainForm());
}

QWidget &ConsoleServer::mainWindow()
{
    return m_console.mainForm();
}

void ConsoleServer::show(std::function<void()> afterFirstPaint)
{
    if (m_automation.startMode() != vantrel::SimStartMode::Automation) {
        // The console's own order: the bus name before the start-time windows.
        m_console.show(std::move(afterFirstPaint));
        return;
    }
    // Started for a client, whose Connect waits until its object is made and subscribed: the start-time
    // windows would hold up both answers, so they are made once the client holds the console.
    m_console.showWindow(std::move(afterFirstPaint));
    m_waitForClient = QObject::connect(&m_automation, &vantrel::SimServerModule::objectsChanged, &m_console.mainForm(), [this] {
        if (!m_automation.hookOwner())
            return;
        QObject::disconnect(m_waitForClient);
        // A moment later, not just queued: the answer to the subscription leaves through the bus's own thread,
        // and making the windows at once would hold it up on a machine with few cores.
        QTimer::singleShot(StartupWindowsAfterClientMs, &m_console.mainForm(), [this] { m_console.makeStartupWindows(); });
    });
}

} // namespace adsconsole
