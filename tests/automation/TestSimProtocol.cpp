// The protocol between real programs on a private bus: activation, one
// process per server, end on last release, events, and the peer checks.
#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "automation/TDesktopSimServer.h"
#include "automation/TGroupPolicySimServer.h"
#include "support/BarePeer.h"
#include "support/ChildProgram.h"
#include "support/InterfaceXml.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace vantrel;

class TestSimProtocol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoCreationsShareOneProcessThatEndsWithTheLastRelease();
    void bringToFrontAnswersItsCreator();
    void anotherPeerCannotUseTheObject();
    void objectRefusesWrongInterfacesAndASecondSubscriber();
    void unregisteredClassIsReportedAsNotInstalled();
    void killedClientLeavesNoServerRunning();
    void killedServerCountsAsSimCloseAndCanBeOpenedAgain();
    void consoleEndsAfterReleaseAndOpensFreshAgain();
    void programStartedForNobodyEnds_data();
    void programStartedForNobodyEnds();
    void introspectionIsTheInterfaceXml();
    void bringToFrontOnlyWhereTheInterfaceHasIt();

private:
    static bool registerProgram(const QString &program);
    PrivateBus &bus() { return *PrivateBus::instance(); }
    const QString desktopName = SimClasses::desktop().busName();
};

bool TestSimProtocol::registerProgram(const QString &program)
{
    QProcess registration;
    registration.start(program, {QStringLiteral("/regserver")});
    return registration.waitForFinished(10000) && registration.exitStatus() == QProcess::NormalExit
        && registration.exitCode() == 0;
}

void TestSimProtocol::init()
{
    bus().clearRegistrations();
    QVERIFY(registerProgram(QStringLiteral(DESKTOP_PROGRAM)));
}

void TestSimProtocol::cleanup()
{
    bus().endPeers();
}

void TestSimProtocol::twoCreationsShareOneProcessThatEndsWithTheLastRelease()
{
    TDesktopSimServer first;
    TDesktopSimServer second;
    QVERIFY(!first.Connected());
    first.Connect();
    QVERIFY(first.Connected());
    const qint64 pid = bus().ownerPid(desktopName);
    QVERIFY(pid > 0);

    second.Connect();
    QCOMPARE(bus().ownerPid(desktopName), pid);
    QVERIFY(first.objectPath() != second.objectPath());
    // A second Connect on a connected client does nothing.
    const QString path = first.objectPath();
    first.Connect();
    QCOMPARE(first.objectPath(), path);

    first.Disconnect();
    QVERIFY(!first.Connected());
    QVERIFY(!PrivateBus::waitForProcessGone(pid, 300));
    QCOMPARE(bus().ownerPid(desktopName), pid);

    second.Disconnect();
    QVERIFY(PrivateBus::waitForProcessGone(pid));
    QVERIFY(bus().waitForNoOwner(desktopName));

    // The next connection starts the program anew.
    first.Connect();
    const qint64 again = bus().ownerPid(desktopName);
    QVERIFY(again > 0 && again != pid);
}

void TestSimProtocol::bringToFrontAnswersItsCreator()
{
    TDesktopSimServer client;
    // The default interface connects first.
    client.BringToFront();
    QVERIFY(client.Connected());
    client.BringToFront();
}

void TestSimProtocol::anotherPeerCannotUseTheObject()
{
    TDesktopSimServer client;
    client.Connect();
    QDBusConnection other = QDBusConnection::connectToBus(bus().address(), QStringLiteral("other-peer"));
    QVERIFY(other.isConnected());

    struct Call
    {
        const char *interface;
        const char *member;
        QVariantList arguments;
    };
    const Call calls[] = {
        {"com.marrowind.Sim.Unknown", "Release", {}},
        {"com.marrowind.Sim.ConnectionPoint", "Unadvise", {QVariant::fromValue(1u)}},
        {"com.marrowind.Sim.ConnectionPoint", "Advise",
         {SimClasses::braced(SimClasses::desktop().eventsInterfaceId), QVariant::fromValue(QDBusObjectPath("/x"))}},
        {"com.marrowind.Sim.I2BA0C6D342CF44F783367EF7CB99B1A3", "BringToFront", {}},
    };
    for (const Call &call : calls) {
        QDBusMessage message = QDBusMessage::createMethodCall(client.serverName(), client.objectPath(),
                                                              QLatin1String(call.interface), QLatin1String(call.member));
        message.setArguments(call.arguments);
        const QDBusMessage reply = other.call(message, QDBus::Block, 5000);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    }
    // Nor can it raise events on the client's sink.
    const QString sinkPath = QStringLiteral("/SimSink/1");
    QDBusMessage fake = QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), sinkPath,
                                                       SimClasses::desktop().eventsInterface(), QStringLiteral("SimClose"));
    bool closed = false;
    client.OnSimClose = [&] { closed = true; };
    QDBusPendingCall pending = other.asyncCall(fake, 5000);
    QTRY_VERIFY(pending.isFinished());
    QVERIFY(pending.isError());
    QVERIFY(!closed);

    // The creator still owns a working object.
    client.BringToFront();
    client.Disconnect();
    QDBusConnection::disconnectFromBus(QStringLiteral("other-peer"));
}

void TestSimProtocol::objectRefusesWrongInterfacesAndASecondSubscriber()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    const auto call = [&](const QString &path, const QString &interface, const QString &member, const QVariantList &arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(desktopName, path, interface, member);
        message.setArguments(arguments);
        return session.call(message, QDBus::Block, 10000);
    };
    const QString classObject = QStringLiteral("com.marrowind.Sim.ClassObject");
    QDBusMessage refused = call(QStringLiteral("/"), classObject, QStringLiteral("CreateInstance"),
                                {SimClasses::braced(SimClasses::adsConsole().serverInterfaceId)});
    QCOMPARE(refused.errorName(), QStringLiteral("com.marrowind.Sim.Error.NoInterface"));

    // Identifiers are compared as ids: letter case and braces are the writer's choice.
    const QDBusMessage created = call(QStringLiteral("/"), classObject, QStringLiteral("CreateInstance"),
                                      {QString::fromLatin1(SimClasses::desktop().serverInterfaceId).toLower()});
    QCOMPARE(created.type(), QDBusMessage::ReplyMessage);
    const QString path = created.arguments().value(0).value<QDBusObjectPath>().path();
    const QString connectionPoint = QStringLiteral("com.marrowind.Sim.ConnectionPoint");
    const QVariant sink = QVariant::fromValue(QDBusObjectPath("/sink"));
    QCOMPARE(call(path, connectionPoint, QStringLiteral("Advise"), {SimClasses::braced(SimClasses::desktop().serverInterfaceId), sink}).errorName(),
             QStringLiteral("com.marrowind.Sim.Error.NoConnection"));
    const QDBusMessage advised = call(path, connectionPoint, QStringLiteral("Advise"),
                                      {SimClasses::braced(SimClasses::desktop().eventsInterfaceId), sink});
    QCOMPARE(advised.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(call(path, connectionPoint, QStringLiteral("Advise"), {SimClasses::braced(SimClasses::desktop().eventsInterfaceId), sink}).errorName(),
             QStringLiteral("com.marrowind.Sim.Error.AdviseLimit"));
    QCOMPARE(call(path, connectionPoint, QStringLiteral("Unadvise"), {QVariant::fromValue(advised.arguments().value(0).toUInt() + 7)}).errorName(),
             QStringLiteral("com.marrowind.Sim.Error.NoConnection"));

    const qint64 pid = bus().ownerPid(desktopName);
    QCOMPARE(call(path, QStringLiteral("com.marrowind.Sim.Unknown"), QStringLiteral("Release"), {}).type(), QDBusMessage::ReplyMessage);
    QVERIFY(PrivateBus::waitForProcessGone(pid));
}

void TestSimProtocol::unregisteredClassIsReportedAsNotInstalled()
{
    SimClient dns(*SimClasses::byClientClass(u"TDNSSimServer"));
    try {
        dns.Connect();
        QFAIL("Connect to an unregistered class succeeded");
    } catch (const SimError &failure) {
        QCOMPARE(failure.kind(), SimError::Kind::NotRegistered);
        QVERIFY(failure.text().contains(QStringLiteral("MarrowindDNSSIM.SimServer")));
    }
    QVERIFY(!dns.Connected());
}

void TestSimProtocol::killedClientLeavesNoServerRunning()
{
    ChildProgram client;
    QVERIFY(client.launch(QStringLiteral(SIMCLIENT_PROGRAM), {QStringLiteral("TDesktopSimServer")}));
    QVERIFY(!client.waitForLine(QStringLiteral("connected")).isEmpty());
    const qint64 pid = bus().ownerPid(desktopName);
    QVERIFY(pid > 0);

    ::kill(static_cast<pid_t>(client.processId()), SIGKILL);
    QVERIFY(client.waitForFinished(5000));
    QVERIFY(PrivateBus::waitForProcessGone(pid));
}

void TestSimProtocol::killedServerCountsAsSimCloseAndCanBeOpenedAgain()
{
    TDesktopSimServer client;
    int closes = 0;
    client.OnSimClose = [&] { ++closes; client.Disconnect(); };
    client.Connect();
    const qint64 pid = bus().ownerPid(desktopName);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(closes, 1, 10000);
    QVERIFY(!client.Connected());

    client.Connect();
    QVERIFY(client.Connected());
    QVERIFY(bus().ownerPid(desktopName) != pid);
    QCOMPARE(closes, 1);
}

void TestSimProtocol::consoleEndsAfterReleaseAndOpensFreshAgain()
{
    QVERIFY(registerProgram(QStringLiteral(ADSCONSOLE_PROGRAM)));
    const QString consoleName = SimClasses::adsConsole().busName();
    SimClient console(SimClasses::adsConsole());
    console.Connect();
    const qint64 pid = bus().ownerPid(consoleName);
    QVERIFY(pid > 0);
    console.Disconnect();
    QVERIFY(PrivateBus::waitForProcessGone(pid));

    console.Connect();
    const qint64 fresh = bus().ownerPid(consoleName);
    QVERIFY(fresh > 0 && fresh != pid);
    console.Disconnect();
    QVERIFY(PrivateBus::waitForProcessGone(fresh));
}

void TestSimProtocol::programStartedForNobodyEnds_data()
{
    QTest::addColumn<bool>("creatorLeaves");
    QTest::newRow("started by the bus, never asked for an object") << false;
    QTest::newRow("its creator leaves during Connect") << true;
}

void TestSimProtocol::programStartedForNobodyEnds()
{
    QFETCH(bool, creatorLeaves);
    if (creatorLeaves) {
        // The creation is sent and its caller gone before the program can answer.
        QDBusConnection leaving = QDBusConnection::connectToBus(bus().address(), QStringLiteral("leaving"));
        QDBusMessage create = QDBusMessage::createMethodCall(desktopName, QStringLiteral("/"),
                                                             QStringLiteral("com.marrowind.Sim.ClassObject"),
                                                             QStringLiteral("CreateInstance"));
        create << SimClasses::braced(SimClasses::desktop().serverInterfaceId);
        QVERIFY(leaving.send(create));
        QDBusConnection::disconnectFromBus(QStringLiteral("leaving"));
    } else {
        const QDBusReply<void> started = QDBusConnection::sessionBus().interface()->startService(desktopName);
        QVERIFY2(started.isValid(), qPrintable(started.error().message()));
    }
    QVERIFY(bus().waitForOwner(desktopName));
    const qint64 pid = bus().ownerPid(desktopName);
    QVERIFY(pid > 0);
    // It waits a few seconds for an object, then ends; the bound leaves room for a slow machine.
    QVERIFY(PrivateBus::waitForProcessGone(pid, 30000));
}

void TestSimProtocol::introspectionIsTheInterfaceXml()
{
    TDesktopSimServer client;
    client.Connect();
    QDBusConnection session = QDBusConnection::sessionBus();
    const auto introspect = [&](const QString &service, const QString &path) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                           QStringLiteral("Introspect"));
        const QDBusMessage reply = session.call(call, QDBus::Block, 5000);
        return InterfaceXml::parse(reply.arguments().value(0).toString());
    };
    const auto find = [](const QList<InterfaceXml> &interfaces, const QString &name) {
        const auto it = std::find_if(interfaces.cbegin(), interfaces.cend(), [&](const InterfaceXml &i) { return i.name == name; });
        return it == interfaces.cend() ? InterfaceXml() : *it;
    };
    // The client's sink: the desktop's events with their dispatch ids, and nothing else of the protocol.
    const QList<InterfaceXml> sink = introspect(session.baseService(), client.sinkPath());
    const InterfaceXml events = find(sink, SimClasses::desktop().eventsInterface());
    QCOMPARE(events.helpString, QStringLiteral("Events interface for SimServer Object"));
    QCOMPARE(events.methods, (QList<InterfaceXml::Method>{{"SimClose", "1"}, {"ShowExercise", "2"}}));
    // The desktop's object: its ISimServer with BringToFront.
    const InterfaceXml server = find(introspect(client.serverName(), client.objectPath()), SimClasses::desktop().serverInterface());
    QCOMPARE(server.methods, (QList<InterfaceXml::Method>{{"BringToFront", "1"}}));
    client.Disconnect();
}

void TestSimProtocol::bringToFrontOnlyWhereTheInterfaceHasIt()
{
    // The Group Policy tool's interface has the method: a test server of that class answers it.
    const SimClassInfo &groupPolicy = SimClasses::groupPolicy();
    QVERIFY(bus().writeServiceFile(groupPolicy.busName(), QStringLiteral(SIMSERVER_PROGRAM " TGroupPolicySimServer -automation")));
    TGroupPolicySimServer tool;
    tool.BringToFront();
    QVERIFY(tool.Connected());
    tool.Disconnect();

#ifdef ADSCONSOLE_PROGRAM
    // The console's has no members: the call is refused.
    QVERIFY(registerProgram(QStringLiteral(ADSCONSOLE_PROGRAM)));
    SimClient console(SimClasses::adsConsole());
    console.Connect();
    QDBusMessage call = QDBusMessage::createMethodCall(console.serverName(), console.objectPath(),
                                                       SimClasses::adsConsole().serverInterface(), QStringLiteral("BringToFront"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    console.Disconnect();
#endif
}

VANTREL_PRIVATE_BUS_TEST_MAIN(TestSimProtocol)
#include "TestSimProtocol.moc"
