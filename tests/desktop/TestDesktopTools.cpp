// Opening tool simulations from the desktop: each entry reaches its own
// tool's class through a real server program on the private bus.
#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "support/ScriptedAnswerer.h"
#include "platform/SettingsStore.h"
#include "shell/DesktopTools.h"
#include "shell/TMainForm.h"
#include "support/ChildProgram.h"
#include "support/MenuPath.h"
#include "support/PrivateBus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace vantrel;
using namespace desktop;

class TestDesktopTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesOpenTheirTools_data();
    void entriesOpenTheirTools();
    void secondOpeningDoesNothingAndAClosedToolOpensFresh();
    void toolClosedThroughItsReminderIsLetGo();
    void killedToolIsLetGoAndOpensAgain();
    void toolThatIsNotInstalledSaysSo();
    void toolThatFailsToStartShowsWhy();
    void endingTheDesktopEndsItsTools();
    void sitesAndServicesOpensTheConsole();
    void usersAndComputersIsTheConsolesSecondWindow();

private:
    void registerTestServer(const QString &clientClass);
    std::unique_ptr<ChildProgram> startTestServer(const QString &clientClass);
    QAction *entry(const QString &menuName, const QStringList &path) const;
    SimClient *client(const char *clientClass) const { return m_form->tools().client(QLatin1String(clientClass)); }
    PrivateBus &bus() { return *PrivateBus::instance(); }

    std::unique_ptr<TMainForm> m_form;
};

void TestDesktopTools::init()
{
    bus().clearRegistrations();
    // The tools close without asking here; the question itself is tested with the close hook.
    QVERIFY(SettingsStore().writeString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), QStringLiteral("0")));
    m_form = std::make_unique<TMainForm>();
    m_form->show();
}

void TestDesktopTools::cleanup()
{
    m_form.reset();
    bus().endPeers();
}

void TestDesktopTools::registerTestServer(const QString &clientClass)
{
    QVERIFY(bus().writeServiceFile(SimClasses::byClientClass(clientClass)->busName(),
                                   QStringLiteral(SIMSERVER_PROGRAM " %1 -automation").arg(clientClass)));
}

std::unique_ptr<ChildProgram> TestDesktopTools::startTestServer(const QString &clientClass)
{
    auto server = std::make_unique<ChildProgram>();
    if (!server->launch(QStringLiteral(SIMSERVER_PROGRAM), {clientClass, QStringLiteral("-automation")})
        || server->waitForLine(QStringLiteral("published")).isEmpty())
        return nullptr;
    return server;
}

QAction *TestDesktopTools::entry(const QString &menuName, const QStringList &path) const
{
    QMenu *menu = menuName == QLatin1String("My Computer") ? m_form->myComputerMenu()
        : menuName == QLatin1String("My Network Places")   ? m_form->myNetworkPlacesMenu()
                                                           : m_form->startMenu();
    return findEntry(menu, path);
}

void TestDesktopTools::entriesOpenTheirTools_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("tool");
    const QStringList admin{"Programs", "Administrative Tools"};
    const struct
    {
        const char *menu;
        QStringList path;
        const char *tool;
    } rows[] = {
        {"Start", {"Programs", "Accessories", "System Tools", "Backup"}, "TBackupSimServer"},
        {"Start", {"Programs", "Accessories", "Windows Explorer"}, "TExplorerSimServer"},
        {"Start", admin + QStringList{"Computer Management"}, "TComputerManagementSimServer"},
        {"Start", admin + QStringList{"DHCP"}, "TDHCPSimServer"},
        {"Start", admin + QStringList{"Distributed File System"}, "TDFSSimServer"},
        {"Start", admin + QStringList{"DNS"}, "TDNSSimServer"},
        {"Start", admin + QStringList{"Event Viewer"}, "TEventViewerSimServer"},
        {"Start", admin + QStringList{"Internet Services Manager"}, "TISMSimServer"},
        {"Start", admin + QStringList{"Local Security Policy"}, "TWin2kSecuritySimServer"},
        {"Start", admin + QStringList{"Local Users and Groups MMC"}, "TLocalUsersAndGroupsSimServer"},
        {"Start", admin + QStringList{"Local Computer Policy MMC"}, "TWin2kSecuritySimServer"},
        {"Start", admin + QStringList{"Performance"}, "TPerfomanceMonitorSimServer"},
        {"Start", admin + QStringList{"Routing and Remote Access"}, "TRRASSimServer"},
        {"Start", admin + QStringList{"Security.msc"}, "TSecurityAnalysisPresetSimServer"},
        {"Start", admin + QStringList{"Terminal Services Configuration"}, "TTermServSimServer"},
        {"Start", admin + QStringList{"WINS"}, "TWINSSimServer"},
        {"Start", admin + QStringList{"Active Directory Domains and Trusts"}, "TADSDATSimServer"},
        {"Start", admin + QStringList{"Active Directory Sites and Services"}, "TADSSASSimServer"},
        {"Start", admin + QStringList{"Active Directory Users and Computers"}, "TADSUACSimServer"},
        {"Start", admin + QStringList{"Domain Controller Security Policy"}, "TDomainSecurityPolicySimServer"},
        {"Start", admin + QStringList{"Domain Security Policy"}, "TDomainSecurityPolicySimServer"},
        {"Start", admin + QStringList{"Group Policy MMC"}, "TGroupPolicySimServer"},
        {"Start", {"Programs", "Terminal Services Client", "Client Connection Manager"}, "TClientConnMgrSimServer"},
        {"Start", {"Settings", "Control Panel"}, "TControlPanelSimServer"},
        {"Start", {"Settings", "Network and Dial-up Connections"}, "TNetandDialupConnectionsSimServer"},
        {"Start", {"Settings", "Printers"}, "TPrintersSimServer"},
        {"My Computer", {"Manage"}, "TComputerManagementSimServer"},
        {"My Network Places", {"P&roperties"}, "TNetandDialupConnectionsSimServer"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s: %s", row.menu, qPrintable(row.path.last())) << row.menu << row.path << row.tool;
}

void TestDesktopTools::entriesOpenTheirTools()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, path);
    QFETCH(QString, tool);
    ScriptedAnswerer answers;
    registerTestServer(tool);
    QAction *action = entry(menu, path);
    QVERIFY(action);
    action->trigger();
    QVERIFY2(answers.shown().isEmpty(), answers.shown().isEmpty() ? "" : qPrintable(answers.shown().first().text));
    SimClient *opened = m_form->tools().client(tool);
    QVERIFY(opened->Connected());
    QVERIFY(bus().ownerPid(opened->classInfo().busName()) > 0);
}

void TestDesktopTools::secondOpeningDoesNothingAndAClosedToolOpensFresh()
{
    registerTestServer(QStringLiteral("TDNSSimServer"));
    auto server = startTestServer(QStringLiteral("TDNSSimServer"));
    QVERIFY(server);
    QAction *dns = entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "DNS"});
    dns->trigger();
    QVERIFY(!server->waitForLine(QStringLiteral("objects 1")).isEmpty());
    const QString object = client("TDNSSimServer")->objectPath();
    dns->trigger();
    QCOMPARE(client("TDNSSimServer")->objectPath(), object);
    QCOMPARE(server->count(QStringLiteral("objects 2")), 0);

    // The tool's window is closed: SimClose, the desktop lets it go, and the tool ends.
    server->send(QStringLiteral("close"));
    QVERIFY(!server->waitForLine(QStringLiteral("objects 0")).isEmpty());
    QVERIFY(server->waitForEnd());
    QCOMPARE(server->exitCode(), 0);
    QVERIFY(!client("TDNSSimServer")->Connected());

    // Opening it again starts a new process.
    dns->trigger();
    QVERIFY(client("TDNSSimServer")->Connected());
    const qint64 fresh = bus().ownerPid(SimClasses::byClientClass(u"TDNSSimServer")->busName());
    QVERIFY(fresh > 0 && fresh != server->processId());
}

void TestDesktopTools::toolClosedThroughItsReminderIsLetGo()
{
    QVERIFY(SettingsStore().writeString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), QStringLiteral("1")));
    auto server = startTestServer(QStringLiteral("TDHCPSimServer"));
    QVERIFY(server);
    entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "DHCP"})->trigger();
    QVERIFY(!server->waitForLine(QStringLiteral("objects 1")).isEmpty());

    // "No" keeps the tool and its connection.
    server->send(QStringLiteral("close"));
    QVERIFY(!server->waitForLine(QStringLiteral("reminder-shown")).isEmpty());
    server->send(QStringLiteral("no"));
    QVERIFY(!server->waitForLine(QStringLiteral("still-open")).isEmpty());
    QVERIFY(client("TDHCPSimServer")->Connected());

    // "Yes": SimClose, the desktop lets it go inside the event, and the tool ends.
    server->send(QStringLiteral("close"));
    QTRY_COMPARE(server->count(QStringLiteral("reminder-shown")), 2);
    server->send(QStringLiteral("yes"));
    // Events go on while waiting: the desktop in this process answers the tool's SimClose.
    QVERIFY(!server->waitForLine(QStringLiteral("objects 0")).isEmpty());
    QVERIFY(server->waitForEnd());
    QCOMPARE(server->exitCode(), 0);
    QVERIFY(!client("TDHCPSimServer")->Connected());
    QCOMPARE(SettingsStore().readString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder")), QStringLiteral("1"));
}

void TestDesktopTools::killedToolIsLetGoAndOpensAgain()
{
    ScriptedAnswerer answers;
    registerTestServer(QStringLiteral("TWINSSimServer"));
    QAction *wins = entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "WINS"});
    wins->trigger();
    QVERIFY(client("TWINSSimServer")->Connected());
    const qint64 pid = bus().ownerPid(SimClasses::byClientClass(u"TWINSSimServer")->busName());
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!client("TWINSSimServer")->Connected(), 10000);
    QVERIFY(answers.shown().isEmpty());

    wins->trigger();
    QVERIFY(client("TWINSSimServer")->Connected());
    QVERIFY(answers.shown().isEmpty());
}

void TestDesktopTools::toolThatIsNotInstalledSaysSo()
{
    ScriptedAnswerer answers;
    entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "Event Viewer"})->trigger();
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().first().kind, MessageKind::Information);
    QCOMPARE(answers.shown().first().text, DesktopTools::fullVersionMessage());
    QVERIFY(!client("TEventViewerSimServer")->Connected());
}

void TestDesktopTools::toolThatFailsToStartShowsWhy()
{
    ScriptedAnswerer answers;
    QVERIFY(bus().writeServiceFile(SimClasses::byClientClass(u"TPrintersSimServer")->busName(),
                                   bus().root() + QStringLiteral("/no-such-program -automation")));
    entry(QStringLiteral("Start"), {"Settings", "Printers"})->trigger();
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().first().kind, MessageKind::Error);
    QVERIFY2(answers.shown().first().text.contains(QStringLiteral("MarrowindPrintersSim.SimServer failed to start")),
             qPrintable(answers.shown().first().text));
    QVERIFY(!client("TPrintersSimServer")->Connected());
}

void TestDesktopTools::endingTheDesktopEndsItsTools()
{
    auto server = startTestServer(QStringLiteral("TRRASSimServer"));
    QVERIFY(server);
    entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "Routing and Remote Access"})->trigger();
    QVERIFY(!server->waitForLine(QStringLiteral("objects 1")).isEmpty());
    m_form.reset();
    QVERIFY(server->waitForEnd());
    QCOMPARE(server->exitStatus(), QProcess::NormalExit);
}

void TestDesktopTools::sitesAndServicesOpensTheConsole()
{
    QProcess registration;
    registration.start(QStringLiteral(ADSCONSOLE_PROGRAM), {QStringLiteral("/regserver")});
    QVERIFY(registration.waitForFinished(10000));
    QCOMPARE(registration.exitCode(), 0);

    const QString consoleName = SimClasses::adsConsole().busName();
    QAction *sites = entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "Active Directory Sites and Services"});
    sites->trigger();
    QVERIFY(client("TADSSASSimServer")->Connected());
    const qint64 console = bus().ownerPid(consoleName);
    QVERIFY(console > 0);
    sites->trigger();
    QCOMPARE(bus().ownerPid(consoleName), console);

    // A console that dies is let go like one that closed; the next opening starts a fresh one.
    ::kill(static_cast<pid_t>(console), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!client("TADSSASSimServer")->Connected(), 10000);
    sites->trigger();
    QVERIFY(client("TADSSASSimServer")->Connected());
    const qint64 fresh = bus().ownerPid(consoleName);
    QVERIFY(fresh > 0 && fresh != console);
    m_form.reset();
    QVERIFY(PrivateBus::waitForProcessGone(fresh));
}

void TestDesktopTools::usersAndComputersIsTheConsolesSecondWindow()
{
    QProcess registration;
    registration.start(QStringLiteral(ADSCONSOLE_PROGRAM), {QStringLiteral("-REGSERVER")});
    QVERIFY(registration.waitForFinished(10000));
    QCOMPARE(registration.exitCode(), 0);
    QVERIFY(bus().noticeRegistrations());

    // Users and Computers starts the console program, which serves Sites and Services too.
    QAction *users = entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "Active Directory Users and Computers"});
    users->trigger();
    QVERIFY(client("TADSUACSimServer")->Connected());
    const qint64 console = bus().ownerPid(SimClasses::adsUsersAndComputers().busName());
    QVERIFY(console > 0);
    QCOMPARE(bus().ownerPid(SimClasses::adsConsole().busName()), console);

    // Sites and Services opens in that same process, over the same directory.
    entry(QStringLiteral("Start"), {"Programs", "Administrative Tools", "Active Directory Sites and Services"})->trigger();
    QVERIFY(client("TADSSASSimServer")->Connected());
    QCOMPARE(bus().ownerPid(SimClasses::adsConsole().busName()), console);

    // Closing one console leaves the other working; the process ends when both are released.
    client("TADSUACSimServer")->Disconnect();
    QTest::qWait(300);
    QCOMPARE(bus().ownerPid(SimClasses::adsConsole().busName()), console);
    client("TADSSASSimServer")->Disconnect();
    QVERIFY(PrivateBus::waitForProcessGone(console));
}

VANTREL_PRIVATE_BUS_TEST_MAIN(TestDesktopTools)
#include "TestDesktopTools.moc"
