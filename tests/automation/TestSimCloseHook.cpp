// The tools' close hook: a server in this process, with a real window and
// the real reminder, held by a client program on the private bus.
#include "automation/SimClasses.h"
#include "automation/SimCloseGate.h"
#include "automation/SimServerModule.h"
#include "automation/TCloseSimDlg.h"
#include "automation/TSimServer.h"
#include "platform/SettingsStore.h"
#include "support/BarePeer.h"
#include "support/ChildProgram.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vantrel;

namespace {

enum class Reply { Yes, No, NoDoNotRemind, TitleBar };

} // namespace

class TestSimCloseHook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutClientTheWindowClosesAtOnce();
    void reminderOffRaisesSimCloseAndTheClientLetsGoInsideIt();
    void reminderAnswers_data();
    void reminderAnswers();
    void newestObjectHoldsTheHook();
    void clientThatLeavesTheBusReleasesItsObject();
    void objectWithoutSubscriberHoldsNothing();

private:
    std::unique_ptr<ChildProgram> connectClient();
    /** Attempts to close the window, answering the reminder when it comes up; true when the window closed. */
    bool attemptClose(const std::function<void()> &answer = {});
    static void setReminder(const char *value)
    {
        QVERIFY(SettingsStore().writeString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), QLatin1String(value)));
    }
    static QString storedReminder()
    {
        return SettingsStore().readString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), QStringLiteral("<none>"));
    }

    std::unique_ptr<SimServerModule> m_module;
    std::unique_ptr<QMainWindow> m_window;
    TCloseSimDlg *m_reminder = nullptr;
    int m_reminderShowings = 0;
};

void TestSimCloseHook::init()
{
    PrivateBus::instance()->clearRegistrations();
    m_module = std::make_unique<SimServerModule>(SimClasses::adsConsole(), SimStartMode::Interactive);
    m_window = std::make_unique<QMainWindow>();
    m_window->resize(300, 200);
    m_reminder = new TCloseSimDlg(TCloseSimDlg::Form::Simulation, m_window.get());
    m_reminderShowings = 0;
    new SimCloseGate(*m_module, SimCloseHook::RemindThenSimClose, [this] { return m_reminder; }, m_window.get());
    m_window->show();
    QVERIFY(m_module->publish());
}

void TestSimCloseHook::cleanup()
{
    PrivateBus::instance()->endPeers();
    m_window.reset();
    m_module.reset();
}

std::unique_ptr<ChildProgram> TestSimCloseHook::connectClient()
{
    auto client = std::make_unique<ChildProgram>();
    if (!client->launch(QStringLiteral(SIMCLIENT_PROGRAM), {QStringLiteral("TADSSASSimServer")})
        || client->waitForLine(QStringLiteral("connected")).isEmpty())
        return nullptr;
    return client;
}

bool TestSimCloseHook::attemptClose(const std::function<void()> &answer)
{
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (m_reminder->isVisible()) {
            poll.stop();
            ++m_reminderShowings;
            if (answer)
                answer();
        }
    });
    poll.start(5);
    return m_window->close();
}

void TestSimCloseHook::withoutClientTheWindowClosesAtOnce()
{
    QVERIFY(attemptClose());
    QCOMPARE(m_reminderShowings, 0);
    QVERIFY(!m_window->isVisible());
}

void TestSimCloseHook::reminderOffRaisesSimCloseAndTheClientLetsGoInsideIt()
{
    setReminder("0");
    auto client = connectClient();
    QVERIFY(client);
    QCOMPARE(m_module->objects().size(), 1);

    QVERIFY(!attemptClose());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_reminderShowings, 0);
    // The client let the object go while the event was still being raised.
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    QCOMPARE(client->count(QStringLiteral("SimClose")), 1);
    QCOMPARE(client->count(QStringLiteral("disconnected")), 1);
    QVERIFY(m_module->objects().isEmpty());

    // The hook went with its object: the window now closes normally.
    QVERIFY(attemptClose());
}

void TestSimCloseHook::reminderAnswers_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("simClose");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Yes") << Reply::Yes << true << "1";
    QTest::newRow("No") << Reply::No << false << "1";
    QTest::newRow("No, do not remind me again") << Reply::NoDoNotRemind << false << "0";
    QTest::newRow("title bar") << Reply::TitleBar << true << "<none>";
}

void TestSimCloseHook::reminderAnswers()
{
    QFETCH(Reply, reply);
    QFETCH(bool, simClose);
    QFETCH(QString, stored);
    auto client = connectClient();
    QVERIFY(client);

    const bool closed = attemptClose([&] {
        if (reply == Reply::NoDoNotRemind)
            QTest::mouseClick(m_reminder->findChild<QCheckBox *>("CheckBox1"), Qt::LeftButton);
        if (reply == Reply::TitleBar)
            m_reminder->close();
        else
            QTest::mouseClick(m_reminder->findChild<QPushButton *>(reply == Reply::Yes ? "OKBtn" : "Button1"), Qt::LeftButton);
    });
    QVERIFY(!closed);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_reminderShowings, 1);
    QCOMPARE(storedReminder(), stored);
    QCOMPARE(client->count(QStringLiteral("SimClose")), simClose ? 1 : 0);
    QCOMPARE(m_module->objects().isEmpty(), simClose);

    if (reply == Reply::NoDoNotRemind) {
        // The next attempt raises SimClose without asking.
        QVERIFY(!attemptClose());
        QCOMPARE(m_reminderShowings, 1);
        QCOMPARE(client->count(QStringLiteral("SimClose")), 1);
        QVERIFY(m_module->objects().isEmpty());
    }
}

void TestSimCloseHook::newestObjectHoldsTheHook()
{
    setReminder("0");
    auto older = connectClient();
    auto newer = connectClient();
    QVERIFY(older && newer);
    QCOMPARE(m_module->objects().size(), 2);

    QVERIFY(!attemptClose());
    QCOMPARE(newer->count(QStringLiteral("SimClose")), 1);
    QCOMPARE(older->count(QStringLiteral("SimClose")), 0);

    // The older object, still held, keeps the window from closing.
    QVERIFY(!attemptClose());
    QCOMPARE(older->count(QStringLiteral("SimClose")), 1);
    QVERIFY(attemptClose());
}

void TestSimCloseHook::clientThatLeavesTheBusReleasesItsObject()
{
    auto client = connectClient();
    QVERIFY(client);
    QCOMPARE(m_module->objects().size(), 1);
    client->kill();
    QVERIFY(client->waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(m_module->objects().isEmpty(), 10000);
    QVERIFY(attemptClose());
    QCOMPARE(m_reminderShowings, 0);
}

void TestSimCloseHook::objectWithoutSubscriberHoldsNothing()
{
    // A peer that makes an object and never subscribes cannot be told of a close: it must not hold the window.
    setReminder("1");
    BarePeer peer;
    const QString object = peer.create(SimClasses::adsConsole());
    QVERIFY(!object.isEmpty());
    QCOMPARE(m_module->objects().size(), 1);
    QVERIFY(!m_module->hookOwner());
    QVERIFY(!m_module->raiseShowExercise());
    QVERIFY(attemptClose());
    QCOMPARE(m_reminderShowings, 0);

    // Once it subscribes, its object holds the window like any client's.
    m_window->show();
    setReminder("0");
    QVERIFY(peer.advise(SimClasses::adsConsole(), object));
    QVERIFY(m_module->hookOwner());
    QVERIFY(!attemptClose());
    QVERIFY(m_window->isVisible());
}

VANTREL_PRIVATE_BUS_TEST_MAIN(TestSimCloseHook)
#include "TestSimCloseHook.moc"
