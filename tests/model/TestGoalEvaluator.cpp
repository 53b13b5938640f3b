// Lab goals judged on a directory as a learner left it: each result names
// the object and field that differ and what was expected.
#include "LabDirectoryFixture.h"

#include "model/AccessGrant.h"
#include "model/GoalEvaluator.h"
#include "model/TADSOrgUnit.h"
#include "model/TAClObject.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSiteObjects.h"

#include <functional>

#include <QtTest>

using namespace adsconsole;
using vantrel::GoalResult;
using vantrel::LabGoal;

Q_DECLARE_METATYPE(LabGoal)

namespace {

const QString Sites = QStringLiteral("Active Directory Sites and Services/Sites");
const QString IP = Sites + QStringLiteral("/Inter-Site Transports/IP");

} // namespace

class TestGoalEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
    void keptValuesAreGoals_data();
    void keptValuesAreGoals();
    void grantsAndWithholdsReadTheSecurityPage_data();
    void grantsAndWithholdsReadTheSecurityPage();
    void pathsFollowNamesThatHoldSlashes();
    void everyGoalIsJudgedInOrder();
};

void TestGoalEvaluator::judge_data()
{
    QTest::addColumn<LabGoal>("goal");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("text");
    using K = LabGoal::Kind;

    QTest::newRow("exists, names in any case") << LabGoal{K::Exists, Sites.toUpper() + "/lyon", "tadssite", {}, {}} << true
                                               << "Site LYON is in Sites.";
    QTest::newRow("exists, of another class") << LabGoal{K::Exists, Sites + "/Subnets", "TADSSite", {}, {}} << false
                                              << "Subnets is a Container; expected a Site.";
    QTest::newRow("a path that names nothing") << LabGoal{K::Exists, Sites + "/Paris", "TADSSite", {}, {}} << false
                                               << "Nothing is at " + Sites + "/Paris; expected a Site there.";
    QTest::newRow("a bridge is a site link") << LabGoal{K::Exists, IP + "/DEFAULTIPSITELINK", "TADSSiteLink", {}, {}} << true
                                             << "Site Link DEFAULTIPSITELINK is in IP.";
    QTest::newRow("absent") << LabGoal{K::Absent, Sites + "/Paris", {}, {}, {}} << true << "Nothing is at " + Sites + "/Paris.";
    QTest::newRow("absent, still there") << LabGoal{K::Absent, Sites + "/Lyon", {}, {}, {}} << false
                                         << "Site LYON is still in Sites; expected it gone.";
    QTest::newRow("field by reference") << LabGoal{K::Field, Sites + "/Subnets/10.1.0.0/16", {}, "Site", "lyon"} << true
                                        << "Subnet 10.1.0.0/16: site is LYON.";
    QTest::newRow("field differs") << LabGoal{K::Field, Sites + "/Subnets/10.1.0.0/16", {}, "Mask", "255.255.255.0"} << false
                                   << "Subnet 10.1.0.0/16: mask is 255.255.0.0; expected 255.255.255.0.";
    QTest::newRow("a flag") << LabGoal{K::Field, Sites + "/Lyon", {}, "IsContainer", "true"} << true
                            << "Site LYON: IsContainer is yes.";
    QTest::newRow("a list lacks a member") << LabGoal{K::Holds, IP + "/HQ-LYON", {}, "LinkedNames", "LYON"} << false
                                           << "Site Link HQ-LYON: sites are DEFAULT-FIRST-SITE-NAME; expected also LYON.";
    QTest::newRow("a list holds a member") << LabGoal{K::Holds, IP + "/hq-lyon", {}, "linkednames", "default-first-site-name"}
                                           << true << "Site Link HQ-LYON: sites include default-first-site-name.";
    QTest::newRow("members by name") << LabGoal{K::Holds, "Active Directory Users and Computers/quendal.local/Users/Domain Admins", {},
                                                "Members", "administrator"}
                                     << true << "Group Domain Admins: members include administrator.";
    QTest::newRow("lacks, but holds") << LabGoal{K::Lacks, IP + "/HQ-LYON", {}, "LinkedNames", "Default-First-Site-Name"} << false
                                      << "Site Link HQ-LYON: sites are DEFAULT-FIRST-SITE-NAME; expected without Default-First-Site-Name.";
    QTest::newRow("count") << LabGoal{K::Count, Sites, "TADSSite", {}, "2"} << true << "Container Sites holds 2 of type Site.";
    QTest::newRow("count differs") << LabGoal{K::Count, IP, "TADSSiteLink", {}, "3"} << false
                                   << "Inter-site Transport IP holds 2 of type Site Link; expected 3.";
    QTest::newRow("an unknown field") << LabGoal{K::Field, Sites + "/Lyon", {}, "Cost", "100"} << false << "Site LYON has no field Cost.";
    QTest::newRow("an unknown class") << LabGoal{K::Exists, Sites + "/Lyon", "TADSRouter", {}, {}} << false
                                      << "The goal names the unknown class TADSRouter.";
    QTest::newRow("a kind this program does not know") << LabGoal{K::Unknown, Sites + "/Lyon", {}, "resembles", {}} << false
                                                       << "The goal is of a kind this program does not know: \"resembles\".";
    QTest::newRow("a field of nothing") << LabGoal{K::Field, Sites + "/Subnets/10.9.0.0/16", {}, "Site", "LYON"} << false
                                        << "Nothing is at " + Sites + "/Subnets/10.9.0.0/16; expected an object there.";
}

void TestGoalEvaluator::judge()
{
    QFETCH(LabGoal, goal);
    QFETCH(bool, passed);
    QFETCH(QString, text);
    const LabDirectory lab;
    const GoalResult result = GoalEvaluator(lab.directory).judge(goal);
    QCOMPARE(result.text, text);
    QCOMPARE(result.passed, passed);
}

using Step = std::function<void(LabDirectory &)>;
Q_DECLARE_METATYPE(Step)

void TestGoalEvaluator::keptValuesAreGoals_data()
{
    QTest::addColumn<LabGoal>("goal");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    using K = LabGoal::Kind;
    const QString hq = Sites + "/Default-First-Site-Name";
    const QString server = hq + "/Servers/QUENDALSERVER";
    const auto link = [](LabDirectory &lab) { return lab.hqLyon; };

    QTest::newRow("a number") << LabGoal{K::Field, IP + "/HQ-LYON", {}, "Cost", "50"}
                              << Step([=](LabDirectory &lab) { link(lab)->Cost = 50; })
                              << "Site Link HQ-LYON: cost is 100; expected 50." << "Site Link HQ-LYON: cost is 50.";
    QTest::newRow("a schedule's span") << LabGoal{K::Holds, IP + "/HQ-LYON", {}, "Schedule", "monday 8:00 to 18:00"}
                                       << Step([=](LabDirectory &lab) {
                                              for (int hour = 8; hour < 18; ++hour)
                                                  link(lab)->Schedule.setAvailable(1, hour, false);
                                          })
                                       << "Site Link HQ-LYON: hours without replication are none; expected also monday 8:00 to 18:00."
                                       << "Site Link HQ-LYON: hours without replication include monday 8:00 to 18:00.";
    QTest::newRow("a choice") << LabGoal{K::Field, server + "/NTDS Settings/FROM-LYONDC", {}, "Transport", "IP"}
                              << Step([](LabDirectory &lab) {
                                     static_cast<TADSConnection *>(lab.at(Sites + "/Default-First-Site-Name/Servers/QUENDALSERVER/NTDS Settings/FROM-LYONDC"))
                                         ->Transport = QStringLiteral("IP");
                                 })
                              << "Connections FROM-LYONDC: transport is RPC; expected IP." << "Connections FROM-LYONDC: transport is IP.";
    QTest::newRow("a list of choices") << LabGoal{K::Holds, server, {}, "BridgeheadTransports", "IP"}
                                       << Step([=](LabDirectory &lab) { static_cast<TADSServer *>(lab.at(server))->BridgeheadTransports = {"IP"}; })
                                       << "Server QUENDALSERVER: bridgehead transports are none; expected also IP."
                                       << "Server QUENDALSERVER: bridgehead transports include IP.";
    QTest::newRow("a flag set at first") << LabGoal{K::Field, IP, {}, "BridgeAllSiteLinks", "no"}
                                         << Step([](LabDirectory &lab) { static_cast<TADSInterSiteTransport *>(lab.at(IP))->BridgeAllSiteLinks = false; })
                                         << "Inter-site Transport IP: Bridge all site links is yes; expected no."
                                         << "Inter-site Transport IP: Bridge all site links is no.";
    QTest::newRow("a flag of the domain controller")
        << LabGoal{K::Field, server + "/NTDS Settings", {}, "GlobalCatalog", "no"}
        << Step([=](LabDirectory &lab) { static_cast<TADSNTDSSetting *>(lab.at(server + "/NTDS Settings"))->GlobalCatalog = false; })
        << "Domain Controller Settings NTDS Settings: Global Catalog is yes; expected no."
        << "Domain Controller Settings NTDS Settings: Global Catalog is no.";
    QTest::newRow("a text") << LabGoal{K::Field, hq + "/Licensing Site Settings", {}, "LicensingComputer", "ZIRN-46DLX2II"}
                            << Step([=](LabDirectory &lab) {
                                   static_cast<TADSSiteLicense *>(lab.at(hq + "/Licensing Site Settings"))->LicensingComputer = "ZIRN-46DLX2II";
                               })
                            << "Licensing Site Settings Licensing Site Settings: licensing computer is none; expected ZIRN-46DLX2II."
                            << "Licensing Site Settings Licensing Site Settings: licensing computer is ZIRN-46DLX2II.";
}

void TestGoalEvaluator::keptValuesAreGoals()
{
    QFETCH(LabGoal, goal);
    QFETCH(Step, step);
    QFETCH(QString, before);
    QFETCH(QString, after);
    LabDirectory lab;
    auto *ntds = lab.at(Sites + "/Default-First-Site-Name/Servers/QUENDALSERVER/NTDS Settings");
    lab.directory.AddChild(ntds, std::make_unique<TADSConnection>())->SetName(QStringLiteral("FROM-LYONDC"));
    const GoalResult fails = GoalEvaluator(lab.directory).judge(goal);
    QCOMPARE(fails.text, before);
    QVERIFY(!fails.passed);
    step(lab);
    const GoalResult passes = GoalEvaluator(lab.directory).judge(goal);
    QCOMPARE(passes.text, after);
    QVERIFY(passes.passed);
}

namespace {

/** The unit Sales in quendal.local and, in it, the group Sales Admins, with no access entry of the group on Sales yet. */
struct DelegatedUnit
{
    LabDirectory lab;
    TBaseADSObject *sales = nullptr;
    TBaseADSObject *admins = nullptr;

    DelegatedUnit()
    {
        sales = lab.directory.AddChild(lab.at("Active Directory Users and Computers/quendal.local"), std::make_unique<TADSOrgUnit>());
        sales->SetName(QStringLiteral("Sales"));
        lab.directory.InitSecurity(sales);
        admins = lab.directory.AddChild(sales, std::make_unique<TADSGroup>());
        admins->SetName(QStringLiteral("Sales Admins"));
    }

    /** The lines the Delegation of Control Wizard grants for "Create, delete, and manage user accounts". */
    void delegate()
    {
        AccessGrant::Allow(*sales, admins->Id, {"Create User Objects", "Delete User Objects", "Full Control (User objects)"});
    }

    TAClObject *entry() const
    {
        for (const auto &held : sales->AccessEntries)
            if (held->PrincipalId == admins->Id)
                return held.get();
        return nullptr;
    }
};

using UnitStep = std::function<void(DelegatedUnit &)>;

} // namespace

Q_DECLARE_METATYPE(UnitStep)

void TestGoalEvaluator::grantsAndWithholdsReadTheSecurityPage_data()
{
    // Each case is judged both ways: "withholds" passes exactly where "grants" fails, while the principal is there.
    QTest::addColumn<UnitStep>("step");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("grantsText");
    QTest::addColumn<QString>("withholdsText");
    const QString about = "Organizational Unit Sales: Sales Admins";

    QTest::newRow("no entry for the principal")
        << UnitStep([](DelegatedUnit &) {}) << "Full Control (User objects)" << "Sales Admins" << false
        << about + " has no access entry; expected one that allows Full Control (User objects)."
        << about + " has no access entry.";
    QTest::newRow("delegated, names in any case")
        << UnitStep([](DelegatedUnit &unit) { unit.delegate(); }) << "full control (user objects)" << "sales admins" << true
        << "Organizational Unit Sales: sales admins is allowed full control (user objects)."
        << "Organizational Unit Sales: sales admins is allowed Create User Objects, Delete User Objects, Full Control (User objects); "
           "expected without full control (user objects).";
    QTest::newRow("a line the delegation does not grant")
        << UnitStep([](DelegatedUnit &unit) { unit.delegate(); }) << "Reset Password (User objects)" << "Sales Admins" << false
        << about + " is allowed Create User Objects, Delete User Objects, Full Control (User objects); expected also Reset Password (User objects)."
        << about + " is allowed Create User Objects, Delete User Objects, Full Control (User objects), not Reset Password (User objects).";
    QTest::newRow("the principal removed on the Security page")
        << UnitStep([](DelegatedUnit &unit) {
               unit.delegate();
               auto &entries = unit.sales->AccessEntries;
               std::erase_if(entries, [&](const auto &held) { return held.get() == unit.entry(); });
           })
        << "Full Control (User objects)" << "Sales Admins" << false
        << about + " has no access entry; expected one that allows Full Control (User objects)."
        << about + " has no access entry.";
    QTest::newRow("every Allow cleared, the entry kept")
        << UnitStep([](DelegatedUnit &unit) {
               unit.delegate();
               for (const auto &line : unit.entry()->Permissions)
                   line->Allow = false;
           })
        << "Create User Objects" << "Sales Admins" << false
        << about + " is allowed none; expected also Create User Objects." << about + " is allowed nothing.";
    QTest::newRow("the line denied")
        << UnitStep([](DelegatedUnit &unit) {
               unit.delegate();
               for (const auto &line : unit.entry()->Permissions)
                   if (line->Name == "Full Control (User objects)") {
                       line->Allow = false;
                       line->Deny = true;
                   }
           })
        << "Full Control (User objects)" << "Sales Admins" << false
        << about + " is allowed Create User Objects, Delete User Objects; expected also Full Control (User objects)."
        << about + " is allowed Create User Objects, Delete User Objects, not Full Control (User objects).";
    QTest::newRow("the principal deleted: its entry names no one")
        << UnitStep([](DelegatedUnit &unit) {
               unit.delegate();
               Directory::RemoveChild(unit.admins);
               unit.admins = nullptr;
           })
        << "Full Control (User objects)" << "Sales Admins" << false
        << about + " has no access entry; expected one that allows Full Control (User objects)."
        << "Sales Admins is not in the directory; expected it kept, without Full Control (User objects) on Organizational Unit Sales.";
    QTest::newRow("another principal's grant is not this one's")
        << UnitStep([](DelegatedUnit &unit) {
               AccessGrant::Allow(*unit.sales, unit.lab.directory.FindIdByName("Domain Admins"), {"Full Control (User objects)"});
           })
        << "Full Control (User objects)" << "Sales Admins" << false
        << about + " has no access entry; expected one that allows Full Control (User objects)."
        << about + " has no access entry.";
}

void TestGoalEvaluator::grantsAndWithholdsReadTheSecurityPage()
{
    QFETCH(UnitStep, step);
    QFETCH(QString, line);
    QFETCH(QString, principal);
    QFETCH(bool, granted);
    QFETCH(QString, grantsText);
    QFETCH(QString, withholdsText);
    DelegatedUnit unit;
    step(unit);
    const QString path = "Active Directory Users and Computers/quendal.local/Sales";
    const GoalEvaluator judge(unit.lab.directory);
    const GoalResult grants = judge.judge(LabGoal{LabGoal::Kind::Grants, path, {}, line, principal});
    const GoalResult withholds = judge.judge(LabGoal{LabGoal::Kind::Withholds, path, {}, line, principal});
    QCOMPARE(grants.text, grantsText);
    QCOMPARE(grants.passed, granted);
    QCOMPARE(withholds.text, withholdsText);
    // Only a principal that is still there can be said to be withheld a line.
    QCOMPARE(withholds.passed, !granted && unit.admins);
}

void TestGoalEvaluator::pathsFollowNamesThatHoldSlashes()
{
    LabDirectory lab;
    // A container named like the subnet's first part must not hide the subnet.
    TBaseADSObject *subnets = lab.at(Sites + "/Subnets");
    TBaseADSObject *decoy = lab.directory.AddChild(subnets, std::make_unique<TBaseADSObject>());
    decoy->SetName(QStringLiteral("10.1.0.0"));
    QCOMPARE(ObjectAtPath(lab.directory.Root(), Sites + "/Subnets/10.1.0.0/16"), lab.subnet);
    QCOMPARE(ObjectAtPath(lab.directory.Root(), Sites + "/Subnets/10.1.0.0"), decoy);
    QVERIFY(!ObjectAtPath(lab.directory.Root(), Sites + "/Subnets/10.1.0.0/1"));
    QVERIFY(!ObjectAtPath(lab.directory.Root(), QString()));

    // A slash that comes into a container's names after its first lookup, by a rename or an addition, is followed too.
    TBaseADSObject *sites = lab.at(Sites);
    TBaseADSObject *site = lab.at(Sites + "/Default-First-Site-Name");
    QVERIFY(site);
    site->SetName(QStringLiteral("Head/Office"));
    QCOMPARE(ObjectAtPath(lab.directory.Root(), Sites + "/head/office"), site);
    TBaseADSObject *branch = lab.directory.AddChild(sites, std::make_unique<TADSSite>());
    branch->SetName(QStringLiteral("Branch/East"));
    QCOMPARE(ObjectAtPath(lab.directory.Root(), Sites + "/Branch/East"), branch);
    QCOMPARE(ObjectAtPath(lab.directory.Root(), Sites + "/Subnets/10.1.0.0/16"), lab.subnet);
}

void TestGoalEvaluator::everyGoalIsJudgedInOrder()
{
    const LabDirectory lab;
    const vantrel::GoalResults results = GoalEvaluator(lab.directory).judge(vantrel::LabGoals{
        {LabGoal::Kind::Absent, Sites + "/Lyon", {}, {}, {}}, {LabGoal::Kind::Exists, Sites + "/Lyon", {}, {}, {}}});
    QCOMPARE(results.size(), 2);
    QVERIFY(!results[0].passed);
    QVERIFY(results[1].passed);
}

QTEST_GUILESS_MAIN(TestGoalEvaluator)
#include "TestGoalEvaluator.moc"
