// Draws the navigator's main window over a program folder into a PNG, and, when
// asked, the progress report window as well:
// labnavigator_screenshot <program folder> <main.png> [<report.png>]
#include "mainwindow/TMainForm.h"
#include "platform/ClassicLook.h"
#include "report/TProgressDlg.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4)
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
    QSignalSpy loaded(report->browser(), &QWebEngineView::loadFinished);
    if (!loaded.wait(20000) || !QTest::qWaitForWindowExposed(report))
        return 1;
    // The page arrives from the browser's own process: wait until its heading is painted.
    const auto painted = [report] {
        const QImage picture = report->browser()->grab().toImage();
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (picture.pixelColor(x, y) == QColor(0, 0, 128))
                    return true;
        return false;
    };
    if (!QTest::qWaitFor(painted, 10000))
        return 1;
    return report->grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
