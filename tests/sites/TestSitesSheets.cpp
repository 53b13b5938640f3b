// The property sheets of the Sites and Services objects and the replication schedule they share.
#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "pickers/TSelectComp.h"
#include "sheets/SheetPageControl.h"
#include "model/ObjectFields.h"
#include "sheets/objects/TfContainerProperties.h"
#include "sites/CertificateTemplatePage.h"
#include "sites/ReplicationFrequencyDialog.h"
#include "sites/SiteSettingsSheet.h"
#include "sites/TConnectionDlg.h"
#include "sites/TSiteLInkLogonHours.h"
#include "sites/Tcertpropsdlg.h"
#include "sites/Tlicpropsdlg.h"
#include "sites/Tserverpropsdlg.h"
#include "sites/Tsitelinkdlg.h"
#include "sites/Tsubnetpropsdlg.h"
#include "support/AccessibleText.h"
#include "support/ConsoleFixture.h"
#include "widgets/HourGrid.h"
#include "widgets/IpAddressEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

namespace {

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

QStringList tabsOf(QWidget *sheet)
{
    auto *tabs = Control<SheetPageControl>(sheet, "PageControl");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    return captions;
}

/** Moves an entry of a list to the other with the button between them, as the learner does. */
void move(QWidget *page, const char *list, const QString &entry, const char *button)
{
    auto *from = Control<QListWidget>(page, list);
    const QList<QListWidgetItem *> found = from->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(entry));
    from->setCurrentItem(found.first());
    Click(Control<QPushButton>(page, button));
}

} // namespace

class TestSitesSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void siteLinkMembershipRoundTrip();
    void membersHideTheirSitesIgnoringCase();
    void costIntervalAndScheduleAreKept();
    void bridgeListsAndOffersSiteLinks();
    void securityInheritanceIsNeverSaved();
    void connectionAndServerKeepWhatTheyShow();
    void ntdsAndTransportOptionsAreKept_data();
    void ntdsAndTransportOptionsAreKept();
    void siteSettingsKeepTheirSchedule();
    void licensingComputerOfTheSecondDomain();
    void subnetSiteChoice_data();
    void subnetSiteChoice();
    void subnetAddressKeepsTheNameAndSaysSo();
    void certificateTemplateText();
    void scheduleCellsReadAloud();
    void frequencyScheduleReadAloud();

private:
    TBaseADSObject *sites(const QStringList &below = {}) { return sitesObject(*m_directory, QStringList{"Sites"} + below); }
    TADSSiteLink *defaultLink()
    {
        return dynamic_cast<TADSSiteLink *>(sites({"Inter-Site Transports", "IP", "DEFAULTIPSITELINK"}));
    }
    TADSSite *addSite(const QString &name)
    {
        auto *site = m_directory->AddChild(sites(), std::make_unique<TADSSite>());
        site->SetName(name);
        return site;
    }

    QTemporaryDir m_home;
    std::unique_ptr<Directory> m_directory;
    std::unique_ptr<TSiteLInkLogonHours> m_schedule;
    const QDateTime m_longAgo{QDate(2001, 2, 3), QTime(4, 5, 6)};
};

void TestSitesSheets::initTestCase()
{
    useTestEnvironment(m_home);
}

void TestSitesSheets::init()
{
    m_directory = SeededDirectory();
    m_schedule = std::make_unique<TSiteLInkLogonHours>();
}

void TestSitesSheets::siteLinkMembershipRoundTrip()
{
    TADSSiteLink *link = defaultLink();
    QVERIFY(link);
    QCOMPARE(link->LinkedNames, QStringList({"Default-First-Site-Name"}));
    TADSSite *branch = addSite("Branch-1");
    link->Modified = m_longAgo;
    {
        Tsitelinkdlg sheet(*m_schedule);
        sheet.setup(link);
        sheet.show();
        QCOMPARE(sheet.windowTitle(), QString("DEFAULTIPSITELINK Properties"));
        QCOMPARE(tabsOf(&sheet), QStringList({"General", "Object", "Security"}));
        QCOMPARE(Control<SheetPageControl>(&sheet, "PageControl")->currentIndex(), 0);
        QVERIFY(!sheet.applyButton() && !Control<QPushButton>(&sheet, "btnApply"));
        QVERIFY(sheet.okButton()->isDefault());
        QCOMPARE(sheet.minimumSize(), sheet.maximumSize());
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbIn")), QStringList({"Default-First-Site-Name"}));
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbNotIn")), QStringList({"Branch-1"}));
        QCOMPARE(ReadAloud(Control<QLabel>(&sheet, "lblName")), QString("DEFAULTIPSITELINK"));
        // Nothing selected: the buttons move nothing.
        Click(Control<QPushButton>(&sheet, "btnAdd"));
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbIn")), QStringList({"Default-First-Site-Name"}));
        move(&sheet, "lbNotIn", "Branch-1", "btnAdd");
        Control<QLineEdit>(&sheet, "edDescription")->setText("Across the river");
        Click(sheet.okButton());
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
    }
    const QStringList both{"Default-First-Site-Name", "Branch-1"};
    QCOMPARE(link->LinkedNames, both);
    QCOMPARE(link->Description, QString("Across the river"));
    QCOMPARE(link->Modified, m_longAgo);
    QVERIFY(branch->SiteLinks.isEmpty());

    // OK without changes leaves both as they were; Cancel stores nothing.
    {
        Tsitelinkdlg sheet(*m_schedule);
        sheet.setup(link);
        sheet.show();
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbNotIn")), QStringList());
        Click(sheet.okButton());
    }
    QCOMPARE(link->LinkedNames, both);
    QCOMPARE(link->Description, QString("Across the river"));
    Tsitelinkdlg sheet(*m_schedule);
    sheet.setup(link);
    sheet.show();
    move(&sheet, "lbIn", "Default-First-Site-Name", "btnRemove");
    Click(Control<QPushButton>(&sheet, "btnCancel"));
    QCOMPARE(link->LinkedNames, both);
}

void TestSitesSheets::membersHideTheirSitesIgnoringCase()
{
    addSite("Branch-1");
    addSite("Branch-2");
    TADSSiteLink *link = defaultLink();
    link->LinkedNames = {"BRANCH-2", "default-first-site-name", "Gone-Site"};
    Tsitelinkdlg sheet(*m_schedule);
    sheet.setup(link);
    sheet.show();
    QCOMPARE(texts(Control<QListWidget>(&sheet, "lbIn")), link->LinkedNames);
    QCOMPARE(texts(Control<QListWidget>(&sheet, "lbNotIn")), QStringList({"Branch-1"}));
    // Moved entries go to the end of the other list, and OK keeps the right list's order.
    move(&sheet, "lbIn", "default-first-site-name", "btnRemove");
    move(&sheet, "lbNotIn", "Branch-1", "btnAdd");
    QCOMPARE(texts(Control<QListWidget>(&sheet, "lbNotIn")), QStringList({"default-first-site-name"}));
    Click(sheet.okButton());
    QCOMPARE(link->LinkedNames, QStringList({"BRANCH-2", "Gone-Site", "Branch-1"}));
}

void TestSitesSheets::costIntervalAndScheduleAreKept()
{
    TADSSiteLink *link = defaultLink();
    auto *other = m_directory->AddChild(link->Parent, std::make_unique<TADSSiteLink>());
    other->SetName("HQ-LYON");
    // What an opening of the sheet shows; on its OK it sets cost, interval and closes Monday's hours from closeFrom on.
    const auto open = [this](TADSSiteLink *shown, int cost, int interval, int closeFrom, bool ok) {
        Tsitelinkdlg sheet(*m_schedule);
        sheet.setup(shown);
        sheet.show();
        auto *costBox = Control<QSpinBox>(&sheet, "seCost");
        auto *intervalBox = Control<QSpinBox>(&sheet, "seInterval");
        const QString seen = QStringLiteral("%1 %2 %3").arg(costBox->value()).arg(intervalBox->value()).arg(shown->Schedule.spans().join(u';'));
        QStringList grid;
        onNextModal([&](QWidget *window) {
            auto *dialog = qobject_cast<TSiteLInkLogonHours *>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->grid()->schedule(), shown->Schedule);
            dialog->grid()->selectRectangle({closeFrom, 1}, {23, 1});
            Click(Control<QPushButton>(dialog, "btnDisallow"));
            Click(Control<QPushButton>(dialog, "btnOK"));
        });
        Click(Control<QPushButton>(&sheet, "btnSchedule"));
        costBox->setValue(cost);
        intervalBox->setValue(interval);
        Click(ok ? sheet.okButton() : Control<QPushButton>(&sheet, "btnCancel"));
        return seen;
    };
    QCOMPARE(open(link, 50, 60, 8, true), QString("100 180 "));
    QCOMPARE(open(other, 200, 360, 20, true), QString("100 180 "));
    // Each link shows its own values, and Cancel stores none of what it showed.
    QCOMPARE(open(link, 7, 15, 0, false), QString("50 60 Monday 8:00 to 24:00"));
    QCOMPARE(open(other, 7, 15, 0, false), QString("200 360 Monday 20:00 to 24:00"));
    QCOMPARE(std::tuple(link->Cost, link->ReplInterval, link->Schedule.spans()),
             std::tuple(50, 60, QStringList{"Monday 8:00 to 24:00"}));

    // The boxes refuse what a link cannot hold: an interval is 15 minutes to a week.
    Tsitelinkdlg sheet(*m_schedule);
    sheet.setup(link);
    auto *cost = Control<QSpinBox>(&sheet, "seCost");
    auto *interval = Control<QSpinBox>(&sheet, "seInterval");
    QCOMPARE(std::pair(cost->minimum(), cost->maximum()), std::pair(1, 9999));
    QCOMPARE(std::pair(interval->minimum(), interval->maximum()), std::pair(15, 10080));
    QVERIFY(LabelledBy(cost, Control<QLabel>(&sheet, "lblCost")));
}

void TestSitesSheets::bridgeListsAndOffersSiteLinks()
{
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    m_directory->AddChild(ip, std::make_unique<TADSSiteLink>())->SetName("HQ-LYON");
    m_directory->AddChild(ip, std::make_unique<TADSSiteLink>())->SetName("HQ-PARIS");
    auto *smtpLink = m_directory->AddChild(sites({"Inter-Site Transports", "SMTP"}), std::make_unique<TADSSiteLink>());
    smtpLink->SetName("MAIL-LYON");
    auto *other = m_directory->AddChild(ip, std::make_unique<TADSSiteLinkBridge>());
    other->SetName("OLD-BRIDGE");
    auto *bridge = m_directory->AddChild(ip, std::make_unique<TADSSiteLinkBridge>());
    bridge->SetName("LYON-PARIS");
    bridge->LinkedNames = {"DEFAULTIPSITELINK", "hq-lyon"};
    Tsitelinkdlg sheet(*m_schedule);
    sheet.setup(bridge);
    sheet.show();
    QCOMPARE(sheet.windowTitle(), QString("LYON-PARIS Properties"));
    QCOMPARE(texts(Control<QListWidget>(&sheet, "lbIn")), bridge->LinkedNames);
    // The site links of its own transport, never sites or bridges.
    QCOMPARE(texts(Control<QListWidget>(&sheet, "lbNotIn")), QStringList({"HQ-PARIS"}));
    move(&sheet, "lbIn", "DEFAULTIPSITELINK", "btnRemove");
    move(&sheet, "lbNotIn", "HQ-PARIS", "btnAdd");
    Click(sheet.okButton());
    QCOMPARE(bridge->LinkedNames, QStringList({"hq-lyon", "HQ-PARIS"}));
}

void TestSitesSheets::securityInheritanceIsNeverSaved()
{
    TADSSiteLink *link = defaultLink();
    QVERIFY(link->InheritPermissions);
    Tsitelinkdlg sheet(*m_schedule);
    sheet.setup(link);
    sheet.show();
    auto *tabs = Control<SheetPageControl>(&sheet, "PageControl");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabRectInRows(2).center());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Security"));
    auto *inherit = Control<QCheckBox>(tabs->currentWidget(), "cbInherit");
    QVERIFY(inherit && inherit->isChecked());
    inherit->click();
    Click(sheet.okButton());
    QVERIFY(link->InheritPermissions);
}

void TestSitesSheets::connectionAndServerKeepWhatTheyShow()
{
    TBaseADSObject *server = sites({"Default-First-Site-Name", "Servers", "QUENDALSERVER"});
    auto *connection = m_directory->AddChild(server->Children.first(), std::make_unique<TADSConnection>());
    connection->SetName("FROM-LYONDC");
    connection->ReplicateFrom = "LYONDC";
    auto *lyon = m_directory->AddChild(sites(), std::make_unique<TADSSite>());
    lyon->SetName("Lyon");
    auto *lyonServers = m_directory->AddChild(lyon, std::make_unique<TADSGenericContainer>());
    lyonServers->SetName("Servers");
    m_directory->AddChild(lyonServers, std::make_unique<TADSServer>())->SetName("LYONDC");
    connection->Modified = m_longAgo;
    {
        TConnectionDlg sheet;
        sheet.setup(connection);
        sheet.show();
        QCOMPARE(tabsOf(&sheet), QStringList({"Active Directory Connection", "Object", "Security"}));
        auto *transport = Control<QComboBox>(&sheet, "cbTransport");
        QCOMPARE(transport->currentText(), QString("RPC"));
        QCOMPARE(transport->count(), 3);
        QVERIFY(transport->isEditable());
        // Replicates from the server it was made from, in that server's site.
        QCOMPARE(Control<QLineEdit>(&sheet, "edServer")->text(), QString("LYONDC"));
        QVERIFY(!Control<QPushButton>(&sheet, "btnChangeServer")->isEnabled());
        QCOMPARE(Control<QLineEdit>(&sheet, "edSite")->text(), QString("Lyon"));
        QCOMPARE(Control<QLineEdit>(&sheet, "edReplicated")->text(), QString("quendal.local"));
        auto *partial = Control<QLineEdit>(&sheet, "edPartial");
        QCOMPARE(partial->text(), QString("All other domains"));
        // Shaded as a read-only box, yet it takes typing.
        QCOMPARE(partial->palette().color(QPalette::Base), partial->palette().color(QPalette::Button));
        QTest::keyClicks(partial, " too");
        QCOMPARE(partial->text(), QString("All other domains too"));
        Control<QLineEdit>(&sheet, "edDescription")->setText("Nightly");
        transport->setEditText("smtp");
        onNextModal([](QWidget *window) {
            auto *dialog = qobject_cast<ReplicationFrequencyDialog *>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Schedule for FROM-LYONDC"));
            dialog->grid()->selectDay(0);
            Click(Control<QPushButton>(dialog, "btnNone"));
            dialog->grid()->selectRectangle({8, 1}, {8, 1});
            Click(Control<QPushButton>(dialog, "btnFour"));
            Click(Control<QPushButton>(dialog, "btnOK"));
        });
        Click(Control<QPushButton>(&sheet, "btnSchedule"));
        Click(sheet.okButton());
    }
    QCOMPARE(connection->Description, QString("Nightly"));
    QCOMPARE(connection->Transport, QString("SMTP"));
    QCOMPARE(connection->Schedule.spans(), QStringList({"Sunday 0:00 to 24:00", "Monday 8:00 to 9:00 four times per hour"}));
    QCOMPARE(connection->Modified, m_longAgo);
    {
        TConnectionDlg sheet;
        sheet.setup(connection);
        sheet.show();
        auto *transport = Control<QComboBox>(&sheet, "cbTransport");
        QCOMPARE(transport->currentText(), QString("SMTP"));
        // Text that names no transport is not stored.
        transport->setEditText("X.25");
        Click(sheet.okButton());
    }
    QCOMPARE(connection->Transport, QString("SMTP"));

    for (bool ok : {false, true}) {
        Tserverpropsdlg sheet;
        sheet.setup(server);
        sheet.show();
        QCOMPARE(tabsOf(&sheet), QStringList({"Server", "Object", "Security"}));
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbTransports")), QStringList({"IP", "SMTP"}));
        QVERIFY(Control<QListWidget>(&sheet, "lbTransports")->isEnabled());
        move(&sheet, "lbTransports", "SMTP", "btnAdd");
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbBridgehead")), QStringList({"SMTP"}));
        Click(Control<QPushButton>(&sheet, "btnChange"));
        QCOMPARE(Control<QLineEdit>(&sheet, "edComputer")->text(), QString());
        Control<QLineEdit>(&sheet, "edDescription")->setText("The first controller");
        Click(ok ? sheet.okButton() : Control<QPushButton>(&sheet, "btnCancel"));
        QCOMPARE(static_cast<TADSServer *>(server)->BridgeheadTransports, ok ? QStringList{"SMTP"} : QStringList());
    }
    QCOMPARE(server->Description, QString("The first controller"));
    {
        Tserverpropsdlg sheet;
        sheet.setup(server);
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbTransports")), QStringList({"IP"}));
        QCOMPARE(texts(Control<QListWidget>(&sheet, "lbBridgehead")), QStringList({"SMTP"}));
    }

    // A server without NTDS Settings is no domain controller: it cannot be a bridgehead.
    Tserverpropsdlg plain;
    plain.setup(sites({"Lyon", "Servers", "LYONDC"}));
    plain.show();
    for (const char *name : {"lbTransports", "lbBridgehead", "btnAdd", "btnRemove"}) {
        auto *control = Control<QWidget>(&plain, name);
        QVERIFY2(!control->isEnabled(), name);
        QVERIFY(control->accessibleDescription().contains("NTDS Settings"));
    }
}

void TestSitesSheets::ntdsAndTransportOptionsAreKept_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("seeded");
    QTest::newRow("Global Catalog of the first domain controller")
        << QStringList{"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"} << "cbGlobalCatalog" << "GlobalCatalog" << true;
    QTest::newRow("Bridge all site links of IP") << QStringList{"Inter-Site Transports", "IP"} << "cbBridgeAll" << "BridgeAllSiteLinks" << true;
    QTest::newRow("Ignore schedules of SMTP") << QStringList{"Inter-Site Transports", "SMTP"} << "cbIgnoreSchedules" << "IgnoreSchedules" << false;
}

void TestSitesSheets::ntdsAndTransportOptionsAreKept()
{
    QFETCH(QStringList, path);
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(bool, seeded);
    TBaseADSObject *object = sites(path);
    QVERIFY(object);
    const auto stored = [&] { return ObjectFields::named(*object, field)->read(*object) == QStringList{"1"}; };
    QCOMPARE(stored(), seeded);
    for (bool ok : {false, true}) {
        TfContainerProperties sheet;
        sheet.setup(object);
        sheet.show();
        auto *check = Control<QCheckBox>(&sheet, qPrintable(box));
        QCOMPARE(check->parentWidget(), Control<QStackedWidget>(&sheet, "pnlSettings")->currentWidget());
        QCOMPARE(check->isChecked(), seeded);
        check->click();
        Click(ok ? sheet.okButton() : Control<QPushButton>(&sheet, "btnCancel"));
        QCOMPARE(stored(), ok ? !seeded : seeded);
    }
    TfContainerProperties again;
    again.setup(object);
    again.show();
    QCOMPARE(Control<QCheckBox>(&again, qPrintable(box))->isChecked(), !seeded);
}

void TestSitesSheets::siteSettingsKeepTheirSchedule()
{
    auto *settings = dynamic_cast<TADSSiteSettings *>(sites({"Default-First-Site-Name", "NTDS Site Settings"}));
    QVERIFY(settings);
    {
        SiteSettingsSheet sheet;
        sheet.setup(settings);
        sheet.show();
        QCOMPARE(sheet.windowTitle(), QString("NTDS Site Settings Properties"));
        QCOMPARE(tabsOf(&sheet), QStringList({"Site Settings", "Object", "Security"}));
        Control<QLineEdit>(&sheet, "edDescription")->setText("Head office");
        onNextModal([](QWidget *window) {
            auto *dialog = qobject_cast<ReplicationFrequencyDialog *>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Schedule for NTDS Site Settings"));
            // Once in every hour at first.
            QVERIFY(dialog->grid()->schedule().spans().isEmpty());
            QCOMPARE(dialog->grid()->stateName(0, 0), QString("once per hour"));
            dialog->grid()->selectHour(3);
            Click(Control<QPushButton>(dialog, "btnNone"));
            dialog->grid()->selectHour(12);
            Click(Control<QPushButton>(dialog, "btnTwice"));
            QCOMPARE(dialog->grid()->stateName(6, 12), QString("twice per hour"));
            Click(Control<QPushButton>(dialog, "btnOK"));
        });
        Click(Control<QPushButton>(&sheet, "btnSchedule"));
        Click(sheet.okButton());
    }
    QCOMPARE(settings->Description, QString("Head office"));
    QCOMPARE(settings->Schedule.spans().size(), 14);
    QCOMPARE(settings->Schedule.spans().mid(0, 2), QStringList({"Sunday 3:00 to 4:00", "Sunday 12:00 to 13:00 twice per hour"}));
    SiteSettingsSheet sheet;
    sheet.setup(settings);
    sheet.show();
    QCOMPARE(Control<QLineEdit>(&sheet, "edDescription")->text(), QString("Head office"));
    onNextModal([settings](QWidget *window) {
        auto *dialog = qobject_cast<ReplicationFrequencyDialog *>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->grid()->schedule(), settings->Schedule);
        Click(Control<QPushButton>(dialog, "btnCancel"));
    });
    Click(Control<QPushButton>(&sheet, "btnSchedule"));
    Click(Control<QPushButton>(&sheet, "btnCancel"));
}

void TestSitesSheets::licensingComputerOfTheSecondDomain()
{
    TBaseADSObject *licensing = sites({"Default-First-Site-Name", "Licensing Site Settings"});
    QVERIFY(dynamic_cast<TADSSiteLicense *>(licensing));
    TSelectComp picker;
    for (bool ok : {false, true}) {
        Tlicpropsdlg sheet(picker);
        sheet.setup(licensing);
        sheet.show();
        QCOMPARE(tabsOf(&sheet), QStringList({"Licensing Settings", "Object", "Security"}));
        QCOMPARE(Control<QLineEdit>(&sheet, "edComputer")->text(), QString());
        QCOMPARE(Control<QLineEdit>(&sheet, "edDomain")->text(), QString());
        onNextModal([](QWidget *window) {
            QCOMPARE(window->windowTitle(), QString("Select Computer"));
            QVERIFY(SelectRow(Control<QTreeWidget>(window, "lvCandidates"), "ZIRN-46DLX2II"));
            Click(Control<QPushButton>(window, "btnOk"));
        });
        Click(Control<QPushButton>(&sheet, "btnChange"));
        QCOMPARE(Control<QLineEdit>(&sheet, "edComputer")->text(), QString("ZIRN-46DLX2II"));
        QCOMPARE(Control<QLineEdit>(&sheet, "edDomain")->text(), QString("marrowind.local"));
        // Cancel the first time, so the second opening starts empty again.
        Click(ok ? sheet.okButton() : Control<QPushButton>(&sheet, "btnCancel"));
    }
    auto *settings = static_cast<TADSSiteLicense *>(licensing);
    QCOMPARE(settings->LicensingComputer, QString("ZIRN-46DLX2II"));
    QCOMPARE(settings->LicensingDomain, QString("marrowind.local"));

    // The next opening shows the kept computer; a name typed after clearing the list's choice names no known computer: no domain.
    Tlicpropsdlg sheet(picker);
    sheet.setup(licensing);
    sheet.show();
    QCOMPARE(Control<QLineEdit>(&sheet, "edComputer")->text(), QString("ZIRN-46DLX2II"));
    QCOMPARE(Control<QLineEdit>(&sheet, "edDomain")->text(), QString("marrowind.local"));
    onNextModal([](QWidget *window) {
        QVERIFY(SelectRow(Control<QTreeWidget>(window, "lvCandidates"), "ZIRN-46DLX2II"));
        Control<QTreeWidget>(window, "lvCandidates")->clearSelection();
        Control<QLineEdit>(window, "edName")->setText("SOMEWHERE");
        Click(Control<QPushButton>(window, "btnOk"));
    });
    Click(Control<QPushButton>(&sheet, "btnChange"));
    QCOMPARE(Control<QLineEdit>(&sheet, "edComputer")->text(), QString("SOMEWHERE"));
    QCOMPARE(Control<QLineEdit>(&sheet, "edDomain")->text(), QString());
}

void TestSitesSheets::subnetSiteChoice_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("site");
    QTest::newRow("another site") << 2 << QString() << "Branch-1";
    QTest::newRow("the current site below") << 1 << QString() << "Default-First-Site-Name";
    QTest::newRow("the first entry keeps the site") << 0 << QString() << "Default-First-Site-Name";
    QTest::newRow("a typed name in other letter case") << -1 << "branch-1" << "Branch-1";
    QTest::newRow("a typed name no site has") << -1 << "Nowhere" << "Default-First-Site-Name";
}

void TestSitesSheets::subnetSiteChoice()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, site);
    addSite("Branch-1");
    auto *subnet = m_directory->AddChild(sites({"Subnets"}), std::make_unique<TADSSubnet>());
    subnet->SetName("10.14.208.0/20");
    subnet->Site = dynamic_cast<TADSSite *>(sites({"Default-First-Site-Name"}));
    Tsubnetpropsdlg sheet;
    sheet.setup(subnet);
    sheet.show();
    QCOMPARE(tabsOf(&sheet), QStringList({"Subnet", "Location", "Object", "Security"}));
    auto *box = Control<QComboBox>(&sheet, "cbSite");
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    QCOMPARE(entries, QStringList({"Default-First-Site-Name", "Default-First-Site-Name", "Branch-1"}));
    QCOMPARE(box->currentIndex(), 1);
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else
        box->setEditText(typed);
    Click(sheet.okButton());
    QCOMPARE(subnet->Site, sites({site}));
}

void TestSitesSheets::subnetAddressKeepsTheNameAndSaysSo()
{
    auto *subnet = m_directory->AddChild(sites({"Subnets"}), std::make_unique<TADSSubnet>());
    subnet->SetName("10.14.208.0/20");
    subnet->Address = "10.14.209.14";
    subnet->Mask = "255.255.240.0";
    subnet->Modified = m_longAgo;
    Tsubnetpropsdlg sheet;
    sheet.setup(subnet);
    sheet.show();
    auto *address = Control<IpAddressEdit>(&sheet, "ipAddress");
    QCOMPARE(address->text(), QString("10.14.209.14"));
    QCOMPARE(Control<IpAddressEdit>(&sheet, "ipMask")->text(), QString("255.255.240.0"));
    auto *note = Control<QLabel>(&sheet, "lblNameKept");
    QVERIFY(!note->isVisible());
    // No site: the first entry is empty and chosen, and stays so.
    auto *box = Control<QComboBox>(&sheet, "cbSite");
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), QString());

    address->setText("10.1.1.0");
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains("10.14.208.0/20"));
    address->setText("10.14.210.1");
    QVERIFY(!note->isVisible());
    address->setText("10.1.1.0");
    Click(Control<QPushButton>(&sheet, "btnOK"));
    QCOMPARE(subnet->Address, QString("10.1.1.0"));
    QCOMPARE(subnet->Mask, QString("255.255.240.0"));
    QCOMPARE(subnet->Name, QString("10.14.208.0/20"));
    QCOMPARE(subnet->Site, nullptr);
    QCOMPARE(subnet->Modified, m_longAgo);
}

void TestSitesSheets::certificateTemplateText()
{
    TBaseADSObject *ca = sitesObject(*m_directory, {"Services", "Public Key Services", "Certificate Templates", "CA"});
    QVERIFY(dynamic_cast<TADSSiteCert *>(ca));
    const QString description = ca->Description;
    Tcertpropsdlg sheet;
    sheet.setup(ca);
    sheet.show();
    QCOMPARE(sheet.windowTitle(), QString("CA Properties"));
    QCOMPARE(tabsOf(&sheet), QStringList({"General", "Object", "Security"}));
    QVERIFY(!Control<QLineEdit>(&sheet, "edDescription"));
    auto *kind = Control<QLineEdit>(&sheet, "edTemplate");
    QCOMPARE(kind->text(), QString("Root Certification Authority"));
    QVERIFY(kind->isReadOnly());
    QCOMPARE(Control<QPlainTextEdit>(&sheet, "memPurposes")->toPlainText(), QString("<All>"));
    auto *other = Control<QPlainTextEdit>(&sheet, "memOther");
    QCOMPARE(other->toPlainText(), QString("Include e-mail address\tNo\n"
                                           "Public Key Usage List\tNon repudiation\n"
                                           "\t\t\tCertificate Signing\n"
                                           "\t\t\tCertificate Revocation List Signing\n"
                                           "Public Key Usage Critical\tNo"));
    QVERIFY(!other->isReadOnly());
    other->setPlainText("changed");
    Click(sheet.okButton());
    QCOMPARE(ca->Description, description);
    Tcertpropsdlg again;
    again.setup(ca);
    QCOMPARE(Control<QPlainTextEdit>(&again, "memOther")->toPlainText(), CertificateTemplatePage::OtherInformation());
}

void TestSitesSheets::scheduleCellsReadAloud()
{
    TSiteLInkLogonHours &schedule = *m_schedule;
    schedule.show();
    QCOMPARE(schedule.windowTitle(), QString("Time of day constraints"));
    auto *available = Control<QPushButton>(&schedule, "btnAllow");
    auto *notAvailable = Control<QPushButton>(&schedule, "btnDisallow");
    QCOMPARE(available->text(), QString("&Replication Available"));
    QCOMPARE(notAvailable->text(), QString("&Replication Not Available"));
    QCOMPARE(ReadAloud(notAvailable), QString("Replication Not Available"));
    QCOMPARE(Control<QWidget>(&schedule, "frmAllowLegend")->palette().color(QPalette::Window), HourGrid::allowedColour());
    QCOMPARE(Control<QWidget>(&schedule, "frmDisallowLegend")->palette().color(QPalette::Window), HourGrid::deniedColour());

    Click(Control<QPushButton>(&schedule, "btnMonday"));
    Click(notAvailable);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(schedule.grid());
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QAccessibleInterface *mondayNine = table->cellAt(1, 9);
    QCOMPARE(mondayNine->text(QAccessible::Name), QString("Monday, 9:00 to 10:00"));
    QCOMPARE(mondayNine->text(QAccessible::Value), QString("replication not available"));
    QCOMPARE(table->cellAt(2, 9)->text(QAccessible::Value), QString("replication available"));
}

void TestSitesSheets::frequencyScheduleReadAloud()
{
    ReplicationFrequencyDialog schedule;
    schedule.setSubject("NTDS Site Settings");
    schedule.show();
    QCOMPARE(schedule.windowTitle(), QString("Schedule for NTDS Site Settings"));
    const struct
    {
        const char *button;
        const char *spoken;
        const char *value;
    } states[] = {{"btnNone", "None", "none"},
                  {"btnOnce", "Once per Hour", "once per hour"},
                  {"btnTwice", "Twice per Hour", "twice per hour"},
                  {"btnFour", "Four Times per Hour", "four times per hour"}};
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(schedule.grid())->tableInterface();
    QVERIFY(table);
    QSet<QRgb> legendColours;
    for (const auto &state : states) {
        auto *button = Control<QPushButton>(&schedule, state.button);
        QCOMPARE(ReadAloud(button), QString(state.spoken));
        auto *legend = Control<QWidget>(&schedule, qPrintable(QString("frm%1Legend").arg(QString(state.button).mid(3))));
        QVERIFY(!legend->accessibleName().isEmpty());
        legendColours.insert(legend->palette().color(QPalette::Window).rgb());
        Click(Control<QPushButton>(&schedule, "btnTuesday"));
        Click(button);
        QCOMPARE(table->cellAt(2, 9)->text(QAccessible::Value), QString(state.value));
        QCOMPARE(table->cellAt(3, 9)->text(QAccessible::Value), QString("once per hour"));
    }
    // Each state has a colour of its own.
    QCOMPARE(legendColours.size(), 4);

    // Tab goes from the last state button on to OK.
    QVERIFY(QTest::qWaitForWindowActive(&schedule));
    auto *four = Control<QPushButton>(&schedule, "btnFour");
    four->setFocus();
    QTest::keyClick(four, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&schedule, "btnOK"));
}

QTEST_MAIN(TestSitesSheets)
#include "TestSitesSheets.moc"
