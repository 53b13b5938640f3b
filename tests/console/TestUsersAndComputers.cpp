// The Users and Computers console: its tree of the seeded domains, the
// commands of a domain, its containers and its users, and the one directory
// it shares with Sites and Services in the same program.
#include "support/ConsoleFixture.h"
#include "support/ScriptedAnswerer.h"

#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleMenus.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleTreeModel.h"
#include "console/TMainForm.h"
#include "labsteps/LabStepRunner.h"
#include "labsteps/LabStepScript.h"
#include "model/TADSComputer.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSUser.h"
#include "platform/ClassicLook.h"
#include "sheets/objects/TLOMAfDomainProperties.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeView>

#include <memory>

using namespace vantrel;
using namespace adsconsole;

namespace {

const QString root = QStringLiteral("Active Directory Users and Computers");

/** The names of a tree node's children, in order. */
QStringList childNodes(const ConsoleTreeModel &model, const QModelIndex &node)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(node); ++row)
        names << model.objectAt(model.index(row, 0, node))->Name;
    return names;
}

QStringList listNames(const ConsoleListView &list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->objectAt(list.model()->index(row, 0))->Name;
    return names;
}

QStringList visibleItems(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            items << action->text();
    }
    return items;
}

} // namespace

class TestUsersAndComputers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void treeShowsTheDomainsAndTheirContainers();
    void advancedFeaturesShowsTheSystemContainersAndTheAdvancedPages();
    void domainOffersItsCommandsAndItsSheet();
    void containersCreateAndDelegateButStayInPlace();
    void disableAccountTurnsTheAccountAndItsPicture();
    void bothConsolesWorkOnOneDirectory();

private:
    TMainForm &usersAndComputers() { return m_program->window(ConsoleView::UsersAndComputers); }
    /** Selects the node at the path below the root, as a click would. */
    void select(const QStringList &below);
    /** Makes the list item of that name current, as a click would. */
    void pick(const QString &name);
    QString run(TMainForm &form, const QString &steps);

    QTemporaryDir m_home;
    std::unique_ptr<ConsoleProgram> m_program;
};

void TestUsersAndComputers::initTestCase()
{
    useTestEnvironment(m_home);
    ApplyClassicLook(*qApp);
}

void TestUsersAndComputers::init()
{
    m_program = std::make_unique<ConsoleProgram>(ConsoleView::UsersAndComputers);
    m_program->show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->mainForm()));
}

void TestUsersAndComputers::cleanup()
{
    m_program.reset();
}

void TestUsersAndComputers::select(const QStringList &below)
{
    TBaseADSObject *object = objectAt(m_program->directory(), QStringList{root} + below);
    QVERIFY(object);
    QVERIFY(usersAndComputers().selectNode(object));
}

void TestUsersAndComputers::pick(const QString &name)
{
    ConsoleListView &list = *usersAndComputers().listView();
    QVERIFY2(listNames(list).contains(name), qPrintable(name));
    list.selectObject(list.model()->objectAt(list.model()->index(int(listNames(list).indexOf(name)), 0)));
    QCOMPARE(usersAndComputers().currentObject()->Name, name);
}

QString TestUsersAndComputers::run(TMainForm &form, const QString &steps)
{
    QString error;
    const std::optional<LabStepScript> script = LabStepScript::parse(steps, &error);
    if (!script)
        return error;
    LabStepRunner runner(form);
    // A script that stops inside a dialog leaves it open; it goes, so that the wait below can return.
    connect(&runner, &LabStepRunner::finished, &runner, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    QSignalSpy finished(&runner, &LabStepRunner::finished);
    runner.start(*script);
    if (!finished.wait(30000))
        return QStringLiteral("the steps did not end");
    return finished.first().first().toString();
}

void TestUsersAndComputers::treeShowsTheDomainsAndTheirContainers()
{
    TMainForm &form = m_program->mainForm();
    QCOMPARE(form.windowTitle(), root);
    const ConsoleTreeModel &tree = *form.treeModel();
    QCOMPARE(childNodes(tree, {}), QStringList{root});
    const QModelIndex top = tree.index(0, 0);
    // Every level in name order, as in the list; the learner's own domain is the one open.
    QCOMPARE(childNodes(tree, top), (QStringList{QStringLiteral("marrowind.local"), firstDomain}));
    QVERIFY(form.treeView()->isExpanded(tree.index(1, 0, top)));
    QVERIFY(!form.treeView()->isExpanded(tree.index(0, 0, top)));
    QCOMPARE(childNodes(tree, tree.index(1, 0, top)), (QStringList{"BuiltIn", "Computers", "Domain Controllers", "ForeignSecurityPrincipals", "Users"}));

    // The domain's list holds its containers; its Group Policy objects live on its Group Policy page.
    select({firstDomain});
    QVERIFY(!listNames(*form.listView()).contains(QStringLiteral("Default Domain Policy A")));
    QCOMPARE(listNames(*form.listView()).size(), 5);

    select({firstDomain, "Domain Controllers"});
    QCOMPARE(listNames(*form.listView()), QStringList{QStringLiteral("QUENDALSERVER")});
    const auto *controller = dynamic_cast<const TADSComputer *>(DomainObject(m_program->directory(), {"Domain Controllers", "QUENDALSERVER"}));
    QVERIFY(controller);
    QCOMPARE(controller->DnsName, QStringLiteral("QUENDALSERVER.quendal.local"));
    QCOMPARE(controller->Role, QStringLiteral("Domain controller"));

    // The well-known principals are searched but never shown; users and groups are listed by name, whatever the case;
    // the users show whether their account is on.
    select({firstDomain, "Users"});
    QCOMPARE(listNames(*form.listView()),
             (QStringList{"Administrator", "Cert Publishers", "Domain Admins", "Enterprise Admins", "Guest", "IUSR_QUENDALSVR",
                          "IWAM_QUENDALSVR", "krbtgt"}));
    QCOMPARE(form.findChild<QLabel *>("Label1")->text(), QStringLiteral("Users   8 objects"));

    // A unit made later takes its place by name among the domain's containers, in the tree and the list.
    m_program->directory().AddChild(DomainObject(m_program->directory(), {}), std::make_unique<TADSOrgUnit>())->SetName("sales");
    form.refill();
    const QStringList withSales{"BuiltIn", "Computers", "Domain Controllers", "ForeignSecurityPrincipals", "sales", "Users"};
    QCOMPARE(childNodes(tree, tree.index(1, 0, tree.index(0, 0))), withSales);
    select({firstDomain});
    QCOMPARE(listNames(*form.listView()), withSales);
    QCOMPARE(DomainObject(m_program->directory(), {"Users", "Guest"})->ImageIndex, 8);
    QCOMPARE(DomainObject(m_program->directory(), {"Users", "Administrator"})->ImageIndex, 7);
}

void TestUsersAndComputers::advancedFeaturesShowsTheSystemContainersAndTheAdvancedPages()
{
    TMainForm &form = m_program->mainForm();
    const auto domainNodes = [&] { return childNodes(*form.treeModel(), form.treeModel()->index(1, 0, form.treeModel()->index(0, 0))); };
    // The pages of Administrator's sheet that show, as Properties opens it.
    const auto shownPages = [&] {
        QStringList shown;
        select({firstDomain, "Users"});
        pick(QStringLiteral("Administrator"));
        onNextModal([&](QWidget *window) {
            auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl"));
            QVERIFY(pages);
            for (int index = 0; index < pages->count(); ++index) {
                if (pages->isTabVisible(index))
                    shown.append(pages->tabText(index));
            }
            qobject_cast<QDialog *>(window)->reject();
        });
        form.runCommand(ConsoleCommand::Properties);
        return shown;
    };
    const QStringList advancedPages{"Published Certificates", "Object", "Security"};

    QAction *advanced = form.menus().sharedAction(ConsoleCommand::AdvancedFeatures);
    QVERIFY(!advanced->isChecked());
    QCOMPARE(domainNodes(), (QStringList{"BuiltIn", "Computers", "Domain Controllers", "ForeignSecurityPrincipals", "Users"}));
    QStringList pages = shownPages();
    QVERIFY(pages.contains(QStringLiteral("Member Of")));
    for (const QString &page : advancedPages)
        QVERIFY2(!pages.contains(page), qPrintable(page));

    advanced->trigger();
    QVERIFY(advanced->isChecked());
    QCOMPARE(domainNodes(),
             (QStringList{"BuiltIn", "Computers", "Domain Controllers", "ForeignSecurityPrincipals", "lostAndFound", "System", "Users"}));
    pages = shownPages();
    for (const QString &page : advancedPages)
        QVERIFY2(pages.contains(page), qPrintable(page));

    // A lab step cannot reach a page the learner does not see.
    advanced->trigger();
    const QString failure = run(form, QStringLiteral("select Active Directory Users and Computers/quendal.local/BuiltIn\n"
                                                     "select Active Directory Users and Computers/quendal.local/Users\n"
                                                     "pick Administrator\naction Properties\nwindow LOMAfUserProperties\n"
                                                     "tab PageControl Security\n"));
    QVERIFY2(failure.contains(QStringLiteral("no such page")), qPrintable(failure));
}

void TestUsersAndComputers::domainOffersItsCommandsAndItsSheet()
{
    TMainForm &form = m_program->mainForm();
    select({firstDomain});
    QCOMPARE(form.currentMenuId(), ContextMenu::ObjectMenu);
    QMenu *menu = form.currentMenu();
    const QStringList items = visibleItems(menu);
    for (const char *item : {"Delegate Control...", "Operations Masters...", "New", "Properties"})
        QVERIFY2(items.contains(QLatin1String(item)), item);
    QCOMPARE(visibleItems(menu->findChild<QAction *>("New1")->menu()),
             (QStringList{"Computer", "Contact", "Group", "Organizational Unit", "Printer", "User", "Shared Folder"}));

    // Properties gives the domain's sheet, whose Group Policy page lists the domain's policy objects.
    bool seen = false;
    onNextModal([&](QWidget *window) {
        auto *sheet = qobject_cast<TLOMAfDomainProperties *>(window);
        QVERIFY(sheet);
        QWidget *policies = showTab(sheet, QStringLiteral("Group Policy"));
        QVERIFY(policies);
        seen = true;
        sheet->reject();
    });
    menu->findChild<QAction *>("Properties1")->trigger();
    QVERIFY(seen);
}

void TestUsersAndComputers::containersCreateAndDelegateButStayInPlace()
{
    TMainForm &form = m_program->mainForm();
    select({firstDomain, "Users"});
    const QStringList items = visibleItems(form.currentMenu());
    for (const char *item : {"Delegate Control...", "New", "Properties"})
        QVERIFY2(items.contains(QLatin1String(item)), item);
    // Only a domain has operations masters, and the domain's own containers cannot be moved, renamed or deleted.
    for (const char *item : {"Operations Masters...", "Move...", "Rename", "Delete", "Connect to Domain..."})
        QVERIFY2(!items.contains(QLatin1String(item)), item);
}

void TestUsersAndComputers::disableAccountTurnsTheAccountAndItsPicture()
{
    TMainForm &form = m_program->mainForm();
    select({firstDomain, "Users"});
    pick(QStringLiteral("IUSR_QUENDALSVR"));
    auto *user = dynamic_cast<TADSUser *>(form.currentObject());
    QVERIFY(user);
    QCOMPARE(form.currentMenuId(), ContextMenu::UserMenu);
    const auto accountItem = [&] {
        QMenu *menu = form.currentMenu();
        for (QAction *action : menu->actions()) {
            if (action->text().endsWith(QLatin1String(" Account")))
                return action;
        }
        return static_cast<QAction *>(nullptr);
    };
    QCOMPARE(accountItem()->text(), QStringLiteral("Disable Account"));

    ScriptedAnswerer answers;
    const QModelIndex item = form.listView()->model()->index(form.listView()->model()->rowOf(user), 0);
    const QVariant enabledPicture = item.data(Qt::DecorationRole);
    accountItem()->trigger();
    QVERIFY(user->AccountDisabled);
    QCOMPARE(user->ImageIndex, 8);
    QVERIFY(item.data(Qt::DecorationRole) != enabledPicture);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().first().text, QStringLiteral("Object IUSR_QUENDALSVR has been disabled."));

    // The same item now says what it will do, and does it.
    pick(QStringLiteral("IUSR_QUENDALSVR"));
    QCOMPARE(accountItem()->text(), QStringLiteral("Enable Account"));
    accountItem()->trigger();
    QVERIFY(!user->AccountDisabled);
    QCOMPARE(user->ImageIndex, 7);
    QCOMPARE(answers.shown().last().text, QStringLiteral("Object IUSR_QUENDALSVR has been enabled."));
}

void TestUsersAndComputers::bothConsolesWorkOnOneDirectory()
{
    m_program->open(ConsoleView::SitesAndServices);
    TMainForm &sites = m_program->window(ConsoleView::SitesAndServices);
    QVERIFY(QTest::qWaitForWindowExposed(&sites));
    QCOMPARE(sites.windowTitle(), QStringLiteral("AD Sites and Services"));
    QCOMPARE(&sites.directory(), &m_program->directory());

    // A user made in Users and Computers...
    QCOMPARE(run(usersAndComputers(), QStringLiteral("select Active Directory Users and Computers/quendal.local/BuiltIn\n"
                                                     "select Active Directory Users and Computers/quendal.local/Users\n"
                                                     "action New|User\n"
                                                     "window LOMAfNewUser\n"
                                                     "type edFirstName Anne\n"
                                                     "type edLastName Martin\n"
                                                     "type edLogonName amartin\n"
                                                     "click btnNext\n"
                                                     "type edPassword Spring2001!\n"
                                                     "type edConfirm Spring2001!\n"
                                                     "click btnNext\n"
                                                     "click Finish\n")),
             QString());
    QVERIFY(DomainObject(m_program->directory(), {"Users", "Anne Martin"}));
    // ...is offered at once by the pickers of Sites and Services.
    QCOMPARE(run(sites, QStringLiteral("select Active Directory Sites and Services/Sites\n"
                                       "action Delegate Control...\n"
                                       "window LOMAfDelegation\n"
                                       "click btnNext\n"
                                       "click btnAdd\n"
                                       "window fSelect\n"
                                       "row cbLookIn Entire Directory\n"
                                       "row lvCandidates Anne Martin\n"
                                       "click btnAdd\n"
                                       "click OK\n"
                                       "window LOMAfDelegation\n"
                                       "click btnCancel\n")),
             QString());

    // Each window refills from the one directory on Refresh, and closing one leaves the other working.
    sites.close();
    select({firstDomain, "Users"});
    usersAndComputers().runCommand(ConsoleCommand::Refresh);
    QVERIFY(listNames(*usersAndComputers().listView()).contains(QStringLiteral("Anne Martin")));
}

QTEST_MAIN(TestUsersAndComputers)
#include "TestUsersAndComputers.moc"
