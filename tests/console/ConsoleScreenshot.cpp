// Writes a picture of the console window as a learner first sees it, for the
// README: console_screenshot <file.png>. Runs offscreen or on any display.
#include "console/ConsoleProgram.h"
#include "console/TMainForm.h"
#include "platform/ClassicLook.h"
#include "platform/GuardedApplication.h"

#include <QPixmap>
#include <QTest>

#include <cstdio>

using namespace vantrel;
using namespace adsconsole;

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: console_screenshot <file.png>\n");
        return 2;
    }
    ApplyClassicLook(application);
    ConsoleProgram console;
    console.show();
    if (!QTest::qWaitForWindowExposed(&console.mainForm()))
        return 1;
    QTest::qWait(200);
    return console.mainForm().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
