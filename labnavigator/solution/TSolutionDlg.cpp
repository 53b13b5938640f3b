#include "solution/TSolutionDlg.h"

#include "ui_TSolutionDlg.h"

#include "browser/BrowserPane.h"
#include "browser/BrowserView.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogControls.h"
#include "platform/MessageService.h"
#include "platform/ProgramWindows.h"
#include "solution/SolutionPage.h"

#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QUrl>

namespace labnavigator {

namespace {

// Each name is looked up when it is called; the first that fails ends the sequence quietly.
const QString RestartScript = QStringLiteral(
    "(function () {"
    " for (const call of ['Stop', 'Rewind', 'Play']) {"
    "  try { document.shocked[call](); } catch (e) { return false; }"
    " }"
    " return true;"
    "})()");

} // namespace

TSolutionDlg::TSolutionDlg(QString appDir, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TSolutionDlg>())
    , m_appDir(std::move(appDir))
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    m_ui->SolutionIcon->setPixmap(QIcon(QStringLiteral(":/labnavigator/pictures/lab-director.svg")).pixmap(32, 32));
    m_restartBut = m_ui->ButtonRow->addButton(QStringLiteral("Restart Guided Simulation"), QStringLiteral("RestartBut"),
                                              vantrel::ButtonRole::Own);
    m_restartBut->setEnabled(false);
    // Closing the window only hides it: it is made once and shown again for the next movie.
    m_ui->ButtonRow->addButton(QStringLiteral("Exit"), QStringLiteral("ExitBut"), vantrel::ButtonRole::Reject);
    connect(m_restartBut, &QPushButton::clicked, this, &TSolutionDlg::Restart);
    m_pane = new BrowserPane(m_ui->BrowserFrame, windowTitle());
    m_pane->onLoadFinished = [this](bool ok) {
        // Any completed document may hold a player; the button then stays enabled for good.
        if (ok) {
            m_documentCompleted = true;
            m_restartBut->setEnabled(true);
        }
    };
    vantrel::CentreWhenShown(this);
}

TSolutionDlg::~TSolutionDlg() = default;

QString TSolutionDlg::pageFile() const
{
    return SolutionPage::pageFile(m_appDir);
}

void TSolutionDlg::setRestartCaption(const QString &caption)
{
    m_restartBut->setText(caption);
    m_restartBut->setAccessibleName(vantrel::SpokenText(caption));
}

bool TSolutionDlg::ShowMovie(const QString &fileName)
{
    QString error;
    if (!SolutionPage::build(m_appDir, fileName, &error)) {
        vantrel::MessageService::error(parentWidget(), error);
        return false;
    }
    // The browser is made here rather than at the showing, so that a missing browser skips the caller's flag writes.
    if (!m_pane->ensureBrowser(&error)) {
        vantrel::MessageService::error(parentWidget(), QStringLiteral("The movie cannot be shown: ") + error);
        return false;
    }
    m_pane->navigate(QUrl::fromLocalFile(QFileInfo(pageFile()).absoluteFilePath()));
    return true;
}

BrowserView *TSolutionDlg::browser() const
{
    return m_pane->browser();
}

void TSolutionDlg::Restart()
{
    if (!m_documentCompleted)
        return;
    m_pane->browser()->runJavaScript(RestartScript);
}

void TSolutionDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    vantrel::ProgramWindows::RestoreTopMosts();
}

} // namespace labnavigator
