#include "startup/TSplashDlg.h"

#include "ui_TSplashDlg.h"

#include "widgets/NavigatorIcons.h"
#include "platform/AppDir.h"
#include "platform/CentreOnScreen.h"
#include "platform/MessageService.h"
#include "platform/Settings.h"
#include "version/ProgramVersion.h"
#include "startup/SimsRegistration.h"

#include <QTimer>

#include <algorithm>

namespace labnavigator {

TSplashDlg::TSplashDlg(QString appDir, vantrel::SettingsStore settings, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TSplashDlg>())
    , m_appDir(std::move(appDir))
    , m_settings(std::move(settings))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->Picture->setPixmap(NavigatorIcons::logo());
    m_ui->Label1->setText(ProgramVersion());
    m_ui->NoticeLabel->setText(MakersNotice());
    m_ui->Label2->hide();
    m_ui->ProgressBar1->hide();
    vantrel::CentreWhenShown(this);
    // Runs as soon as the program handles events after the splash is shown.
    QTimer::singleShot(1, this, &TSplashDlg::registerIfAsked);
}

TSplashDlg::~TSplashDlg() = default;

QString TSplashDlg::simsFolder() const
{
    return vantrel::AppDir::resolve(QStringLiteral("sims"), m_appDir);
}

void TSplashDlg::registerIfAsked()
{
    if (!vantrel::Settings::readBool(vantrel::Settings::RegisterSimulations, m_settings)) {
        // Precise: a coarse timer of this length may fire up to a twentieth early.
        QTimer::singleShot(CloseDelayMs, Qt::PreciseTimer, this, &QWidget::close);
        return;
    }
    auto *registration = new SimsRegistration(simsFolder(), this);
    m_ui->Label2->show();
    m_ui->ProgressBar1->show();
    m_ui->ProgressBar1->setMaximum(std::max<int>(int(registration->programs().size()) - 1, 0));
    connect(registration, &SimsRegistration::started, m_ui->ProgressBar1, &QProgressBar::setValue);
    connect(registration, &SimsRegistration::finished, this, &TSplashDlg::registrationFinished);
    registration->start();
}

void TSplashDlg::registrationFinished(const QStringList &failed)
{
    if (failed.isEmpty()) {
        vantrel::Settings::writeBool(vantrel::Settings::RegisterSimulations, false, m_settings);
        vantrel::MessageService::information(this, QStringLiteral("The Simulations have now been registered.  If you reinstall "
                                                                  "to another location, you may need to re-register the simulations."));
    } else {
        // Kept on: the next start tries again, and the labs of these simulations cannot start meanwhile.
        vantrel::MessageService::warning(this, QStringLiteral("These simulations could not be registered: %1. "
                                                              "The Vantrel will try again when it next starts.")
                                                   .arg(failed.join(QStringLiteral(", "))));
    }
    close();
}

} // namespace labnavigator
