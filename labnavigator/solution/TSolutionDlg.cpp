#include "solution/TSolutionDlg.h"

#include "ui_TSolutionDlg.h"

#include "browser/BrowserPane.h"
#include "browser/ScriptStringLiteral.h"
#include "widgets/NavigatorIcons.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogControls.h"
#include "platform/MessageService.h"
#include "platform/ProgramWindows.h"
#include "pages/SolutionPage.h"

#include <QFileInfo>
#include <QPointer>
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

// True when the document's player took the movie.
const QString OpenMovieScript = QStringLiteral(
    "(function (movie) {"
    " if (!document.shocked || typeof document.shocked.open !== 'function') return false;"
    " document.shocked.open(movie);"
    " return true;"
    "})(%1)");

} // namespace

TSolutionDlg::TSolutionDlg(QString appDir, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TSolutionDlg>())
    , m_appDir(std::move(appDir))
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    m_ui->SolutionIcon->setPixmap(NavigatorIcons::picture(QStringLiteral("lab-director"), QSize(32, 32)));
    m_restartBut = m_ui->ButtonRow->addButton(QStringLiteral("Restart Guided Simulation"), QStringLiteral("RestartBut"),
                                              vantrel::ButtonRole::Own);
    m_restartBut->setEnabled(false);
    // Closing the window only hides it: it is made once and shown again for the next movie.
    m_ui->ButtonRow->addButton(QStringLiteral("Exit"), QStringLiteral("ExitBut"), vantrel::ButtonRole::Reject);
    connect(m_restartBut, &QPushButton::clicked, this, &TSolutionDlg::Restart);
    m_pane = new BrowserPane(m_ui->BrowserFrame, windowTitle());
    connect(m_pane, &BrowserPane::loadFinished, this, [this](bool ok) {
        // Any completed document may hold a player; the button then stays enabled for good.
        if (ok) {
            m_documentCompleted = true;
            m_restartBut->setEnabled(true);
        }
    });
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

bool TSolutionDlg::PlayMovie(const QString &restartCaption, const QString &fileName)
{
    setRestartCaption(restartCaption);
    if (!ShowMovie(fileName))
        return false;
    show();
    raise();
    return true;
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
    const QUrl page = QUrl::fromLocalFile(QFileInfo(pageFile()).absoluteFilePath());
    // The page just written differs from the one shown only in its movie, which the shown player can open itself.
    if (m_pane->requestedUrl() == page && m_pane->requestedPageLoaded() && SolutionPage::playable(m_appDir, fileName))
        openInShownPlayer(fileName, page);
    else
        m_pane->navigate(page);
    return true;
}

void TSolutionDlg::openInShownPlayer(const QString &movie, const QUrl &page)
{
    m_pane->runJavaScript(OpenMovieScript.arg(ScriptStringLiteral(movie)), [dialog = QPointer<TSolutionDlg>(this), page](const QVariant &opened) {
        if (dialog && !opened.toBool())
            dialog->m_pane->navigate(page);
    });
}

void TSolutionDlg::Restart()
{
    if (!m_documentCompleted)
        return;
    m_pane->runJavaScript(RestartScript);
}

void TSolutionDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    vantrel::ProgramWindows::RestoreTopMosts();
}

} // namespace labnavigator
