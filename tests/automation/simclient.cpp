// A client for the tests: connects one client class of the table and reports
// on standard output; takes commands, one a line, on standard input.
//   connected <server name> <object path> | connect-failed <kind> <text>
//   SimClose | ShowExercise | disconnected | bring-ok | bring-failed <text>
//   open-ok | open-failed <text> | reset-ok | reset-failed <text>
//   result <1|0> <text> (one per goal) then checked <met>/<goals> | check-failed <kind> <text>
// Commands: connect, disconnect, bring, open <lab id>, reset <lab id>, check <goals>, quit,
// where <goals> is kind|path|class|field|value for each goal, joined by ";".
// On SimClose it disconnects, as the desktop and the lab window do.
#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "automation/SimWorkChecker.h"
#include "automation/TDesktopSimServer.h"
#include "support/StdinLines.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace vantrel;

namespace {

/** Runs a command and says "<name>-ok", or "<name>-failed <why>". */
template<class Command>
void sayOutcome(const char *name, Command command)
{
    try {
        command();
        SayLine(QLatin1String(name) + QStringLiteral("-ok"));
    } catch (const SimError &failure) {
        SayLine(QLatin1String(name) + QStringLiteral("-failed ") + failure.text());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Built on the library without widgets, as a client without windows would be.
    QCoreApplication app(argc, argv);
    const SimClassInfo *info = argc > 1 ? SimClasses::byClientClass(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!info) {
        std::fprintf(stderr, "usage: simclient <client class>\n");
        return 2;
    }
    std::unique_ptr<SimClient> client(info == &SimClasses::desktop() ? new TDesktopSimServer : new SimClient(*info));
    SimWorkChecker checker(*info);

    auto connectNow = [&] {
        try {
            client->Connect();
            SayLine(QStringLiteral("connected %1 %2").arg(client->serverName(), client->objectPath()));
        } catch (const SimError &failure) {
            SayLine(QStringLiteral("connect-failed %1 %2")
                    .arg(failure.kind() == SimError::Kind::NotRegistered ? "not-registered" : "failed", failure.text()));
        }
    };
    auto disconnectNow = [&] {
        try {
            client->Disconnect();
            SayLine(QStringLiteral("disconnected"));
        } catch (const SimError &failure) {
            SayLine(QStringLiteral("disconnect-failed ") + failure.text());
        }
    };
    client->OnSimClose = [&] {
        SayLine(QStringLiteral("SimClose"));
        disconnectNow();
    };
    client->OnShowExercise = [&] { SayLine(QStringLiteral("ShowExercise")); };

    StdinLines input;
    QObject::connect(&input, &StdinLines::line, &app, [&](const QString &command) {
        if (command == QLatin1String("connect"))
            connectNow();
        else if (command == QLatin1String("disconnect"))
            disconnectNow();
        else if (command == QLatin1String("bring"))
            sayOutcome("bring", [&] { static_cast<TDesktopSimServer *>(client.get())->BringToFront(); });
        else if (command.startsWith(QLatin1String("open ")))
            sayOutcome("open", [&] { client->OpenLab(command.mid(5)); });
        else if (command.startsWith(QLatin1String("reset ")))
            sayOutcome("reset", [&] { client->ResetLab(command.mid(6)); });
        else if (command.startsWith(QLatin1String("allow ")))
            sayOutcome("allow", [&] { client->AllowReader(command.mid(6)); });
        else if (command.startsWith(QLatin1String("check "))) {
            LabGoals goals;
            for (const QString &goal : command.mid(6).split(u';')) {
                const QStringList parts = goal.split(u'|');
                goals.append({LabGoal::kindNamed(parts.value(0)).value_or(LabGoal::Kind::Exists), parts.value(1), parts.value(2),
                              parts.value(3), parts.value(4)});
            }
            try {
                // The same goals again are not sent again: the program keeps them, or asks for them after a restart.
                if (goals != checker.goals())
                    checker.setGoals(goals);
                const GoalResults results = checker.check();
                int met = 0;
                for (const GoalResult &result : results) {
                    SayLine(QStringLiteral("result %1 %2").arg(int(result.passed)).arg(result.text));
                    met += result.passed;
                }
                SayLine(QStringLiteral("checked %1/%2").arg(met).arg(results.size()));
            } catch (const SimError &failure) {
                SayLine(QStringLiteral("check-failed %1 %2")
                        .arg(failure.kind() == SimError::Kind::NotRunning ? "not-running" : "failed", failure.text()));
            }
        } else if (command == QLatin1String("quit"))
            app.quit();
    });
    connectNow();
    return app.exec();
}
