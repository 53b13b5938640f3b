#pragma once

#include "automation/SimServedProgram.h"

#include <memory>

namespace vantrel { class SimServerModule; }

namespace desktop {

class TMainForm;

/**
 * Ties the desktop window to its automation server: while a subscribed
 * client holds the desktop its close attempts are refused and "Vantrel
 * Manager >>" raises `ShowExercise`; `BringToFront` brings the desktop forward.
 */
void ServeDesktop(vantrel::SimServerModule &automation, TMainForm &form);

/**
 * The desktop as its start-up runs it: the window tied to the server,
 * shown maximized; closing it ends the program, even while the command
 * prompt is still open.
 */
class DesktopServer : public vantrel::SimServedProgram
{
public:
    explicit DesktopServer(vantrel::SimServerModule &automation);
    ~DesktopServer() override;

    QWidget &mainWindow() override;
    void show(std::function<void()> afterFirstPaint) override;

private:
    std::unique_ptr<TMainForm> m_form;
};

} // namespace desktop
