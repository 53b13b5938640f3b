// The console's lab work on a private bus: the lab a client names keeps its
// directory between runs and begins from its prepared start until the learner
// has saved work (and again once it is discarded, as Reset Lab does), a check
// judges the goals and saves the work, a save or a start that cannot be read
// gives way to the seeded directory with a message, and nobody but the object's
// creator, and the reader it names, may ask. The console runs under the
// programs' own application object, so a check can be answered from what the
// console judged when it last went idle: never from before a change.
#include "automation/LabWorkTypes.h"
#include "automation/SimClasses.h"
#include "automation/SimLabReader.h"
#include "automation/SimServerModule.h"
#include "console/ConsoleLabWork.h"
#include "console/ConsoleServer.h"
#include "console/TMainForm.h"
#include "model/ByteWriter.h"
#include "model/Directory.h"
#include "model/DirectoryFile.h"
#include "model/DirectorySeeder.h"
#include "model/LabStart.h"
#include "model/ObjectPath.h"
#include "model/SavedLab.h"
#include "model/TADSSite.h"
#include "platform/GuardedApplication.h"
#include "platform/LearnerData.h"
#include "support/ScriptedAnswerer.h"
#include "support/BarePeer.h"
#include "support/ChildProgram.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace adsconsole;
using namespace vantrel;

namespace {

const QString Sites = QStringLiteral("Active Directory Sites and Services/Sites");
const QString LyonGoal = QStringLiteral("exists|") + Sites + QStringLiteral("/Lyon|TADSSite||");

} // namespace

class TestConsoleLabWork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aLabKeepsItsWorkFromOneRunToTheNext();
    void aCheckJudgesTheGoalsAndSavesTheWork();
    void anotherLabStartsAfreshAndTheFirstIsKept();
    void aSaveThatCannotBeReadIsToldAndKept_data();
    void aSaveThatCannotBeReadIsToldAndKept();
    void theWorkIsSavedSoonAfterEachChange();
    void aSwitchWhoseSaveFailsIsRefused();
    void aLabBeginsFromItsStartUntilWorkIsSavedAndAgainAfterAReset();
    void anUnreadableStartGivesTheSeededDirectoryAndAMessage();
    void onlyAClientAndTheReaderItNamesMayCheck();
    void aCheckSeesEveryChangeMadeBeforeIt();
    void callsAreAnsweredInTheOrderTheyCame();

private:
    /** A console as its start-up makes it, offered on the bus. */
    void startConsole();
    /** A client program connected to the console. */
    std::unique_ptr<ChildProgram> connectClient();
    /** Has change run in an event of the console's, as a learner's action is; done is set once it has. */
    void post(std::function<void()> change, bool &done);
    /** The same, returning once change has run. */
    void learnerDoes(std::function<void()> change);
    /** Adds the site Lyon (present) or deletes it, at once. */
    void putLyon(bool present);
    /** Adds the site Lyon, as the learner would. */
    void buildLyon() { learnerDoes([this] { putLyon(true); }); }
    /** Opens the lab from a new client, as a new sitting does; the client, still holding the console. */
    std::unique_ptr<ChildProgram> openLab(const QString &labId);
    /** Points the console at the folder of prepared starts. */
    void useStarts(const QString &folder);
    bool hasSite(const QString &name) const { return ObjectAtPath(directory().Root(), Sites + u'/' + name); }
    /** Lets the console go idle once. */
    static void idle();
    Directory &directory() const { return m_server->program().mainForm().directory(); }

    std::unique_ptr<SimServerModule> m_module;
    std::unique_ptr<ConsoleServer> m_server;
    std::unique_ptr<ScriptedAnswerer> m_answers;
};

void TestConsoleLabWork::init()
{
    PrivateBus::instance()->clearRegistrations();
    QDir(LearnerData::folder()).removeRecursively();
    m_answers = std::make_unique<ScriptedAnswerer>();
    startConsole();
}

void TestConsoleLabWork::cleanup()
{
    PrivateBus::instance()->endPeers();
    m_server.reset();
    m_module.reset();
    m_answers.reset();
}

void TestConsoleLabWork::startConsole()
{
    m_server.reset();
    m_module.reset();
    m_module = std::make_unique<SimServerModule>(SimClasses::adsConsole(), SimStartMode::Interactive);
    m_server = std::make_unique<ConsoleServer>(*m_module);
    m_server->show([this] { QVERIFY(m_module->publish()); });
    QTRY_VERIFY(m_module->isPublished());
}

std::unique_ptr<ChildProgram> TestConsoleLabWork::connectClient()
{
    auto client = std::make_unique<ChildProgram>();
    if (!client->launch(QStringLiteral(SIMCLIENT_PROGRAM), {QStringLiteral("TADSSASSimServer")})
        || client->waitForLine(QStringLiteral("connected")).isEmpty())
        return nullptr;
    return client;
}

std::unique_ptr<ChildProgram> TestConsoleLabWork::openLab(const QString &labId)
{
    std::unique_ptr<ChildProgram> client = connectClient();
    if (!client)
        return nullptr;
    client->send(QStringLiteral("open ") + labId);
    return client->waitForLine(QStringLiteral("open-ok")).isEmpty() ? nullptr : std::move(client);
}

void TestConsoleLabWork::useStarts(const QString &folder)
{
    m_server->program().mainForm().findChild<ConsoleLabWork *>()->setStartsFolder(folder);
}

void TestConsoleLabWork::post(std::function<void()> change, bool &done)
{
    done = false;
    QMetaObject::invokeMethod(
        &m_server->program().mainForm(),
        [change = std::move(change), &done] {
            change();
            done = true;
        },
        Qt::QueuedConnection);
}

void TestConsoleLabWork::learnerDoes(std::function<void()> change)
{
    bool done = false;
    post(std::move(change), done);
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
    // The learner's change ends with their input, as a click of OK does.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m_server->program().mainForm(), &release);
}

void TestConsoleLabWork::putLyon(bool present)
{
    if (present)
        directory().AddChild(ObjectAtPath(directory().Root(), Sites), std::make_unique<TADSSite>())->SetName(QStringLiteral("Lyon"));
    else
        Directory::RemoveChild(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon")));
    m_server->program().mainForm().refill();
}

void TestConsoleLabWork::idle()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

void TestConsoleLabWork::aLabKeepsItsWorkFromOneRunToTheNext()
{
    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());
    buildLyon();
    // The simulation ends: the client lets go, and the work is kept.
    client->send(QStringLiteral("disconnect"));
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    QTRY_VERIFY(QFile::exists(LearnerData::labStateFile(QStringLiteral("newsite"))));

    // The next day: a fresh console, seeded, until the same lab is named.
    startConsole();
    QVERIFY(!ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon")));
    client = connectClient();
    QVERIFY(client);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());
    QVERIFY(dynamic_cast<TADSSite *>(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon"))));
    // The console shows the restored directory.
    TMainForm &form = m_server->program().mainForm();
    QVERIFY(form.selectNode(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon"))));
    QCOMPARE(form.currentObject()->Name, QString("Lyon"));
    QVERIFY(m_answers->shown().isEmpty());
}

void TestConsoleLabWork::aCheckJudgesTheGoalsAndSavesTheWork()
{
    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());
    client->send(QStringLiteral("check ") + LyonGoal);
    QCOMPARE(client->waitForLine(QStringLiteral("result")),
             QStringLiteral("result 0 Nothing is at %1/Lyon; expected a Site there.").arg(Sites));
    QVERIFY(!client->waitForLine(QStringLiteral("checked 0/1")).isEmpty());

    buildLyon();
    client->send(QStringLiteral("check ") + LyonGoal);
    QCOMPARE(client->waitForLine(QStringLiteral("result 1")), QStringLiteral("result 1 Site Lyon is in Sites."));
    QVERIFY(!client->waitForLine(QStringLiteral("checked 1/1")).isEmpty());
    // A check keeps the work as it stands: a console killed now comes back with it.
    const auto savedWithLyon = [] {
        Directory saved;
        return SavedLab(QStringLiteral("newsite")).restore(saved, nullptr) == SavedLab::Outcome::Restored
            && ObjectAtPath(saved.Root(), Sites + QStringLiteral("/Lyon"));
    };
    QTRY_VERIFY(savedWithLyon());

    // A console started since knows nothing of the goals: the same client hands them over again.
    client->send(QStringLiteral("disconnect"));
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    startConsole();
    client->send(QStringLiteral("connect"));
    QTRY_COMPARE(client->count(QStringLiteral("connected")), 2);
    client->send(QStringLiteral("open newsite"));
    QTRY_COMPARE(client->count(QStringLiteral("open-ok")), 2);
    client->send(QStringLiteral("check ") + LyonGoal);
    QTRY_COMPARE(client->count(QStringLiteral("checked 1/1")), 2);
}

void TestConsoleLabWork::anotherLabStartsAfreshAndTheFirstIsKept()
{
    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    const auto open = [&client](const QString &lab, int nth) {
        client->send(QStringLiteral("open ") + lab);
        return QTest::qWaitFor([&] { return client->count(QStringLiteral("open-ok")) == nth; }, 10000);
    };
    QVERIFY(open(QStringLiteral("newsite"), 1));
    buildLyon();
    QVERIFY(open(QStringLiteral("newsubnet"), 2));
    QVERIFY(!ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon")));
    QVERIFY(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Default-First-Site-Name")));
    QVERIFY(open(QStringLiteral("newsite"), 3));
    QVERIFY(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon")));
}

void TestConsoleLabWork::aSaveThatCannotBeReadIsToldAndKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("unopened");
    ByteWriter newer;
    newer.bytes("VANTREL-LABSTATE");
    newer.number(DirectoryFile::Version + 1);
    newer.text(QStringLiteral("newsite"));
    QTest::newRow("from a newer version, left where it is") << newer.result() << true << false;
    QTest::newRow("damaged, set aside") << QByteArray("VANTREL-LABSTATE but not a directory") << false << false;
    QTest::newRow("that cannot be opened, left where it is") << QByteArray() << false << true;
}

void TestConsoleLabWork::aSaveThatCannotBeReadIsToldAndKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, newer);
    QFETCH(bool, unopened);
    const QString file = LearnerData::labStateFile(QStringLiteral("newsite"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile saved(file);
    // A folder in the file's place cannot be opened as one, even by the superuser.
    if (unopened)
        QVERIFY(QDir().mkpath(file));
    else
        QVERIFY(saved.open(QIODevice::WriteOnly) && saved.write(bytes) == bytes.size());
    saved.close();

    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());
    QTRY_COMPARE(m_answers->shown().size(), 1);
    const QString told = m_answers->shown().first().text;
    QVERIFY2(told.contains(QDir::toNativeSeparators(QFileInfo(file).absolutePath())), qPrintable(told));
    QVERIFY(hasSite(QStringLiteral("Default-First-Site-Name")));
    const QStringList aside = QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("newsite.labstate.unreadable-*")});
    if (unopened) {
        QVERIFY2(told.contains(QStringLiteral("could not be opened")), qPrintable(told));
        QVERIFY(aside.isEmpty());
        buildLyon();
        QVERIFY(m_server->program().mainForm().findChild<ConsoleLabWork *>()->save());
        QVERIFY(QFileInfo(file).isDir());
    } else if (newer) {
        // Kept in place, and never saved over: not by a check, not at the end of the sitting.
        QVERIFY(told.contains(QStringLiteral("newer version")));
        QVERIFY(aside.isEmpty());
        buildLyon();
        client->send(QStringLiteral("check ") + LyonGoal);
        QVERIFY(!client->waitForLine(QStringLiteral("checked 1/1")).isEmpty());
        client->send(QStringLiteral("disconnect"));
        QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
        QVERIFY(m_server->program().mainForm().findChild<ConsoleLabWork *>()->save());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
    } else {
        QCOMPARE(m_answers->shown().first().kind, MessageKind::Information);
        QCOMPARE(aside.size(), 1);
        QVERIFY(told.contains(aside.first()));
    }
}

void TestConsoleLabWork::theWorkIsSavedSoonAfterEachChange()
{
    std::unique_ptr<ChildProgram> client = openLab(QStringLiteral("newsite"));
    QVERIFY(client);
    const QString file = LearnerData::labStateFile(QStringLiteral("newsite"));
    const auto savedWithLyon = [] {
        Directory saved;
        return SavedLab(QStringLiteral("newsite")).restore(saved, nullptr) == SavedLab::Outcome::Restored
            && ObjectAtPath(saved.Root(), Sites + QStringLiteral("/Lyon"));
    };
    // The learner's change ends with their input: without any check or end, it is on the disk within two seconds,
    // so a console killed then loses nothing of it.
    buildLyon();
    TMainForm &form = m_server->program().mainForm();
    QTest::mouseClick(form.treeView()->viewport(), Qt::LeftButton);
    QElapsedTimer sinceChange;
    sinceChange.start();
    QTRY_VERIFY_WITH_TIMEOUT(savedWithLyon(), 2000);
    QVERIFY(sinceChange.elapsed() < 2000);
    // Input that changes nothing writes nothing.
    const QDateTime written = QFileInfo(file).lastModified();
    QTest::keyClick(form.treeView(), Qt::Key_Home);
    QTest::qWait(ConsoleLabWork::SaveSoonMs + 300);
    QCOMPARE(QFileInfo(file).lastModified(), written);
}

void TestConsoleLabWork::aSwitchWhoseSaveFailsIsRefused()
{
    std::unique_ptr<ChildProgram> client = openLab(QStringLiteral("newsite"));
    QVERIFY(client);
    buildLyon();
    // Nothing can be written where the lab's file goes, not even by the superuser.
    const QString file = LearnerData::labStateFile(QStringLiteral("newsite"));
    QVERIFY(QDir().mkpath(file + QStringLiteral("/in-the-way")));
    client->send(QStringLiteral("open newsubnet"));
    const QString failed = client->waitForLine(QStringLiteral("open-failed"));
    QVERIFY2(failed.contains(QStringLiteral("stays open")), qPrintable(failed));
    // The lab and its work are still there, and the learner was told.
    QCOMPARE(m_server->program().mainForm().findChild<ConsoleLabWork *>()->labId(), QString("newsite"));
    QVERIFY(hasSite(QStringLiteral("Lyon")));
    QTRY_COMPARE(m_answers->shown().size(), 1);
    QCOMPARE(m_answers->shown().first().kind, MessageKind::Warning);
    // With the way clear the switch goes through, and the work is kept.
    QVERIFY(QDir(file).removeRecursively());
    client->send(QStringLiteral("open newsubnet"));
    QTRY_COMPARE(client->count(QStringLiteral("open-ok")), 2);
    QVERIFY(!hasSite(QStringLiteral("Lyon")));
    Directory saved;
    QCOMPARE(SavedLab(QStringLiteral("newsite")).restore(saved, nullptr), SavedLab::Outcome::Restored);
    QVERIFY(ObjectAtPath(saved.Root(), Sites + QStringLiteral("/Lyon")));
}

void TestConsoleLabWork::aLabBeginsFromItsStartUntilWorkIsSavedAndAgainAfterAReset()
{
    // The lab's start, as the build makes it: the seeded directory with the site Lyon.
    QTemporaryDir starts;
    {
        Directory prepared;
        SeedDirectory(prepared, {});
        prepared.AddChild(ObjectAtPath(prepared.Root(), Sites), std::make_unique<TADSSite>())->SetName(QStringLiteral("Lyon"));
        QString error;
        QVERIFY2(LabStart(starts.path(), QStringLiteral("newbridge")).write(prepared, &error), qPrintable(error));
    }
    useStarts(starts.path());
    std::unique_ptr<ChildProgram> client = openLab(QStringLiteral("newbridge"));
    QVERIFY(client);
    QVERIFY(hasSite(QStringLiteral("Lyon")));
    // The console shows the start, not the seeded tree it began with.
    TMainForm &form = m_server->program().mainForm();
    QVERIFY(form.selectNode(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Lyon"))));
    // Another lab has no start of its own: it is seeded.
    client->send(QStringLiteral("open newsite"));
    QTRY_COMPARE(client->count(QStringLiteral("open-ok")), 2);
    QVERIFY(!hasSite(QStringLiteral("Lyon")));

    // The learner's work on the start is kept, and a later sitting begins from it, not from the start.
    client->send(QStringLiteral("open newbridge"));
    QTRY_COMPARE(client->count(QStringLiteral("open-ok")), 3);
    learnerDoes([this] {
        directory().AddChild(ObjectAtPath(directory().Root(), Sites), std::make_unique<TADSSite>())->SetName(QStringLiteral("Paris"));
        m_server->program().mainForm().refill();
    });
    client->send(QStringLiteral("disconnect"));
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    QTRY_VERIFY(QFile::exists(LearnerData::labStateFile(QStringLiteral("newbridge"))));
    startConsole();
    useStarts(starts.path());
    client = openLab(QStringLiteral("newbridge"));
    QVERIFY(client);
    QVERIFY(hasSite(QStringLiteral("Lyon")) && hasSite(QStringLiteral("Paris")));

    // Reset Lab discards the saved work once the console has ended: the next sitting begins from the start again.
    client->send(QStringLiteral("disconnect"));
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    m_server.reset();
    QVERIFY(SavedLab(QStringLiteral("newbridge")).discard());
    startConsole();
    useStarts(starts.path());
    client = openLab(QStringLiteral("newbridge"));
    QVERIFY(client);
    QVERIFY(hasSite(QStringLiteral("Lyon")));
    QVERIFY(!hasSite(QStringLiteral("Paris")));
    QVERIFY(m_answers->shown().isEmpty());

    // A console that keeps running is told to reset the lab: it drops the work and begins from the start at once,
    // and what it saves next is the start, not the work that was dropped.
    learnerDoes([this] {
        directory().AddChild(ObjectAtPath(directory().Root(), Sites), std::make_unique<TADSSite>())->SetName(QStringLiteral("Paris"));
        m_server->program().mainForm().refill();
    });
    QVERIFY(m_server->program().mainForm().findChild<ConsoleLabWork *>()->save());
    client->send(QStringLiteral("reset newbridge"));
    QVERIFY(!client->waitForLine(QStringLiteral("reset-ok")).isEmpty());
    QVERIFY(hasSite(QStringLiteral("Lyon")));
    QVERIFY(!hasSite(QStringLiteral("Paris")));
    QVERIFY(!QFile::exists(LearnerData::labStateFile(QStringLiteral("newbridge"))));
    client->send(QStringLiteral("disconnect"));
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    Directory kept;
    QTRY_COMPARE(SavedLab(QStringLiteral("newbridge")).restore(kept, nullptr), SavedLab::Outcome::Restored);
    QVERIFY(ObjectAtPath(kept.Root(), Sites + QStringLiteral("/Lyon")) && !ObjectAtPath(kept.Root(), Sites + QStringLiteral("/Paris")));
}

void TestConsoleLabWork::anUnreadableStartGivesTheSeededDirectoryAndAMessage()
{
    // A start cut short, as a damaged install would leave it; the program folder is only ever read.
    QTemporaryDir starts;
    const QString file = starts.filePath(QStringLiteral("newbridge.labstate"));
    {
        Directory prepared;
        SeedDirectory(prepared, {});
        QString error;
        QVERIFY2(LabStart(starts.path(), QStringLiteral("newbridge")).write(prepared, &error), qPrintable(error));
        QFile cut(file);
        QVERIFY(cut.resize(cut.size() / 2));
    }
    const QByteArray damaged = [&file] {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }();
    QVERIFY(!damaged.isEmpty());

    // Opened after another lab, so the directory must be seeded afresh rather than left as the start's half.
    useStarts(starts.path());
    std::unique_ptr<ChildProgram> client = openLab(QStringLiteral("newsite"));
    QVERIFY(client);
    buildLyon();
    client->send(QStringLiteral("open newbridge"));
    QTRY_COMPARE(client->count(QStringLiteral("open-ok")), 2);
    QTRY_COMPARE(m_answers->shown().size(), 1);
    QCOMPARE(m_answers->shown().first().kind, MessageKind::Warning);
    const QString text = m_answers->shown().first().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)) && text.contains(QStringLiteral("it is damaged"))
                 && text.contains(QStringLiteral("starts from the directory as installed")),
             qPrintable(text));
    QVERIFY(!hasSite(QStringLiteral("Lyon")));
    QVERIFY(ObjectAtPath(directory().Root(), Sites + QStringLiteral("/Default-First-Site-Name/Servers")));
    QCOMPARE(QDir(starts.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("newbridge.labstate")});
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
}

void TestConsoleLabWork::onlyAClientAndTheReaderItNamesMayCheck()
{
    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    const QString object = client->lines().first().section(u' ', 2, 2);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());

    BarePeer stranger;
    const QString console = m_module->bus().baseService();
    const auto answer = [&stranger](QDBusMessage call) {
        QDBusPendingCall pending = stranger.connection().asyncCall(call, 10000);
        return QTest::qWaitFor([&] { return pending.isFinished(); }, 15000) ? pending.reply() : QDBusMessage();
    };
    const auto readerCall = [&console](const QString &method) {
        return QDBusMessage::createMethodCall(console, QLatin1String(SimLabReader::Path), QLatin1String(SimLabReader::Interface), method);
    };
    QDBusMessage setGoals = readerCall(QStringLiteral("SetGoals"));
    setGoals << QVariant::fromValue(LabGoals{{LabGoal::Kind::Exists, Sites, {}, {}, {}}});
    const QDBusMessage check = readerCall(QStringLiteral("CheckWork"));

    // A peer nobody named may neither check nor use the client's object, and the lab stays as it was.
    const QString labWork = SimClasses::adsConsole().labWorkInterface();
    QDBusMessage open = QDBusMessage::createMethodCall(console, object, labWork, QStringLiteral("OpenLab"));
    open << QStringLiteral("newsubnet");
    QDBusMessage allowItself = QDBusMessage::createMethodCall(console, object, labWork, QStringLiteral("AllowReader"));
    allowItself << stranger.connection().baseService();
    for (const QDBusMessage &call : {setGoals, check, open, allowItself})
        QCOMPARE(QDBusError(answer(call)).type(), QDBusError::AccessDenied);
    QCOMPARE(m_server->program().mainForm().findChild<ConsoleLabWork *>()->labId(), QString("newsite"));

    // A reader is named by its unique name, which no other peer can take over.
    client->send(QStringLiteral("allow ") + SimClasses::adsConsole().busName());
    QVERIFY(!client->waitForLine(QStringLiteral("allow-failed")).isEmpty());
    QCOMPARE(QDBusError(answer(check)).type(), QDBusError::AccessDenied);

    // Named by the client, it may check the goals it set, until the client lets go of its object.
    client->send(QStringLiteral("allow ") + stranger.connection().baseService());
    QVERIFY(!client->waitForLine(QStringLiteral("allow-ok")).isEmpty());
    QCOMPARE(answer(check).errorName(), QLatin1String(NoGoalsError));
    QCOMPARE(answer(setGoals).type(), QDBusMessage::ReplyMessage);
    const QDBusMessage judged = answer(check);
    QCOMPARE(judged.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(qdbus_cast<GoalResults>(judged.arguments().value(0)).size(), 1);
    client->send(QStringLiteral("disconnect"));
    QVERIFY(!client->waitForLine(QStringLiteral("disconnected")).isEmpty());
    QCOMPARE(QDBusError(answer(check)).type(), QDBusError::AccessDenied);
}

void TestConsoleLabWork::aCheckSeesEveryChangeMadeBeforeIt()
{
    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());
    // Each round the console goes idle, then the learner changes the directory, and the check that
    // follows must see the change.
    for (int round = 1; round <= 6; ++round) {
        idle();
        const bool withLyon = round % 2 == 1;
        learnerDoes([&] { putLyon(withLyon); });
        client->send(QStringLiteral("check ") + LyonGoal);
        QTRY_COMPARE(client->count(QStringLiteral("checked")), round);
        QCOMPARE(client->lines().last(), withLyon ? QStringLiteral("checked 1/1") : QStringLiteral("checked 0/1"));
    }
}

void TestConsoleLabWork::callsAreAnsweredInTheOrderTheyCame()
{
    std::unique_ptr<ChildProgram> client = connectClient();
    QVERIFY(client);
    client->send(QStringLiteral("open newsite"));
    QVERIFY(!client->waitForLine(QStringLiteral("open-ok")).isEmpty());
    BarePeer reader;
    client->send(QStringLiteral("allow ") + reader.connection().baseService());
    QVERIFY(!client->waitForLine(QStringLiteral("allow-ok")).isEmpty());
    const QString console = m_module->bus().baseService();
    const auto readerCall = [&console](const QString &method) {
        return QDBusMessage::createMethodCall(console, QLatin1String(SimLabReader::Path), QLatin1String(SimLabReader::Interface), method);
    };
    const auto setGoals = [&](const LabGoals &goals) {
        QDBusMessage call = readerCall(QStringLiteral("SetGoals"));
        call << QVariant::fromValue(goals);
        return reader.connection().asyncCall(call);
    };
    const LabGoal lyon{LabGoal::Kind::Exists, Sites + QStringLiteral("/Lyon"), QStringLiteral("TADSSite"), {}, {}};
    const LabGoal sites{LabGoal::Kind::Exists, Sites, {}, {}, {}};

    // Sent one after the other without waiting: each check judges the goals set just before it.
    const QList<QDBusPendingCall> calls{setGoals({lyon}), reader.connection().asyncCall(readerCall(QStringLiteral("CheckWork"))),
                                        setGoals({sites, lyon, sites}), reader.connection().asyncCall(readerCall(QStringLiteral("CheckWork")))};
    QVERIFY(QTest::qWaitFor([&] { return std::all_of(calls.cbegin(), calls.cend(), [](const QDBusPendingCall &c) { return c.isFinished(); }); },
                            10000));
    for (const QDBusPendingCall &call : calls)
        QVERIFY2(!call.isError(), qPrintable(call.error().message()));
    const GoalResults first = qdbus_cast<GoalResults>(calls[1].reply().arguments().value(0));
    const GoalResults second = qdbus_cast<GoalResults>(calls[3].reply().arguments().value(0));
    QCOMPARE(first.size(), 1);
    QVERIFY(!first.first().passed);
    QCOMPARE(second.size(), 3);
    QVERIFY(second[0].passed && !second[1].passed && second[2].passed);
}

VANTREL_PRIVATE_BUS_TEST_MAIN_WITH(TestConsoleLabWork, GuardedApplication)
#include "TestConsoleLabWork.moc"
