/*
 * A modal dialog that rebuilds the progress report each time exec runs and shows it in a
 * BrowserPane with zoom and print buttons. exec calls BuildProgressReport first and returns
 * Rejected without showing the dialog when it fails. done stores the pane's text size before
 * closing, so the next showing restores it.
 */
#include "report/TProgressDlg.h"

#include "ui_TProgressDlg.h"

#include "browser/BrowserPane.h"
#include "catalog/Catalogue.h"
#include "widgets/NavigatorIcons.h"
#include "notes/LearnerFiles.h"
#include "platform/AppDir.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/MessageService.h"
#include "platform/ProgramWindows.h"
#include "pages/ProgressReport.h"
#include "settings/NavigatorSettings.h"

#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

namespace labnavigator {

TProgressDlg::TProgressDlg(QString appDir, vantrel::SettingsStore settings, const Catalogue &catalogue, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TProgressDlg>())
    , m_appDir(std::move(appDir))
    , m_settings(std::move(settings))
    , m_catalogue(catalogue)
{
    m_ui->setupUi(this);
    m_pane = new BrowserPane(m_ui->BrowserFrame, windowTitle());
    connect(m_pane, &BrowserPane::printFinished, this, [this] { m_printBut->setEnabled(true); });
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->ReportIcon->setPixmap(NavigatorIcons::picture(QStringLiteral("report"), QSize(32, 32)));
    m_pane->useZoomButtons(m_ui->SpeedButton1, m_ui->SpeedButton2);
    m_printBut = m_ui->ButtonRow->addButton(QStringLiteral("&Print Report..."), QStringLiteral("PrintBut"),
                                            vantrel::ButtonRole::Own);
    m_ui->ButtonRow->addButton(QStringLiteral("&Exit"), QStringLiteral("ExitBut"), vantrel::ButtonRole::Accept);
    connect(m_printBut, &QPushButton::clicked, this, &TProgressDlg::printReport);
}

TProgressDlg::~TProgressDlg() = default;

QString TProgressDlg::reportFile() const
{
    return LearnerFiles(m_appDir).reportPage();
}

int TProgressDlg::ZoomLevel() const
{
    return m_pane->ZoomLevel();
}

int TProgressDlg::exec()
{
    // A failed build has already shown its error box, so the dialog is neither centred nor shown.
    if (!BuildProgressReport())
        return Rejected;
    vantrel::CentreOnScreen(this);
    return QDialog::exec();
}

void TProgressDlg::done(int result)
{
    // This runs on every close, whether by Exit or the close box, and WriteZoomLevel clamps the
    // value to 0..4.
    WriteZoomLevel(m_settings, m_pane->ZoomLevel());
    QDialog::done(result);
}

bool TProgressDlg::BuildProgressReport()
{
    // The entries follow ProgressReportFiles' member order: template, notes, report.
    const ProgressReportFiles files{
        vantrel::AppDir::resolve(QStringLiteral("USERDATA/PROGRESSREPORTTEMPLATE.HTM"), m_appDir),
        LearnerFiles(m_appDir).notesFile(),
        reportFile(),
    };
    QString error;
    if (!ProgressReport::build(files, m_catalogue.Courses(), &error)) {
        vantrel::MessageService::error(parentWidget(), error);
        return false;
    }
    // This is reached only after the report is written, but a browser failure still returns false,
    // so exec does not open the dialog.
    if (!m_pane->ensureBrowser(&error)) {
        vantrel::MessageService::error(parentWidget(), QStringLiteral("The report cannot be shown: ") + error);
        return false;
    }
    m_pane->navigate(QUrl::fromLocalFile(QFileInfo(files.reportFile).absoluteFilePath()));
    // The stored level is set before ApplyZoom, so the pane sends the restored size rather than
    // its previous one.
    m_pane->setZoomLevel(ReadZoomLevel(m_settings));
    ApplyZoom();
    vantrel::ProgramWindows::RestoreTopMosts();
    return true;
}

void TProgressDlg::ApplyZoom()
{
    m_pane->ApplyZoom(this);
}

void TProgressDlg::printReport()
{
    if (!m_pane->documentUsable(this))
        return;
    // One print at a time; the button comes back when the print has ended or was cancelled.
    m_printBut->setEnabled(false);
    // When print returns false no print began and printFinished will not re-enable the button, so
    // it is re-enabled here.
    if (!m_pane->print())
        m_printBut->setEnabled(true);
}

} // namespace labnavigator
