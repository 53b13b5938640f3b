#pragma once

#include "platform/SettingsStore.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TSplashDlg;
}

namespace labnavigator {

class SimsRegistration;

/**
 * The picture shown while the navigator starts, with its version and the
 * maker's notice. When the settings ask for it (`RegSimsV2_24`, true on a
 * new installation) it registers every program of the sims folder first,
 * with a progress bar, and says so; otherwise it closes after three seconds.
 * It deletes itself when it closes.
 *
 * A registration in which a program failed is told to the learner and
 * leaves `RegSimsV2_24` on, so the next start tries again.
 */
class TSplashDlg : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSplashDlg)
public:
    static constexpr int CloseDelayMs = 3000;

    TSplashDlg(QString appDir, vantrel::SettingsStore settings, QWidget *parent = nullptr);
    ~TSplashDlg() override;

    /** The folder whose programs are registered: AppDir + "sims". */
    QString simsFolder() const;

private:
    void registerIfAsked();
    void registrationFinished(const QStringList &failed);

    std::unique_ptr<Ui::TSplashDlg> m_ui;
    QString m_appDir;
    vantrel::SettingsStore m_settings;
};

} // namespace labnavigator
