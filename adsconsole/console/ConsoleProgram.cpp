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
    TMainForm *form = m_form.get();
    vantrel::AfterFirstPaint(form, [form, afterFirstPaint = std::move(afterFirstPaint)] {
        if (afterFirstPaint)
            afterFirstPaint();
        form->startupWindows().createAll();
    });
    vantrel::CentreOnScreen(form);
    form->show();
}

} // namespace adsconsole
