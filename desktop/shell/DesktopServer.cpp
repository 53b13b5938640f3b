#include "shell/DesktopServer.h"

#include "automation/SimCloseGate.h"
#include "automation/SimServerModule.h"
#include "platform/CentreOnScreen.h"
#include "platform/FirstPaintProbe.h"
#include "shell/DesktopLabWork.h"
#include "shell/DesktopTools.h"
#include "shell/TMainForm.h"

#include <QApplication>

namespace desktop {

void ServeDesktop(vantrel::SimServerModule &automation, TMainForm &form)
{
    new vantrel::SimCloseGate(automation, vantrel::SimCloseHook::RefuseOnly, {}, &form);
    automation.setBringToFront([&form] { form.BringToFront(); });
    automation.setLabWork(new DesktopLabWork(form.tools(), &form));
    // The lab-manager hook is set while a subscribed client holds the desktop and empty otherwise.
    QObject::connect(&automation, &vantrel::SimServerModule::objectsChanged, &form, [&automation, &form] {
        if (automation.hookOwner())
            form.setLabManagerHook([&automation] { automation.raiseShowExercise(); });
        else
            form.setLabManagerHook({});
    });
}

DesktopServer::DesktopServer(vantrel::SimServerModule &automation)
    : m_form(std::make_unique<TMainForm>())
{
    ServeDesktop(automation, *m_form);
    // The command prompt may still be open when the desktop closes: closing the desktop ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_form.get(), &TMainForm::closed, qApp, &QCoreApplication::quit);
}

DesktopServer::~DesktopServer() = default;

QWidget &DesktopServer::mainWindow()
{
    return *m_form;
}

void DesktopServer::show(std::function<void()> afterFirstPaint)
{
    vantrel::AfterFirstPaint(m_form.get(), std::move(afterFirstPaint));
    // Maximized; restoring it gives a window centred on the screen.
    vantrel::CentreOnScreen(m_form.get());
    m_form->showMaximized();
}

} // namespace desktop
