// Writes a picture of the console window as a learner first sees it, for the
// README: console_screenshot <file.png>. Runs offscreen or on any display.
#include "ClassicLook.h"
#include "GuardedApplication.h"
#include "TConsoleProgram.h"
#include "TMainForm.h"

#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: console_screenshot <file.png>\n");
        return 2;
    }
    ApplyClassicLook(application);
    TConsoleProgram console;
    console.show();
    if (!QTest::qWaitForWindowExposed(&console.mainForm()))
        return 1;
    QTest::qWait(200);
    return console.mainForm().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
