// The Sites and Services creation dialogs, driven as a learner would.
#include "model/TADSGenericContainer.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "pickers/TLOMAfFind.h"
#include "support/ScriptedAnswerer.h"
#include "sites/Tnewconnectiondlg.h"
#include "sites/Tnewserverdlg.h"
#include "sites/Tnewsitedlg.h"
#include "sites/Tnewsitelinkbridgedlg.h"
#include "sites/Tnewsitelinkdlg.h"
#include "sites/Tnewsubnetdlg.h"
#include "support/AccessibleText.h"
#include "support/ModalSteps.h"
#include "support/ConsoleFixture.h"
#include "widgets/IpAddressEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

class TestSiteDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newSiteJoinsTheSelectedLink();
    void newSiteNeedsALink();
    void newSiteOkFollowsTheName();
    void siteNameRules_data();
    void siteNameRules();
    void newSiteKeepsItsNameAndRefillsItsList();
    void newSubnetIsNamedFromAddressAndMask();
    void newSubnetNeedsASite();
    void newSubnetRefusesAMaskWithAGap();
    void newSubnetKeepsItsAddressAndRefillsItsList();
    void newSiteLinkNeedsTwoSites();
    void newSiteLinkNeedsAName();
    void newBridgeStartsWithEveryLinkOfItsTransport();
    void newServerUnderANewSite();
    void newConnectionAfterTheFinder();
    void newConnectionStopsWhenTheFinderIsCancelled();
    void valuesAreReadUnderTheirCaptions();

private:
    TBaseADSObject *sites(const QStringList &below = {})
    {
        return objectAt(*m_directory, QStringList{"Active Directory Sites and Services", "Sites"} + below);
    }
    TADSSiteLink *defaultLink()
    {
        return dynamic_cast<TADSSiteLink *>(sites({"Inter-Site Transports", "IP", "DEFAULTIPSITELINK"}));
    }
    /** Creates a site through the dialog, joined to the seeded link. */
    TADSSite *createSite(const QString &name);

    std::unique_ptr<Directory> m_directory;
};

namespace {

template<class T>
T *control(QWidget *dialog, const char *name)
{
    T *found = Control<T>(dialog, name);
    if (!found)
        qWarning("no control %s", name);
    return found;
}

QPushButton *okOf(QWidget *dialog) { return control<QPushButton>(dialog, "btnOk"); }
QLineEdit *nameOf(QWidget *dialog) { return control<QLineEdit>(dialog, "edName"); }

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

bool selectEntry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.first());
    return true;
}

QStringList childNames(const TBaseADSObject *object)
{
    QStringList names;
    for (const TBaseADSObject *child : object->Children)
        names.append(child->Name);
    return names;
}

bool hasNoSecurity(const TBaseADSObject *object)
{
    return object->PermissionTemplate.empty() && object->AccessEntries.empty();
}

} // namespace

void TestSiteDialogs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSiteDialogs::init()
{
    m_directory = SeededDirectory();
}

TADSSite *TestSiteDialogs::createSite(const QString &name)
{
    ScriptedAnswerer answers;
    Tnewsitedlg dialog;
    dialog.prepare(*m_directory, sites());
    dialog.show();
    nameOf(&dialog)->setText(name);
    SelectRow(control<QTreeWidget>(&dialog, "lvSiteLinks"), "DEFAULTIPSITELINK");
    QTest::mouseClick(okOf(&dialog), Qt::LeftButton);
    return dynamic_cast<TADSSite *>(dialog.createdObject());
}

void TestSiteDialogs::newSiteJoinsTheSelectedLink()
{
    ScriptedAnswerer answers;
    Tnewsitedlg dialog;
    dialog.prepare(*m_directory, sites());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("New Object - Site"));
    QCOMPARE(dialog.createInText(), QString("quendal.local/Configuration/Sites"));
    auto *links = control<QTreeWidget>(&dialog, "lvSiteLinks");
    QCOMPARE(links->headerItem()->text(0), QString("Link Name"));
    QCOMPARE(links->headerItem()->text(1), QString("Transport"));
    QCOMPARE(ColumnTexts(links), QStringList{"DEFAULTIPSITELINK"});
    QCOMPARE(ColumnTexts(links, 1), QStringList{"IP"});

    nameOf(&dialog)->setText("Branch-1");
    QVERIFY(SelectRow(links, "DEFAULTIPSITELINK"));
    Click(okOf(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    auto *site = dynamic_cast<TADSSite *>(sites({"Branch-1"}));
    QVERIFY(site);
    QCOMPARE(dialog.createdObject(), site);
    QCOMPARE(sites()->Children.last(), site);
    QCOMPARE(childNames(site), QStringList({"Servers", "Licensing Site Settings", "NTDS Site Settings"}));
    TBaseADSObject *servers = site->Children[0];
    QVERIFY(dynamic_cast<TADSGenericContainer *>(servers));
    QCOMPARE(servers->TypeName, QString("Container"));
    QVERIFY(servers->Description.isEmpty());
    QVERIFY(servers->CanModify);
    QVERIFY(servers->Children.isEmpty());
    QVERIFY(dynamic_cast<TADSSiteLicense *>(site->Children[1]));
    QVERIFY(dynamic_cast<TADSSiteSettings *>(site->Children[2]));
    QCOMPARE(defaultLink()->LinkedNames, QStringList({"Default-First-Site-Name", "Branch-1"}));
    QCOMPARE(site->SiteLinks, QList<TADSSiteLink *>{defaultLink()});
    for (const TBaseADSObject *object : QList<const TBaseADSObject *>{site, servers, site->Children[1], site->Children[2]})
        QVERIFY(hasNoSecurity(object));

    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Warning);
    QCOMPARE(answers.shown()[0].text,
             QString("Site Branch-1 has been created.  To finish configuration of Branch-1:\n\n"
                     "Ensure that Branch-1 is linked to other sites with site links as appropriate.\n\n"
                     "Add subnets for Branch-1 to the Subnets container. \n\n"
                     "Install one or more domain controllers, or move existing domain controllers into the site.\n\n"
                     "Select a licensing computer for Branch-1"));
}

void TestSiteDialogs::newSiteNeedsALink()
{
    ScriptedAnswerer answers;
    Tnewsitedlg dialog;
    dialog.prepare(*m_directory, sites());
    dialog.show();
    nameOf(&dialog)->setText("Branch-1");
    const qsizetype before = sites()->Children.size();
    Click(okOf(&dialog));
    QVERIFY(dialog.isVisible());
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Warning);
    QCOMPARE(answers.shown()[0].text, QString("Select a site link that contains this new site."));
    QCOMPARE(sites()->Children.size(), before);
    QCOMPARE(defaultLink()->LinkedNames, QStringList{"Default-First-Site-Name"});
}

void TestSiteDialogs::newSiteOkFollowsTheName()
{
    Tnewsitedlg dialog;
    dialog.prepare(*m_directory, sites());
    QVERIFY(!okOf(&dialog)->isEnabled());
    nameOf(&dialog)->setText("B");
    QVERIFY(okOf(&dialog)->isEnabled());
    nameOf(&dialog)->clear();
    QVERIFY(!okOf(&dialog)->isEnabled());
}

void TestSiteDialogs::siteNameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters, digits and a hyphen") << "Branch-1" << true;
    QTest::newRow("a blank") << "Branch 1" << false;
    QTest::newRow("a period") << "Branch.1" << false;
    QTest::newRow("digits only") << "123" << false;
    QTest::newRow("digits and a hyphen") << "1-2" << true;
    QTest::newRow("63 characters") << QString(63, 'a') << true;
    QTest::newRow("70 characters") << QString(70, 'a') << false;
    QTest::newRow("an underscore") << "Branch_1" << false;
}

void TestSiteDialogs::siteNameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    ScriptedAnswerer answers;
    Tnewsitedlg dialog;
    dialog.prepare(*m_directory, sites());
    dialog.show();
    nameOf(&dialog)->setText(name);
    QVERIFY(SelectRow(control<QTreeWidget>(&dialog, "lvSiteLinks"), "DEFAULTIPSITELINK"));
    Click(okOf(&dialog));
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(sites({name}) != nullptr, accepted);
    QCOMPARE(answers.shown().size(), 1);
    if (!accepted) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(answers.shown()[0].kind, MessageKind::Error);
        QCOMPARE(answers.shown()[0].text,
                 QString("The site name is not valid.  Site names are limited to 63 English characters.  "
                         "A site name can contain letters (a-z, A-Z), numbers (0-9), and hyphens (-). "
                         "It cannot contain spaces, periods (.), or only numbers."));
        QCOMPARE(defaultLink()->LinkedNames, QStringList{"Default-First-Site-Name"});
    }
}

void TestSiteDialogs::newSiteKeepsItsNameAndRefillsItsList()
{
    Tnewsitedlg dialog;
    dialog.prepare(*m_directory, sites());
    dialog.show();
    nameOf(&dialog)->setText("Branch-1");
    QVERIFY(SelectRow(control<QTreeWidget>(&dialog, "lvSiteLinks"), "DEFAULTIPSITELINK"));
    Click(control<QPushButton>(&dialog, "btnCancel"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(sites()->Children.size(), 3);

    // A link in the SMTP transport appears at the next opening, with its transport.
    TBaseADSObject *smtp = sites({"Inter-Site Transports", "SMTP"});
    m_directory->AddChild(smtp, std::make_unique<TADSSiteLink>())->SetName("MAILLINK");
    dialog.prepare(*m_directory, sites());
    QCOMPARE(nameOf(&dialog)->text(), QString("Branch-1"));
    QVERIFY(okOf(&dialog)->isEnabled());
    auto *links = control<QTreeWidget>(&dialog, "lvSiteLinks");
    QCOMPARE(ColumnTexts(links), QStringList({"DEFAULTIPSITELINK", "MAILLINK"}));
    QCOMPARE(ColumnTexts(links, 1), QStringList({"IP", "SMTP"}));
    QVERIFY(links->selectedItems().isEmpty());
}

void TestSiteDialogs::newSubnetIsNamedFromAddressAndMask()
{
    ScriptedAnswerer answers;
    Tnewsubnetdlg dialog;
    dialog.prepare(*m_directory, sites({"Subnets"}));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("New Object - Subnet"));
    QCOMPARE(dialog.createInText(), QString("quendal.local/Configuration/Sites/Subnets"));
    QCOMPARE(dialog.namePreview(), QString());
    auto *list = control<QTreeWidget>(&dialog, "lvSites");
    QCOMPARE(list->headerItem()->text(0), QString("Site  Name"));
    QCOMPARE(ColumnTexts(list), QStringList{"Default-First-Site-Name"});

    // Typed as a learner types it: "." moves to the next field.
    auto *address = control<IpAddressEdit>(&dialog, "ipAddress");
    auto *mask = control<IpAddressEdit>(&dialog, "ipMask");
    address->fieldEdit(0)->setFocus();
    for (const char *part : {"10.", "14.", "209.", "14"})
        QTest::keyClicks(QApplication::focusWidget(), part);
    mask->fieldEdit(0)->setFocus();
    for (const char *part : {"255.", "255.", "240.", "0"})
        QTest::keyClicks(QApplication::focusWidget(), part);
    QCOMPARE(address->text(), QString("10.14.209.14"));
    QCOMPARE(dialog.namePreview(), QString("10.14.208.0/20"));

    QVERIFY(SelectRow(list, "Default-First-Site-Name"));
    Click(okOf(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto *subnet = dynamic_cast<TADSSubnet *>(sites({"Subnets", "10.14.208.0/20"}));
    QVERIFY(subnet);
    QCOMPARE(subnet->Site, sites({"Default-First-Site-Name"}));
    QCOMPARE(subnet->Address, QString("10.14.209.14"));
    QCOMPARE(subnet->Mask, QString("255.255.240.0"));
    QVERIFY(hasNoSecurity(subnet));
    QVERIFY(answers.shown().isEmpty());

    // A whole first byte masked: 10.0.0.1 with 255.0.0.0 is 10.0.0.0/8.
    address->setText("10.0.0.1");
    mask->setText("255.0.0.0");
    QCOMPARE(dialog.namePreview(), QString("10.0.0.0/8"));
}

void TestSiteDialogs::newSubnetNeedsASite()
{
    ScriptedAnswerer answers;
    Tnewsubnetdlg dialog;
    dialog.prepare(*m_directory, sites({"Subnets"}));
    dialog.show();
    control<IpAddressEdit>(&dialog, "ipAddress")->setText("10.0.0.1");
    control<IpAddressEdit>(&dialog, "ipMask")->setText("255.0.0.0");
    Click(okOf(&dialog));
    QVERIFY(dialog.isVisible());
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Error);
    QCOMPARE(answers.shown()[0].text, QString("Select the site that contains this new subnet."));
    QVERIFY(sites({"Subnets"})->Children.isEmpty());
}

void TestSiteDialogs::newSubnetRefusesAMaskWithAGap()
{
    ScriptedAnswerer answers;
    Tnewsubnetdlg dialog;
    dialog.prepare(*m_directory, sites({"Subnets"}));
    dialog.show();
    control<IpAddressEdit>(&dialog, "ipAddress")->setText("10.0.0.1");
    control<IpAddressEdit>(&dialog, "ipMask")->setText("255.0.255.0");
    QCOMPARE(dialog.namePreview(), QString());
    QVERIFY(SelectRow(control<QTreeWidget>(&dialog, "lvSites"), "Default-First-Site-Name"));
    Click(okOf(&dialog));
    QVERIFY(dialog.isVisible());
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Error);
    QVERIFY(answers.shown()[0].text.startsWith("The subnet mask 255.0.255.0 is not valid."));
    QVERIFY(sites({"Subnets"})->Children.isEmpty());
}

void TestSiteDialogs::newSubnetKeepsItsAddressAndRefillsItsList()
{
    Tnewsubnetdlg dialog;
    dialog.prepare(*m_directory, sites({"Subnets"}));
    control<IpAddressEdit>(&dialog, "ipAddress")->setText("192.168.4.0");
    control<IpAddressEdit>(&dialog, "ipMask")->setText("255.255.252.0");
    QVERIFY(createSite("Branch-1"));
    dialog.prepare(*m_directory, sites({"Subnets"}));
    QCOMPARE(control<IpAddressEdit>(&dialog, "ipAddress")->text(), QString("192.168.4.0"));
    QCOMPARE(control<IpAddressEdit>(&dialog, "ipMask")->text(), QString("255.255.252.0"));
    QCOMPARE(dialog.namePreview(), QString("192.168.4.0/22"));
    QCOMPARE(ColumnTexts(control<QTreeWidget>(&dialog, "lvSites")), QStringList({"Default-First-Site-Name", "Branch-1"}));
}

void TestSiteDialogs::newSiteLinkNeedsTwoSites()
{
    TADSSite *branch = createSite("Branch-1");
    QVERIFY(branch);
    const QList<TADSSiteLink *> branchLinks = branch->SiteLinks;

    Tnewsitelinkdlg dialog;
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    dialog.prepare(*m_directory, ip);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("New Object - Site Link"));
    QCOMPARE(dialog.createInText(), QString("quendal.local/Configuration/Sites/Inter-Site Transports/IP"));
    QCOMPARE(control<QLabel>(&dialog, "lblNotIn")->text(), QString("Sites not in this link:"));
    QCOMPARE(control<QLabel>(&dialog, "lblIn")->text(), QString("Sites in this link:"));
    QCOMPARE(control<QLabel>(&dialog, "lblMinimum")->text(), QString("A site link must contain at least two sites."));
    auto *notIn = control<QListWidget>(&dialog, "lbNotIn");
    auto *in = control<QListWidget>(&dialog, "lbIn");
    QCOMPARE(listTexts(notIn), QStringList({"Default-First-Site-Name", "Branch-1"}));
    QVERIFY(listTexts(in).isEmpty());

    nameOf(&dialog)->setText("BRANCHLINK");
    Click(control<QPushButton>(&dialog, "btnAdd"));
    QVERIFY(listTexts(in).isEmpty());
    QVERIFY(selectEntry(notIn, "Branch-1"));
    Click(control<QPushButton>(&dialog, "btnAdd"));
    QCOMPARE(listTexts(in), QStringList{"Branch-1"});

    // One site: OK does nothing, without a message.
    ScriptedAnswerer answers;
    Click(okOf(&dialog));
    QVERIFY(dialog.isVisible());
    QCOMPARE(childNames(ip), QStringList{"DEFAULTIPSITELINK"});

    // "<< Remove" puts an entry back at the end of the left list.
    QVERIFY(selectEntry(in, "Branch-1"));
    Click(control<QPushButton>(&dialog, "btnRemove"));
    QCOMPARE(listTexts(notIn), QStringList({"Default-First-Site-Name", "Branch-1"}));
    for (const char *site : {"Branch-1", "Default-First-Site-Name"}) {
        QVERIFY(selectEntry(notIn, site));
        Click(control<QPushButton>(&dialog, "btnAdd"));
    }
    Click(okOf(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(answers.shown().isEmpty());
    auto *link = dynamic_cast<TADSSiteLink *>(objectAt(*m_directory, {"Active Directory Sites and Services", "Sites",
                                                                      "Inter-Site Transports", "IP", "BRANCHLINK"}));
    QVERIFY(link);
    QVERIFY(!dynamic_cast<TADSSiteLinkBridge *>(link));
    QCOMPARE(link->LinkedNames, QStringList({"Branch-1", "Default-First-Site-Name"}));
    QVERIFY(hasNoSecurity(link));
    // Neither site learns of the new link.
    QCOMPARE(branch->SiteLinks, branchLinks);
    QCOMPARE(static_cast<TADSSite *>(sites({"Default-First-Site-Name"}))->SiteLinks, QList<TADSSiteLink *>{defaultLink()});
}

void TestSiteDialogs::newSiteLinkNeedsAName()
{
    Tnewsitelinkdlg dialog;
    dialog.prepare(*m_directory, sites({"Inter-Site Transports", "SMTP"}));
    QCOMPARE(dialog.createInText(), QString("quendal.local/Configuration/Sites/Inter-Site Transports/SMTP"));
    QVERIFY(!okOf(&dialog)->isEnabled());
    nameOf(&dialog)->setText("L");
    QVERIFY(okOf(&dialog)->isEnabled());
}

void TestSiteDialogs::newBridgeStartsWithEveryLinkOfItsTransport()
{
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    {
        Tnewsitelinkbridgedlg dialog;
        dialog.prepare(*m_directory, ip);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("New Object - Site Link Bridge"));
        QCOMPARE(control<QLabel>(&dialog, "lblNotIn")->text(), QString("Sites links not in this site link bridge:"));
        QCOMPARE(control<QLabel>(&dialog, "lblIn")->text(), QString("Sites links in this site link bridge:"));
        QCOMPARE(control<QLabel>(&dialog, "lblMinimum")->text(),
                 QString("A site link bridge must contain at least two sites links."));
        QVERIFY(listTexts(control<QListWidget>(&dialog, "lbNotIn")).isEmpty());
        QCOMPARE(listTexts(control<QListWidget>(&dialog, "lbIn")), QStringList{"DEFAULTIPSITELINK"});
        nameOf(&dialog)->setText("BRIDGE");
        Click(okOf(&dialog));
        QVERIFY(dialog.isVisible());
        QCOMPARE(childNames(ip), QStringList{"DEFAULTIPSITELINK"});
    }

    m_directory->AddChild(ip, std::make_unique<TADSSiteLink>())->SetName("SECONDLINK");
    Tnewsitelinkbridgedlg dialog;
    dialog.prepare(*m_directory, ip);
    dialog.show();
    nameOf(&dialog)->setText("BRIDGE");
    Click(okOf(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto *bridge = dynamic_cast<TADSSiteLinkBridge *>(dialog.createdObject());
    QVERIFY(bridge);
    QCOMPARE(bridge->Parent, ip);
    QCOMPARE(bridge->Name, QString("BRIDGE"));
    QCOMPARE(bridge->LinkedNames, QStringList({"DEFAULTIPSITELINK", "SECONDLINK"}));
    QVERIFY(hasNoSecurity(bridge));

    // Another transport's links and the bridges themselves are never offered.
    m_directory->AddChild(sites({"Inter-Site Transports", "SMTP"}), std::make_unique<TADSSiteLink>())->SetName("MAILLINK");
    Tnewsitelinkbridgedlg next;
    next.prepare(*m_directory, ip);
    QCOMPARE(listTexts(control<QListWidget>(&next, "lbIn")), QStringList({"DEFAULTIPSITELINK", "SECONDLINK"}));
    QVERIFY(listTexts(control<QListWidget>(&next, "lbNotIn")).isEmpty());
}

void TestSiteDialogs::newServerUnderANewSite()
{
    TADSSite *branch = createSite("Branch-1");
    QVERIFY(branch);
    TBaseADSObject *servers = branch->Children.first();

    Tnewserverdlg seeded;
    seeded.prepare(*m_directory, sites({"Default-First-Site-Name", "Servers"}));
    QCOMPARE(seeded.createInText(), QString("//Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers"));

    ModalSteps steps;
    steps.then<Tnewserverdlg>([](Tnewserverdlg *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("New Object - Server"));
        QCOMPARE(dialog->createInText(), QString("//Active Directory Sites and Services/Sites/Branch-1/Servers"));
        QCOMPARE(dialog->focusWidget(), nameOf(dialog));
        QVERIFY(!okOf(dialog)->isEnabled());
        QTest::keyClicks(nameOf(dialog), "BRANCHDC");
        QVERIFY(okOf(dialog)->isEnabled());
        Click(okOf(dialog));
    });
    steps.start();
    Tnewserverdlg dialog;
    QVERIFY(RunCreationDialog(dialog, *m_directory, servers));
    QVERIFY(steps.allDone());
    auto *server = dynamic_cast<TADSServer *>(dialog.createdObject());
    QVERIFY(server);
    QCOMPARE(childNames(servers), QStringList{"BRANCHDC"});
    // No "NTDS Settings" below it, so no connection can be made there.
    QVERIFY(server->Children.isEmpty());
    QVERIFY(hasNoSecurity(server));
}

void TestSiteDialogs::newConnectionAfterTheFinder()
{
    ScriptedAnswerer answers;
    TLOMAfFind finder;
    TBaseADSObject *ntds = sites({"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"});
    QVERIFY(ntds);
    auto *controller = m_directory->AddChild(sites({"Default-First-Site-Name", "Servers"}), std::make_unique<TADSServer>());
    controller->SetName("HQDC2");
    m_directory->AddChild(controller, std::make_unique<TADSNTDSSetting>());
    ModalSteps steps;
    steps.then<TLOMAfFind>([](TLOMAfFind *dialog) {
        // The domain controller that will replicate is not offered as its own source.
        auto *results = Control<QTreeWidget>(dialog, "lvResults");
        QCOMPARE(results->topLevelItemCount(), 1);
        QVERIFY(SelectRow(results, "HQDC2"));
        Click(Control<QPushButton>(dialog, "btnOk"));
    });
    steps.then<Tnewconnectiondlg>([](Tnewconnectiondlg *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("New Object - Connection"));
        QCOMPARE(dialog->createInText(), QString("//Active Directory Sites and Services/Sites/Default-First-Site-Name/"
                                                 "Servers/QUENDALSERVER/NTDS Settings"));
        QCOMPARE(dialog->sourceServer(), QString("HQDC2"));
        QVERIFY(!okOf(dialog)->isEnabled());
        QTest::keyClicks(nameOf(dialog), "FROM-HQDC2");
        Click(okOf(dialog));
    });
    steps.start();
    QVERIFY(Tnewconnectiondlg::RunNewConnection(finder, *m_directory, ntds, nullptr));
    QVERIFY(steps.allDone());
    QCOMPARE(childNames(ntds), QStringList{"FROM-HQDC2"});
    auto *connection = dynamic_cast<TADSConnection *>(ntds->Children.first());
    QVERIFY(connection);
    QCOMPARE(connection->ReplicateFrom, QString("HQDC2"));
    QVERIFY(hasNoSecurity(connection));
    QVERIFY(answers.shown().isEmpty());
}

void TestSiteDialogs::newConnectionStopsWhenTheFinderIsCancelled()
{
    TLOMAfFind finder;
    TBaseADSObject *ntds = sites({"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"});
    ModalSteps steps;
    steps.then<TLOMAfFind>([](TLOMAfFind *dialog) { dialog->close(); });
    steps.start();
    QVERIFY(!Tnewconnectiondlg::RunNewConnection(finder, *m_directory, ntds, nullptr));
    QVERIFY(steps.allDone());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(ntds->Children.isEmpty());
}

void TestSiteDialogs::valuesAreReadUnderTheirCaptions()
{
    // A server named with markup characters: the path through it is shown and read as typed.
    auto typedServer = std::make_unique<TADSServer>();
    typedServer->SetName(QStringLiteral("<b>lab</b>"));
    TBaseADSObject *server = m_directory->AddChild(sites({"Default-First-Site-Name", "Servers"}), std::move(typedServer));
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    struct Case
    {
        std::unique_ptr<CreationDialog> dialog;
        TBaseADSObject *container;
    };
    Case cases[] = {
        {std::make_unique<Tnewsitedlg>(), sites()},
        {std::make_unique<Tnewsubnetdlg>(), sites({"Subnets"})},
        {std::make_unique<Tnewsitelinkdlg>(), ip},
        {std::make_unique<Tnewsitelinkbridgedlg>(), ip},
        {std::make_unique<Tnewserverdlg>(), sites({"Default-First-Site-Name", "Servers"})},
        {std::make_unique<Tnewconnectiondlg>(), server},
    };
    for (Case &c : cases) {
        c.dialog->prepare(*m_directory, c.container);
        const QByteArray title = c.dialog->windowTitle().toUtf8();
        auto *value = control<QLabel>(c.dialog.get(), "lblCreateIn");
        QVERIFY2(!value->text().isEmpty(), title);
        QCOMPARE(ReadAloud(value), value->text());
        QVERIFY2(LabelledBy(value, control<QLabel>(c.dialog.get(), "lblCreateInCaption")), title);
        QCOMPARE(value->textFormat(), Qt::PlainText);
    }
    QCOMPARE(cases[5].dialog->createInText(),
             QString("//Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers/<b>lab</b>"));

    // The subnet's computed name is read under "Name:"; each address field names its edit.
    CreationDialog &subnet = *cases[1].dialog;
    subnet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&subnet));
    control<IpAddressEdit>(&subnet, "ipAddress")->setText("10.14.209.14");
    control<IpAddressEdit>(&subnet, "ipMask")->setText("255.255.240.0");
    auto *preview = control<QLabel>(&subnet, "lblNamePreview");
    QCOMPARE(ReadAloud(preview), QString("10.14.208.0/20"));
    QVERIFY(LabelledBy(preview, control<QLabel>(&subnet, "lblName")));
    QCOMPARE(ReadAloud(control<IpAddressEdit>(&subnet, "ipAddress")->fieldEdit(0)), QString("Address: field 1 of 4"));
    QCOMPARE(ReadAloud(control<IpAddressEdit>(&subnet, "ipMask")->fieldEdit(2)), QString("Mask: field 3 of 4"));
}

QTEST_MAIN(TestSiteDialogs)
#include "TestSiteDialogs.moc"
