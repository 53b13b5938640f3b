#include "startup/NavigatorStartup.h"

#include "browser/BrowserModule.h"
#include "mainwindow/TMainForm.h"
#include "messagewindow/TMessageForm.h"
#include "notes/LearnerFiles.h"
#include "platform/CentreOnScreen.h"
#include "platform/FirstPaintProbe.h"
#include "platform/MessageService.h"
#include "platform/ProgramWindows.h"
#include "startup/TSplashDlg.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace labnavigator {

NavigatorStartup::NavigatorStartup(QString appDir, vantrel::SettingsStore settings)
    : m_appDir(std::move(appDir))
    , m_settings(std::move(settings))
{
}

NavigatorStartup::~NavigatorStartup()
{
    delete m_splash;
}

QString NavigatorStartup::noBrowserText()
{
    return QStringLiteral("This application requires Internet Explorer 5.x or better to be installed!");
}

bool NavigatorStartup::run()
{
    // The browser's files are looked for, not a browser made: the engine costs far more than the
    // whole start, and the windows make their browsers when they first show a page.
    if (!BrowserInstalled()) {
        vantrel::MessageService::information(nullptr, noBrowserText());
        return false;
    }
    m_splash = new TSplashDlg(m_appDir, m_settings);
    m_splash->show();
    // The splash is painted before the catalogue is read.
    QCoreApplication::processEvents();

    QString notKept;
    const bool learnerFilesReady = LearnerFiles(m_appDir).prepare(&notKept);
    m_mainForm = std::make_unique<TMainForm>(m_appDir, m_settings);
    vantrel::CentreOnScreen(m_mainForm.get());
    vantrel::ProgramWindows::KeepTopMostsOnDeactivation();
    TMessageForm *messages = m_mainForm->messageForm();
    const bool messagesShown = messages->ShowAtStart() && messages->ShowFirstPage();
    if (m_splash)
        m_splash->raise();
    vantrel::ProgramWindows::RestoreTopMosts();
    reportStartWhenAsked(messagesShown);
    m_mainForm->show();
    if (!learnerFilesReady) {
        // Said once, over the shown window; the labs work on without kept marks.
        QTimer::singleShot(0, m_mainForm.get(), [form = m_mainForm.get(), notKept] { vantrel::MessageService::information(form, notKept); });
    }
    return true;
}

void NavigatorStartup::reportStartWhenAsked(bool messagesShown)
{
    if (!vantrel::FirstPaintAsked())
        return;
    // Started means the main window painted and, when the start-up pages show, their first page loaded.
    auto waiting = std::make_shared<int>(messagesShown ? 2 : 1);
    const auto partReady = [waiting] {
        if (--*waiting == 0)
            vantrel::ReportFirstPaint();
    };
    vantrel::AfterFirstPaint(m_mainForm.get(), partReady);
    if (messagesShown)
        QObject::connect(m_mainForm->messageForm(), &TMessageForm::firstPageLoaded, m_mainForm.get(), partReady);
}

} // namespace labnavigator
