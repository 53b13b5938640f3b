// Draws the navigator's main window over a program folder into a PNG, and, when
// asked, the progress report window, the lab window with the first lab of the
// first topic, and the splash as well:
// labnavigator_screenshot <program folder> <main.png> [<report.png> [<lab.png> <splash.png>]]
#include "browser/BrowserPane.h"
#include "browser/BrowserModule.h"
#include "browserapi/BrowserView.h"
#include "labwindow/TLabNavForm.h"
#include "startup/TSplashDlg.h"
#include "mainwindow/TMainForm.h"
#include "platform/ClassicLook.h"
#include "report/TProgressDlg.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace {

/** Waits (bounded) until some pixel of what widget shows is wanted: a page comes from the browser's own process. */
bool waitUntilPainted(QWidget *widget, const std::function<bool(const QColor &)> &wanted)
{
    return QTest::qWaitFor([&] {
        const QImage picture = widget->grab().toImage();
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (wanted(picture.pixelColor(x, y)))
                    return true;
        return false;
    }, 20000);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    labnavigator::SetBrowserModuleFolder(QStringLiteral(LABNAVIGATOR_APPDIR));
    if (argc != 3 && argc != 4 && argc != 6)
        return 2;
    vantrel::ApplyClassicLook(application);
    QTemporaryDir settings;
    labnavigator::TMainForm form(QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/', vantrel::SettingsStore(settings.filePath("s.ini")));
    form.resize(760, 520);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !form.grab().save(QString::fromLocal8Bit(argv[2])))
        return 1;
    if (argc == 3)
        return 0;
    labnavigator::TProgressDlg *report = form.progressDialog();
    if (!report->BuildProgressReport())
        return 1;
    report->show();
    if (!QTest::qWaitForWindowExposed(report))
        return 1;
    // Until the report's pictures are painted.
    if (!waitUntilPainted(report->browserPane()->browser()->widget(), [](const QColor &colour) { return colour == QColor(46, 158, 62); })
        || !report->grab().save(QString::fromLocal8Bit(argv[3])))
        return 1;
    if (argc == 4)
        return 0;
    report->hide();

    labnavigator::TLabNavForm *lab = form.labWindow();
    const auto &course = form.catalogue().Courses().front();
    lab->LoadLab(course.get(), course->Topics.front().get(), course->Topics.front()->Labs.front().get());
    lab->show();
    if (!QTest::qWaitForWindowExposed(lab) || !QTest::qWaitFor([lab] { return !lab->browserPane()->browser()->title().isEmpty(); }, 20000))
        return 1;
    // The page's text arrives after its title: until some of it is painted.
    if (!waitUntilPainted(lab->browserPane()->browser()->widget(), [](const QColor &colour) { return qGray(colour.rgb()) < 64; }))
        return 1;
    if (!lab->grab().save(QString::fromLocal8Bit(argv[4])))
        return 1;
    // Registered already: the picture is the splash as most starts show it.
    vantrel::SettingsStore registered(settings.filePath("s.ini"));
    registered.writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0"));
    labnavigator::TSplashDlg splash(QString::fromLocal8Bit(argv[1]), registered);
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    splash.show();
    return QTest::qWaitForWindowExposed(&splash) && splash.grab().save(QString::fromLocal8Bit(argv[5])) ? 0 : 1;
}
