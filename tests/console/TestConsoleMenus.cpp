// The choice of context menu for every class and special name, the menus'
// items and visibility rules, driven through the real console window.
#include "support/ConsoleFixture.h"

#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleMenus.h"
#include "console/ConsoleTreeModel.h"
#include "console/TMainForm.h"
#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroup.h"
#include "model/TADSGroupPolicy.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSPrinter.h"
#include "model/TADSSharedFolder.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"
#include "platform/ClassicLook.h"

#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace vantrel;
using namespace adsconsole;

using MakeObject = std::function<std::unique_ptr<TBaseADSObject>()>;
Q_DECLARE_METATYPE(MakeObject)
Q_DECLARE_METATYPE(ContextMenu)
Q_DECLARE_METATYPE(ConsoleCommand)

namespace {

template<class T>
MakeObject make(const QString &name = {}, bool canModify = false)
{
    return [name, canModify] {
        auto object = std::make_unique<T>();
        if (!name.isNull())
            object->SetName(name);
        object->CanModify = canModify;
        return std::unique_ptr<TBaseADSObject>(std::move(object));
    };
}

/** The visible items of a menu (and of its submenus, indented), separators as "-". */
QStringList visibleItems(const QMenu *menu, const QString &indent = {})
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isVisible())
            continue;
        items << indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            items += visibleItems(action->menu(), indent + QStringLiteral("  "));
    }
    return items;
}

QAction *item(QMenu *menu, const QString &name)
{
    return menu->findChild<QAction *>(name);
}

} // namespace

class TestConsoleMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuForEachClassAndName_data();
    void menuForEachClassAndName();
    void actionButtonTreeAndListShareTheMenu();
    void clickOnTheSelectedListItemMakesItCurrentAgain_data();
    void clickOnTheSelectedListItemMakesItCurrentAgain();
    void groupAndComputerItemsFollowCanModify_data();
    void groupAndComputerItemsFollowCanModify();
    void objectMenuForOrganizationalUnit();
    void objectMenuForPlainContainers();
    void objectMenuBaseStateForOtherClasses();
    void menuItemsAndDefault();
    void viewMenuAndStyles();
    void inertItemsStayAsTheyAre();

private:
    /** Adds a learner's object under "Sites", shows "Sites" and selects the object's list item. */
    TBaseADSObject *addAndSelect(std::unique_ptr<TBaseADSObject> object);

    QTemporaryDir m_home;
    std::unique_ptr<TMainForm> m_form;
};

void TestConsoleMenus::initTestCase()
{
    useTestEnvironment(m_home);
    ApplyClassicLook(*qApp);
}

void TestConsoleMenus::init()
{
    m_form = std::make_unique<TMainForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestConsoleMenus::cleanup()
{
    m_form.reset();
}

TBaseADSObject *TestConsoleMenus::addAndSelect(std::unique_ptr<TBaseADSObject> object)
{
    Directory &directory = m_form->directory();
    TBaseADSObject *sites = sitesObject(directory, {"Sites"});
    TBaseADSObject *added = directory.AddChild(sites, std::move(object));
    m_form->fillTree(true);
    m_form->selectNode(sites);
    m_form->listView()->selectObject(added);
    return added;
}

void TestConsoleMenus::menuForEachClassAndName_data()
{
    QTest::addColumn<MakeObject>("object");
    QTest::addColumn<ContextMenu>("menu");

    QTest::newRow("NTDS settings") << make<TADSNTDSSetting>() << ContextMenu::SASNTDSMenu;
    QTest::newRow("certificate template") << make<TADSSiteCert>() << ContextMenu::SASCertmenu;
    QTest::newRow("connection") << make<TADSConnection>() << ContextMenu::SASConnectionMenu;
    QTest::newRow("site") << make<TADSSite>() << ContextMenu::SASSiteMenu;
    QTest::newRow("site named Sites: class test first") << make<TADSSite>("Sites") << ContextMenu::SASSiteMenu;
    QTest::newRow("site link") << make<TADSSiteLink>() << ContextMenu::SASSiteLinkMenu;
    QTest::newRow("site link bridge") << make<TADSSiteLinkBridge>() << ContextMenu::SASSiteLinkMenu;
    QTest::newRow("licensing site settings") << make<TADSSiteLicense>() << ContextMenu::SASLicenseMenu;
    QTest::newRow("container Subnets") << make<TADSGenericContainer>("Subnets") << ContextMenu::SASSubNetsMenu;
    QTest::newRow("server named Subnets: name test first") << make<TADSServer>("Subnets") << ContextMenu::SASSubNetsMenu;
    QTest::newRow("server") << make<TADSServer>() << ContextMenu::SASServerMenu;
    QTest::newRow("server named IP: class test first") << make<TADSServer>("IP") << ContextMenu::SASServerMenu;
    QTest::newRow("container IP") << make<TADSGenericContainer>("IP") << ContextMenu::SASSiteLinksMenu;
    QTest::newRow("container SMTP") << make<TADSGenericContainer>("SMTP") << ContextMenu::SASSiteLinksMenu;
    QTest::newRow("container Servers") << make<TADSGenericContainer>("Servers") << ContextMenu::SASServersMenu;
    QTest::newRow("container Sites") << make<TADSGenericContainer>("Sites") << ContextMenu::SASSitesMenu;
    QTest::newRow("group named Sites") << make<TADSGroup>("Sites") << ContextMenu::SASSitesMenu;
    QTest::newRow("user named Servers") << make<TADSUser>("Servers") << ContextMenu::SASServersMenu;
    QTest::newRow("container sites: names are case-sensitive") << make<TADSGenericContainer>("sites") << ContextMenu::ObjectMenu;
    QTest::newRow("user") << make<TADSUser>() << ContextMenu::UserMenu;
    QTest::newRow("contact") << make<TADSContact>() << ContextMenu::ContactMenu;
    QTest::newRow("shared folder") << make<TADSSharedFolder>() << ContextMenu::SharedFolderMenu;
    QTest::newRow("group") << make<TADSGroup>() << ContextMenu::GroupMenu;
    QTest::newRow("computer") << make<TADSComputer>() << ContextMenu::ComputerMenu;
    QTest::newRow("organizational unit") << make<TADSOrgUnit>() << ContextMenu::ObjectMenu;
    QTest::newRow("Domain Controllers unit") << make<TDomainControllersContainer>() << ContextMenu::ObjectMenu;
    QTest::newRow("domain") << make<TDomainContainer>() << ContextMenu::ObjectMenu;
    QTest::newRow("plain container") << make<TADSGenericContainer>() << ContextMenu::ObjectMenu;
    QTest::newRow("printer") << make<TADSPrinter>() << ContextMenu::ObjectMenu;
    QTest::newRow("subnet") << make<TADSSubnet>() << ContextMenu::ObjectMenu;
    QTest::newRow("group policy object") << make<TADSGroupPolicy>() << ContextMenu::ObjectMenu;
}

void TestConsoleMenus::menuForEachClassAndName()
{
    QFETCH(MakeObject, object);
    QFETCH(ContextMenu, menu);
    std::unique_ptr<TBaseADSObject> made = object();
    made->Listed = true;
    TBaseADSObject *added = addAndSelect(std::move(made));
    QCOMPARE(m_form->currentObject(), added);
    QCOMPARE(ConsoleMenus::name(m_form->currentMenuId()), ConsoleMenus::name(menu));
    QCOMPARE(m_form->currentMenu()->objectName(), ConsoleMenus::name(menu));
}

void TestConsoleMenus::actionButtonTreeAndListShareTheMenu()
{
    auto *action = m_form->findChild<QToolButton *>(QStringLiteral("RzMenuButton1"));
    QVERIFY(action);
    // At start the root is current, with ObjectMenu.
    QCOMPARE(m_form->currentMenuId(), ContextMenu::ObjectMenu);
    QCOMPARE(action->menu(), m_form->currentMenu());

    // A right-click on a node selects it, makes it current and opens its menu.
    TBaseADSObject *site = sitesObject(m_form->directory(), {"Sites", "Default-First-Site-Name"});
    QTreeView *tree = m_form->treeView();
    const QRect nodeRect = tree->visualRect(m_form->treeModel()->indexOf(site));
    QVERIFY(nodeRect.isValid());
    QContextMenuEvent onNode(QContextMenuEvent::Mouse, nodeRect.center(), tree->viewport()->mapToGlobal(nodeRect.center()));
    QApplication::sendEvent(tree->viewport(), &onNode);
    QCOMPARE(m_form->currentObject(), site);
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASSiteMenu);
    QCOMPARE(QApplication::activePopupWidget(), m_form->currentMenu());
    QCOMPARE(action->menu(), m_form->currentMenu());
    m_form->currentMenu()->close();

    // Empty space: the current object stays and its menu opens.
    const QPoint empty(5, tree->viewport()->height() - 5);
    QContextMenuEvent onEmpty(QContextMenuEvent::Mouse, empty, tree->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(tree->viewport(), &onEmpty);
    QCOMPARE(m_form->currentObject(), site);
    QCOMPARE(QApplication::activePopupWidget(), m_form->currentMenu());
    m_form->currentMenu()->close();

    // A right-click on a list item makes it current and opens its menu.
    ConsoleListView *list = m_form->listView();
    QAbstractItemView *view = list->currentView();
    const QRect itemRect = view->visualRect(list->model()->index(1, 0)); // "Licensing Site Settings"
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, itemRect.center());
    QContextMenuEvent onItem(QContextMenuEvent::Mouse, itemRect.center(), view->viewport()->mapToGlobal(itemRect.center()));
    QApplication::sendEvent(view->viewport(), &onItem);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, itemRect.center());
    QCOMPARE(m_form->currentObject()->Name, QStringLiteral("Licensing Site Settings"));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASLicenseMenu);
    QCOMPARE(QApplication::activePopupWidget(), m_form->currentMenu());
    m_form->currentMenu()->close();
}

void TestConsoleMenus::clickOnTheSelectedListItemMakesItCurrentAgain_data()
{
    QTest::addColumn<ConsoleCommand>("style");
    QTest::newRow("detail") << ConsoleCommand::Detail;
    QTest::newRow("large icons") << ConsoleCommand::LargeIcons;
    QTest::newRow("list") << ConsoleCommand::List;
}

void TestConsoleMenus::clickOnTheSelectedListItemMakesItCurrentAgain()
{
    QFETCH(ConsoleCommand, style);
    m_form->setViewStyle(style);
    TBaseADSObject *site = sitesObject(m_form->directory(), {"Sites", "Default-First-Site-Name"});
    QTreeView *tree = m_form->treeView();
    const auto clickNode = [&] {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(m_form->treeModel()->indexOf(site)).center());
    };
    clickNode();
    QCOMPARE(m_form->currentObject(), site);
    ConsoleListView *list = m_form->listView();
    QAbstractItemView *view = list->currentView();
    const auto clickItem = [&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(list->model()->index(1, 0)).center());
    };
    clickItem();
    QCOMPARE(m_form->currentObject()->Name, QStringLiteral("Licensing Site Settings"));

    // Back to the node, the item stays selected in the list; a click on it makes it current again.
    clickNode();
    QCOMPARE(m_form->currentObject(), site);
    QVERIFY(list->selectedObject());
    QCOMPARE(list->selectedObject()->Name, QStringLiteral("Licensing Site Settings"));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    clickItem();
    QCOMPARE(m_form->currentObject()->Name, QStringLiteral("Licensing Site Settings"));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASLicenseMenu);
}

void TestConsoleMenus::groupAndComputerItemsFollowCanModify_data()
{
    QTest::addColumn<MakeObject>("object");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("visible");
    const QStringList groupItems{"Move5", "Move6", "Delete3", "Rename3"};
    const QStringList computerItems{"Move3", "Move4", "Delete2"};
    QTest::newRow("modifiable group") << make<TADSGroup>({}, true) << groupItems << true;
    QTest::newRow("built-in group") << make<TADSGroup>({}, false) << groupItems << false;
    QTest::newRow("modifiable computer") << make<TADSComputer>({}, true) << computerItems << true;
    QTest::newRow("system computer") << make<TADSComputer>({}, false) << computerItems << false;
}

void TestConsoleMenus::groupAndComputerItemsFollowCanModify()
{
    QFETCH(MakeObject, object);
    QFETCH(QStringList, items);
    QFETCH(bool, visible);
    addAndSelect(object());
    // Dropped down from the "&Action" button, which holds the menu before anything has built it.
    const auto shownAs = [&items](const QMenu *menu, bool visible) {
        QStringList states;
        for (const QString &name : items) {
            const QAction *action = menu->findChild<QAction *>(name);
            states << name + (!action ? QStringLiteral(" missing") : action->isVisible() == visible ? QString() : QStringLiteral(" wrong"));
        }
        return states;
    };
    QMenu *dropped = nullptr;
    QStringList droppedStates;
    QTimer::singleShot(0, this, [&] {
        if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000)) {
            dropped = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            droppedStates = shownAs(dropped, visible);
            dropped->close();
        }
    });
    m_form->findChild<QToolButton *>(QStringLiteral("RzMenuButton1"))->showMenu();
    QVERIFY(dropped);
    QCOMPARE(droppedStates, items);
    QCOMPARE(dropped, m_form->currentMenu());
    // The other way round on the next object: the rule sets both states.
    std::unique_ptr<TBaseADSObject> other = object();
    other->CanModify = !visible;
    addAndSelect(std::move(other));
    for (const QString &name : items)
        QCOMPARE(item(m_form->currentMenu(), name)->isVisible(), !visible);
}

void TestConsoleMenus::objectMenuForOrganizationalUnit()
{
    auto unit = std::make_unique<TADSOrgUnit>();
    unit->CanModify = true;
    addAndSelect(std::move(unit));
    QMenu *menu = m_form->currentMenu();
    QCOMPARE(visibleItems(menu),
             QStringList({"Delegate Control...", "Move...", "Find...", "-", "New", "  Computer", "  Contact", "  Group",
                          "  Organizational Unit", "  Printer", "  User", "  Shared Folder", "All Tasks",
                          "  Delegate Control...", "  Move...", "  Find...", "-", "View", "  Choose Columns...", "  -",
                          "  Large Icons", "  Small Icons", "  List", "  Detail", "  -",
                          "  Users Groups and Computers as Containers", "  Show Services Node", "  Advanced Features",
                          "  Filter Options...", "  -", "  Customize...", "New Window from Here", "-", "Delete", "Rename",
                          "Refresh", "Export List...", "-", "Properties", "-", "Help"}));

    // The Domain Controllers unit may not be modified: no Move, Delete or Rename.
    addAndSelect(std::make_unique<TDomainControllersContainer>());
    for (const char *name : {"Move7", "Move8", "Delete4", "Rename2", "OperationsMasters1", "ConnecttoDomain2"})
        QVERIFY2(!item(m_form->currentMenu(), QLatin1String(name))->isVisible(), name);
    QVERIFY(item(m_form->currentMenu(), QStringLiteral("View1"))->isVisible());
    QVERIFY(item(m_form->currentMenu(), QStringLiteral("ExportList1"))->isVisible());
}

void TestConsoleMenus::objectMenuForPlainContainers()
{
    // At start the root is current: a plain container that may not be modified.
    QMenu *menu = m_form->currentMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("ObjectMenu"));
    QCOMPARE(visibleItems(menu).mid(0, 5),
             QStringList({"Connect to Domain...", "Connect to Domain Controller...", "Operations Masters...",
                          "All Tasks", "  Connect to Domain..."}));
    for (const char *name : {"DelegateContro1", "Find1", "DelegateControl1", "Find2", "N2", "New1", "N10", "Properties1",
                             "Delete4", "Move7", "Rename2"})
        QVERIFY2(!item(menu, QLatin1String(name))->isVisible(), name);

    // "NetServices" may be modified: Delete appears.
    TBaseADSObject *services = sitesObject(m_form->directory(), {"Services"});
    m_form->selectNode(services);
    m_form->listView()->selectObject(sitesObject(m_form->directory(), {"Services", "NetServices"}));
    QCOMPARE(m_form->currentObject()->Name, QStringLiteral("NetServices"));
    QVERIFY(item(m_form->currentMenu(), QStringLiteral("Delete4"))->isVisible());
    QVERIFY(!item(m_form->currentMenu(), QStringLiteral("Rename2"))->isVisible());
}

void TestConsoleMenus::objectMenuBaseStateForOtherClasses()
{
    auto printer = std::make_unique<TADSPrinter>();
    printer->CanModify = true;
    addAndSelect(std::move(printer));
    QMenu *menu = m_form->currentMenu();
    for (const char *name : {"DelegateContro1", "Find1", "ConnecttoDomain1", "OperationsMasters1", "N2", "New1",
                             "Computer1", "User1", "SharedFolder1", "AllTasks1", "View1", "Refresh1", "ExportList1",
                             "N10", "Properties1", "Help2"})
        QVERIFY2(item(menu, QLatin1String(name))->isVisible(), name);
    for (const char *name : {"Move7", "Move8", "Addmemberstoagroup1", "Addmemberstoagroup2", "Delete4", "Rename2"})
        QVERIFY2(!item(menu, QLatin1String(name))->isVisible(), name);
    // The twelve Sites items of "New" stay hidden.
    QCOMPARE(visibleItems(item(menu, QStringLiteral("New1"))->menu()),
             QStringList({"Computer", "Contact", "Group", "Organizational Unit", "Printer", "User", "Shared Folder"}));
    QCOMPARE(item(menu, QStringLiteral("New1"))->menu()->actions().size(), 19);
}

void TestConsoleMenus::menuItemsAndDefault()
{
    // Every menu's default item is its Properties, shown bold.
    ConsoleMenus &menus = m_form->menus();
    for (int id = 0; id < int(ContextMenu::pmPopupView); ++id) {
        QMenu *menu = menus.menu(ContextMenu(id));
        QVERIFY2(menu->defaultAction(), qPrintable(menu->objectName()));
        QCOMPARE(menu->defaultAction()->text(), QStringLiteral("Properties"));
    }
    QCOMPARE(visibleItems(menus.menu(ContextMenu::SASNTDSMenu)),
             QStringList({"New Active Directory Connection", "-", "New", "  Connection", "All Tasks",
                          "  Check Replication Topology", "-", "New Window from Here", "-", "Delete", "Refresh", "-",
                          "Properties", "-", "Help"}));
    QCOMPARE(visibleItems(menus.menu(ContextMenu::SASConnectionMenu)),
             QStringList({"Replicate Now", "-", "All Tasks", "  Replicate Now", "-", "Delete", "Refresh",
                          "Export List...", "-", "Properties", "-", "Help"}));
    QCOMPARE(visibleItems(menus.menu(ContextMenu::SASSitesMenu)),
             QStringList({"Delegate Control...", "New Site", "-", "New", "  Licensing Site Settings", "  Site",
                          "  Servers Container", "All Tasks", "  Delegate Control...", "-", "New Window from Here", "-",
                          "Refresh", "-", "Properties", "-", "Help"}));
    QCOMPARE(visibleItems(menus.menu(ContextMenu::SASSiteLinksMenu)),
             QStringList({"New Site Link", "New Site Link Bridge", "-", "New", "  Site Link", "  Site Link Bridge", "-",
                          "New Window from Here", "-", "Refresh", "Export List...", "-", "Properties", "-", "Help"}));
    QCOMPARE(visibleItems(menus.menu(ContextMenu::UserMenu)).mid(0, 9),
             QStringList({"Copy...", "Add members to a group...", "Name Mappings...", "Disable Account",
                          "Reset Password...", "Move...", "Open home page", "Send mail", "-"}));
    QCOMPARE(visibleItems(menus.menu(ContextMenu::SASServerMenu)),
             QStringList({"Move...", "-", "All Tasks", "  Move...", "-", "New Window from Here", "-", "Delete", "Rename",
                          "Refresh", "-", "Properties", "-", "Help"}));
    // A site's view submenu has no "Show Services Node".
    const QStringList site = visibleItems(menus.menu(ContextMenu::SASSiteMenu));
    QVERIFY(site.contains("  Large Icons"));
    QVERIFY(!site.contains("  Show Services Node"));
}

void TestConsoleMenus::viewMenuAndStyles()
{
    QMenu *view = m_form->menus().menu(ContextMenu::pmPopupView);
    auto *button = m_form->findChild<QToolButton *>(QStringLiteral("RzMenuButton2"));
    QCOMPARE(button->menu(), view);
    QCOMPARE(visibleItems(view),
             QStringList({"Choose Columns...", "-", "Large Icons", "Small Icons", "List", "Detail", "-",
                          "Users Groups and Computers as Containers", "Show Services Node", "Advanced Features",
                          "Filter Options...", "-", "Customize..."}));
    const auto checked = [view](const QString &text) {
        for (QAction *action : view->actions())
            if (action->text() == text)
                return action->isChecked();
        return false;
    };
    QVERIFY(checked("Detail"));
    QVERIFY(!checked("Advanced Features"));
    QVERIFY(checked("Show Services Node"));
    QCOMPARE(m_form->listView()->viewStyle(), ConsoleListView::ViewStyle::Report);

    const std::pair<const char *, ConsoleListView::ViewStyle> styles[]{
        {"Large Icons", ConsoleListView::ViewStyle::LargeIcons},
        {"Small Icons", ConsoleListView::ViewStyle::SmallIcons},
        {"List", ConsoleListView::ViewStyle::List},
        {"Detail", ConsoleListView::ViewStyle::Report},
    };
    for (const auto &[text, style] : styles) {
        for (QAction *action : view->actions())
            if (action->text() == QLatin1String(text))
                action->trigger();
        QCOMPARE(m_form->listView()->viewStyle(), style);
        QVERIFY(checked(QLatin1String(text)));
        for (const auto &[other, otherStyle] : styles)
            if (otherStyle != style)
                QVERIFY(!checked(QLatin1String(other)));
        // The ObjectMenu's own View submenu shows the same check.
        QMenu *own = item(m_form->menus().menu(ContextMenu::ObjectMenu), QStringLiteral("View1"))->menu();
        for (QAction *action : own->actions())
            if (action->text() == QLatin1String(text))
                QVERIFY(action->isChecked());
    }
}

void TestConsoleMenus::inertItemsStayAsTheyAre()
{
    TBaseADSObject *current = m_form->currentObject();
    QMenu *menu = m_form->currentMenu();
    for (const char *name : {"ConnecttoDomain1", "ConnecttoDomainController1", "NewWindowfromHere1", "ExportList1", "Refresh1"}) {
        QAction *action = item(menu, QLatin1String(name));
        QVERIFY(action->isEnabled());
        action->trigger();
    }
    QCOMPARE(m_form->currentObject(), current);
    QVERIFY(!QApplication::activeModalWidget());
    QMenu *view = m_form->menus().menu(ContextMenu::pmPopupView);
    for (QAction *action : view->actions()) {
        if (action->text() == QLatin1String("Show Services Node")) {
            action->trigger();
            QVERIFY(action->isChecked());
        }
    }
}

QTEST_MAIN(TestConsoleMenus)
#include "TestConsoleMenus.moc"
