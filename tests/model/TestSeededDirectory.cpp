#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "model/DirectorySeeder.h"
#include "model/PrincipalDisplayName.h"
#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroup.h"
#include "model/TADSPrinter.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"
#include "platform/SettingsStore.h"
#include "support/ConsoleFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cxxabi.h>

using namespace vantrel;
using namespace adsconsole;

namespace {

QString className(const TBaseADSObject *object)
{
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    QString result = QString::fromLatin1(name);
    std::free(name);
    return result.remove(QLatin1String("adsconsole::"));
}

QStringList dumpTree(const TBaseADSObject *object, int depth = 0)
{
    const QString flags = QString(object->IsContainer ? "C" : "") + (object->CanModify ? "M" : "") + (object->Listed ? "" : "H");
    QStringList lines{QString(depth * 2, ' ')
                      + QStringList{className(object), object->Name, object->TypeName, object->Description,
                                    QString("%1/%2").arg(object->ImageIndex).arg(object->SelectedImageIndex),
                                    flags.isEmpty() ? "-" : flags}
                            .join(" | ")};
    for (const TBaseADSObject *child : object->Children)
        lines += dumpTree(child, depth + 1);
    return lines;
}

const QStringList userLines{
    "Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects",
    "Change Password", "Receive As", "Reset Password", "Send As", "Read Phone and Mail Options",
    "Write Phone and Mail Options", "Read General Information", "Write General Information",
    "Read Group Membership", "Write Group Membership", "Read Personal Information",
    "Write Personal Information", "Read Public Information", "Write Public Information",
    "Read Remote Access Information", "Write Remote Access Information", "Read Account Restrictions",
    "Write Account Restrictions", "Read Logon Information", "Write Logon Information",
    "Read Web Information", "Write Web Information"};
const QStringList groupLines{
    "Full Control", "Read", "Write", "Read and Apply Group Policy", "Create All Child Objects",
    "Delete All Child Objects", "Add/Remove self as member", "Send To", "Read Phone and Mail Options",
    "Write Phone and Mail Options"};
const QStringList computerLines{
    "Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects",
    "Change Password", "Receive As", "Reset Password", "Send As", "Validated write to DNS host name",
    "Validated write to service principal name", "Read Personal Information", "Write Personal Information",
    "Read Public Information", "Write Public Information", "Read Account Restrictions",
    "Write Account Restrictions"};
const QStringList containerLines{"Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects"};
const QStringList policyLines{
    "Full Control", "Read", "Write", "Read and Apply Group Policy", "Create All Child Objects",
    "Delete All Child Objects", "Apply Group Policy"};
const QStringList resourceLines{"Full Control", "Read", "Write"};

const QStringList accountPrincipals{
    "Account Operators  (QUENDAL\\Account Operators)", "Administrators  (QUENDAL\\Administrators)",
    "Authenticated Users", "Cert Publishers  (QUENDAL\\Cert Publishers)",
    "Domain Admins  (QUENDAL\\Domain Admins)", "Enterprise Admins  (QUENDAL\\Enterprise Admins)",
    "Everyone", "SELF", "SYSTEM"};
const QStringList resourcePrincipals{
    "Account Operators  (QUENDAL\\Account Operators)", "CREATOR OWNER", "Authenticated Users",
    "Domain Admins  (QUENDAL\\Domain Admins)", "Enterprise Admins  (QUENDAL\\Enterprise Admins)", "SYSTEM"};

const QStringList firstUsers{"Active Directory Users and Computers", "quendal.local", "Users"};
const QStringList secondUsers{"Active Directory Users and Computers", "marrowind.local", "Users"};
const QStringList sites{"Active Directory Sites and Services", "Sites"};

} // namespace

class TestSeededDirectory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        m_directory = std::make_unique<Directory>();
        SeedDirectory(*m_directory, SeedPasswords::FromSettings(SettingsStore(m_home.filePath("none.ini"))));
    }

    void wholeTreeInBuildOrder();
    void seededAccounts();
    void passwordsComeFromTheSettings();
    void namesResolveToTheFirstDomain();
    void defaultSecurity_data();
    void defaultSecurity();
    void nothingIsAllowedOrDenied();
    void objectsCreatedLaterGetSecurityOnlyWhenAsked();

private:
    QTemporaryDir m_home;
    std::unique_ptr<Directory> m_directory;
};

void TestSeededDirectory::wholeTreeInBuildOrder()
{
    QFile file(SEEDED_TREE_FILE);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    expected.removeFirst(); // the column legend
    const QStringList actual = dumpTree(m_directory->Root());
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

void TestSeededDirectory::seededAccounts()
{
    for (const QStringList &usersPath : {firstUsers, secondUsers}) {
        const TBaseADSObject *users = objectAt(*m_directory, usersPath);
        QVERIFY(users);
        struct Expected { const char *name, *logon, *preWin2000; bool cannotChange, neverExpires, disabled; };
        const Expected rows[] = {
            {"Administrator", "Administrator", "Administrator", false, true, false},
            {"Guest", "Guest", "guest", true, false, true},
            {"IUSR_QUENDALSVR", "IUSR_QUENDALSVR", "IUSR_QUENDALSVR", false, true, false},
            {"IWAM_QUENDALSVR", "IWAM_QUENDALSVR", "IWAM_QUENDALSVR", false, true, false},
            {"krbtgt", "krbtgt", "krbtgt", true, false, true},
        };
        for (int i = 0; i < 5; ++i) {
            auto *user = dynamic_cast<const TADSUser *>(users->Children[i]);
            QVERIFY(user);
            QCOMPARE(user->Name, QString(rows[i].name));
            QCOMPARE(user->LogonName, QString(rows[i].logon));
            QCOMPARE(user->PreWin2000LogonName, QString(rows[i].preWin2000));
            QVERIFY(!user->MustChangePassword);
            QCOMPARE(user->CannotChangePassword, rows[i].cannotChange);
            QCOMPARE(user->PasswordNeverExpires, rows[i].neverExpires);
            QCOMPARE(user->AccountDisabled, rows[i].disabled);
            QVERIFY(user->FirstName.isEmpty() && user->Initials.isEmpty() && user->LastName.isEmpty());
            QCOMPARE(user->UpnSuffix, QString("quendal.local"));
            QVERIFY(!user->Password.isEmpty());
            QVERIFY(user->MemberOf.isEmpty());
            QCOMPARE(user->Manager, QString("NA"));
        }
        auto password = [&](int i) { return static_cast<const TADSUser *>(users->Children[i])->Password; };
        QCOMPARE(password(2), password(0));
        QCOMPARE(password(3), password(0));
        for (int i = 5; i < 8; ++i) {
            auto *group = dynamic_cast<const TADSGroup *>(users->Children[i]);
            QVERIFY(group && group->Members.isEmpty());
            QCOMPARE(group->PreWin2000Name, group->Name);
        }
    }
    auto *second = dynamic_cast<TDomainContainer *>(objectAt(*m_directory, {"Active Directory Users and Computers", "marrowind.local"}));
    QCOMPARE(second->NetbiosName, QString("MARROWIND"));
    QVERIFY(second->GpoLinks.isEmpty());
    auto *computer = dynamic_cast<TADSComputer *>(objectAt(*m_directory, {"Active Directory Users and Computers", "marrowind.local", "Computers", "ZIRN-46DLX2II"}));
    QVERIFY(computer && computer->PreWin2000Name.isEmpty() && computer->DnsName.isEmpty() && computer->JoinPrincipal.isEmpty());
    auto *site = dynamic_cast<TADSSite *>(objectAt(*m_directory, {"Active Directory Sites and Services", "Sites", "Default-First-Site-Name"}));
    // The forest as its first domain controller makes it: the default link holds the first site, which holds its
    // settings, and the controller is a global catalog.
    auto *link = dynamic_cast<TADSSiteLink *>(objectAt(*m_directory, sites + QStringList{"Inter-Site Transports", "IP", "DEFAULTIPSITELINK"}));
    QVERIFY(site && link);
    QCOMPARE(site->SiteLinks, QList<TADSSiteLink *>{link});
    QCOMPARE(link->LinkedNames, QStringList{"Default-First-Site-Name"});
    QCOMPARE(std::tuple(link->Cost, link->ReplInterval, link->Schedule.spans()), std::tuple(100, 180, QStringList()));
    QVERIFY(dynamic_cast<TADSSiteSettings *>(objectAt(*m_directory, sites + QStringList{"Default-First-Site-Name", "NTDS Site Settings"})));
    auto *server = dynamic_cast<TADSServer *>(objectAt(*m_directory, sites + QStringList{"Default-First-Site-Name", "Servers", "QUENDALSERVER"}));
    QVERIFY(server && server->IsDomainController());
    QVERIFY(dynamic_cast<TADSNTDSSetting *>(server->Children.first())->GlobalCatalog);
}

void TestSeededDirectory::passwordsComeFromTheSettings()
{
    SettingsStore settings(m_home.filePath("seed.ini"));
    QVERIFY(settings.writeString("Directory", "ServicePassword", "from-settings"));
    Directory directory;
    SeedDirectory(directory, SeedPasswords::FromSettings(settings));
    auto *admin = dynamic_cast<TADSUser *>(objectAt(directory, firstUsers + QStringList{"Administrator"}));
    auto *guest = dynamic_cast<TADSUser *>(objectAt(directory, firstUsers + QStringList{"Guest"}));
    QCOMPARE(admin->Password, QString("from-settings"));
    QVERIFY(!guest->Password.isEmpty() && guest->Password != "from-settings");
}

void TestSeededDirectory::namesResolveToTheFirstDomain()
{
    QCOMPARE(m_directory->FindIdByName("Domain Admins"), objectAt(*m_directory, firstUsers + QStringList{"Domain Admins"})->Id);
    QCOMPARE(m_directory->FindIdByName("account operators"),
             objectAt(*m_directory, {"Active Directory Users and Computers", "quendal.local", "BuiltIn", "Account Operators"})->Id);

    // Pickers offer both domains' accounts and the unlisted well-known principals.
    QList<TBaseADSObject *> found;
    CollectByClass(m_directory->Root(), found, ClassFilter::UsersAndGroups);
    QCOMPARE(found.size(), 5 + 2 * (9 + 5 + 3));
    QCOMPARE(found.first()->Name, QString("Authenticated Users"));
    found.clear();
    CollectByClass(m_directory->Root(), found, ClassFilter::Domains);
    QCOMPARE(found.size(), 2);
}

void TestSeededDirectory::defaultSecurity_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("principals");

    const QStringList none;
    QTest::newRow("user") << firstUsers + QStringList{"Administrator"} << userLines << accountPrincipals;
    QTest::newRow("second domain user") << secondUsers + QStringList{"krbtgt"} << userLines << accountPrincipals;
    QTest::newRow("group") << firstUsers + QStringList{"Domain Admins"} << groupLines << accountPrincipals;
    QTest::newRow("computer") << QStringList{"Active Directory Users and Computers", "marrowind.local", "Computers", "ZIRN-46DLX2II"} << computerLines << accountPrincipals;
    QTest::newRow("domain controllers unit") << QStringList{"Active Directory Users and Computers", "quendal.local", "Domain Controllers"} << containerLines << accountPrincipals;
    QTest::newRow("group policy") << QStringList{"Active Directory Users and Computers", "quendal.local", "Test Domain Policy GPO"} << policyLines << resourcePrincipals;
    QTest::newRow("domain") << QStringList{"Active Directory Users and Computers", "quendal.local"} << containerLines << resourcePrincipals;
    QTest::newRow("sites and services root") << QStringList{"Active Directory Sites and Services"} << containerLines << resourcePrincipals;
    QTest::newRow("site") << sites + QStringList{"Default-First-Site-Name"} << containerLines << resourcePrincipals;
    QTest::newRow("server") << sites + QStringList{"Default-First-Site-Name", "Servers", "QUENDALSERVER"} << containerLines << resourcePrincipals;
    QTest::newRow("ntds settings") << sites + QStringList{"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"} << userLines << accountPrincipals;
    QTest::newRow("certificate template") << QStringList{"Active Directory Sites and Services", "Services", "Public Key Services", "Certificate Templates", "CA"} << userLines << accountPrincipals;
    QTest::newRow("site link") << sites + QStringList{"Inter-Site Transports", "IP", "DEFAULTIPSITELINK"} << none << none;
    QTest::newRow("licensing") << sites + QStringList{"Default-First-Site-Name", "Licensing Site Settings"} << none << none;
    QTest::newRow("root") << QStringList{} << none << none;
}

void TestSeededDirectory::defaultSecurity()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, principals);
    const TBaseADSObject *object = objectAt(*m_directory, path);
    QVERIFY(object);

    QStringList templateNames;
    for (const auto &line : object->PermissionTemplate)
        templateNames << line->Name;
    QCOMPARE(templateNames, lines);

    QStringList shown;
    for (const auto &entry : object->AccessEntries) {
        shown << PrincipalDisplayName(m_directory->FindById(entry->PrincipalId));
        QStringList entryLines;
        for (const auto &line : entry->Permissions) {
            entryLines << line->Name;
            QCOMPARE(line->FullControl, line->Name == "Full Control");
        }
        QCOMPARE(entryLines, lines);
    }
    QCOMPARE(shown, principals);
}

void TestSeededDirectory::nothingIsAllowedOrDenied()
{
    int entries = 0;
    QStringList objectsWithSetLines;
    VisitPreOrder(m_directory->Root(), [&](TBaseADSObject *object) {
        bool set = false;
        for (const auto &line : object->PermissionTemplate)
            set = set || line->Allow || line->Deny;
        for (const auto &entry : object->AccessEntries) {
            ++entries;
            for (const auto &line : entry->Permissions)
                set = set || line->Allow || line->Deny;
        }
        if (set)
            objectsWithSetLines << object->Name;
        return true;
    });
    QCOMPARE(objectsWithSetLines, QStringList());
    QVERIFY(entries > 500);
}

void TestSeededDirectory::objectsCreatedLaterGetSecurityOnlyWhenAsked()
{
    TBaseADSObject *users = objectAt(*m_directory, firstUsers);
    auto *printer = m_directory->AddChild(users, std::make_unique<TADSPrinter>());
    m_directory->InitSecurity(printer);
    QStringList shown;
    for (const auto &entry : printer->AccessEntries)
        shown << PrincipalDisplayName(m_directory->FindById(entry->PrincipalId));
    QCOMPARE(shown, resourcePrincipals);

    auto *subnet = m_directory->AddChild(objectAt(*m_directory, sites + QStringList{"Subnets"}), std::make_unique<TADSSubnet>());
    auto *connection = m_directory->AddChild(objectAt(*m_directory, sites + QStringList{"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"}),
                                             std::make_unique<TADSConnection>());
    QVERIFY(subnet->AccessEntries.empty() && subnet->PermissionTemplate.empty());
    QVERIFY(connection->AccessEntries.empty() && connection->PermissionTemplate.empty());
}

QTEST_GUILESS_MAIN(TestSeededDirectory)
#include "TestSeededDirectory.moc"
