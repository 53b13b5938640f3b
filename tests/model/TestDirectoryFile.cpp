// A lab's directory saved and read back: every object, identity and
// reference as it was, a file that cannot be read kept aside, and a save
// cut short by a kill leaving the previous state whole.
#include "LabDirectoryFixture.h"

#include "model/ByteWriter.h"
#include "model/DirectoryFile.h"
#include "model/SavedLab.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroupPolicy.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSSiteObjects.h"
#include "platform/LearnerData.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace adsconsole;

namespace {

const QString LabId = QStringLiteral("newsite");
const char SaveLoopVariable[] = "VANTREL_TEST_SAVE_LOOP";

/** A directory of many subnets, so that one save takes a while. */
void addSubnets(LabDirectory &lab, int count)
{
    TBaseADSObject *subnets = lab.at(QStringLiteral("Active Directory Sites and Services/Sites/Subnets"));
    for (int i = 0; i < count; ++i) {
        auto *subnet = lab.directory.AddChild(subnets, std::make_unique<TADSSubnet>());
        subnet->SetName(QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256));
        subnet->Site = lab.lyon;
    }
}

/** The child of the kill test: saves a large directory for the lab again and again, one line per save. */
int saveForever()
{
    LabDirectory lab;
    addSubnets(lab, 5000);
    const SavedLab saved(qEnvironmentVariable(SaveLoopVariable));
    for (;;) {
        if (!saved.save(lab.directory, nullptr))
            return 1;
        std::puts("saved");
        std::fflush(stdout);
    }
}

} // namespace

class TestDirectoryFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readingBackKeepsEveryObjectAndReference();
    void keptSitesValuesReadBack();
    void aStateOfTheFirstVersionLoadsWithTheDefaults();
    void linkOptionsKeptOnTheObjectMoveToEveryLink();
    void anUnknownValueLoadsAsTheFieldsDefault_data();
    void anUnknownValueLoadsAsTheFieldsDefault();
    void problems_data();
    void problems();
    void aFileNestedBeyondAnyDirectoryIsRefused();
    void anUnreadableSaveIsKeptAsideAndTheLabStartsSeeded();
    void aLabIdNamesOnlyAFileOfTheFolder();
    void aKillDuringASaveLeavesTheLastStateWhole();

private:
    QTemporaryDir m_home;
};

void TestDirectoryFile::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
}

void TestDirectoryFile::init()
{
    QDir(vantrel::LearnerData::folder()).removeRecursively();
}

void TestDirectoryFile::readingBackKeepsEveryObjectAndReference()
{
    LabDirectory lab;
    auto *user = dynamic_cast<TADSUser *>(lab.directory.FindById(lab.directory.FindIdByName("Guest")));
    user->Manager = lab.directory.FindIdByName("Administrator");
    user->Certificates.push_back(std::make_unique<TCertificateFile>());
    user->Certificates.back()->SetName(QStringLiteral("Guest's certificate"));
    user->Certificates.back()->IssuedBy = QStringLiteral("QUENDAL CA");
    TBaseADSObject *domain = lab.at("Active Directory Users and Computers/quendal.local");
    domain->GpoLinks.append(lab.directory.FindIdByName("Test Domain Policy GPO"));
    lab.hqLyon->Description = QStringLiteral("Head office <-> \"Lyon\" & back");

    const QByteArray saved = DirectoryFile::write(lab.directory, LabId);
    QVERIFY2(!saved.contains("Service-secret") && !saved.contains("Guest-secret"), "no password is saved");

    Directory restored;
    QString error;
    QCOMPARE(DirectoryFile::read(saved, LabId, restored, &error), DirectoryFile::Problem::None);
    // Written again, the read-back directory gives the same file: every field, line and order came back.
    QCOMPARE(DirectoryFile::write(restored, LabId), saved);

    auto *subnet = dynamic_cast<TADSSubnet *>(ObjectAtPath(restored.Root(), u"Active Directory Sites and Services/Sites/Subnets/10.1.0.0/16"));
    auto *lyon = dynamic_cast<TADSSite *>(ObjectAtPath(restored.Root(), u"Active Directory Sites and Services/Sites/LYON"));
    QVERIFY(subnet && lyon);
    QCOMPARE(subnet->Id, lab.subnet->Id);
    QCOMPARE(subnet->Site, lyon);
    QCOMPARE(lyon->SiteLinks.size(), 1);
    QCOMPARE(lyon->SiteLinks.first()->Name, QString("HQ-LYON"));
    auto *admins = dynamic_cast<TADSGroup *>(restored.FindById(restored.FindIdByName("Domain Admins")));
    QCOMPARE(restored.FindById(admins->Members.value(0))->Name, QString("Administrator"));
    auto *guest = dynamic_cast<TADSUser *>(restored.FindById(user->Id));
    QVERIFY(guest);
    QCOMPARE(guest->Certificates.size(), size_t(1));
    QCOMPARE(guest->Certificates.front()->Id, user->Certificates.front()->Id);
    QVERIFY(guest->AccountDisabled);
    QCOMPARE(guest->ImageIndex, 8);
    QVERIFY(guest->Password.isEmpty());
    QCOMPARE(guest->Created, user->Created);
    QCOMPARE(restored.FindById(lab.hqLyon->Id)->Description, lab.hqLyon->Description);
    QCOMPARE(restored.FindById(domain->Id)->AccessEntries.size(), domain->AccessEntries.size());
    QVERIFY(!restored.FindById(domain->Id)->AccessEntries.empty());
}

namespace {

const QString Ip = QStringLiteral("Active Directory Sites and Services/Sites/Inter-Site Transports/IP");
const QString HeadOffice = QStringLiteral("Active Directory Sites and Services/Sites/Default-First-Site-Name");

/** Every kept value of the Sites and Services objects set away from its default. */
void setKeptValues(LabDirectory &lab)
{
    lab.hqLyon->Cost = 50;
    lab.hqLyon->ReplInterval = 15;
    for (int hour = 8; hour < 18; ++hour)
        lab.hqLyon->Schedule.setAvailable(1, hour, false);
    lab.hqLyon->Schedule.setAvailable(6, 23, false);
    auto *ntds = dynamic_cast<TADSNTDSSetting *>(lab.at(HeadOffice + "/Servers/QUENDALSERVER/NTDS Settings"));
    auto *connection = lab.directory.AddChild(ntds, std::make_unique<TADSConnection>());
    connection->SetName(QStringLiteral("FROM-LYONDC"));
    connection->Transport = QStringLiteral("SMTP");
    connection->Schedule.setAvailable(0, 0, false);
    ntds->GlobalCatalog = false;
    dynamic_cast<TADSServer *>(lab.at(HeadOffice + "/Servers/QUENDALSERVER"))->BridgeheadTransports = {QStringLiteral("SMTP"), QStringLiteral("IP")};
    auto *ip = dynamic_cast<TADSInterSiteTransport *>(lab.at(Ip));
    ip->BridgeAllSiteLinks = false;
    ip->IgnoreSchedules = true;
    auto *licensing = dynamic_cast<TADSSiteLicense *>(lab.at(HeadOffice + "/Licensing Site Settings"));
    licensing->LicensingComputer = QStringLiteral("ZIRN-46DLX2II");
    licensing->LicensingDomain = QStringLiteral("marrowind.local");
    auto &siteSchedule = dynamic_cast<TADSSiteSettings *>(lab.at(HeadOffice + "/NTDS Site Settings"))->Schedule;
    siteSchedule.setAvailable(3, 12, false);
    for (int hour = 8; hour < 10; ++hour)
        siteSchedule.setReplicationsPerHour(3, hour, 4);
    siteSchedule.setReplicationsPerHour(6, 23, 2);
}

} // namespace

void TestDirectoryFile::keptSitesValuesReadBack()
{
    LabDirectory lab;
    setKeptValues(lab);
    const QByteArray saved = DirectoryFile::write(lab.directory, LabId);
    Directory restored;
    QCOMPARE(DirectoryFile::read(saved, LabId, restored, nullptr), DirectoryFile::Problem::None);
    const auto at = [&restored](const QString &path) { return ObjectAtPath(restored.Root(), path); };

    auto *link = dynamic_cast<TADSSiteLink *>(at(Ip + "/HQ-LYON"));
    QCOMPARE(link->Cost, 50);
    QCOMPARE(link->ReplInterval, 15);
    QCOMPARE(link->Schedule.spans(), QStringList({"Monday 8:00 to 18:00", "Saturday 23:00 to 24:00"}));
    auto *connection = dynamic_cast<TADSConnection *>(at(HeadOffice + "/Servers/QUENDALSERVER/NTDS Settings/FROM-LYONDC"));
    QCOMPARE(connection->Transport, QString("SMTP"));
    QCOMPARE(connection->Schedule.spans(), QStringList({"Sunday 0:00 to 1:00"}));
    QVERIFY(!dynamic_cast<TADSNTDSSetting *>(at(HeadOffice + "/Servers/QUENDALSERVER/NTDS Settings"))->GlobalCatalog);
    QCOMPARE(dynamic_cast<TADSServer *>(at(HeadOffice + "/Servers/QUENDALSERVER"))->BridgeheadTransports, QStringList({"SMTP", "IP"}));
    auto *ip = dynamic_cast<TADSInterSiteTransport *>(at(Ip));
    QVERIFY(ip && !ip->BridgeAllSiteLinks && ip->IgnoreSchedules);
    auto *smtp = dynamic_cast<TADSInterSiteTransport *>(at("Active Directory Sites and Services/Sites/Inter-Site Transports/SMTP"));
    QVERIFY(smtp && smtp->BridgeAllSiteLinks && !smtp->IgnoreSchedules);
    auto *licensing = dynamic_cast<TADSSiteLicense *>(at(HeadOffice + "/Licensing Site Settings"));
    QCOMPARE(licensing->LicensingComputer, QString("ZIRN-46DLX2II"));
    QCOMPARE(licensing->LicensingDomain, QString("marrowind.local"));
    QCOMPARE(dynamic_cast<TADSSiteSettings *>(at(HeadOffice + "/NTDS Site Settings"))->Schedule.spans(),
             QStringList({"Wednesday 8:00 to 10:00 four times per hour", "Wednesday 12:00 to 13:00", "Saturday 23:00 to 24:00 twice per hour"}));
}

void TestDirectoryFile::aStateOfTheFirstVersionLoadsWithTheDefaults()
{
    // Saved by the console before costs, schedules and transports' options were kept.
    QFile file(QFINDTESTDATA("data/version1.labstate"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Directory restored;
    QString error;
    QCOMPARE(DirectoryFile::read(file.readAll(), "version1", restored, &error), DirectoryFile::Problem::None);
    auto *link = dynamic_cast<TADSSiteLink *>(ObjectAtPath(restored.Root(), Ip + "/HQ-LYON"));
    QVERIFY(link);
    QCOMPARE(link->Description, QString("Saved before costs were kept"));
    QCOMPARE(link->LinkedNames, QStringList({"Default-First-Site-Name", "Lyon"}));
    QCOMPARE(link->Cost, 100);
    QCOMPARE(link->ReplInterval, 180);
    QVERIFY(link->Schedule.spans().isEmpty());
    // Its transports were plain containers then: they read as transports with their options' defaults.
    for (const QString &name : {QStringLiteral("IP"), QStringLiteral("SMTP")}) {
        auto *transport = dynamic_cast<TADSInterSiteTransport *>(
            ObjectAtPath(restored.Root(), "Active Directory Sites and Services/Sites/Inter-Site Transports/" + name));
        QVERIFY2(transport, qPrintable(name));
        QCOMPARE(transport->TypeName, QString("Inter-site Transport"));
        QVERIFY(transport->BridgeAllSiteLinks && !transport->IgnoreSchedules);
    }
    QVERIFY(ObjectAtPath(restored.Root(), Ip + "/DEFAULTIPSITELINK"));
    // Written again it is of this version and reads back the same.
    const QByteArray again = DirectoryFile::write(restored, "version1");
    Directory twice;
    QCOMPARE(DirectoryFile::read(again, "version1", twice, nullptr), DirectoryFile::Problem::None);
    QCOMPARE(DirectoryFile::write(twice, "version1"), again);
}

void TestDirectoryFile::linkOptionsKeptOnTheObjectMoveToEveryLink()
{
    // An earlier file kept "No Override" on the Group Policy object. Such a file is made here by renaming a field of
    // the same length and value in the written bytes.
    Directory earlier;
    auto *policy = earlier.AddChild(earlier.Root(), std::make_unique<TADSGroupPolicy>());
    policy->ImageIndex = 1;
    TBaseADSObject *linking[]{earlier.AddChild(earlier.Root(), std::make_unique<TADSOrgUnit>()),
                              earlier.AddChild(earlier.Root(), std::make_unique<TADSOrgUnit>())};
    for (TBaseADSObject *unit : linking)
        unit->GpoLinks = {policy->Id};
    QByteArray bytes = DirectoryFile::write(earlier, "lab");
    QCOMPARE(bytes.count("ImageIndex"), 1);
    bytes.replace("ImageIndex", "NoOverride");

    Directory restored;
    QString error;
    QCOMPARE(DirectoryFile::read(bytes, "lab", restored, &error), DirectoryFile::Problem::None);
    QCOMPARE(restored.Root()->Children.size(), 3);
    for (TBaseADSObject *unit : {restored.Root()->Children[1], restored.Root()->Children[2]}) {
        QCOMPARE(unit->GpoLinksNoOverride, QStringList{policy->Id});
        QVERIFY(unit->GpoLinksDisabled.isEmpty());
    }
    QCOMPARE(restored.Root()->Children[0]->ImageIndex, TADSGroupPolicy().ImageIndex);
}

void TestDirectoryFile::anUnknownValueLoadsAsTheFieldsDefault_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("a transport the console does not know") << QString() << QString();
    QTest::newRow("a schedule past the day's end") << "Monday 8:00 to 18:00" << "Monday 8:00 to 30:00";
    QTest::newRow("a schedule of no day") << "Monday 8:00 to 18:00" << "Mooonday 8:00 to 18:00";
}

void TestDirectoryFile::anUnknownValueLoadsAsTheFieldsDefault()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    LabDirectory lab;
    setKeptValues(lab);
    lab.hqLyon->Description = QStringLiteral("kept");
    auto *connection = dynamic_cast<TADSConnection *>(lab.at(HeadOffice + "/Servers/QUENDALSERVER/NTDS Settings/FROM-LYONDC"));
    auto *server = dynamic_cast<TADSServer *>(lab.at(HeadOffice + "/Servers/QUENDALSERVER"));
    const bool badNames = from.isEmpty();
    if (badNames) {
        connection->Transport = QStringLiteral("X.25");
        server->BridgeheadTransports = {QStringLiteral("IP"), QStringLiteral("RPC")};
    }
    QByteArray bytes = DirectoryFile::write(lab.directory, LabId);
    if (!badNames) {
        // A text is saved with its length: the damaged one is given its own.
        ByteWriter saved, damaged;
        saved.text(from);
        damaged.text(to);
        QCOMPARE(bytes.count(saved.result()), 1);
        bytes.replace(saved.result(), damaged.result());
    }

    Directory restored;
    QCOMPARE(DirectoryFile::read(bytes, LabId, restored, nullptr), DirectoryFile::Problem::None);
    auto *link = dynamic_cast<TADSSiteLink *>(restored.FindById(lab.hqLyon->Id));
    auto *readConnection = dynamic_cast<TADSConnection *>(restored.FindById(connection->Id));
    auto *readServer = dynamic_cast<TADSServer *>(restored.FindById(server->Id));
    QCOMPARE(readConnection->Transport, badNames ? QString("RPC") : QString("SMTP"));
    QCOMPARE(readServer->BridgeheadTransports, badNames ? QStringList() : QStringList({"SMTP", "IP"}));
    QCOMPARE(link->Schedule.spans().size(), badNames ? 2 : 0);
    // Nothing else is lost.
    QCOMPARE(link->Description, QString("kept"));
    QCOMPARE(link->Cost, 50);
    QCOMPARE(link->ReplInterval, 15);
    QCOMPARE(readConnection->Schedule.spans(), QStringList({"Sunday 0:00 to 1:00"}));
}

void TestDirectoryFile::problems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("problem");
    const QByteArray good = DirectoryFile::write(LabDirectory().directory, LabId);
    ByteWriter newer;
    newer.bytes("VANTREL-LABSTATE");
    newer.number(DirectoryFile::Version + 1);
    newer.text(LabId);
    QTest::newRow("not a saved lab") << QByteArray("\x01\x02 garbage") << int(DirectoryFile::Problem::Unreadable);
    QTest::newRow("cut short") << good.left(good.size() / 2) << int(DirectoryFile::Problem::Unreadable);
    QTest::newRow("with more after it") << good + "more" << int(DirectoryFile::Problem::Unreadable);
    QTest::newRow("another document") << QByteArray("<root/>") << int(DirectoryFile::Problem::Unreadable);
    QTest::newRow("from a newer version") << newer.result() << int(DirectoryFile::Problem::Newer);
    QTest::newRow("for another lab") << DirectoryFile::write(LabDirectory().directory, "newsubnet") << int(DirectoryFile::Problem::OtherLab);
    QTest::newRow("an unknown class") << QByteArray(good).replace("TADSSubnet", "TADSRouter") << int(DirectoryFile::Problem::Unreadable);
    const LabDirectory lab;
    const auto utf16 = [](const QString &text) { return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2); };
    ByteWriter hugeCount;
    hugeCount.bytes("VANTREL-LABSTATE");
    hugeCount.number(DirectoryFile::Version);
    hugeCount.text(LabId);
    hugeCount.number(1);
    hugeCount.bytes("TBaseADSObject");
    hugeCount.text({});
    hugeCount.number(0xFFFFFFF0u); // fields
    QTest::newRow("a count no file could hold") << hugeCount.result() << int(DirectoryFile::Problem::Unreadable);
    QTest::newRow("two objects of one identity")
        << DirectoryFile::write(lab.directory, LabId).replace(utf16(lab.subnet->Id), utf16(lab.lyon->Id)) << int(DirectoryFile::Problem::Unreadable);
}

void TestDirectoryFile::problems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, problem);
    Directory into;
    QString error;
    QCOMPARE(int(DirectoryFile::read(bytes, LabId, into, &error)), problem);
    QVERIFY(!error.isEmpty());
}

void TestDirectoryFile::aFileNestedBeyondAnyDirectoryIsRefused()
{
    // 10 MB of containers, each the only child of the one before: whole, but deeper than any directory.
    ByteWriter deep;
    deep.bytes("VANTREL-LABSTATE");
    deep.number(DirectoryFile::Version);
    deep.text(LabId);
    deep.number(1);
    const auto object = [&deep](const QByteArray &type, const QString &id, quint32 children) {
        deep.bytes(type);
        deep.text(id);
        for (int count = 0; count < 4; ++count) // fields, permission lines, entries, certificates
            deep.number(0);
        deep.number(children);
    };
    object("TBaseADSObject", {}, 1);
    int level = 0;
    while (deep.result().size() < 10 * 1024 * 1024)
        object("TADSGenericContainer", QStringLiteral("{level-%1}").arg(++level), 1);
    object("TADSGenericContainer", QStringLiteral("{level-%1}").arg(++level), 0);
    Directory into;
    QString error;
    QCOMPARE(DirectoryFile::read(deep.result(), LabId, into, &error), DirectoryFile::Problem::Unreadable);
    QCOMPARE(error, QString("it is damaged"));
}

void TestDirectoryFile::anUnreadableSaveIsKeptAsideAndTheLabStartsSeeded()
{
    const SavedLab saved(LabId);
    Directory nothing;
    QCOMPARE(saved.restore(nothing, nullptr), SavedLab::Outcome::NoneSaved);

    LabDirectory lab;
    QString error;
    QVERIFY2(saved.save(lab.directory, &error), qPrintable(error));
    // Restored in place of another tree, whose objects stay owned and valid.
    LabDirectory other;
    QCOMPARE(saved.restore(other.directory, nullptr), SavedLab::Outcome::Restored);
    QVERIFY(other.directory.FindById(lab.lyon->Id));
    QVERIFY(!other.directory.FindById(other.lyon->Id));
    QCOMPARE(other.lyon->Name, QString("LYON"));
    QCOMPARE(other.directory.Root()->Children.size(), lab.directory.Root()->Children.size());

    QFile file(saved.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(DirectoryFile::write(lab.directory, LabId).left(300));
    file.close();
    Directory again;
    QString message;
    QCOMPARE(saved.restore(again, &message), SavedLab::Outcome::SetAside);
    QVERIFY2(message.contains("could not be read"), qPrintable(message));
    // Kept, not deleted: the learner is told once, and the next start finds nothing.
    const QStringList aside = QDir(QFileInfo(saved.filePath()).absolutePath()).entryList({"newsite.labstate.unreadable-*"});
    QCOMPARE(aside.size(), 1);
    QVERIFY(message.contains(aside.first()));
    Directory third;
    QCOMPARE(saved.restore(third, nullptr), SavedLab::Outcome::NoneSaved);
}

void TestDirectoryFile::aLabIdNamesOnlyAFileOfTheFolder()
{
    const QString folder = vantrel::LearnerData::path("labstates/");
    for (const QString &id : {QStringLiteral("../../escape"), QStringLiteral("/etc/passwd"), QStringLiteral(".."), QStringLiteral("a\\b")}) {
        const QString path = SavedLab(id).filePath();
        QVERIFY2(path.startsWith(folder) && !path.mid(folder.size()).contains(u'/'), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath() + u'/', folder);
    }
}

void TestDirectoryFile::aKillDuringASaveLeavesTheLastStateWhole()
{
    const SavedLab saved(QStringLiteral("killed"));
    LabDirectory small;
    QVERIFY(saved.save(small.directory, nullptr));

    for (int round = 0; round < 5; ++round) {
        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(SaveLoopVariable, saved.labId());
        saver.setProcessEnvironment(environment);
        saver.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(saver.waitForStarted());
        // Killed at another point of a save each round: after round + 1 whole saves, while the next one runs.
        int saves = 0;
        QVERIFY(QTest::qWaitFor([&] {
            saves += int(saver.readAllStandardOutput().count("saved"));
            return saves > round;
        }, 30000));
        saver.kill();
        QVERIFY(saver.waitForFinished());

        Directory restored;
        QString message;
        QCOMPARE(saved.restore(restored, &message), SavedLab::Outcome::Restored);
        QVERIFY(restored.FindById(small.lyon->Id) || ObjectAtPath(restored.Root(), u"Active Directory Sites and Services/Sites/Subnets/10.19.135.0/24"));
    }
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(SaveLoopVariable))
        return saveForever();
    QCoreApplication app(argc, argv);
    TestDirectoryFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestDirectoryFile.moc"
