#include "report/TProgressDlg.h"

#include "ui_TProgressDlg.h"

#include "browser/BrowserView.h"
#include "platform/AppDir.h"
#include "platform/CentreOnScreen.h"
#include "platform/MessageService.h"
#include "report/ProgressReport.h"
#include "settings/NavigatorSettings.h"

#include <QFileInfo>
#include <QIcon>
#include <QUrl>

#include <algorithm>
#include <array>

namespace labnavigator {

TProgressDlg::TProgressDlg(QString appDir, vantrel::SettingsStore settings, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TProgressDlg>())
    , m_appDir(std::move(appDir))
    , m_settings(std::move(settings))
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->ReportIcon->setPixmap(QIcon(QStringLiteral(":/labnavigator/pictures/report.svg")).pixmap(32, 32));
    m_ui->SpeedButton2->setIcon(QIcon(QStringLiteral(":/labnavigator/pictures/text-larger.svg")));
    m_ui->SpeedButton1->setIcon(QIcon(QStringLiteral(":/labnavigator/pictures/text-smaller.svg")));
    connect(m_ui->SpeedButton2, &QToolButton::clicked, this, [this] { changeZoom(+1); });
    connect(m_ui->SpeedButton1, &QToolButton::clicked, this, [this] { changeZoom(-1); });
    connect(m_ui->PrintBut, &QPushButton::clicked, this, &TProgressDlg::printReport);
    connect(m_ui->ExitBut, &QPushButton::clicked, this, &QDialog::accept);
}

TProgressDlg::~TProgressDlg() = default;

QString TProgressDlg::reportFile() const
{
    return vantrel::AppDir::resolve(QStringLiteral("USERDATA/PROGRESSREPORT.HTM"), m_appDir);
}

double TProgressDlg::zoomFactorFor(int zoomLevel)
{
    static constexpr std::array<double, 5> Factors{0.75, 0.875, 1.0, 1.25, 1.5};
    return Factors[size_t(std::clamp(zoomLevel, MinZoomLevel, MaxZoomLevel))];
}

int TProgressDlg::exec()
{
    if (!BuildProgressReport())
        return Rejected;
    vantrel::CentreOnScreen(this);
    return QDialog::exec();
}

void TProgressDlg::done(int result)
{
    WriteZoomLevel(m_settings, m_zoomLevel);
    QDialog::done(result);
}

bool TProgressDlg::BuildProgressReport()
{
    const ProgressReportFiles files{
        vantrel::AppDir::resolve(QStringLiteral("USERDATA/PROGRESSREPORTTEMPLATE.HTM"), m_appDir),
        vantrel::AppDir::resolve(QStringLiteral("vantrel.xml"), m_appDir),
        vantrel::AppDir::resolve(QStringLiteral("UserDATA/VantrelUserNotes.xml"), m_appDir),
        reportFile(),
    };
    QString error;
    if (!ProgressReport::build(files, &error)) {
        vantrel::MessageService::error(parentWidget(), error);
        return false;
    }
    if (!ensureBrowser())
        return false;
    m_loadFailed = false;
    m_documentRequested = true;
    m_browser->load(QUrl::fromLocalFile(QFileInfo(files.reportFile).absoluteFilePath()));
    m_zoomLevel = ReadZoomLevel(m_settings);
    ApplyZoom();
    return true;
}

bool TProgressDlg::ensureBrowser()
{
    if (m_browser)
        return true;
    QString error;
    m_browser = CreateBrowserViewIn(m_ui->BrowserFrame, windowTitle(), &error);
    if (!m_browser) {
        vantrel::MessageService::error(parentWidget(), QStringLiteral("The report cannot be shown: ") + error);
        return false;
    }
    m_browser->onLoadFinished = [this](bool ok) {
        m_loadFailed = !ok;
        // A new document starts at the browser's own size; the learner's size is put back.
        if (ok)
            m_browser->setZoomFactor(zoomFactorFor(m_zoomLevel));
    };
    m_browser->onPrintFinished = [this](bool) { m_ui->PrintBut->setEnabled(true); };
    return true;
}

bool TProgressDlg::documentUnusable()
{
    if (!m_loadFailed)
        return false;
    vantrel::MessageService::error(this, QStringLiteral("Cannot connect to document! (20)"));
    return true;
}

void TProgressDlg::ApplyZoom()
{
    if (!m_documentRequested || documentUnusable())
        return;
    m_browser->setZoomFactor(zoomFactorFor(m_zoomLevel));
}

void TProgressDlg::changeZoom(int step)
{
    m_zoomLevel = std::clamp(m_zoomLevel + step, MinZoomLevel, MaxZoomLevel);
    ApplyZoom();
}

void TProgressDlg::printReport()
{
    if (!m_documentRequested || documentUnusable())
        return;
    // One print at a time; the button comes back when the print has ended or was cancelled.
    m_ui->PrintBut->setEnabled(false);
    if (!m_browser->printWithDialog())
        m_ui->PrintBut->setEnabled(true);
}

} // namespace labnavigator
