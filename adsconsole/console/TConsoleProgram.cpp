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

void TConsoleProgram::show()
{
    TMainForm *form = m_form.get();
    AfterFirstPaint(form, [form] { form->startupWindows().createAll(); });
    ReportFirstPaintIfAsked(form);
    CentreOnScreen(form);
    form->show();
}
