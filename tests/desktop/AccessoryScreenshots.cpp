// Draws each of the desktop's accessories, and every page of System
// Properties, to a PNG in the folder given, without a display.
#include "accessories/TCommandPrompt.h"
#include "accessories/Tidchangesdlg.h"
#include "accessories/TMyCompPropDlg.h"
#include "accessories/TRunDlg.h"
#include "accessories/TStartupandRecoveryDlg.h"
#include "accessories/TUserPassDlg.h"
#include "platform/ClassicLook.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include <cstdio>

namespace {

// Shows the window, waits until the windowing system reports it exposed, and flushes pending
// events so layout and painting have settled before the grab. Returns false if the window is never
// exposed or if NAME.png cannot be written into the folder.
bool save(QWidget *window, const QDir &folder, const QString &name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::processEvents();
    return window->grab().save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vantrel::ApplyClassicLook(app);
    // The argument check comes after QApplication is built because QApplication takes argc by
    // reference and removes the options it recognises. Only the folder should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_accessory_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Each result is folded in with &=, so one failed shot still lets the rest be drawn but makes
    // the exit code 1.
    bool saved = true;
    desktop::TRunDlg run;
    saved &= save(&run, folder, QStringLiteral("run"));
    desktop::TCommandPrompt prompt;
    saved &= save(&prompt, folder, QStringLiteral("command-prompt"));
    desktop::Tidchangesdlg changes;
    saved &= save(&changes, folder, QStringLiteral("identification-changes"));
    desktop::TUserPassDlg account;
    saved &= save(&account, folder, QStringLiteral("user-pass"));
    desktop::TStartupandRecoveryDlg startup;
    saved &= save(&startup, folder, QStringLiteral("startup-and-recovery"));
    desktop::TMyCompPropDlg properties;
    saved &= save(&properties, folder, QStringLiteral("system-properties"));
    // Starts at 1 because the unnumbered shot above is taken on the page shown on opening, which
    // the tests expect to be index 0. With five tabs this writes system-properties-1 to
    // system-properties-4.
    for (int page = 1; page < properties.pages()->count(); ++page) {
        properties.pages()->setCurrentIndex(page);
        saved &= save(&properties, folder, QStringLiteral("system-properties-%1").arg(page));
    }
    // The exit code is 0 when every shot was saved, 1 when any failed, and 2 on bad usage.
    return saved ? 0 : 1;
}
