// The console's menus reach the Sites and Services creation dialogs.
#include "console/CommandRunner.h"
#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleTreeModel.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "model/DirectoryFile.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "pickers/TLOMAfFind.h"
#include "platform/ClassicLook.h"
#include "support/ScriptedAnswerer.h"
#include "sheets/SheetPageControl.h"
#include "sites/ReplicationFrequencyDialog.h"
#include "sites/TSiteLInkLogonHours.h"
#include "sites/Tnewconnectiondlg.h"
#include "sites/Tnewserverdlg.h"
#include "sites/Tnewsitedlg.h"
#include "sites/Tnewsitelinkbridgedlg.h"
#include "sites/Tnewsitelinkdlg.h"
#include "sites/Tnewsubnetdlg.h"
#include "support/AccessibleText.h"
#include "support/ConsoleFixture.h"
#include "support/ModalSteps.h"
#include "widgets/HourGrid.h"
#include "widgets/IpAddressEdit.h"

#include <QAbstractItemModelTester>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDialog>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace adsconsole;

class TestSitesCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newSiteFromTheSitesMenuReusesItsWindow();
    void newSubnetFromTheSubnetsMenu();
    void newServerInTheServersOfANewSite();
    void siteLinkAndBridgeFromTheTransports();
    void newConnectionFromNtdsSettings();
    void replicateNowTellsAndChangesNothing();
    void okRefillsKeepingTheSelectionAndCancelDoesNot();
    void propertiesRefillOnlyAfterOk_data();
    void propertiesRefillOnlyAfterOk();
    void propertiesOpensEachSitesSheet_data();
    void propertiesOpensEachSitesSheet();
    void scheduleShowsTheObjectThatOpensIt();

private:
    Directory &directory() { return m_form->directory(); }
    TBaseADSObject *sites(const QStringList &below = {})
    {
        return objectAt(directory(), QStringList{"Active Directory Sites and Services", "Sites"} + below);
    }
    /** Selects the object's node and triggers the entry at a caption path of its context menu. */
    bool choose(TBaseADSObject *object, const QStringList &path);
    /** Creates a site with the seeded link through the "New Site" entry. */
    void createSite(const QString &name);
    /** Makes the object current by selecting it in its parent's list, as a learner's click does. */
    bool selectInList(TBaseADSObject *object);
    /** A connection under the seeded server's "NTDS Settings". */
    TBaseADSObject *addConnection();

    QTemporaryDir m_home;
    std::unique_ptr<ConsoleProgram> m_program;
    TMainForm *m_form = nullptr;
};

namespace {

QAction *actionAt(const QMenu *menu, const QStringList &path)
{
    if (!menu || path.isEmpty())
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() != path.first() || !action->isVisible())
            continue;
        return path.size() == 1 ? action : actionAt(action->menu(), path.mid(1));
    }
    return nullptr;
}

QPushButton *okOf(QWidget *dialog) { return Control<QPushButton>(dialog, "btnOk"); }

/** Every control of the window a learner can reach with the keyboard that assistive technology cannot name. */
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // The edit inside a spin box or combo box is read as part of its box.
        const QWidget *box = control->parentWidget();
        if (qobject_cast<const QAbstractSpinBox *>(box) || qobject_cast<const QComboBox *>(box))
            continue;
        if (control->isVisible() && control->focusPolicy() & Qt::TabFocus && ReadAloud(control).isEmpty())
            unnamed << control->objectName() + " (" + control->metaObject()->className() + ")";
    }
    return unnamed;
}
QLineEdit *nameOf(QWidget *dialog) { return Control<QLineEdit>(dialog, "edName"); }

} // namespace

void TestSitesCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    ApplyClassicLook(*qApp);
}

void TestSitesCommands::init()
{
    m_program = std::make_unique<ConsoleProgram>();
    m_form = &m_program->mainForm();
    // Every refill and rename below also checks the models' contracts.
    new QAbstractItemModelTester(m_form->treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_form);
    new QAbstractItemModelTester(m_form->listView()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_form);
    m_program->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestSitesCommands::cleanup()
{
    m_form = nullptr;
    m_program.reset();
}

bool TestSitesCommands::choose(TBaseADSObject *object, const QStringList &path)
{
    if (!object || !m_form->selectNode(object))
        return false;
    QAction *action = actionAt(m_form->currentMenu(), path);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void TestSitesCommands::createSite(const QString &name)
{
    ScriptedAnswerer answers;
    ModalSteps steps;
    steps.then<Tnewsitedlg>([&](Tnewsitedlg *dialog) {
        nameOf(dialog)->setText(name);
        QVERIFY(SelectRow(Control<QTreeWidget>(dialog, "lvSiteLinks"), "DEFAULTIPSITELINK"));
        Click(okOf(dialog));
    });
    steps.start();
    QVERIFY(choose(sites(), {"New Site"}));
    QVERIFY(steps.allDone());
    QCOMPARE(answers.shown().size(), 1);
}

void TestSitesCommands::newSiteFromTheSitesMenuReusesItsWindow()
{
    auto *startup = m_form->startupWindows().get<Tnewsitedlg>();
    QVERIFY(startup);
    QVERIFY(!startup->isVisible());
    QCOMPARE(startup->parentWidget(), m_form);

    createSite("Branch-1");
    auto *site = dynamic_cast<TADSSite *>(sites({"Branch-1"}));
    QVERIFY(site);
    // The tree was refilled: the new site and its "Servers" have nodes.
    QVERIFY(m_form->selectNode(site));
    QVERIFY(m_form->selectNode(site->Children.first()));

    // "New" > "Site" shows the same window, with the name typed last time.
    Tnewsitedlg *shown = nullptr;
    ModalSteps steps;
    steps.then<Tnewsitedlg>([&](Tnewsitedlg *dialog) {
        shown = dialog;
        QCOMPARE(nameOf(dialog)->text(), QString("Branch-1"));
        QVERIFY(okOf(dialog)->isEnabled());
        Click(Control<QPushButton>(dialog, "btnCancel"));
    });
    steps.start();
    QVERIFY(choose(sites(), {"New", "Site"}));
    QVERIFY(steps.allDone());
    QCOMPARE(shown, startup);
    QCOMPARE(sites()->Children.size(), 4);
}

void TestSitesCommands::newSubnetFromTheSubnetsMenu()
{
    ModalSteps steps;
    steps.then<Tnewsubnetdlg>([&](Tnewsubnetdlg *dialog) {
        QCOMPARE(dialog, m_form->startupWindows().get<Tnewsubnetdlg>());
        Control<IpAddressEdit>(dialog, "ipAddress")->setText("10.14.209.14");
        Control<IpAddressEdit>(dialog, "ipMask")->setText("255.255.240.0");
        QVERIFY(SelectRow(Control<QTreeWidget>(dialog, "lvSites"), "Default-First-Site-Name"));
        Click(okOf(dialog));
    });
    steps.start();
    QVERIFY(choose(sites({"Subnets"}), {"New Subnet"}));
    QVERIFY(steps.allDone());
    auto *subnet = dynamic_cast<TADSSubnet *>(sites({"Subnets", "10.14.208.0/20"}));
    QVERIFY(subnet);
    QCOMPARE(subnet->Site, sites({"Default-First-Site-Name"}));

    // "New" > "Subnet" reaches the same window, address and mask kept.
    ModalSteps again;
    again.then<Tnewsubnetdlg>([](Tnewsubnetdlg *dialog) {
        QCOMPARE(Control<IpAddressEdit>(dialog, "ipAddress")->text(), QString("10.14.209.14"));
        Click(Control<QPushButton>(dialog, "btnCancel"));
    });
    again.start();
    QVERIFY(choose(sites({"Subnets"}), {"New", "Subnet"}));
    QVERIFY(again.allDone());
}

void TestSitesCommands::newServerInTheServersOfANewSite()
{
    createSite("Branch-1");
    TBaseADSObject *servers = sites({"Branch-1", "Servers"});
    QVERIFY(servers);
    ModalSteps steps;
    steps.then<Tnewserverdlg>([](Tnewserverdlg *dialog) {
        QCOMPARE(dialog->createInText(), QString("//Active Directory Sites and Services/Sites/Branch-1/Servers"));
        nameOf(dialog)->setText("BRANCHDC");
        Click(okOf(dialog));
    });
    steps.start();
    QVERIFY(choose(servers, {"New", "Server"}));
    QVERIFY(steps.allDone());
    TBaseADSObject *server = sites({"Branch-1", "Servers", "BRANCHDC"});
    QVERIFY(dynamic_cast<TADSServer *>(server));
    // The new server has no "NTDS Settings", hence no "New Active Directory Connection" below it.
    QVERIFY(m_form->selectNode(server));
    QVERIFY(server->Children.isEmpty());
    QVERIFY(!actionAt(m_form->currentMenu(), {"New Active Directory Connection"}));
}

void TestSitesCommands::siteLinkAndBridgeFromTheTransports()
{
    createSite("Branch-1");
    TBaseADSObject *smtp = sites({"Inter-Site Transports", "SMTP"});
    ModalSteps steps;
    steps.then<Tnewsitelinkdlg>([](Tnewsitelinkdlg *dialog) {
        nameOf(dialog)->setText("MAILLINK");
        auto *notIn = Control<QListWidget>(dialog, "lbNotIn");
        for (int i = 0; i < 2; ++i) {
            notIn->setCurrentRow(0);
            Click(Control<QPushButton>(dialog, "btnAdd"));
        }
        Click(okOf(dialog));
    });
    steps.start();
    QVERIFY(choose(smtp, {"New Site Link"}));
    QVERIFY(steps.allDone());
    auto *link = dynamic_cast<TADSSiteLink *>(sites({"Inter-Site Transports", "SMTP", "MAILLINK"}));
    QVERIFY(link);
    QCOMPARE(link->LinkedNames, QStringList({"Default-First-Site-Name", "Branch-1"}));

    // The IP bridge offers the IP links alone, not the new SMTP one.
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    m_form->directory().AddChild(ip, std::make_unique<TADSSiteLink>())->SetName("SECONDLINK");
    ModalSteps bridge;
    bridge.then<Tnewsitelinkbridgedlg>([](Tnewsitelinkbridgedlg *dialog) {
        QCOMPARE(dialog->members(), QStringList({"DEFAULTIPSITELINK", "SECONDLINK"}));
        nameOf(dialog)->setText("BRIDGE");
        Click(okOf(dialog));
    });
    bridge.start();
    QVERIFY(choose(ip, {"New", "Site Link Bridge"}));
    QVERIFY(bridge.allDone());
    QVERIFY(dynamic_cast<TADSSiteLinkBridge *>(sites({"Inter-Site Transports", "IP", "BRIDGE"})));
}

void TestSitesCommands::newConnectionFromNtdsSettings()
{
    TBaseADSObject *ntds = sites({"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"});
    // A domain controller, and a server that is none (it has no NTDS Settings): only the first replicates.
    auto *controller = m_form->directory().AddChild(sites({"Default-First-Site-Name", "Servers"}), std::make_unique<TADSServer>());
    controller->SetName("HQDC2");
    m_form->directory().AddChild(controller, std::make_unique<TADSNTDSSetting>());
    m_form->directory().AddChild(sites({"Default-First-Site-Name", "Servers"}), std::make_unique<TADSServer>())->SetName("HQFILES");
    ModalSteps steps;
    steps.then<TLOMAfFind>([&](TLOMAfFind *dialog) {
        QCOMPARE(dialog, m_form->startupWindows().get<TLOMAfFind>());
        auto *results = Control<QTreeWidget>(dialog, "lvResults");
        QCOMPARE(results->topLevelItemCount(), 1);
        QCOMPARE(results->topLevelItem(0)->text(1), QString("Default-First-Site-Name"));
        QVERIFY(SelectRow(Control<QTreeWidget>(dialog, "lvResults"), "HQDC2"));
        Click(okOf(dialog));
    });
    steps.then<Tnewconnectiondlg>([](Tnewconnectiondlg *dialog) {
        QCOMPARE(dialog->sourceServer(), QString("HQDC2"));
        nameOf(dialog)->setText("FROM-HQDC2");
        Click(okOf(dialog));
    });
    steps.start();
    QVERIFY(choose(ntds, {"New Active Directory Connection"}));
    QVERIFY(steps.allDone());
    QVERIFY(dynamic_cast<TADSConnection *>(
        sites({"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings", "FROM-HQDC2"})));
    // The finder keeps its selection: a second command goes straight through it.
    ModalSteps second;
    second.then<TLOMAfFind>([](TLOMAfFind *dialog) {
        QCOMPARE(dialog->selectedServerName(), QString("HQDC2"));
        dialog->close();
    });
    second.start();
    QVERIFY(choose(ntds, {"New Active Directory Connection"}));
    QVERIFY(second.allDone());
    QCOMPARE(ntds->Children.size(), 1);
}

void TestSitesCommands::replicateNowTellsAndChangesNothing()
{
    auto *connection = static_cast<TADSConnection *>(addConnection());
    connection->ReplicateFrom = "BRANCHDC";
    const QByteArray before = DirectoryFile::write(directory(), "replicate");
    QVERIFY(selectInList(connection));
    for (const QStringList &path : {QStringList{"Replicate Now"}, QStringList{"All Tasks", "Replicate Now"}}) {
        ScriptedAnswerer answers;
        QAction *action = actionAt(m_form->currentMenu(), path);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().first().kind, MessageKind::Information);
        const QString told = answers.shown().first().text;
        QVERIFY2(told.contains("BRANCHDC") && told.contains("FROM-BRANCH"), qPrintable(told));
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(DirectoryFile::write(directory(), "replicate"), before);
}

void TestSitesCommands::okRefillsKeepingTheSelectionAndCancelDoesNot()
{
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    createSite("Branch");
    TBaseADSObject *site = sites({"Branch"});
    QVERIFY(site);
    QCOMPARE(refills.size(), 1);
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(sites())));
    QVERIFY(m_form->listView()->model()->rowOf(site) >= 0);

    TBaseADSObject *subnets = sites({"Subnets"});
    ModalSteps steps;
    steps.then<Tnewsubnetdlg>([](Tnewsubnetdlg *dialog) { Click(Control<QPushButton>(dialog, "btnCancel")); });
    steps.start();
    QVERIFY(choose(subnets, {"New Subnet"}));
    QVERIFY(steps.allDone());
    QCOMPARE(subnets->Children.size(), 0);
    QCOMPARE(refills.size(), 1);
}

void TestSitesCommands::propertiesRefillOnlyAfterOk_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("refills");
    QTest::newRow("OK refills") << true << 1;
    QTest::newRow("Cancel does not") << false << 0;
}

void TestSitesCommands::propertiesRefillOnlyAfterOk()
{
    QFETCH(bool, accept);
    QFETCH(int, refills);
    // A stand-in sheet in the site links' Properties row, answering as the row says.
    TBaseADSObject *shownFor = nullptr;
    QVERIFY(m_form->commands().plugPropertySheet("Tsitelinkdlg", [&](TBaseADSObject *object, ConsoleContext &context) {
        shownFor = object;
        auto *sheet = new QDialog(context.dialogParent());
        QTimer::singleShot(0, sheet, [sheet, accept] { accept ? sheet->accept() : sheet->reject(); });
        return sheet;
    }));
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    QVERIFY(m_form->selectNode(ip));
    TBaseADSObject *link = ip->Children.first();
    m_form->listView()->selectObject(link);
    QCOMPARE(m_form->currentObject(), link);
    QSignalSpy resets(m_form->treeModel(), &QAbstractItemModel::modelReset);
    m_form->runCommand(ConsoleCommand::Properties);
    QCOMPARE(shownFor, link);
    QCOMPARE(resets.size(), refills);
}

bool TestSitesCommands::selectInList(TBaseADSObject *object)
{
    if (!object || !m_form->selectNode(object->Parent))
        return false;
    m_form->listView()->selectObject(object);
    return m_form->currentObject() == object;
}

TBaseADSObject *TestSitesCommands::addConnection()
{
    TBaseADSObject *ntds = sites({"Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"});
    TBaseADSObject *connection = directory().AddChild(ntds, std::make_unique<TADSConnection>());
    connection->SetName("FROM-BRANCH");
    m_form->fillTree(true);
    return connection;
}

void TestSitesCommands::propertiesOpensEachSitesSheet_data()
{
    // Paths below the Sites and Services root.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<bool>("fromToolbar");
    const QStringList link{"Sites", "Inter-Site Transports", "IP", "DEFAULTIPSITELINK"};
    const QStringList server{"Sites", "Default-First-Site-Name", "Servers", "QUENDALSERVER"};
    const QStringList licensing{"Sites", "Default-First-Site-Name", "Licensing Site Settings"};
    QTest::newRow("site settings") << QStringList{"Sites", "Default-First-Site-Name", "NTDS Site Settings"} << "SiteSettingsSheet"
                                   << "Site Settings" << false;
    QTest::newRow("site link, menu") << link << "sitelinkdlg" << "General" << false;
    QTest::newRow("site link, toolbar") << link << "sitelinkdlg" << "General" << true;
    QTest::newRow("bridge") << QStringList{"Sites", "Inter-Site Transports", "IP", "DEFAULTIPSITELINKBRIDGE"}
                            << "sitelinkdlg" << "General" << false;
    QTest::newRow("server") << server << "serverpropsdlg" << "Server" << false;
    QTest::newRow("licensing, toolbar") << licensing << "licpropsdlg" << "Licensing Settings" << true;
    QTest::newRow("connection") << (server + QStringList{"NTDS Settings", "FROM-BRANCH"}) << "ConnectionDlg"
                                << "Active Directory Connection" << false;
    QTest::newRow("subnet") << QStringList{"Sites", "Subnets", "10.14.208.0/20"} << "subnetpropsdlg" << "Subnet" << false;
    QTest::newRow("certificate template")
        << QStringList{"Services", "Public Key Services", "Certificate Templates", "CA"} << "certpropsdlg" << "General" << false;
}

void TestSitesCommands::propertiesOpensEachSitesSheet()
{
    QFETCH(QStringList, path);
    QFETCH(QString, window);
    QFETCH(QString, firstPage);
    QFETCH(bool, fromToolbar);
    addConnection();
    directory().AddChild(sites({"Inter-Site Transports", "IP"}), std::make_unique<TADSSiteLinkBridge>());
    auto *subnet = directory().AddChild(sites({"Subnets"}), std::make_unique<TADSSubnet>());
    subnet->SetName("10.14.208.0/20");
    m_form->fillTree(true);
    TBaseADSObject *object = sitesObject(directory(), path);
    QVERIFY(selectInList(object));

    QString shownName;
    onNextModal([&](QWidget *sheet) {
        shownName = sheet->objectName();
        QCOMPARE(sheet->windowTitle(), object->Name + " Properties");
        // Opening on the first page, a fixed size, every control named for assistive technology.
        auto *tabs = Control<SheetPageControl>(sheet, "PageControl");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), firstPage);
        QCOMPARE(sheet->minimumSize(), sheet->maximumSize());
        QCOMPARE(QAccessible::queryAccessibleInterface(sheet)->role(), QAccessible::Dialog);
        QCOMPARE(unnamedControls(sheet), QStringList());
        Click(Control<QPushButton>(sheet, "btnCancel"));
    });
    if (fromToolbar) {
        auto *toolbar = m_form->findChild<QToolBar *>("RzTStandardToolbar");
        QAction *properties = m_form->findChild<QAction *>("RzTProperties");
        QVERIFY(toolbar && properties);
        QTest::mouseClick(toolbar->widgetForAction(properties), Qt::LeftButton);
    } else {
        QAction *properties = actionAt(m_form->currentMenu(), {"Properties"});
        QVERIFY(properties && properties->isEnabled());
        properties->trigger();
    }
    QCOMPARE(shownName, window);
}

void TestSitesCommands::scheduleShowsTheObjectThatOpensIt()
{
    TBaseADSObject *connection = addConnection();
    auto *schedule = m_form->startupWindows().get<TSiteLInkLogonHours>();
    QVERIFY(schedule && !schedule->isVisible());
    QCOMPARE(schedule->parentWidget(), m_form);
    TBaseADSObject *ip = sites({"Inter-Site Transports", "IP"});
    TBaseADSObject *link = sites({"Inter-Site Transports", "IP", "DEFAULTIPSITELINK"});
    TBaseADSObject *second = m_form->directory().AddChild(ip, std::make_unique<TADSSiteLink>());
    second->SetName("HQ-LYON");

    // Monday marked not available from the site link's sheet, and the sheet closed with OK.
    QVERIFY(selectInList(link));
    onNextModal([&](QWidget *sheet) {
        onNextModal([&](QWidget *shown) {
            QCOMPARE(shown, schedule);
            Click(Control<QPushButton>(shown, "btnMonday"));
            Click(Control<QPushButton>(shown, "btnDisallow"));
            Click(Control<QPushButton>(shown, "btnOK"));
        });
        Click(Control<QPushButton>(sheet, "btnSchedule"));
        Click(Control<QPushButton>(sheet, "btnOK"));
    });
    m_form->runCommand(ConsoleCommand::Properties);
    QCOMPARE(static_cast<TADSSiteLink *>(link)->Schedule.spans(), QStringList{"Monday 0:00 to 24:00"});

    // The object's sheet, its schedule window seen, and both closed: Cancel in the window, OK in the sheet.
    const auto scheduleSeen = [&](TBaseADSObject *object, const std::function<void(HourScheduleDialog *)> &look) {
        QVERIFY(selectInList(object));
        bool looked = false;
        onNextModal([&](QWidget *sheet) {
            onNextModal([&](QWidget *shown) {
                auto *dialog = qobject_cast<HourScheduleDialog *>(shown);
                QVERIFY(dialog);
                look(dialog);
                looked = true;
                Click(Control<QPushButton>(shown, "btnCancel"));
            });
            Click(Control<QPushButton>(sheet, "btnSchedule"));
            Click(Control<QPushButton>(sheet, "btnOK"));
        });
        m_form->runCommand(ConsoleCommand::Properties);
        QVERIFY(looked);
    };

    // Another link's sheet shows the one dialog with that link's hours, every one available, the selection as it was left.
    const auto linkHoursSeen = [&](bool mondayAvailable) {
        return [&schedule = *schedule, mondayAvailable](HourScheduleDialog *shown) {
            QCOMPARE(shown, &schedule);
            for (int hour = 0; hour < HourGrid::Hours; ++hour) {
                QCOMPARE(schedule.grid()->isAllowed(1, hour), mondayAvailable);
                QVERIFY(schedule.grid()->isSelected(1, hour));
                QVERIFY(schedule.grid()->isAllowed(2, hour));
            }
        };
    };
    scheduleSeen(second, linkHoursSeen(true));
    QVERIFY(static_cast<TADSSiteLink *>(second)->Schedule.spans().isEmpty());
    scheduleSeen(link, linkHoursSeen(false));

    // A connection's sheet has a schedule window of its own, titled for it, replicating once in every hour.
    scheduleSeen(connection, [&](HourScheduleDialog *shown) {
        QVERIFY(shown != schedule && qobject_cast<ReplicationFrequencyDialog *>(shown));
        QCOMPARE(shown->windowTitle(), "Schedule for " + connection->Name);
        QVERIFY(shown->grid()->schedule().spans().isEmpty());
        QCOMPARE(shown->grid()->selectedCount(), 0);
    });
}

QTEST_MAIN(TestSitesCommands)
#include "TestSitesCommands.moc"
