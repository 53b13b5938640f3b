// The console window driven as a learner drives it: its start state, the
// tree and the list, renaming, deleting, double-clicks, the commands, the
// keyboard and the names of its controls.
#include "support/ConsoleFixture.h"

#include "console/CommandRunner.h"
#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleTreeModel.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroup.h"
#include "model/TADSGroupPolicy.h"
#include "model/ServerPromotion.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSPrinter.h"
#include "model/TADSSharedFolder.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"
#include "sheets/objects/TLOMAfGroupProperties.h"
#include "sheets/creation/TLOMAfNewUser.h"
#include "pickers/TLOMAfFind.h"
#include "pickers/TSelectComp.h"
#include "platform/ClassicLook.h"
#include "support/ScriptedAnswerer.h"
#include "sheets/users/TLOMAfUserProperties.h"
#include "sites/Tuacopsmasterdlg.h"
#include "support/MenuPath.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace vantrel;
using namespace adsconsole;

namespace {

/** The tree's nodes, indented two spaces a level, with whether each is expanded ("+") or selected ("*"). */
QStringList treeLines(const QTreeView *tree, const QModelIndex &parent = {}, const QString &indent = {})
{
    QStringList lines;
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        lines << indent + index.data().toString() + (tree->isExpanded(index) ? "+" : "")
                + (tree->selectionModel()->isSelected(index) ? "*" : "");
        lines += treeLines(tree, index, indent + "  ");
    }
    return lines;
}

QStringList listRows(const ConsoleListView *list)
{
    QStringList rows;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << QStringList{model->index(row, 0).data().toString(), model->index(row, 1).data().toString(),
                            model->index(row, 2).data().toString()}
                    .join(" | ");
    return rows;
}

/** The editor of an in-place edit that is open in a view. */
QLineEdit *openEditor(QAbstractItemView *view)
{
    QLineEdit *editor = nullptr;
    if (!QTest::qWaitFor([&] { return (editor = view->viewport()->findChild<QLineEdit *>()) && editor->isVisible(); }, 2000))
        return nullptr;
    return editor;
}

void typeAndConfirm(QLineEdit *editor, const QString &text)
{
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

/** Renames the selected list item in place to text and runs act on the rename window that follows. */
void renameInPlace(ConsoleListView *list, const QString &text, const std::function<void(QDialog *)> &act)
{
    QVERIFY(list->editSelected());
    QLineEdit *inPlace = openEditor(list->currentView());
    QVERIFY(inPlace);
    // The list hands the text over from its own event loop, so the answer polls instead of waiting in a nested loop.
    bool answered = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answer.stop();
        answered = true;
        act(dialog);
    });
    answer.start(10);
    typeAndConfirm(inPlace, text);
    QTRY_VERIFY(answered);
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void seededTreeAndList();
    void certificateTemplatesListsCA();
    void controlsCarryTheirNamesAndCaptions();
    void toolbarsInOrderWithHints();
    void acceleratorsOpenTheirMenus_data();
    void acceleratorsOpenTheirMenus();
    void organizationalUnitRenamedInTree();
    void siteRenamedInTreeWithoutRefillAndInListKeepsItsLinks();
    void sitesAndOtherSystemNodesRefuseRename();
    void listRenameRules();
    void userAndContactRenamedInListThroughTheirWindow();
    void deleteRefusesTheConnectedDomainController_data();
    void deleteRefusesTheConnectedDomainController();
    void deleteAnotherDomainController();
    void deleteAnsweredNo();
    void listDoubleClick();
    void propertiesDispatch();
    void userPropertiesThroughTheMenu();
    void sendMailAndHelp();
    void listRefillKeepsSelectionAndCurrentObject();
    void newConnectionShowsTheFindWindow();
    void startupWindowsInOrder();
    void learnersPath();
    void groupPropertiesThroughTheMenu();

private:
    Directory &directory() { return m_form->directory(); }

    QTemporaryDir m_home;
    std::unique_ptr<ConsoleProgram> m_program;
    TMainForm *m_form = nullptr;
};

void TestMainForm::initTestCase()
{
    useTestEnvironment(m_home);
    ApplyClassicLook(*qApp);
}

void TestMainForm::init()
{
    m_program = std::make_unique<ConsoleProgram>();
    m_form = &m_program->mainForm();
    // Every refill and rename below also checks the models' contracts.
    new QAbstractItemModelTester(m_form->treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_form);
    new QAbstractItemModelTester(m_form->listView()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_form);
    m_program->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestMainForm::cleanup()
{
    m_form = nullptr;
    m_program.reset();
}

void TestMainForm::startState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("AD Sites and Services"));
    const QRect screen = m_form->screen()->availableGeometry();
    // Centred before the window manager added its frame, so off by at most the frame's width.
    const int frame = m_form->frameGeometry().width() - m_form->geometry().width();
    QVERIFY(qAbs(m_form->frameGeometry().center().x() - screen.center().x()) <= frame);
    QVERIFY(qAbs(m_form->frameGeometry().center().y() - screen.center().y()) <= frame);

    TBaseADSObject *root = sitesObject(directory(), {});
    QCOMPARE(m_form->currentObject(), root);
    QCOMPARE(m_form->findChild<QLabel *>("Label1")->text(), QStringLiteral("Active Directory Sites and Services   2 objects"));
    QCOMPARE(m_form->listView()->viewStyle(), ConsoleListView::ViewStyle::Report);
    QCOMPARE(listRows(m_form->listView()), QStringList({"Sites | Sites Container | ", "Services | Container | "}));
    QVERIFY(m_form->findChild<QStatusBar *>("sbStatusBar")->currentMessage().isEmpty());
    QCOMPARE(m_form->findChild<QTabWidget *>("pcConsoleTree")->tabText(0), QStringLiteral("Tree"));

    // No user, group or domain anywhere in the tree or the list.
    for (const QString &line : treeLines(m_form->treeView()))
        QVERIFY2(!line.contains("Users") && !line.contains("quendal"), qPrintable(line));
}

void TestMainForm::seededTreeAndList()
{
    QCOMPARE(treeLines(m_form->treeView()),
             QStringList({"Active Directory Sites and Services+*",
                          "  Sites+",
                          "    Default-First-Site-Name",
                          "      Servers",
                          "        QUENDALSERVER",
                          "          NTDS Settings",
                          "    Inter-Site Transports",
                          "      IP",
                          "      SMTP",
                          "    Subnets",
                          "  Services",
                          "    NetServices",
                          "    Public Key Services",
                          "      AIA",
                          "      CDP",
                          "      Certificate Templates",
                          "      Certificate Authorities",
                          "      Enrollment Services",
                          "    RRAS",
                          "    Windows NT",
                          "      Directory Service",
                          "        Query-Policies"}));

    // Selecting a node lists its listed children and counts them.
    TBaseADSObject *site = sitesObject(directory(), {"Sites", "Default-First-Site-Name"});
    QVERIFY(m_form->selectNode(site));
    QCOMPARE(m_form->currentObject(), site);
    QCOMPARE(m_form->findChild<QLabel *>("Label1")->text(), QStringLiteral("Default-First-Site-Name   3 objects"));
    QCOMPARE(listRows(m_form->listView()), QStringList({"Servers | Container | ", "Licensing Site Settings | Licensing Site Settings | ",
                                                        "NTDS Site Settings | Site Settings | "}));

    m_form->selectNode(sitesObject(directory(), {"Sites", "Inter-Site Transports", "IP"}));
    QCOMPARE(listRows(m_form->listView()), QStringList({"DEFAULTIPSITELINK | Site Link | "}));

    // An unlisted child is neither shown nor counted.
    TBaseADSObject *subnets = sitesObject(directory(), {"Sites", "Subnets"});
    directory().AddChild(subnets, std::make_unique<TADSSubnet>())->Listed = false;
    directory().AddChild(subnets, std::make_unique<TADSSubnet>());
    m_form->selectNode(subnets);
    QCOMPARE(m_form->findChild<QLabel *>("Label1")->text(), QStringLiteral("Subnets   1 objects"));
    QCOMPARE(listRows(m_form->listView()), QStringList({"100.1.1.0/24 | Subnet | "}));
}

void TestMainForm::certificateTemplatesListsCA()
{
    TBaseADSObject *templates = sitesObject(directory(), {"Services", "Public Key Services", "Certificate Templates"});
    QVERIFY(m_form->selectNode(templates));
    QCOMPARE(m_form->findChild<QLabel *>("Label1")->text(), QStringLiteral("Certificate Templates   1 objects"));
    QCOMPARE(listRows(m_form->listView()), QStringList({"CA | Certificate Template | "}));
    TBaseADSObject *ca = templates->Children.first();
    QVERIFY(!m_form->treeModel()->indexOf(ca).isValid());
    QCOMPARE(m_form->listView()->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull(), false);
}

void TestMainForm::controlsCarryTheirNamesAndCaptions()
{
    for (const char *name : {"MenuBar1", "RzMenuButton1", "RzMenuButton2", "RzTStandardToolbar", "LOMARzToolbar2",
                             "pcConsoleTree", "tvTreeView", "pDescriptionBar", "Label1", "lvListView", "sbStatusBar"})
        QVERIFY2(m_form->findChild<QWidget *>(QLatin1String(name)), name);

    const std::pair<const char *, const char *> buttons[]{
        {"Console1", "Console"}, {"Window1", "Window"}, {"Help1", "Help"}, {"RzMenuButton1", "Action"}, {"RzMenuButton2", "View"}};
    for (const auto &[name, caption] : buttons) {
        auto *button = m_form->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), QLatin1Char('&') + QLatin1String(caption));
        QCOMPARE(button->accessibleName(), QLatin1String(caption));
    }
    QCOMPARE(m_form->treeView()->accessibleName(), QStringLiteral("Tree"));
    QCOMPARE(m_form->listView()->currentView()->accessibleName(),
             m_form->findChild<QLabel *>("Label1")->text());

    // The main menu's items do nothing, "Exit" included.
    auto *console = m_form->findChild<QToolButton *>("Console1");
    QStringList items;
    for (QAction *action : console->menu()->actions())
        items << action->text();
    QCOMPARE(items, QStringList({"New", "Open", "Save", "Save As...", "Add/Remove Snap-In...", "Options...", "Exit"}));
    console->menu()->actions().last()->trigger();
    QVERIFY(m_form->isVisible());

    const QHeaderView *header = m_form->listView()->reportView()->header();
    QCOMPARE(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Type"));
    QCOMPARE(header->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(header->sectionSize(0), 150);
    QCOMPARE(header->sectionSize(1), 150);
    QCOMPARE(header->sectionSize(2), 200);
    QCOMPARE(m_form->listView()->reportView()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void TestMainForm::toolbarsInOrderWithHints()
{
    const auto buttons = [this](const char *bar) {
        QStringList rows;
        for (QAction *action : m_form->findChild<QToolBar *>(QLatin1String(bar))->actions()) {
            if (action->isSeparator())
                continue;
            QWidget *button = m_form->findChild<QToolBar *>(QLatin1String(bar))->widgetForAction(action);
            rows << QStringList{action->objectName(), action->toolTip(), button->accessibleName(),
                                action->isEnabled() ? "enabled" : "disabled", action->isChecked() ? "down" : "up"}
                        .join(" | ");
        }
        return rows;
    };
    QCOMPARE(buttons("RzTStandardToolbar"),
             QStringList({"RzTBack | Back | Back | disabled | up", "RzTForward | Forward | Forward | disabled | up",
                          "RzTUp | Uplevel | Uplevel | disabled | up", "RzTTree | Console | Console | enabled | down",
                          "RzToolbarButton1 | Delete 16x16 | Delete 16x16 | enabled | up",
                          "RzTProperties | Properties | Properties | enabled | up",
                          "RzTRefresh | Refresh | Refresh | enabled | up",
                          "RzTExportList | Export list | Export list | enabled | up", "RzTHelp | Help | Help | enabled | up"}));
    QCOMPARE(buttons("LOMARzToolbar2"),
             QStringList({"RztbNewUser | Create a new user in the current container. | Create a new user in the current container. | enabled | up",
                          "RztbNewGroup | Create a new group in the current container. | Create a new group in the current container. | enabled | up",
                          "RztbOU | Create a new orgainzational unit in the current container. | Create a new orgainzational unit in the current container. | enabled | up",
                          "RzToolbarButton10 | Set Filtering options. | Set Filtering options. | enabled | up",
                          "RztbFind | Find objects in Active Directory. | Find objects in Active Directory. | enabled | up",
                          "rzbAddMembersGroup | Adds the selected objects to a group you specify. | Adds the selected objects to a group you specify. | enabled | up"}));

    // The tree toggle changes only its own state; the buttons without effect do nothing.
    auto *bar = m_form->findChild<QToolBar *>("RzTStandardToolbar");
    QAction *tree = bar->findChild<QAction *>("RzTTree");
    tree->trigger();
    QVERIFY(!tree->isChecked());
    QVERIFY(m_form->treeView()->isVisible());
    ScriptedAnswerer answers;
    bar->findChild<QAction *>("RzToolbarButton1")->trigger();
    QVERIFY(answers.shown().isEmpty());
    QCOMPARE(m_form->currentObject(), sitesObject(directory(), {}));
    // Help is live.
    bar->findChild<QAction *>("RzTHelp")->trigger();
    QCOMPARE(answers.shown().size(), 1);
}

void TestMainForm::acceleratorsOpenTheirMenus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("&Console") << int(Qt::Key_C) << "Console1";
    QTest::newRow("&Window") << int(Qt::Key_W) << "Window1";
    QTest::newRow("&Help") << int(Qt::Key_H) << "Help1";
    QTest::newRow("&Action") << int(Qt::Key_A) << "RzMenuButton1";
    QTest::newRow("&View") << int(Qt::Key_V) << "RzMenuButton2";
}

void TestMainForm::acceleratorsOpenTheirMenus()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QApplication::setActiveWindow(m_form);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QMenu *expected = m_form->findChild<QToolButton *>(button)->menu();
    QVERIFY(expected);
    QMenu *shown = nullptr;
    QTimer::singleShot(0, this, [&] {
        if (QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 2000)) {
            shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            shown->close();
        }
    });
    QTest::keyClick(m_form->treeView(), Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(shown, expected);
}

void TestMainForm::organizationalUnitRenamedInTree()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    auto *unit = directory().AddChild(sites, std::make_unique<TADSOrgUnit>());
    unit->CanModify = true; // as the creation wizard makes it
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(unit));

    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    m_form->runCommand(ConsoleCommand::Rename);
    QLineEdit *editor = openEditor(m_form->treeView());
    QVERIFY(editor);
    typeAndConfirm(editor, QStringLiteral("Branch Office"));
    QTRY_COMPARE(unit->Name, QStringLiteral("Branch Office"));
    // Refilled without selection restore: no node is selected afterwards.
    QCOMPARE(refills.size(), 1);
    QVERIFY(!m_form->treeView()->selectionModel()->hasSelection());
    QCOMPARE(m_form->treeModel()->indexOf(unit).data().toString(), QStringLiteral("Branch Office"));
}

void TestMainForm::siteRenamedInTreeWithoutRefillAndInListKeepsItsLinks()
{
    TBaseADSObject *site = sitesObject(directory(), {"Sites", "Default-First-Site-Name"});
    QVERIFY(m_form->selectNode(site));
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    m_form->treeView()->edit(m_form->treeModel()->indexOf(site));
    QLineEdit *editor = openEditor(m_form->treeView());
    QVERIFY(editor);
    typeAndConfirm(editor, QStringLiteral("Head-Office"));
    QTRY_COMPARE(site->Name, QStringLiteral("Head-Office"));
    QCOMPARE(refills.size(), 0);
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(site)));
    QCOMPARE(m_form->treeModel()->indexOf(site).data().toString(), QStringLiteral("Head-Office"));
    // The link that held the site holds it still, under its new name.
    auto *link = dynamic_cast<TADSSiteLink *>(
        sitesObject(directory(), {"Sites", "Inter-Site Transports", "IP", "DEFAULTIPSITELINK"}));
    QVERIFY(link);
    QCOMPARE(link->LinkedNames, QStringList{QStringLiteral("Head-Office")});

    // In the list of Sites the site is renamed too, and every link of either transport that lists it
    // (in any case of its letters) follows; a link without it is left alone.
    TBaseADSObject *smtp = sitesObject(directory(), {"Sites", "Inter-Site Transports", "SMTP"});
    auto *mailLink = directory().AddChild(smtp, std::make_unique<TADSSiteLink>());
    mailLink->SetName(QStringLiteral("HQ-MAIL"));
    mailLink->LinkedNames = {QStringLiteral("head-office"), QStringLiteral("Dakar")};
    auto *otherLink = directory().AddChild(smtp, std::make_unique<TADSSiteLink>());
    otherLink->SetName(QStringLiteral("OTHER"));
    otherLink->LinkedNames = {QStringLiteral("Dakar"), QStringLiteral("Lyon")};
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(sitesObject(directory(), {"Sites"})));
    m_form->listView()->selectObject(site);
    m_form->runCommand(ConsoleCommand::Rename);
    QLineEdit *listEditor = openEditor(m_form->listView()->currentView());
    QVERIFY(listEditor);
    typeAndConfirm(listEditor, QStringLiteral("HQ"));
    QTRY_COMPARE(site->Name, QStringLiteral("HQ"));
    QCOMPARE(link->LinkedNames, QStringList{QStringLiteral("HQ")});
    QCOMPARE(mailLink->LinkedNames, (QStringList{QStringLiteral("HQ"), QStringLiteral("Dakar")}));
    QCOMPARE(otherLink->LinkedNames, (QStringList{QStringLiteral("Dakar"), QStringLiteral("Lyon")}));
}

void TestMainForm::sitesAndOtherSystemNodesRefuseRename()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    QVERIFY(m_form->selectNode(sites));
    QVERIFY(!(m_form->treeModel()->flags(m_form->treeModel()->indexOf(sites)) & Qt::ItemIsEditable));
    m_form->runCommand(ConsoleCommand::Rename);
    deliverQueuedEvents();
    QVERIFY(!m_form->treeView()->viewport()->findChild<QLineEdit *>());
    QCOMPARE(sites->Name, QStringLiteral("Sites"));

    // A modifiable container may start editing in the tree but keeps its name.
    TBaseADSObject *servers = sitesObject(directory(), {"Sites", "Default-First-Site-Name", "Servers"});
    QVERIFY(servers->CanModify);
    QVERIFY(m_form->selectNode(servers));
    m_form->treeView()->edit(m_form->treeModel()->indexOf(servers));
    QLineEdit *editor = openEditor(m_form->treeView());
    QVERIFY(editor);
    typeAndConfirm(editor, QStringLiteral("Other"));
    deliverQueuedEvents();
    QCOMPARE(servers->Name, QStringLiteral("Servers"));
    QCOMPARE(m_form->treeModel()->indexOf(servers).data().toString(), QStringLiteral("Servers"));
}

void TestMainForm::listRenameRules()
{
    // The site link may be renamed in the list: it takes the text, and the tree is refilled without restore.
    TBaseADSObject *ip = sitesObject(directory(), {"Sites", "Inter-Site Transports", "IP"});
    QVERIFY(m_form->selectNode(ip));
    TBaseADSObject *link = ip->Children.first();
    // A bridge of the same transport that lists the link lists it by its new name afterwards.
    auto *bridge = directory().AddChild(ip, std::make_unique<TADSSiteLinkBridge>());
    bridge->LinkedNames = {link->Name, QStringLiteral("HQ-LYON")};
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(ip));
    m_form->listView()->selectObject(link);
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    m_form->runCommand(ConsoleCommand::Rename);
    QLineEdit *editor = openEditor(m_form->listView()->currentView());
    QVERIFY(editor);
    typeAndConfirm(editor, QStringLiteral("FASTLINK"));
    QTRY_COMPARE(link->Name, QStringLiteral("FASTLINK"));
    QCOMPARE(bridge->LinkedNames, (QStringList{QStringLiteral("FASTLINK"), QStringLiteral("HQ-LYON")}));
    QCOMPARE(refills.size(), 1);
    QVERIFY(!m_form->treeView()->selectionModel()->hasSelection());
    QCOMPARE(m_form->listView()->model()->index(0, 0).data().toString(), QStringLiteral("FASTLINK"));

    // A list item whose object may not be modified is not edited.
    QVERIFY(m_form->selectNode(sitesObject(directory(), {"Sites"})));
    m_form->listView()->selectObject(sitesObject(directory(), {"Sites", "Subnets"}));
    QVERIFY(!m_form->listView()->editSelected());

    // A group goes through its rename window, which decides the name: Cancel keeps it, OK takes both boxes.
    auto *group = directory().AddChild(sitesObject(directory(), {"Sites"}), std::make_unique<TADSGroup>());
    group->CanModify = true;
    m_form->fillTree(true);
    const auto renameInList = [&](const QString &text, const char *button) {
        m_form->listView()->selectObject(group);
        renameInPlace(m_form->listView(), text, [&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename Group"));
            QCOMPARE(dialog->findChild<QLineEdit *>("edName")->text(), text);
            dialog->findChild<QLineEdit *>("edPreWin2000Name")->setText(QStringLiteral("RENAMED"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        });
    };
    renameInList(QStringLiteral("Renamed"), "btnCancel");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(group->Name, QStringLiteral("Default Group"));
    QVERIFY(listRows(m_form->listView()).join(u'\n').contains(QStringLiteral("Default Group | Group")));
    renameInList(QStringLiteral("Renamed"), "btnOK");
    QTRY_COMPARE(group->Name, QStringLiteral("Renamed"));
    QCOMPARE(group->PreWin2000Name, QStringLiteral("RENAMED"));
}

void TestMainForm::userAndContactRenamedInListThroughTheirWindow()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    auto *user = directory().AddChild(sites, std::make_unique<TADSUser>());
    auto *contact = directory().AddChild(sites, std::make_unique<TADSContact>());
    contact->SetName(QStringLiteral("Supplier"));
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(sites));

    // Cancel keeps every name, and the list shows the old one again.
    m_form->listView()->selectObject(user);
    renameInPlace(m_form->listView(), QStringLiteral("Jane Roe"), [](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename User"));
        QCOMPARE(dialog->findChild<QLineEdit *>("edFullName")->text(), QStringLiteral("Jane Roe"));
        QCOMPARE(dialog->findChild<QLineEdit *>("edFirstName")->text(), QStringLiteral("John"));
        dialog->findChild<QLineEdit *>("edFirstName")->setText(QStringLiteral("Jane"));
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(user->Name, QStringLiteral("John Doe"));
    QCOMPARE(user->FirstName, QStringLiteral("John"));
    QVERIFY(listRows(m_form->listView()).join(u'\n').contains(QStringLiteral("John Doe | User")));

    // OK stores the names and both logon names; the suffix is shown, not stored.
    m_form->listView()->selectObject(user);
    renameInPlace(m_form->listView(), QStringLiteral("Jane Roe"), [](QDialog *dialog) {
        QVERIFY(dialog->findChild<QWidget *>("logonNames")->isVisible());
        QCOMPARE(dialog->findChild<QComboBox *>("cbUpnSuffix")->currentText(), QStringLiteral("@quendal.local"));
        QCOMPARE(dialog->findChild<QLabel *>("lblPreWin2000LogonName")->text(), QStringLiteral("User logon name (Pre-&Windows 2000):"));
        for (const auto &[box, text] : {std::pair{"edFirstName", "Jane"}, {"edLastName", "Roe"}, {"edDisplayName", "Jane R."},
                                        {"edLogonName", "jane"}, {"edPreWin2000LogonName", "JROE"}})
            dialog->findChild<QLineEdit *>(box)->setText(QString::fromLatin1(text));
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    QTRY_COMPARE(user->Name, QStringLiteral("Jane Roe"));
    QCOMPARE(QStringList({user->FirstName, user->LastName, user->DisplayName, user->LogonName, user->PreWin2000LogonName}),
             QStringList({"Jane", "Roe", "Jane R.", "jane", "JROE"}));
    QVERIFY(listRows(m_form->listView()).join(u'\n').contains(QStringLiteral("Jane Roe | User")));

    // A contact has no logon names to show.
    m_form->listView()->selectObject(contact);
    renameInPlace(m_form->listView(), QStringLiteral("Main Supplier"), [](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename User"));
        QVERIFY(!dialog->findChild<QWidget *>("logonNames")->isVisible());
        QVERIFY(!dialog->findChild<QWidget *>("lnSeparator")->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    QTRY_COMPARE(contact->Name, QStringLiteral("Main Supplier"));
}

void TestMainForm::deleteRefusesTheConnectedDomainController_data()
{
    QTest::addColumn<QStringList>("path");
    const QStringList server{"Sites", "Default-First-Site-Name", "Servers", "QUENDALSERVER"};
    QTest::newRow("its NTDS Settings") << server + QStringList{"NTDS Settings"};
    QTest::newRow("its server object") << server;
    QTest::newRow("the site that holds it") << server.mid(0, 2);
}

void TestMainForm::deleteRefusesTheConnectedDomainController()
{
    QFETCH(QStringList, path);
    TBaseADSObject *object = sitesObject(directory(), path);
    QVERIFY(object);
    QVERIFY(m_form->selectNode(object));
    ScriptedAnswerer answers;
    answers.setNextAnswer(MessageAnswer::Yes);
    m_form->runCommand(ConsoleCommand::Delete);
    QCOMPARE(answers.shown().size(), 2);
    QCOMPARE(answers.shown().first().text, QStringLiteral("Are you sure you wish to delete this object?"));
    QCOMPARE(answers.shown().last().kind, MessageKind::Error);
    QCOMPARE(answers.shown().last().text, "Windows cannot delete object " + path.last() + " because:\nThe DSA object cannot be deleted.");
    QCOMPARE(sitesObject(directory(), path), object);
    QVERIFY(m_form->treeModel()->indexOf(object).isValid());
}

void TestMainForm::deleteAnotherDomainController()
{
    TBaseADSObject *servers = sitesObject(directory(), {"Sites", "Default-First-Site-Name", "Servers"});
    auto *server = static_cast<TADSServer *>(directory().AddChild(servers, std::make_unique<TADSServer>()));
    server->SetName(QStringLiteral("HQDC2"));
    PromoteServer(directory(), *server);
    m_form->refill();
    for (const QStringList &path : {QStringList{"Sites", "Default-First-Site-Name", "Servers", "HQDC2", "NTDS Settings"},
                                    QStringList{"Sites", "Default-First-Site-Name", "Servers", "HQDC2"}}) {
        QVERIFY(m_form->selectNode(sitesObject(directory(), path)));
        ScriptedAnswerer answers;
        answers.setNextAnswer(MessageAnswer::Yes);
        m_form->runCommand(ConsoleCommand::Delete);
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY2(!sitesObject(directory(), path), qPrintable(path.join('/')));
    }
    QCOMPARE(servers->Children.size(), 1);
    QVERIFY(!treeLines(m_form->treeView()).join('\n').contains("HQDC2"));
}

void TestMainForm::deleteAnsweredNo()
{
    TBaseADSObject *servers = sitesObject(directory(), {"Sites", "Default-First-Site-Name", "Servers"});
    QVERIFY(m_form->selectNode(servers->Children.first()));
    ScriptedAnswerer answers;
    answers.setNextAnswer(MessageAnswer::No);
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    m_form->runCommand(ConsoleCommand::Delete);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(servers->Children.size(), 1);
    QCOMPARE(refills.size(), 0);
}

void TestMainForm::listDoubleClick()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    TBaseADSObject *site = sitesObject(directory(), {"Sites", "Default-First-Site-Name"});
    QVERIFY(m_form->selectNode(sites));
    QAbstractItemView *view = m_form->listView()->currentView();
    const QRect rect = view->visualRect(m_form->listView()->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(m_form->currentObject(), site);
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASSiteMenu);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(site)));
    QCOMPARE(m_form->currentObject(), site);
    QCOMPARE(m_form->findChild<QLabel *>("Label1")->text(), QStringLiteral("Default-First-Site-Name   3 objects"));

    // "Licensing Site Settings" has no node: nothing happens.
    TBaseADSObject *license = site->Children[1];
    m_form->listView()->selectObject(license);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(m_form->listView()->model()->index(1, 0)).center());
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(site)));

    // A double-click on empty space with nothing selected does nothing.
    m_form->listView()->selectionModel()->clearSelection();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 5));
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(site)));
}

void TestMainForm::propertiesDispatch()
{
    // The class table: the first matching row names the window.
    const std::pair<std::unique_ptr<TBaseADSObject>, const char *> rows[]{
        {std::make_unique<TADSSiteLinkBridge>(), "Tsitelinkdlg"},
        {std::make_unique<TADSSiteCert>(), "Tcertpropsdlg"},
        {std::make_unique<TADSConnection>(), "TConnectionDlg"},
        {std::make_unique<TADSSiteLicense>(), "Tlicpropsdlg"},
        {std::make_unique<TADSServer>(), "Tserverpropsdlg"},
        {std::make_unique<TADSSubnet>(), "Tsubnetpropsdlg"},
        {std::make_unique<TADSContact>(), "TLOMAfUserProperties"},
        {std::make_unique<TDomainContainer>(), "TLOMAfDomainProperties"},
        {std::make_unique<TADSGroup>(), "TLOMAfGroupProperties"},
        {std::make_unique<TADSPrinter>(), "TFPrinterProperties"},
        {std::make_unique<TADSNTDSSetting>(), "TfContainerProperties"},
        {std::make_unique<TADSSite>(), "TfSiteProperties"},
        {std::make_unique<TADSSharedFolder>(), "TLOMAfSharedFolderProperties"},
        {std::make_unique<TADSComputer>(), "TfComputerProperties"},
        {std::make_unique<TDomainControllersContainer>(), "TfOrganizationalProperties"},
        {std::make_unique<TADSGroupPolicy>(), ""},
    };
    for (const auto &[object, window] : rows)
        QCOMPARE(CommandRunner::propertySheetFor(object.get()).window, QLatin1String(window));

    // A class without a property window: beep, and the tree is refilled keeping the selection.
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    auto *policy = directory().AddChild(sites, std::make_unique<TADSGroupPolicy>());
    policy->Listed = true;
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(sites));
    m_form->listView()->selectObject(policy);
    QCOMPARE(m_form->currentObject(), policy);
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    m_form->runCommand(ConsoleCommand::Properties);
    QCOMPARE(refills.size(), 1);
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(sites)));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainForm::userPropertiesThroughTheMenu()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    auto *user = directory().AddChild(sites, std::make_unique<TADSUser>());
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(sites));
    m_form->listView()->selectObject(user);
    QCOMPARE(m_form->currentMenuId(), ContextMenu::UserMenu);
    QVERIFY(CommandRunner::propertySheetFor(user).available);
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);

    // Cancel: nothing saved, nothing refilled.
    QString title;
    onNextModal([&](QWidget *sheet) {
        title = sheet->windowTitle();
        QTest::keyClicks(sheet->findChild<QLineEdit *>("edDescription"), "Cancelled");
        QTest::mouseClick(sheet->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });
    findEntry(m_form->currentMenu(), {"Properties"})->trigger();
    QCOMPARE(title, QStringLiteral("John Doe Properties"));
    QCOMPARE(user->Description, QString());
    QCOMPARE(refills.size(), 0);

    // OK: saved, and the views are refilled keeping the selection.
    onNextModal([&](QWidget *sheet) {
        QVERIFY(qobject_cast<TLOMAfUserProperties *>(sheet));
        QTest::keyClicks(sheet->findChild<QLineEdit *>("edDescription"), "Lab user");
        QTest::mouseClick(sheet->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    findEntry(m_form->currentMenu(), {"Properties"})->trigger();
    QCOMPARE(user->Description, QStringLiteral("Lab user"));
    QCOMPARE(refills.size(), 1);
    QVERIFY(listRows(m_form->listView()).join(u'\n').contains(QStringLiteral("John Doe | User | Lab user")));
    QCOMPARE(m_form->listView()->selectedObject(), user);
}

void TestMainForm::sendMailAndHelp()
{
    ScriptedAnswerer answers;
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    auto *group = directory().AddChild(sites, std::make_unique<TADSGroup>());
    auto *user = directory().AddChild(sites, std::make_unique<TADSUser>());
    m_form->fillTree(true);
    QVERIFY(m_form->selectNode(sites));

    m_form->listView()->selectObject(group);
    m_form->runCommand(ConsoleCommand::SendMail);
    group->EMail = QStringLiteral("team@quendal.local");
    m_form->runCommand(ConsoleCommand::SendMail);
    m_form->listView()->selectObject(user);
    m_form->runCommand(ConsoleCommand::SendMail);
    // A site: nothing.
    m_form->selectNode(sitesObject(directory(), {"Sites", "Default-First-Site-Name"}));
    m_form->runCommand(ConsoleCommand::SendMail);
    m_form->runCommand(ConsoleCommand::Help);
    m_form->runCommand(ConsoleCommand::Refresh);

    QCOMPARE(answers.shown().size(), 4);
    QCOMPARE(answers.shown()[0].text, QStringLiteral("The selected object(s) do not have email addresses defined."));
    QCOMPARE(answers.shown()[1].text, QStringLiteral("Procedure Complete."));
    QCOMPARE(answers.shown()[2].text, QStringLiteral("The selected object(s) do not have email addresses defined."));
    QCOMPARE(answers.shown()[3].text, CommandRunner::aboutText(QStringLiteral("AD Sites and Services")));
    QVERIFY(answers.shown()[3].text.startsWith(QLatin1String("Vantrel AD Sites and Services\n")));
    for (const auto &shown : answers.shown())
        QCOMPARE(shown.kind, MessageKind::Information);
}

void TestMainForm::listRefillKeepsSelectionAndCurrentObject()
{
    // A refill with restore reselects the list item, and the item the learner sees chosen stays current,
    // with its menu: Delete after a sheet's OK must not act on the container behind it.
    TBaseADSObject *site = sitesObject(directory(), {"Sites", "Default-First-Site-Name"});
    QVERIFY(m_form->selectNode(site));
    TBaseADSObject *license = site->Children.last();
    m_form->listView()->selectObject(license);
    QCOMPARE(m_form->currentObject(), license);
    const auto licenseMenu = m_form->currentMenuId();
    m_form->fillTree(true);
    QCOMPARE(m_form->listView()->selectedObject(), license);
    QCOMPARE(m_form->currentObject(), license);
    QCOMPARE(m_form->currentMenuId(), licenseMenu);

    // A click on the site, still selected in the tree, gives the Action menu back to the site.
    QTreeView *tree = m_form->treeView();
    const QRect siteRow = tree->visualRect(m_form->treeModel()->indexOf(site));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, siteRow.center());
    QCOMPARE(m_form->currentObject(), site);
    QVERIFY(m_form->currentMenuId() != licenseMenu);

    // Choosing another node lists its children with nothing selected: the node is current.
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    QVERIFY(m_form->selectNode(sites));
    QVERIFY(!m_form->listView()->selectedObject());
    QCOMPARE(m_form->currentObject(), sites);
}

void TestMainForm::newConnectionShowsTheFindWindow()
{
    TBaseADSObject *ntds = sitesObject(directory(), {"Sites", "Default-First-Site-Name", "Servers", "QUENDALSERVER", "NTDS Settings"});
    QVERIFY(m_form->selectNode(ntds));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASNTDSMenu);
    QWidget *shown = nullptr;
    onNextModal([&](QWidget *modal) {
        shown = modal;
        modal->close(); // closing by the title bar is Cancel
    });
    m_form->currentMenu()->actions().first()->trigger(); // "New Active Directory Connection"
    QCOMPARE(shown, m_form->startupWindows().get<TLOMAfFind>());
    QCOMPARE(shown->windowTitle(), QStringLiteral("Find Domain Controllers"));
    QCOMPARE(ntds->Children.size(), 0);
}

void TestMainForm::startupWindowsInOrder()
{
    QStringList names;
    for (const StartupWindows::Entry &entry : StartupWindows::table())
        names << entry.className;
    QCOMPARE(names, QStringList({"Tnewsitedlg", "Tnewsubnetdlg", "Tuacopsmasterdlg", "Tlicpropsdlg", "TSelectComp",
                                 "Tnewsitelinkdlg", "TSiteLInkLogonHours", "Tnewsitelinkbridgedlg", "TLOMAfFind",
                                 "Tnewconnectiondlg", "TConnectionDlg", "TCloseSimDlg"}));

    // The ones the console has are made right after the first paint, hidden, in table
    // order: each is a later child of the window than the one before.
    QTRY_VERIFY(m_form->findChild<Tuacopsmasterdlg *>(QString(), Qt::FindDirectChildrenOnly));
    qsizetype previous = -1;
    for (const StartupWindows::Entry &entry : StartupWindows::table()) {
        QWidget *window = entry.type ? m_form->startupWindows().window(*entry.type) : nullptr;
        QCOMPARE(window != nullptr, entry.type != nullptr);
        if (!window)
            continue;
        const qsizetype position = m_form->children().indexOf(window);
        QVERIFY2(position > previous, qPrintable(entry.className));
        previous = position;
        QVERIFY(!window->isVisible());
        QCOMPARE(window->parentWidget(), m_form);
    }
    // Every command gets the same window again.
    auto *opsMasters = m_form->startupWindows().get<Tuacopsmasterdlg>();
    QVERIFY(opsMasters);
    QCOMPARE(m_form->startupWindows().get<Tuacopsmasterdlg>(), opsMasters);
}


void TestMainForm::learnersPath()
{
    ScriptedAnswerer answers;
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    QVERIFY(m_form->selectNode(sites));
    auto *newUnit = m_form->findChild<QToolBar *>("LOMARzToolbar2")->findChild<QAction *>("RztbOU");

    // A new organizational unit, from the toolbar, where "Sites" is selected.
    onNextModal([](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Object - Organizational Unit"));
        QCOMPARE(dialog->findChild<QLabel *>("lblCreateIn")->text(), QStringLiteral("//Active Directory Sites and Services/Sites"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>("edName"), "Branch");
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnOk"), Qt::LeftButton);
    });
    newUnit->trigger();
    TBaseADSObject *unit = sitesObject(directory(), {"Sites", "Branch"});
    QVERIFY(unit);
    QVERIFY(treeLines(m_form->treeView()).join(u'\n').contains("Branch"));

    // A new user in it, from the unit's own "New" submenu.
    QVERIFY(m_form->selectNode(unit));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::ObjectMenu);
    onNextModal([](QWidget *wizard) {
        QVERIFY(qobject_cast<TLOMAfNewUser *>(wizard));
        QTest::keyClicks(wizard->findChild<QLineEdit *>("edFirstName"), "Ada");
        QTest::keyClicks(wizard->findChild<QLineEdit *>("edLastName"), "Byron");
        QTest::keyClicks(wizard->findChild<QLineEdit *>("edLogonName"), "ada");
        auto *next = wizard->findChild<QPushButton *>("btnNext");
        for (int page = 0; page < 3; ++page)
            QTest::mouseClick(next, Qt::LeftButton);
    });
    findEntry(m_form->currentMenu(), {"New", "User"})->trigger();
    auto *user = dynamic_cast<TADSUser *>(sitesObject(directory(), {"Sites", "Branch", "Ada Byron"}));
    QVERIFY(user);
    QVERIFY(listRows(m_form->listView()).contains(QStringLiteral("Ada Byron | User | ")));

    // Its sheet, through the menu of the selected user.
    m_form->listView()->selectObject(user);
    QCOMPARE(m_form->currentMenuId(), ContextMenu::UserMenu);
    onNextModal([](QWidget *sheet) {
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Ada Byron Properties"));
        QTest::keyClicks(sheet->findChild<QLineEdit *>("edDescription"), "Branch manager");
        QTest::mouseClick(sheet->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    findEntry(m_form->currentMenu(), {"Properties"})->trigger();
    QVERIFY(listRows(m_form->listView()).contains(QStringLiteral("Ada Byron | User | Branch manager")));

    // Renamed in place, through Rename User.
    m_form->listView()->selectObject(user);
    renameInPlace(m_form->listView(), QStringLiteral("Ada Lovelace"), [](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename User"));
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    QTRY_COMPARE(user->Name, QStringLiteral("Ada Lovelace"));

    // A right-click makes the renamed user current again, as the refill left its container current.
    const auto rightClick = [this](const QString &name) {
        QAbstractItemView *view = m_form->listView()->currentView();
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() != name)
                continue;
            const QPoint at = view->visualRect(model->index(row, 0)).center();
            QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &menu);
            QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
            m_form->currentMenu()->close();
            return;
        }
        QFAIL("no such item");
    };

    // Moved up into "Sites".
    rightClick(QStringLiteral("Ada Lovelace"));
    QCOMPARE(m_form->currentObject(), user);
    onNextModal([](QWidget *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>("tvContainers");
        // The domain holds a "Sites" of its own; this one is under the Sites and Services root.
        QTreeWidgetItem *target = nullptr;
        for (QTreeWidgetItem *node : tree->findItems(QStringLiteral("Sites"), Qt::MatchExactly | Qt::MatchRecursive))
            if (node->parent() && node->parent()->text(0) == QStringLiteral("Active Directory Sites and Services"))
                target = node;
        QVERIFY(target);
        tree->setCurrentItem(target);
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    findEntry(m_form->currentMenu(), {"Move..."})->trigger();
    QCOMPARE(user->Parent, sites);
    QVERIFY(!unit->Children.contains(user));

    // Deleted.
    QVERIFY(m_form->selectNode(sites));
    rightClick(QStringLiteral("Ada Lovelace"));
    answers.setNextAnswer(MessageAnswer::Yes);
    findEntry(m_form->currentMenu(), {"Delete"})->trigger();
    QVERIFY(!sites->Children.contains(user));
    QVERIFY(!directory().FindById(user->Id));
    QVERIFY(!listRows(m_form->listView()).join(u'\n').contains("Ada"));
}

void TestMainForm::groupPropertiesThroughTheMenu()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    QVERIFY(m_form->selectNode(sites));
    onNextModal([](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>("edName"), "Lab Team");
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnOk"), Qt::LeftButton);
    });
    m_form->findChild<QToolBar *>("LOMARzToolbar2")->findChild<QAction *>("RztbNewGroup")->trigger();
    auto *group = dynamic_cast<TADSGroup *>(sitesObject(directory(), {"Sites", "Lab Team"}));
    QVERIFY(group);
    m_form->listView()->selectObject(group);
    QCOMPARE(m_form->currentMenuId(), ContextMenu::GroupMenu);
    QVERIFY(listRows(m_form->listView()).contains(QStringLiteral("Lab Team | Security Group - Domain Local | ")));
    onNextModal([](QWidget *sheet) {
        QVERIFY(qobject_cast<TLOMAfGroupProperties *>(sheet));
        QTest::keyClicks(sheet->findChild<QLineEdit *>("edDescription"), "Lab");
        QTest::mouseClick(sheet->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    findEntry(m_form->currentMenu(), {"Properties"})->trigger();
    QCOMPARE(group->Description, QStringLiteral("Lab"));
}

QTEST_MAIN(TestMainForm)
#include "TestMainForm.moc"
