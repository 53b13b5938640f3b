// "Check My Work" to the painted result, for a lab of 20 goals on a directory
// of 10,000 objects, with real programs on a private bus: the lab window
// starts the real desktop, opens the real console from its Start menu (its
// directory read back from a saved lab of 10,000 objects), and asks the
// console's lab reader, as the desktop let it. In turn with each check, the
// yardstick: one round trip of a minimal bus call (a peer's Ping) plus the
// painting of the same result list in the same kind of dialog.
// Goals: at most 1.5 times the yardstick (the counter "ratio") and within one
// frame (16 ms) at the 95th percentile ("check_p95_ms"); the open window,
// following the work while nothing changes, under 1% of one core.
#include "automation/SimClasses.h"
#include "automation/SimWorkChecker.h"
#include "automation/TDesktopSimServer.h"
#include "labwindow/CheckWorkDlg.h"
#include "labwindow/TLabNavForm.h"
#include "OneLabWindow.h"
#include "model/Directory.h"
#include "model/DirectorySeeder.h"
#include "model/ObjectPath.h"
#include "model/SavedLab.h"
#include "model/TADSSite.h"
#include "model/TADSSubnet.h"
#include "platform/CentreOnScreen.h"
#include "platform/FirstPaintProbe.h"
#include "platform/LearnerData.h"
#include "platform/Settings.h"
#include "support/PrivateBus.h"
#include "support/ReadableWork.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace vantrel;

namespace {

constexpr int Objects = 10000;
const QString Sites = QStringLiteral("Active Directory Sites and Services/Sites");

/** Closes a dialog once it has painted, noting when. */
class PaintWatch : public QObject
{
public:
    long long paintedNs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !paintedNs) {
            paintedNs = MonotonicNs();
            QTimer::singleShot(0, watched, [watched] { static_cast<QDialog *>(watched)->reject(); });
        }
        return false;
    }
};

/** The saved lab the console reads: the seeded directory and subnets up to 10,000 objects. */
bool saveLargeLab()
{
    adsconsole::Directory directory;
    adsconsole::SeedDirectory(directory, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    adsconsole::TBaseADSObject *sites = adsconsole::ObjectAtPath(directory.Root(), Sites);
    adsconsole::TBaseADSObject *subnets = adsconsole::ObjectAtPath(directory.Root(), Sites + QStringLiteral("/Subnets"));
    auto *site = directory.AddChild(sites, std::make_unique<adsconsole::TADSSite>());
    site->SetName(QStringLiteral("Lyon"));
    for (int i = int(directory.OwnedCount()); i < Objects; ++i) {
        auto *subnet = directory.AddChild(subnets, std::make_unique<adsconsole::TADSSubnet>());
        subnet->SetName(QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256));
        subnet->Site = site;
    }
    return adsconsole::SavedLab(QStringLiteral("lab")).save(directory, nullptr);
}

/** Twenty goals, most naming subnets late in a list of thousands: the walks a check does. */
QByteArray goals()
{
    QByteArray xml = "<goals>";
    for (int i = 0; i < 20; ++i) {
        const int n = 9000 + i * 40;
        const QString subnet = Sites + QStringLiteral("/Subnets/10.%1.%2.0/24").arg(n / 256).arg(n % 256);
        switch (i % 4) {
        case 0:
            xml += QStringLiteral(R"(<goal kind="exists" path="%1" class="TADSSubnet"/>)").arg(subnet).toUtf8();
            break;
        case 1:
            xml += QStringLiteral(R"(<goal kind="field" path="%1" field="Site" value="Lyon"/>)").arg(subnet).toUtf8();
            break;
        case 2:
            xml += QStringLiteral(R"(<goal kind="absent" path="%1/Paris"/>)").arg(Sites).toUtf8();
            break;
        default:
            xml += QStringLiteral(R"(<goal kind="count" path="%1" class="TADSSite" value="2"/>)").arg(Sites).toUtf8();
        }
    }
    return xml + "</goals>";
}

/** The lab window over a lab of 20 goals. */
struct Lab : OneLabWindow
{
    bool make() { return OneLabWindow::make(goals()) && form->goals().size() == 20; }

    /** Starts the simulation and opens Sites and Services from the desktop's Start menu, as a learner would. */
    bool startConsole()
    {
        form->findChild<QPushButton *>(QStringLiteral("SimBut"))->click();
        if (!PrivateBus::instance()->waitForOwner(QStringLiteral("org.vantrel.test.DesktopDriver")))
            return false;
        QDBusMessage open = QDBusMessage::createMethodCall(QStringLiteral("org.vantrel.test.DesktopDriver"), QStringLiteral("/DesktopDriver"),
                                                           QStringLiteral("org.vantrel.test.DesktopDriver"), QStringLiteral("OpenStartMenuEntry"));
        open << QStringList{QStringLiteral("Programs"), QStringLiteral("Administrative Tools"), QStringLiteral("Active Directory Sites and Services")};
        return QDBusConnection::sessionBus().call(open).type() == QDBusMessage::ReplyMessage
            && PrivateBus::instance()->waitForOwner(SimClasses::adsConsole().busName(), 30000)
            && WaitUntilWorkReadable(SimClasses::adsConsole());
    }
};

Lab *lab = nullptr;

/** Lets the console's save after a check run (it finds the work unchanged), so it weighs on no measured check. */
void settleAfterCheck()
{
    QTest::qWait(1000);
}

/**
 * The learner's pause before the next check, from the benchmark's argument
 * in ms: none (checks back to back, every process awake), or a pause in
 * which the console saves and every process goes idle.
 */
void pauseAsTheLearner(const benchmark::State &state)
{
    if (state.range(0) > 0)
        QTest::qWait(int(state.range(0)));
}

/** Shows the dialog as the check does, and returns once it has painted and closed again; the time to the paint, in ns. */
long long showUntilPainted(QDialog &dialog, const std::function<void()> &start)
{
    PaintWatch watch;
    dialog.installEventFilter(&watch);
    const long long begin = MonotonicNs();
    start();
    // The results' window is not modal: it paints, and the watch closes it, in the events that follow.
    const bool closed = QTest::qWaitFor([&] { return watch.paintedNs && !dialog.isVisible(); }, 5000);
    dialog.removeEventFilter(&watch);
    return closed ? watch.paintedNs - begin : 0;
}

/** The time below which that share of the times in ms fall. */
double percentile(std::vector<double> times, double share)
{
    if (times.empty())
        return 0;
    const auto at = times.begin() + std::ptrdiff_t(double(times.size() - 1) * share);
    std::nth_element(times.begin(), at, times.end());
    return *at;
}

/** The middle of the times in ms. */
double median(std::vector<double> times)
{
    return percentile(std::move(times), 0.5);
}

/**
 * "Check My Work" to the painted result (the benchmark's time), and in turn
 * with each check the yardstick: the same results painted in the same kind of
 * dialog after one minimal call (a Ping, which the desktop's connection
 * answers). Taken in turn, the machine's drift weighs on both alike; the
 * counters give each one's median and their ratio.
 */
void CheckMyWorkAgainstYardstick(benchmark::State &state)
{
    QPushButton *check = lab->form->findChild<QPushButton *>(QStringLiteral("CheckBut"));
    labnavigator::CheckWorkDlg *results = lab->form->checkWorkDlg();
    SimWorkChecker checker(SimClasses::adsConsole());
    checker.setGoals(lab->form->goals());
    const GoalResults same = checker.check();
    labnavigator::CheckWorkDlg yardstickDialog(lab->form.get());
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage ping = QDBusMessage::createMethodCall(lab->form->desktopClient()->serverName(), QStringLiteral("/"),
                                                             QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    std::vector<double> checks;
    std::vector<double> yardsticks;
    for (auto _ : state) {
        const long long checkNs = showUntilPainted(*results, [check] { check->click(); });
        if (!checkNs || results->goalList()->count() != 20) {
            state.SkipWithError("The check did not show 20 results");
            return;
        }
        state.SetIterationTime(double(checkNs) / 1e9);
        checks.push_back(double(checkNs) / 1e6);
        pauseAsTheLearner(state);

        const long long yardstickNs = showUntilPainted(yardstickDialog, [&] {
            if (bus.call(ping).type() != QDBusMessage::ReplyMessage)
                state.SkipWithError("The ping failed");
            yardstickDialog.showResults(same);
            vantrel::CentreOnScreen(&yardstickDialog);
            yardstickDialog.show();
        });
        yardsticks.push_back(double(yardstickNs) / 1e6);
        pauseAsTheLearner(state);
    }
    state.counters["check_ms"] = median(checks);
    // The learner's goal: the result on the screen within one frame (16 ms) nineteen times in twenty.
    state.counters["check_p95_ms"] = percentile(checks, 0.95);
    state.counters["yardstick_ms"] = median(yardsticks);
    state.counters["ratio"] = median(checks) / median(yardsticks);
    settleAfterCheck();
}

/** The check's call alone: the console's lab reader, which has the goals from the first check. */
void CheckWorkCall(benchmark::State &state)
{
    SimWorkChecker checker(SimClasses::adsConsole());
    checker.setGoals(lab->form->goals());
    checker.check();
    for (auto _ : state) {
        const long long start = MonotonicNs();
        const GoalResults results = checker.check();
        state.SetIterationTime(double(MonotonicNs() - start) / 1e9);
        if (results.size() != 20)
            state.SkipWithError("The check did not answer 20 results");
        pauseAsTheLearner(state);
    }
}

/** The processor time a process has taken so far, in ns, from /proc: user and system. */
long long processorNs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the program's name, which is in parentheses and may hold blanks.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const long long ticks = fields[11].toLongLong() + fields[12].toLongLong();
    return ticks * 1000000000LL / sysconf(_SC_CLK_TCK);
}

/**
 * The open results' window following the work while nothing changes: the
 * processor time the lab window and the console take together over ten
 * seconds, as a share of one core (the counter "cpu_percent"; goal: under 1).
 */
void OpenChecklistIdle(benchmark::State &state)
{
    labnavigator::CheckWorkDlg *results = lab->form->checkWorkDlg();
    const qint64 console = PrivateBus::instance()->ownerPid(SimClasses::adsConsole().busName());
    for (auto _ : state) {
        lab->form->findChild<QPushButton *>(QStringLiteral("CheckBut"))->click();
        if (!QTest::qWaitFor([results] { return results->isVisible(); }, 5000)) {
            state.SkipWithError("The results did not show");
            return;
        }
        QTest::qWait(1000);
        const long long wallStart = MonotonicNs();
        const long long selfStart = processorNs(QCoreApplication::applicationPid());
        const long long consoleStart = processorNs(console);
        QTest::qWait(10000);
        const long long wall = MonotonicNs() - wallStart;
        const long long used = processorNs(QCoreApplication::applicationPid()) - selfStart + processorNs(console) - consoleStart;
        results->hide();
        if (selfStart < 0 || consoleStart < 0) {
            state.SkipWithError("The processor time could not be read");
            return;
        }
        state.SetIterationTime(double(wall) / 1e9);
        state.counters["cpu_percent"] = 100.0 * double(used) / double(wall);
    }
}

} // namespace

// Back to back (0), and after a pause (400 ms) longer than the console's wait before its save.
BENCHMARK(CheckWorkCall)->Arg(0)->Arg(400)->UseManualTime()->Iterations(30)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckMyWorkAgainstYardstick)->Arg(0)->UseManualTime()->Iterations(200)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckMyWorkAgainstYardstick)->Arg(400)->UseManualTime()->Iterations(30)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenChecklistIdle)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    PrivateBus bus;
    if (!bus.start())
        return 1;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const char *program : {DESKTOP_DRIVEN_PROGRAM, ADSCONSOLE_PROGRAM}) {
        QProcess registration;
        registration.start(QString::fromLocal8Bit(program), {QStringLiteral("/regserver")});
        if (!registration.waitForFinished(10000) || registration.exitCode() != 0)
            return 1;
    }
    if (!Settings::writeBool(Settings::SimCloseReminder, false) || !saveLargeLab())
        return 1;
    Lab made;
    if (!made.make() || !made.startConsole())
        return 1;
    lab = &made;
    // The console reads the saved lab when the desktop names it; the first check waits for that.
    SimWorkChecker checker(SimClasses::adsConsole());
    checker.setGoals(made.form->goals());
    if (checker.check().size() != 20)
        return 1;
    settleAfterCheck();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.form.reset();
    bus.endPeers();
    return 0;
}
