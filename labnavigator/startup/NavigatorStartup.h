#pragma once

#include "platform/SettingsStore.h"
#include "startup/TSplashDlg.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace labnavigator {

class TMainForm;

/**
 * The navigator's start, in order: the browser check (without a browser the
 * program cannot show a lab and ends), the splash (which registers the
 * simulations when due), the main window with the catalogue, the lab window
 * and the start-up pages, then the start-up pages and the main window shown,
 * the stay-on-top windows kept above the other programs' windows.
 */
class NavigatorStartup
{
public:
    explicit NavigatorStartup(QString appDir, vantrel::SettingsStore settings = vantrel::SettingsStore());
    ~NavigatorStartup();
    NavigatorStartup(const NavigatorStartup &) = delete;
    NavigatorStartup &operator=(const NavigatorStartup &) = delete;

    /** The text shown when no embedded browser can be made. */
    static QString noBrowserText();

    /** Runs the start; false after the message when the program must end. */
    bool run();

    /** Nullptr before run() and when it failed. */
    TMainForm *mainForm() const { return m_mainForm.get(); }
    /** Nullptr once the splash has closed. */
    TSplashDlg *splash() const { return m_splash; }

private:
    void reportStartWhenAsked(bool messagesShown);

    QString m_appDir;
    vantrel::SettingsStore m_settings;
    QPointer<TSplashDlg> m_splash;
    std::unique_ptr<TMainForm> m_mainForm;
};

} // namespace labnavigator
