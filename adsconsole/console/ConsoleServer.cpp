#include "console/ConsoleServer.h"

#include "automation/SimCloseGate.h"
#include "automation/TCloseSimDlg.h"
#include "automation/SimServerModule.h"
#include "console/ConsoleLabWork.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"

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
{
    ServeConsole(automation, m_console.mainForm());
}

QWidget &ConsoleServer::mainWindow()
{
    return m_console.mainForm();
}

void ConsoleServer::show(std::function<void()> afterFirstPaint)
{
    // The console's own order: the bus name before the start-time windows.
    m_console.show(std::move(afterFirstPaint));
}

} // namespace adsconsole
