#include "TConsoleProgram.h"

#include "CentreOnScreen.h"
#include "FirstPaintProbe.h"
#include "StartupWindows.h"
#include "TMainForm.h"

TConsoleProgram::TConsoleProgram()
    : m_form(std::make_unique<TMainForm>())
{
}

TConsoleProgram::~TConsoleProgram() = default;

void TConsoleProgram::show(std::function<void()> afterFirstPaint)
{
    TMainForm *form = m_form.get();
    AfterFirstPaint(form, [form, afterFirstPaint = std::move(afterFirstPaint)] {
        if (afterFirstPaint)
            afterFirstPaint();
        form->startupWindows().createAll();
    });
    ReportFirstPaintIfAsked(form);
    CentreOnScreen(form);
    form->show();
}
