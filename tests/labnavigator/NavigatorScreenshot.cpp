// Draws the navigator's main window over a program folder into a PNG:
// labnavigator_screenshot <program folder> <picture.png>
#include "mainwindow/TMainForm.h"
#include "platform/ClassicLook.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    vantrel::ApplyClassicLook(application);
    QTemporaryDir settings;
    labnavigator::TMainForm form(QString::fromLocal8Bit(argv[1]) + u'/', vantrel::SettingsStore(settings.filePath("s.ini")));
    form.resize(760, 520);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    return form.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
