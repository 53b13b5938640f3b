// From the lab window's "&Start Simulation..." to the simulated desktop painted,
// against the least activated Qt Widgets window that paints text, on a private
// bus, offscreen.
//
// The desktop's paint is its first-paint stamp (VANTREL_FIRST_PAINT), on the
// output it shares with the bus; the press itself returns later, once the
// desktop has also come forward and the lab's mark is stored (a durable write),
// which is reported as press_returned_ms. The yardstick is automation_bench's
// minimal server: the baseline window, activated by the bus, answering a call
// once painted.
#include "automation/SimClasses.h"
#include "automation/TDesktopSimServer.h"
#include "OneLabWindow.h"
#include "platform/FirstPaintProbe.h"
#include "platform/Settings.h"
#include "support/PrivateBus.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vantrel;

namespace {

const QString minimalName = QStringLiteral("org.example.MinimalPaintedServer");

using Lab = OneLabWindow;

Lab *lab = nullptr;

void StartSimulationToPaintedDesktop(benchmark::State &state)
{
    auto *simBut = lab->form->findChild<QPushButton *>(QStringLiteral("SimBut"));
    double returnedMs = 0;
    for (auto _ : state) {
        const long long start = MonotonicNs();
        simBut->click();
        returnedMs += double(MonotonicNs() - start) / 1e6;
        const long long painted = PrivateBus::instance()->waitForProgramLine(QStringLiteral("first-paint ")).mid(12).toLongLong();
        if (painted == 0) {
            state.SkipWithError("The desktop did not report its paint");
            return;
        }
        state.SetIterationTime(double(painted - start) / 1e9);
        if (!lab->form->desktopClient() || !lab->form->desktopClient()->Connected()) {
            state.SkipWithError("The desktop did not start");
            return;
        }
        // Without the reminder the end lets the desktop go at once; it ends before the next start.
        simBut->click();
        if (!PrivateBus::instance()->waitForNoOwner(SimClasses::desktop().busName()))
            state.SkipWithError("The desktop did not end");
    }
    state.counters["press_returned_ms"] = returnedMs / double(state.iterations());
}

void MinimalActivatedWindowToPainted(benchmark::State &state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage ping = QDBusMessage::createMethodCall(minimalName, QStringLiteral("/"), QString(), QStringLiteral("Ping"));
    for (auto _ : state) {
        const long long start = MonotonicNs();
        const QDBusMessage reply = bus.call(ping, QDBus::Block, 30000);
        state.SetIterationTime(double(MonotonicNs() - start) / 1e9);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("Activation failed");
        bus.call(QDBusMessage::createMethodCall(minimalName, QStringLiteral("/"), QString(), QStringLiteral("Quit")));
        PrivateBus::instance()->waitForNoOwner(minimalName);
    }
}

} // namespace

BENCHMARK(StartSimulationToPaintedDesktop)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimalActivatedWindowToPainted)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The desktops the bus starts stamp their first paint on the output they share with it.
    qputenv("VANTREL_FIRST_PAINT", "1");
    PrivateBus bus;
    if (!bus.start())
        return 1;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QProcess registration;
    registration.start(QStringLiteral(DESKTOP_PROGRAM), {QStringLiteral("/regserver")});
    if (!registration.waitForFinished(10000) || registration.exitCode() != 0
        || !bus.writeServiceFile(minimalName, QStringLiteral(AUTOMATION_BENCH " --minimal-server"))
        || !Settings::writeBool(Settings::SimCloseReminder, false))
        return 1;
    Lab made;
    if (!made.make())
        return 1;
    lab = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.form.reset();
    bus.endPeers();
    return 0;
}
