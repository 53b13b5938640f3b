#include "console/ConsoleProgram.h"

#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "platform/CentreOnScreen.h"
#include "platform/FirstPaintProbe.h"

namespace adsconsole {

ConsoleProgram::ConsoleProgram()
    : m_form(std::make_unique<TMainForm>())
{
}

ConsoleProgram::~ConsoleProgram() = default;

void ConsoleProgram::show(std::function<void()> afterFirstPaint)
{
    showWindow([this, afterFirstPaint = std::move(afterFirstPaint)] {
        if (afterFirstPaint)
            afterFirstPaint();
        makeStartupWindows();
    });
}

void ConsoleProgram::showWindow(std::function<void()> afterFirstPaint)
{
    TMainForm *form = m_form.get();
    if (afterFirstPaint)
        vantrel::AfterFirstPaint(form, std::move(afterFirstPaint));
    vantrel::CentreOnScreen(form);
    form->show();
}

void ConsoleProgram::makeStartupWindows()
{
    if (m_startupWindowsBegun)
        return;
    m_startupWindowsBegun = true;
    m_form->startupWindows().createAll();
}

} // namespace adsconsole
