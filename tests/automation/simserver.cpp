// A tool simulation for the tests: serves one class of the table with the
// library's server module and a plain main window whose close attempts go
// through the tools' close hook. Started by the bus with "-automation".
// Reports on standard output: "published", "objects <n>", "reminder-shown".
// Commands on standard input: "close" (a close attempt of the window; it
// reports "closed" or "still-open"), and while the reminder is up: "yes", "no".
#include "automation/SimClasses.h"
#include "automation/SimCloseGate.h"
#include "automation/SimServerModule.h"
#include "automation/SimStartMode.h"
#include "automation/TCloseSimDlg.h"
#include "platform/FirstPaintProbe.h"
#include "support/StdinLines.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace vantrel;

namespace {

// Announces the reminder once it is up, so the test knows when to answer.
class ShowReporter : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            SayLine(QStringLiteral("reminder-shown"));
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const SimClassInfo *info = argc > 1 ? SimClasses::byClientClass(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!info) {
        std::fprintf(stderr, "usage: simserver <client class> [-automation]\n");
        return 2;
    }
    SimServerModule module(*info, SimStartModeFromArguments(argc, argv));
    QMainWindow window;
    window.resize(300, 200);
    window.setWindowTitle(info->progId());
    auto *reminder = new TCloseSimDlg(TCloseSimDlg::Form::Simulation, &window);
    new SimCloseGate(module, SimCloseHook::RemindThenSimClose, [reminder] { return reminder; }, &window);
    QObject::connect(&module, &SimServerModule::objectsChanged, &app,
                     [&] { SayLine(QStringLiteral("objects %1").arg(module.objects().size())); });
    QObject::connect(&module, &SimServerModule::published, &app, [] { SayLine(QStringLiteral("published")); });
    ShowReporter shown;
    reminder->installEventFilter(&shown);

    StdinLines input;
    QObject::connect(&input, &StdinLines::line, &app, [&](const QString &command) {
        if (command == QLatin1String("close")) {
            // Queued: the close attempt runs from the event loop, as a click on the close box does.
            QTimer::singleShot(0, &window, [&] {
                window.close();
                SayLine(window.isVisible() ? QStringLiteral("still-open") : QStringLiteral("closed"));
            });
        } else if (reminder->isVisible() && (command == QLatin1String("yes") || command == QLatin1String("no"))) {
            reminder->findChild<QPushButton *>(command == QLatin1String("yes") ? QStringLiteral("OKBtn") : QStringLiteral("Button1"))->click();
        }
    });
    // Offered once painted, as the programs are.
    AfterFirstPaint(&window, [&module] { module.publish(); });
    window.show();
    return app.exec();
}
