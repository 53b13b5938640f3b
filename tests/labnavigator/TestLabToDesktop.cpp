// From the lab window to the desktop and the console and back, with the real
// programs on a private bus: a simulation lab starts the desktop, the desktop's
// Start menu opens Sites and Services, its "Vantrel Manager >>" brings the lab
// back, and "&End Simulation" with its reminder ends both. A desktop that dies while the lab holds it lets the lab start anew.
// "Check My Work" asks the console through the desktop; "Reset Lab" ends both and discards the lab's saved work,
// so a lab with a prepared start in the program folder begins from it again.
// A guided lab in challenge mode starts the desktop too, and its goals are checked the same way.
#include "support/NavigatorFixture.h"

#include "automation/SimClasses.h"
#include "automation/TCloseSimDlg.h"
#include "automation/TDesktopSimServer.h"
#include "browserapi/BrowserView.h"
#include "catalog/TCourse.h"
#include "labwindow/CheckWorkDlg.h"
#include "labwindow/LabPractice.h"
#include "labwindow/LiveWorkCheck.h"
#include "labwindow/TLabNavForm.h"
#include "model/Directory.h"
#include "model/DirectorySeeder.h"
#include "model/ObjectPath.h"
#include "model/SavedLab.h"
#include "platform/LearnerData.h"
#include "support/ChildProgram.h"
#include "support/ScriptedAnswerer.h"
#include "platform/Settings.h"
#include "support/ModalSteps.h"
#include "support/PrivateBus.h"
#include "support/ReadableWork.h"

#include "DesktopDriverProxy.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <csignal>

using namespace labnavigator;
using namespace vantrel;

namespace {

const QByteArray DesktopCatalogue = R"(<?xml version="1.0" encoding="UTF-8"?>
<vantrel>
  <courses><course><title>Sites</title><information>i</information>
    <topic><title>Creating Sites</title><lab id="newsite"/><lab id="newbranch"/></topic></course></courses>
  <resources>
    <resource id="newsite"><title>Create a Site</title><href>newsite.htm</href><simref type="simulation"><start>sims/desktop.exe</start></simref>
      <goals>
        <goal kind="exists" path="Active Directory Sites and Services/Sites/Lyon" class="TADSSite"/>
        <goal kind="exists" path="Active Directory Sites and Services/Sites/Default-First-Site-Name" class="TADSSite"/>
      </goals>
    </resource>
    <resource id="newbranch"><title>Guided Simulation: Set Up a Branch Office Site</title><href>newsite.htm</href>
      <simref type="director"><start>newbranch-guided.vmovie</start></simref>
      <goals><goal kind="exists" path="Active Directory Sites and Services/Sites/Paris" class="TADSSite"/></goals>
    </resource>
  </resources>
</vantrel>
)";

/** The same lab asking only for what the seeded directory has. */
QByteArray metByTheSeed()
{
    QByteArray catalogue = DesktopCatalogue;
    return catalogue.replace(R"(<goal kind="exists" path="Active Directory Sites and Services/Sites/Lyon" class="TADSSite"/>)", "");
}

/** The same course with the lab Bridge Two Site Links, whose prepared start holds a second domain controller. */
QByteArray withBridge()
{
    QByteArray catalogue = DesktopCatalogue;
    catalogue.replace(R"(<lab id="newbranch"/>)", R"(<lab id="newbranch"/><lab id="newbridge"/>)");
    return catalogue.replace("</resources>", R"(<resource id="newbridge"><title>Bridge Two Site Links</title><href>newsite.htm</href>
      <simref type="simulation"><start>sims/desktop.exe</start></simref>
      <goals><goal kind="exists" path="Active Directory Sites and Services/Sites/Lyon/Servers/LYONDC/NTDS Settings" class="TADSNTDSSetting"/></goals>
    </resource></resources>)");
}

const QStringList SitesAndServices{"Programs", "Administrative Tools", "Active Directory Sites and Services"};

bool Register(const QString &program)
{
    QProcess registration;
    registration.start(program, {QStringLiteral("/regserver")});
    return registration.waitForFinished(10000) && registration.exitStatus() == QProcess::NormalExit && registration.exitCode() == 0;
}

} // namespace

class TestLabToDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labStartsDesktopAndEndsItThroughTheReminder();
    void killedDesktopLetsTheLabStartAgain();
    void checkMyWorkAsksTheConsoleAndResetStartsOver();
    void guidedLabIsDoneOnTheDesktopAsAChallenge();
    void resetReturnsALabToItsPreparedStart();
    void theChecklistFollowsTheWork();

private:
    QPushButton *simBut() const { return m_form->findChild<QPushButton *>(QStringLiteral("SimBut")); }
    QPushButton *button(const char *name) const { return m_form->findChild<QPushButton *>(QLatin1String(name)); }
    /** Opens Sites and Services from the desktop's Start menu, as the learner would; the console's pid. */
    qint64 openConsole();
    /** Saves the directory as installed as the learner's work on the lab. */
    static bool saveSeededWork(const QString &labId);
    /** Presses "Check My Work" and returns its window once it shows the results. */
    CheckWorkDlg *checkMyWork();
    qint64 desktopPid() const { return PrivateBus::instance()->ownerPid(SimClasses::desktop().busName()); }
    /** The lab's record, from the catalogue written and read as the main window reads it; nullptr when it is not there. */
    TLab *labFrom(const QByteArray &catalogue, const QString &id);

    std::unique_ptr<NavigatorFixture> m_fixture;
    TCourse m_course;
    TTopic m_topic;
    std::unique_ptr<TLabNavForm> m_form;
};

void TestLabToDesktop::initTestCase()
{
    m_course.Title = QStringLiteral("Sites");
    m_topic.Title = QStringLiteral("Creating Sites");
}

void TestLabToDesktop::init()
{
    PrivateBus::instance()->clearRegistrations();
    // The desktop class is served by the real desktop with a test-only driver beside it.
    QVERIFY(Register(QStringLiteral(DESKTOP_DRIVEN_PROGRAM)));
    QVERIFY(Register(QStringLiteral(ADSCONSOLE_PROGRAM)));
    // The lab window, the desktop and the console share the private bus's home: its settings and learner's folder.
    m_fixture = std::make_unique<NavigatorFixture>(NavigatorFixture::Home::Inherited);
    m_fixture->writeNotes(NavigatorFixture::emptyNotes());
    m_fixture->write(QStringLiteral("newsite.htm"), "<html><title>Create a Site</title></html>");
    m_form = std::make_unique<TLabNavForm>(LabWindowContext{m_fixture->appDir(), SettingsStore(m_fixture->path(QStringLiteral("s.ini"))), nullptr, nullptr, {}});
    TLab *lab = labFrom(DesktopCatalogue, QStringLiteral("newsite"));
    QVERIFY(lab);
    m_form->LoadLab(&m_course, &m_topic, lab);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

TLab *TestLabToDesktop::labFrom(const QByteArray &catalogue, const QString &id)
{
    m_fixture->writeCatalogue(catalogue);
    return m_fixture->loadCatalogue() ? m_fixture->labRecord(id) : nullptr;
}

void TestLabToDesktop::cleanup()
{
    m_form.reset();
    PrivateBus::instance()->endPeers();
}

void TestLabToDesktop::labStartsDesktopAndEndsItThroughTheReminder()
{
    QVERIFY(Settings::writeBool(Settings::SimCloseReminder, true));
    ScriptedAnswerer answers;
    QCOMPARE(simBut()->text(), QStringLiteral("&Start Simulation..."));
    QTest::mouseClick(simBut(), Qt::LeftButton);
    // The start returns once the desktop has painted and come forward.
    const qint64 desktop = desktopPid();
    QVERIFY(desktop > 0);
    QVERIFY(m_form->desktopClient()->Connected());
    QCOMPARE(simBut()->text(), QStringLiteral("&End Simulation"));
    QVERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(id="newsite" simcomplete="true")"));

    // The learner opens the console from the desktop's Start menu.
    QVERIFY(PrivateBus::instance()->waitForOwner(QStringLiteral("org.vantrel.test.DesktopDriver")));
    OrgVantrelTestDesktopDriverInterface driver(QStringLiteral("org.vantrel.test.DesktopDriver"), QStringLiteral("/DesktopDriver"),
                                                QDBusConnection::sessionBus());
    QDBusPendingReply<bool> opened = driver.OpenStartMenuEntry(SitesAndServices);
    opened.waitForFinished();
    QVERIFY2(opened.isValid() && opened.value(), qPrintable(opened.error().message()));
    const QString consoleName = SimClasses::adsConsole().busName();
    QVERIFY(PrivateBus::instance()->waitForOwner(consoleName, 30000));
    const qint64 console = PrivateBus::instance()->ownerPid(consoleName);
    QVERIFY(console > 0);

    // "Vantrel Manager >>" brings the lab window back, out of the stay-on-top band, where it was,
    // and its "Always on Top" says so; the menu puts it back on top.
    const QRect placed = m_form->geometry();
    QAction *onTop = nullptr;
    for (QAction *action : m_form->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Always on Top"))
            onTop = action;
    }
    QVERIFY(onTop && onTop->isChecked());
    QVERIFY(m_form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    driver.PressVantrelManager().waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(!(m_form->windowHandle()->flags() & Qt::WindowStaysOnTopHint), 10000);
    QVERIFY(!onTop->isChecked());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(m_form->geometry(), placed);
    QVERIFY(m_form->isVisible());
    onTop->trigger();
    QVERIFY(onTop->isChecked());
    QVERIFY(m_form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);

    // "&End Simulation", "Close Desktop?" answered Yes: the lab window closes, both programs end.
    onNextModal([](QWidget *reminder) {
        QCOMPARE(reminder->windowTitle(), QStringLiteral("Close Desktop?"));
        reminder->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(simBut()->text(), QStringLiteral("&Start Simulation"));
    QVERIFY(!m_form->desktopClient()->Connected());
    QVERIFY(PrivateBus::waitForProcessGone(desktop));
    QVERIFY(PrivateBus::waitForProcessGone(console));
    QVERIFY(answers.shown().isEmpty());
}

void TestLabToDesktop::killedDesktopLetsTheLabStartAgain()
{
    QVERIFY(Settings::writeBool(Settings::SimCloseReminder, false));
    QTest::mouseClick(simBut(), Qt::LeftButton);
    const qint64 first = desktopPid();
    QVERIFY(first > 0);
    ::kill(static_cast<pid_t>(first), SIGKILL);
    // The lab notices the desktop leave the bus and can be started again; nothing waits on the dead one.
    QTRY_COMPARE_WITH_TIMEOUT(simBut()->text(), QStringLiteral("&Start Simulation"), 10000);
    QVERIFY(!m_form->desktopClient()->Connected());
    QTest::mouseClick(simBut(), Qt::LeftButton);
    const qint64 second = desktopPid();
    QVERIFY(second > 0 && second != first);
    QCOMPARE(simBut()->text(), QStringLiteral("&End Simulation"));

    // Without the reminder the end lets the desktop go at once and the window stays.
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QVERIFY(m_form->isVisible());
    QCOMPARE(simBut()->text(), QStringLiteral("&Start Simulation"));
    QVERIFY(PrivateBus::waitForProcessGone(second));
}

bool TestLabToDesktop::saveSeededWork(const QString &labId)
{
    adsconsole::Directory work;
    adsconsole::SeedDirectory(work, {});
    QString error;
    const bool saved = adsconsole::SavedLab(labId).save(work, &error);
    if (!saved)
        qWarning() << error;
    return saved;
}

CheckWorkDlg *TestLabToDesktop::checkMyWork()
{
    CheckWorkDlg *results = m_form->checkWorkDlg();
    results->hide();
    QTest::mouseClick(button("CheckBut"), Qt::LeftButton);
    return QTest::qWaitFor([results] { return results->isVisible(); }, 5000) ? results : nullptr;
}

qint64 TestLabToDesktop::openConsole()
{
    if (!PrivateBus::instance()->waitForOwner(QStringLiteral("org.vantrel.test.DesktopDriver")))
        return 0;
    OrgVantrelTestDesktopDriverInterface driver(QStringLiteral("org.vantrel.test.DesktopDriver"), QStringLiteral("/DesktopDriver"),
                                                QDBusConnection::sessionBus());
    QDBusPendingReply<bool> opened = driver.OpenStartMenuEntry(SitesAndServices);
    opened.waitForFinished();
    const QString consoleName = SimClasses::adsConsole().busName();
    if (!opened.isValid() || !opened.value() || !PrivateBus::instance()->waitForOwner(consoleName, 30000)
        || !WaitUntilWorkReadable(SimClasses::adsConsole()))
        return 0;
    return PrivateBus::instance()->ownerPid(consoleName);
}

void TestLabToDesktop::checkMyWorkAsksTheConsoleAndResetStartsOver()
{
    QVERIFY(Settings::writeBool(Settings::SimCloseReminder, false));
    ScriptedAnswerer answers;
    QVERIFY(button("CheckBut")->isEnabled());
    QVERIFY(button("ResetBut")->isEnabled());
    // Nothing runs yet, then the desktop runs without the console: the check says to start first.
    QTest::mouseClick(button("CheckBut"), Qt::LeftButton);
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QVERIFY(desktopPid() > 0);
    QTest::mouseClick(button("CheckBut"), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 2);
    for (const ScriptedAnswerer::Shown &shown : answers.shown())
        QCOMPARE(shown.text, TLabNavForm::startFirstText());

    const qint64 console = openConsole();
    QVERIFY(console > 0);
    // Judged by the console on its directory, each goal with what was found; read as met or not met.
    {
        CheckWorkDlg *results = checkMyWork();
        QVERIFY(results);
        QVERIFY(!results->isModal());
        QCOMPARE(results->windowTitle(), QStringLiteral("Check My Work"));
        QListWidget *list = results->goalList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Nothing is at Active Directory Sites and Services/Sites/Lyon; expected a Site there."));
        QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Not met: ") + list->item(0)->text());
        QCOMPARE(list->item(1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Met: Site Default-First-Site-Name is in Sites."));
        QVERIFY(results->summary().contains(QStringLiteral("1 of the 2")));
        results->close();
    }
    QTRY_VERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(checked="false")"));
    // The check kept the work for the next sitting.
    const QString saved = LearnerData::labStateFile(QStringLiteral("newsite"));
    QTRY_VERIFY(QFile::exists(saved));

    // Every goal met: the lab earns its "Checked" mark.
    m_form->LoadLab(&m_course, &m_topic, labFrom(metByTheSeed(), QStringLiteral("newsite")));
    {
        CheckWorkDlg *results = checkMyWork();
        QVERIFY(results);
        QVERIFY(results->summary().contains(QStringLiteral("all 1 goals")));
        results->close();
    }
    QTRY_VERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(checked="true")"));

    // "Reset Lab", confirmed: the desktop and the console end, the saved work is gone, the mark too.
    const qint64 desktop = desktopPid();
    answers.clear();
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QCOMPARE(simBut()->text(), QStringLiteral("&End Simulation"));
    QTest::mouseClick(button("ResetBut"), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().first().text, LabPractice::resetQuestion());
    QVERIFY(PrivateBus::waitForProcessGone(desktop));
    QVERIFY(PrivateBus::waitForProcessGone(console));
    QVERIFY(!QFile::exists(saved));
    QVERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(checked="false")"));
    QCOMPARE(simBut()->text(), QStringLiteral("&Start Simulation"));
}

void TestLabToDesktop::guidedLabIsDoneOnTheDesktopAsAChallenge()
{
    QVERIFY(Settings::writeBool(Settings::SimCloseReminder, false));
    QVERIFY(QDir().mkpath(m_fixture->path(QStringLiteral("goals"))));
    m_fixture->write(QStringLiteral("goals/Gnewsite.htm"), "<html><title>Guided Simulation: Set Up a Branch Office Site</title></html>");
    TLab *guided = m_fixture->labRecord(QStringLiteral("newbranch"));
    QVERIFY(guided);
    m_form->LoadLab(&m_course, &m_topic, guided);
    ScriptedAnswerer answers;
    QVERIFY(button("CheckBut")->isEnabled());
    QVERIFY(button("ResetBut")->isEnabled());

    // In exercise mode the start is the guided simulation's (no viewer here), so there is nothing to check,
    // and the check says how to do the lab alone.
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QCOMPARE(desktopPid(), 0);
    QCOMPARE(simBut()->text(), QStringLiteral("&Start Simulation..."));
    QTest::mouseClick(button("CheckBut"), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().first().text, TLabNavForm::challengeFirstText());

    QTest::mouseClick(button("GoalBut"), Qt::LeftButton);
    QCOMPARE(button("GoalBut")->text(), QStringLiteral("&Excercise Mode"));
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QVERIFY(desktopPid() > 0);
    QCOMPARE(simBut()->text(), QStringLiteral("&End Simulation"));
    QVERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(id="newbranch" simcomplete="true")"));

    // The console judges the guided lab's own goals.
    QVERIFY(openConsole() > 0);
    {
        CheckWorkDlg *results = checkMyWork();
        QVERIFY(results);
        QCOMPARE(results->goalList()->count(), 1);
        QCOMPARE(results->goalList()->item(0)->text(),
                 QStringLiteral("Nothing is at Active Directory Sites and Services/Sites/Paris; expected a Site there."));
        results->close();
    }
    QCOMPARE(answers.shown().size(), 1);
    QTRY_VERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(checked="false")"));

    // The end lets the desktop go, as for any simulation lab.
    const qint64 desktop = desktopPid();
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QCOMPARE(simBut()->text(), QStringLiteral("&Start Simulation"));
    QVERIFY(PrivateBus::waitForProcessGone(desktop));
}

void TestLabToDesktop::resetReturnsALabToItsPreparedStart()
{
    // The start the build prepared, in the program folder the real console runs from.
    QVERIFY(QFileInfo::exists(QStringLiteral(LABSTARTS_DIR "/newbridge.labstate")));
    QVERIFY(Settings::writeBool(Settings::SimCloseReminder, false));
    // The learner's work so far: the directory as installed, without the start's second domain controller.
    QVERIFY(saveSeededWork(QStringLiteral("newbridge")));
    TLab *bridge = labFrom(withBridge(), QStringLiteral("newbridge"));
    QVERIFY(bridge);
    m_form->LoadLab(&m_course, &m_topic, bridge);
    QVERIFY(button("CheckBut")->isEnabled());
    ScriptedAnswerer answers;
    const auto checkedGoal = [this] {
        CheckWorkDlg *results = checkMyWork();
        if (!results)
            return QString();
        // A check that judged no goal says so in its summary.
        const QString goal = results->goalList()->count() == 1 ? results->goalList()->item(0)->data(Qt::AccessibleTextRole).toString()
                                                               : results->summary();
        results->close();
        return goal;
    };

    // The saved work, not the start, is where the lab goes on.
    QTest::mouseClick(simBut(), Qt::LeftButton);
    qint64 console = openConsole();
    QVERIFY(console > 0);
    QVERIFY2(checkedGoal().startsWith(QStringLiteral("Not met: ")), "the learner's saved work was not where the lab went on");

    // "Reset Lab" discards it: the next sitting begins from the start, LYONDC and all.
    QTest::mouseClick(button("ResetBut"), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().first().text, LabPractice::resetQuestion());
    QVERIFY(PrivateBus::waitForProcessGone(console));
    QVERIFY(!QFile::exists(LearnerData::labStateFile(QStringLiteral("newbridge"))));
    QTest::mouseClick(simBut(), Qt::LeftButton);
    console = openConsole();
    QVERIFY(console > 0);
    const QString goal = checkedGoal();
    QVERIFY2(goal.startsWith(QStringLiteral("Met: ")), qPrintable(goal));
    QCOMPARE(answers.shown().size(), 1);

    // The learner's work again, and the console held by another client, so it keeps running past the simulation's end:
    // Reset Lab has it drop the work and begin from the start at once, and what it saves at its end is the start.
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QVERIFY(PrivateBus::waitForProcessGone(console));
    QVERIFY(saveSeededWork(QStringLiteral("newbridge")));
    QTest::mouseClick(simBut(), Qt::LeftButton);
    console = openConsole();
    QVERIFY(console > 0);
    QVERIFY(checkedGoal().startsWith(QStringLiteral("Not met: ")));
    ChildProgram holder;
    QVERIFY(holder.launch(QStringLiteral(SIMCLIENT_PROGRAM), {QStringLiteral("TADSSASSimServer")}));
    QVERIFY(!holder.waitForLine(QStringLiteral("connected")).isEmpty());
    QTest::mouseClick(button("ResetBut"), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 2);
    QCOMPARE(PrivateBus::instance()->ownerPid(SimClasses::adsConsole().busName()), console);
    holder.send(QStringLiteral("check exists|Active Directory Sites and Services/Sites/Lyon/Servers/LYONDC|TADSServer||"));
    QVERIFY(!holder.waitForLine(QStringLiteral("checked 1/1")).isEmpty());
    holder.send(QStringLiteral("disconnect"));
    QVERIFY(PrivateBus::waitForProcessGone(console));
    adsconsole::Directory kept;
    QCOMPARE(adsconsole::SavedLab(QStringLiteral("newbridge")).restore(kept, nullptr), adsconsole::SavedLab::Outcome::Restored);
    QVERIFY(ObjectAtPath(kept.Root(), QStringLiteral("Active Directory Sites and Services/Sites/Lyon/Servers/LYONDC")));
}

void TestLabToDesktop::theChecklistFollowsTheWork()
{
    QVERIFY(Settings::writeBool(Settings::SimCloseReminder, false));
    QVERIFY(saveSeededWork(QStringLiteral("newbridge")));
    TLab *bridge = labFrom(withBridge(), QStringLiteral("newbridge"));
    QVERIFY(bridge);
    m_form->LoadLab(&m_course, &m_topic, bridge);
    QTest::mouseClick(simBut(), Qt::LeftButton);
    const qint64 console = openConsole();
    QVERIFY(console > 0);
    CheckWorkDlg *results = checkMyWork();
    QVERIFY(results);
    QVERIFY(results->goalList()->item(0)->data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Not met: ")));
    QTRY_VERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(checked="false")"));

    // The window stays open while the work changes in the console: the line turns within a second, is told to
    // assistive technology, and the lab earns its mark, with no press of the button.
    QSignalSpy told(results, &CheckWorkDlg::lineChanged);
    m_form->desktopClient()->ResetLab(QStringLiteral("newbridge"));
    QElapsedTimer sinceChange;
    sinceChange.start();
    QTRY_VERIFY_WITH_TIMEOUT(results->goalList()->item(0)->data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Met: ")), 1000);
    QVERIFY(sinceChange.elapsed() <= 1000);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toInt(), 0);
    QVERIFY(results->isVisible());
    QTRY_VERIFY(m_fixture->read(m_fixture->notesFile()).contains(R"(checked="true")"));

    // The simulation ends: the window says so and keeps the last results.
    QTest::mouseClick(simBut(), Qt::LeftButton);
    QVERIFY(PrivateBus::waitForProcessGone(console));
    QTRY_COMPARE(results->summary(), LiveWorkCheck::endedText());
    QCOMPARE(results->goalList()->count(), 1);
    results->close();
}

VANTREL_NAVIGATOR_BUS_TEST_MAIN(TestLabToDesktop)

#include "TestLabToDesktop.moc"
