#include "TConsoleProgram.h"

#include "CentreOnScreen.h"
#include "FirstPaintProbe.h"
#include "StartupWindows.h"
#include "TMainForm.h"

TConsoleProgram::TConsoleProgram()
    : m_form(std::make_unique<TMainForm>())
{
    m_form->startupWindows().createAll();
}

TConsoleProgram::~TConsoleProgram() = default;

void TConsoleProgram::show()
{
    ReportFirstPaintIfAsked(m_form.get());
    CentreOnScreen(m_form.get());
    m_form->show();
}
