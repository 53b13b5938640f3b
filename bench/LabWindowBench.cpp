// From the lab window's "&Start Simulation..." to the simulated desktop painted,
// against the least activated Qt Widgets window that paints text: each the
// time until the call that starts it returns, on a private bus, offscreen.
//
// The desktop takes its bus name only after its window has painted, so the
// lab window's start (Connect, then BringToFront) returns to a painted desktop.
// The yardstick is automation_bench's minimal server: the baseline window,
// activated by the bus, answering a call once painted.
#include "automation/SimClasses.h"
#include "automation/TDesktopSimServer.h"
#include "catalog/TCourse.h"
#include "labwindow/TLabNavForm.h"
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

struct Lab
{
    QTemporaryDir folder;
    labnavigator::TCourse course;
    labnavigator::TTopic topic;
    labnavigator::TLab lab;
    std::unique_ptr<labnavigator::TLabNavForm> form;

    bool make()
    {
        QDir(folder.path()).mkpath(QStringLiteral("UserDATA"));
        QFile catalogue(folder.filePath(QStringLiteral("vantrel.xml")));
        QFile notes(folder.filePath(QStringLiteral("UserDATA/VantrelUserNotes.xml")));
        if (!catalogue.open(QIODevice::WriteOnly) || !notes.open(QIODevice::WriteOnly))
            return false;
        catalogue.write(R"(<vantrel><courses><course><title>S</title><information>i</information><topic><title>T</title><lab id="lab"/></topic></course></courses>
<resources><resource id="lab"><title>Lab</title><href>lab.htm</href><simref type="simulation"><start>sims/desktop.exe</start></simref></resource></resources></vantrel>)");
        notes.write("<root/>");
        lab.Id = QStringLiteral("lab");
        form = std::make_unique<labnavigator::TLabNavForm>(
            labnavigator::LabWindowContext{folder.path() + u'/', SettingsStore(folder.filePath(QStringLiteral("s.ini"))), nullptr, {}});
        form->LoadLab(&course, &topic, &lab);
        return true;
    }
};

Lab *lab = nullptr;

void StartSimulationToPaintedDesktop(benchmark::State &state)
{
    auto *simBut = lab->form->findChild<QPushButton *>(QStringLiteral("SimBut"));
    for (auto _ : state) {
        const long long start = MonotonicNs();
        simBut->click();
        state.SetIterationTime(double(MonotonicNs() - start) / 1e9);
        if (!lab->form->desktopClient()->Connected())
            state.SkipWithError("The desktop did not start");
        // Without the reminder the end lets the desktop go at once; it ends before the next start.
        simBut->click();
        if (!PrivateBus::instance()->waitForNoOwner(SimClasses::desktop().busName()))
            state.SkipWithError("The desktop did not end");
    }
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
