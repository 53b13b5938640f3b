// The Delegation of Control Wizard: its pages and buttons, the two roads to
// the summary, the users page, and the access entries Finish leaves, as the
// Security page shows them and a lab goal judges them.
#include "support/ConsoleFixture.h"
#include "support/AccessibleText.h"
#include "support/MenuPath.h"

#include "console/ConsoleListView.h"
#include "console/TMainForm.h"
#include "model/TADSSiteObjects.h"

#include "model/DirectoryPaths.h"
#include "model/DefaultSecurity.h"
#include "model/GoalEvaluator.h"
#include "model/PrincipalDisplayName.h"
#include "model/TAClObject.h"
#include "model/TADSGroup.h"
#include "model/TDomainContainer.h"
#include "model/TPermission.h"
#include "platform/ClassicLook.h"
#include "support/ScriptedAnswerer.h"
#include "support/SecuritySheet.h"
#include "sheets/security/DelegationGrants.h"
#include "sheets/security/DelegationLists.h"
#include "sheets/security/TLOMAfDelegation.h"
#include "widgets/CheckListBox.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

using Page = TLOMAfDelegation::Page;

class TestDelegationWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commonTasksReachTheSummary();
    void customTaskReachesTheSummary();
    void taskListFollowsTheContainer_data();
    void taskListFollowsTheContainer();
    void usersPageRefusesANameTwiceAndKeepsNext();
    void cancelWritesNothing();
    void finishGrantsWhatTheSecurityPageShows_data();
    void finishGrantsWhatTheSecurityPageShows();
    void everyOfferedTaskGrantsLines();
    void removalOnTheSecurityPageUndoesTheGrant();
    void aDeletedPrincipalLeavesAnUnresolvedEntry();
    void openedFromTheConsoleMenus_data();
    void openedFromTheConsoleMenus();

private:
    TBaseADSObject *domainControllers() { return DomainObject(*m_directory, {"Domain Controllers"}); }
    void open(TBaseADSObject *container);
    QPushButton *button(const char *name) { return Control<QPushButton>(m_wizard.get(), name); }
    CheckListBox *list(const char *name) { return Control<CheckListBox>(m_wizard.get(), name); }
    QAbstractButton *choice(const char *name) { return Control<QAbstractButton>(m_wizard.get(), name); }
    /** Clicks a radio button or check box on its indicator; its caption may end well before the middle. */
    void choose(const char *name)
    {
        QAbstractButton *box = choice(name);
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    QString summary() { return Control<QPlainTextEdit>(m_wizard.get(), "memSummary")->toPlainText(); }
    /** Checks or unchecks a line as the learner does: moving to it and pressing Space. */
    void toggleLine(CheckListBox *box, const QString &line);
    /** Adds users and groups on page 1 through the picker, typing their names. */
    void addUsers(const QString &names);
    /** Walks from the welcome page to the tasks page with two groups chosen. */
    void reachTasks();
    /** Opens the wizard on container and walks to its finish page for the principals and the tasks (a custom task when none). */
    void reachFinish(TBaseADSObject *container, const QString &principals, const QStringList &tasks,
                     const QStringList &permissions = {}, const QStringList &types = {});
    /** Opens the Security page of object with the principal of that caption selected; nullptr when it is not listed. */
    std::unique_ptr<SecuritySheet> securityOf(TBaseADSObject *object, const QString &caption);
    /** The lines the Security page shows as allowed, top to bottom. */
    static QStringList allowedLines(const SecuritySheet &sheet);
    TADSGroup *helpDesk() { return m_helpDesk; }
    QString helpDeskCaption() { return PrincipalDisplayName(m_helpDesk); }
    /** The goal that Help Desk is allowed the line on Domain Controllers. */
    vantrel::GoalResult judgeHelpDeskAllowed(const QString &line);

    QTemporaryDir m_home;
    std::unique_ptr<Directory> m_directory;
    std::unique_ptr<TLOMAfDelegation> m_wizard;
    /** A group of its own, with no entry anywhere until a delegation gives it one. */
    TADSGroup *m_helpDesk = nullptr;
};

void TestDelegationWizard::initTestCase()
{
    useTestEnvironment(m_home);
    ApplyClassicLook(*qApp);
}

void TestDelegationWizard::init()
{
    m_directory = SeededDirectory();
    m_helpDesk = m_directory->AddChild(DomainObject(*m_directory, {"Users"}), std::make_unique<TADSGroup>());
    m_helpDesk->SetName(QStringLiteral("Help Desk"));
    open(domainControllers());
}

void TestDelegationWizard::cleanup()
{
    m_wizard.reset();
    m_directory.reset();
}

void TestDelegationWizard::open(TBaseADSObject *container)
{
    m_wizard = std::make_unique<TLOMAfDelegation>();
    m_wizard->setup(container);
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
}

void TestDelegationWizard::toggleLine(CheckListBox *box, const QString &line)
{
    const QList<QListWidgetItem *> found = box->findItems(line, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(line));
    box->setFocus();
    box->setCurrentItem(found.first());
    QTest::keyClick(box, Qt::Key_Space);
}

void TestDelegationWizard::addUsers(const QString &names)
{
    PickNames(names);
    Click(button("btnAdd"));
}

void TestDelegationWizard::reachTasks()
{
    QCOMPARE(m_wizard->windowTitle(), QString("Delegation of Control Wizard"));
    QCOMPARE(m_wizard->currentPage(), Page::Welcome);
    QVERIFY(!button("btnBack")->isEnabled());
    QVERIFY(button("btnNext")->isEnabled());
    QCOMPARE(button("btnNext")->text(), QString("&Next >"));
    Click(button("btnNext"));

    QCOMPARE(m_wizard->currentPage(), Page::UsersOrGroups);
    QVERIFY(button("btnBack")->isEnabled());
    QVERIFY(!button("btnNext")->isEnabled());
    // The picker hands its ids back in the reverse of the typed order.
    addUsers("Enterprise Admins;Domain Admins");
    QCOMPARE(ColumnTexts(Control<QTreeWidget>(m_wizard.get(), "lvUsers")), QStringList({"Domain Admins", "Enterprise Admins"}));
    QVERIFY(button("btnNext")->isEnabled());
    Click(button("btnNext"));
    QCOMPARE(m_wizard->currentPage(), Page::Tasks);
}

const QString summaryHead = QStringLiteral(
    "You chose to delegate control of objectsin the following Active Directory folder:\n\n"
    "quendal.local\\Domain Controllers\n\n"
    "The groups, users, or computers to which you have given control are:\n\n"
    "Domain Admins\nEnterprise Admins\n\n");

void TestDelegationWizard::commonTasksReachTheSummary()
{
    reachTasks();
    QVERIFY(choice("rbCommonTasks")->isChecked());
    QCOMPARE(button("btnNext")->text(), QString("Next >"));
    QVERIFY(!button("btnNext")->isEnabled());
    toggleLine(list("clbTasks"), "Manage printers");
    QVERIFY(button("btnNext")->isEnabled());
    toggleLine(list("clbTasks"), "Manage printers");
    QVERIFY(!button("btnNext")->isEnabled());

    // A custom task disables the list and needs nothing checked; coming back to common tasks asks again.
    choose("rbCustomTask");
    QVERIFY(!list("clbTasks")->isEnabled());
    QVERIFY(button("btnNext")->isEnabled());
    choose("rbCommonTasks");
    QVERIFY(list("clbTasks")->isEnabled());
    QVERIFY(!button("btnNext")->isEnabled());

    toggleLine(list("clbTasks"), "Manage Group Policy links");
    toggleLine(list("clbTasks"), "Reset passwords on user accounts");
    Click(button("btnNext"));
    QCOMPARE(m_wizard->currentPage(), Page::Finish);
    QCOMPARE(button("btnNext")->text(), QString("Finish"));
    QCOMPARE(ReadAloud(button("btnNext")), QString("Finish"));
    QVERIFY(button("btnBack")->isEnabled());
    QCOMPARE(summary(), summaryHead
                            + "You chose to delegate the following tasks:\n\n"
                              "Reset passwords on user accounts\nManage Group Policy links\n");

    Click(button("btnBack"));
    QCOMPARE(m_wizard->currentPage(), Page::Tasks);
    QCOMPARE(button("btnNext")->text(), QString("Next >"));
    Click(button("btnBack"));
    QCOMPARE(m_wizard->currentPage(), Page::UsersOrGroups);
    QVERIFY(!button("btnNext")->isEnabled());
}

void TestDelegationWizard::customTaskReachesTheSummary()
{
    reachTasks();
    choose("rbCustomTask");
    Click(button("btnNext"));

    QCOMPARE(m_wizard->currentPage(), Page::Directory);
    QVERIFY(button("btnNext")->isEnabled());
    QVERIFY(choice("rbThisFolder")->isChecked());
    QVERIFY(!list("clbObjectTypes")->isEnabled());
    QCOMPARE(list("clbObjectTypes")->count(), 22);
    choose("rbOnlyObjects");
    QVERIFY(list("clbObjectTypes")->isEnabled());
    QVERIFY(!button("btnNext")->isEnabled());
    toggleLine(list("clbObjectTypes"), "User objects");
    toggleLine(list("clbObjectTypes"), "Computer objects");
    QVERIFY(button("btnNext")->isEnabled());
    Click(button("btnNext"));

    QCOMPARE(m_wizard->currentPage(), Page::Permissions);
    QVERIFY(!button("btnNext")->isEnabled());
    const QStringList general{"Full Control", "Read", "Write", "Create All Child Objects", "Delete All Child Objects",
                              "Read All Properties", "Write All Properties"};
    QCOMPARE(list("clbPermissions")->lines(), general);
    // Both boxes shown, nothing checked: leaving with Back and coming back rebuilds general then property-specific lines.
    choose("cbPropertySpecific");
    QCOMPARE(list("clbPermissions")->count(), 29);
    Click(button("btnBack"));
    QCOMPARE(m_wizard->currentPage(), Page::Directory);
    Click(button("btnNext"));
    const QStringList lines = list("clbPermissions")->lines();
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines.mid(0, 7), general);
    QCOMPARE(lines.at(7), QString("Read aCSAllocalRSVPBandwidth"));
    QCOMPARE(lines.at(8), QString("Write aCSAllocalRSVPBandwidth"));
    QCOMPARE(lines.at(28), QString("Write allowedChildClassesEffective"));

    toggleLine(list("clbPermissions"), "Write adminDescription");
    toggleLine(list("clbPermissions"), "Read");
    QVERIFY(button("btnNext")->isEnabled());
    toggleLine(list("clbPermissions"), "Write adminDescription");
    QVERIFY(button("btnNext")->isEnabled());
    toggleLine(list("clbPermissions"), "Read allowedAttributes");
    Click(button("btnNext"));
    QCOMPARE(m_wizard->currentPage(), Page::Finish);
    const QString types = QStringLiteral("\nFor the following object types:\n\nComputer objects\nUser objects\n");
    QCOMPARE(summary(), summaryHead
                            + "They have the following permissions:\n\n"
                              "Read\nRead allowedAttributes\n"
                            + types);

    // Back returns to the permissions, which keep their checks; a checked Full Control stands for them all.
    Click(button("btnBack"));
    QCOMPARE(m_wizard->currentPage(), Page::Permissions);
    QVERIFY(button("btnNext")->isEnabled());
    QCOMPARE(list("clbPermissions")->checkedLines(), QStringList({"Read", "Read allowedAttributes"}));
    toggleLine(list("clbPermissions"), "Full Control");
    Click(button("btnNext"));
    QCOMPARE(summary(), summaryHead + "They have the following permissions:\n\nFull Control\n" + types);

    // Clicking a box rebuilds the list at once, unchecked.
    Click(button("btnBack"));
    choose("cbGeneral");
    QCOMPARE(list("clbPermissions")->count(), 22);
    QVERIFY(!list("clbPermissions")->anyChecked());
}

void TestDelegationWizard::taskListFollowsTheContainer_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("tasks");
    QTest::newRow("domain") << QStringList{"Active Directory Users and Computers", "quendal.local"}
                            << QStringList{"Join a computer to the domain", "Manage Group Policy Links"};
    const QStringList eight{"Create, delete, and manage user accounts", "Reset passwords on user accounts",
                            "Read all user information", "Create, delete and manage groups",
                            "Modify the membership of a group", "Manage printers", "Create and delete printers",
                            "Manage Group Policy links"};
    QTest::newRow("organizational unit") << QStringList{"Active Directory Users and Computers", "quendal.local", "Domain Controllers"}
                                         << eight;
    QTest::newRow("sites container") << QStringList{"Active Directory Sites and Services", "Sites"} << eight;
}

void TestDelegationWizard::taskListFollowsTheContainer()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, tasks);
    TBaseADSObject *container = objectAt(*m_directory, path);
    QVERIFY(container);
    open(container);
    Click(button("btnNext"));
    addUsers("Domain Admins");
    Click(button("btnNext"));
    QCOMPARE(m_wizard->currentPage(), Page::Tasks);
    QCOMPARE(list("clbTasks")->lines(), tasks);
    QVERIFY(!list("clbTasks")->anyChecked());
}

void TestDelegationWizard::usersPageRefusesANameTwiceAndKeepsNext()
{
    Click(button("btnNext"));
    ScriptedAnswerer answers;
    addUsers("Domain Admins");
    addUsers("Domain Admins");
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().at(0).text, QString("The object Domain Admins is already in the list and cannot be added a second time."));
    auto *users = Control<QTreeWidget>(m_wizard.get(), "lvUsers");
    QCOMPARE(ColumnTexts(users), QStringList({"Domain Admins"}));

    // Tab runs through the page, then the buttons.
    m_wizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wizard.get()));
    users->setFocus();
    for (const char *next : {"btnAdd", "btnRemove", "btnBack", "btnNext", "btnCancel"}) {
        QTest::keyClick(m_wizard.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(next));
    }

    // Emptying the list leaves Next enabled once it was enabled.
    QVERIFY(SelectRow(users, "Domain Admins"));
    Click(button("btnRemove"));
    QCOMPARE(users->topLevelItemCount(), 0);
    QVERIFY(button("btnNext")->isEnabled());
}

void TestDelegationWizard::cancelWritesNothing()
{
    // Every entry of every object, with every line's marks, as one text to compare.
    const auto snapshot = [this] {
        QStringList text;
        VisitPreOrder(m_directory->Root(), [&text](const TBaseADSObject *object) {
            text << object->Id + (object->InheritPermissions ? "+" : "-");
            for (const auto &entry : object->AccessEntries) {
                QString line = entry->PrincipalId;
                for (const auto &permission : entry->Permissions)
                    line += QString(" %1%2%3").arg(permission->Name).arg(permission->Allow).arg(permission->Deny);
                text << line;
            }
            return true;
        });
        return text;
    };
    const QStringList before = snapshot();
    reachFinish(domainControllers(), "Help Desk", {}, {"Full Control"});
    Click(button("btnCancel"));
    QVERIFY(!m_wizard->isVisible());
    QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
    QCOMPARE(snapshot(), before);
}

void TestDelegationWizard::reachFinish(TBaseADSObject *container, const QString &principals, const QStringList &tasks,
                                       const QStringList &permissions, const QStringList &types)
{
    open(container);
    Click(button("btnNext"));
    addUsers(principals);
    Click(button("btnNext"));
    if (tasks.isEmpty()) {
        choose("rbCustomTask");
        Click(button("btnNext"));
        if (!types.isEmpty()) {
            choose("rbOnlyObjects");
            for (const QString &type : types)
                toggleLine(list("clbObjectTypes"), type);
        }
        Click(button("btnNext"));
        // Both boxes: the general lines, then the property-specific ones.
        choose("cbPropertySpecific");
        for (const QString &permission : permissions)
            toggleLine(list("clbPermissions"), permission);
    } else {
        for (const QString &task : tasks)
            toggleLine(list("clbTasks"), task);
    }
    Click(button("btnNext"));
    QCOMPARE(m_wizard->currentPage(), Page::Finish);
}

std::unique_ptr<SecuritySheet> TestDelegationWizard::securityOf(TBaseADSObject *object, const QString &caption)
{
    auto sheet = std::make_unique<SecuritySheet>();
    sheet->setup(object);
    sheet->show();
    if (!QTest::qWaitForWindowExposed(sheet.get()))
        return nullptr;
    if (!SelectRow(Control<QTreeWidget>(sheet->security, "lvPrincipals"), caption))
        return nullptr;
    return sheet;
}

QStringList TestDelegationWizard::allowedLines(const SecuritySheet &sheet)
{
    QStringList allowed;
    const auto *lines = Control<QTreeWidget>(sheet.security, "lvPermissions");
    for (int row = 0; row < lines->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *line = lines->topLevelItem(row);
        if (line->data(1, Qt::AccessibleTextRole).toString() == "Allow: checked")
            allowed << line->text(0);
    }
    return allowed;
}

vantrel::GoalResult TestDelegationWizard::judgeHelpDeskAllowed(const QString &line)
{
    const vantrel::LabGoal goal{vantrel::LabGoal::Kind::Grants, "Active Directory Users and Computers/quendal.local/Domain Controllers",
                                {}, line, "help desk"};
    return GoalEvaluator(*m_directory).judge(goal);
}

void TestDelegationWizard::finishGrantsWhatTheSecurityPageShows_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("allowed");
    const QStringList unit{"Active Directory Users and Computers", "quendal.local", "Domain Controllers"};
    const QStringList domain{"Active Directory Users and Computers", "quendal.local"};
    QTest::newRow("user accounts: made in the unit, managed inside it")
        << unit << QStringList{"Create, delete, and manage user accounts", "Reset passwords on user accounts"} << QStringList{}
        << QStringList{}
        << QStringList{"Create User Objects", "Delete User Objects", "Full Control (User objects)", "Reset Password (User objects)"};
    QTest::newRow("two tasks naming one line grant it once")
        << unit << QStringList{"Create, delete and manage groups", "Modify the membership of a group"} << QStringList{} << QStringList{}
        << QStringList{"Create Group Objects", "Delete Group Objects", "Full Control (Group objects)",
                       "Read Members (Group objects)", "Write Members (Group objects)"};
    QTest::newRow("the domain's tasks")
        << domain << QStringList{"Join a computer to the domain", "Manage Group Policy Links"} << QStringList{} << QStringList{}
        << QStringList{"Create Computer Objects", "Read gPLink", "Write gPLink", "Read gPOptions", "Write gPOptions"};
    QTest::newRow("custom Full Control on the folder allows every line")
        << unit << QStringList{} << QStringList{"Read", "Full Control"} << QStringList{}
        << DefaultSecurity::Lines(PermissionSet::Container);
    QTest::newRow("custom lines on the checked types")
        << unit << QStringList{} << QStringList{"Read", "Read allowedAttributes"} << QStringList{"User objects", "Computer objects"}
        << QStringList{"Read (Computer objects)", "Read allowedAttributes (Computer objects)", "Read (User objects)",
                       "Read allowedAttributes (User objects)"};
}

void TestDelegationWizard::finishGrantsWhatTheSecurityPageShows()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, permissions);
    QFETCH(QStringList, types);
    QFETCH(QStringList, allowed);
    TBaseADSObject *folder = objectAt(*m_directory, path);
    QVERIFY(folder);
    // Domain Admins already holds an entry there: it keeps its one entry, with the granted lines added.
    reachFinish(folder, "Help Desk;Domain Admins", tasks, permissions, types);
    Click(button("btnNext"));
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));

    const QString domainAdmins = PrincipalDisplayName(m_directory->FindById(m_directory->FindIdByName("Domain Admins")));
    const std::unique_ptr<SecuritySheet> sheet = securityOf(folder, helpDeskCaption());
    QVERIFY(sheet);
    const QStringList captions = ColumnTexts(Control<QTreeWidget>(sheet->security, "lvPrincipals"));
    QCOMPARE(captions.count(helpDeskCaption()), 1);
    QCOMPARE(captions.count(domainAdmins), 1);
    QCOMPARE(allowedLines(*sheet), allowed);
    QVERIFY(SelectRow(Control<QTreeWidget>(sheet->security, "lvPrincipals"), domainAdmins));
    const QStringList domainAdminsAllowed = allowedLines(*sheet);
    for (const QString &line : allowed)
        QVERIFY2(domainAdminsAllowed.contains(line), qPrintable(line));
}

void TestDelegationWizard::everyOfferedTaskGrantsLines()
{
    // A task without lines would finish without a trace.
    QStringList tasks = DelegationLists::TasksFor(domainControllers());
    tasks += DelegationLists::TasksFor(objectAt(*m_directory, {"Active Directory Users and Computers", "quendal.local"}));
    for (const QString &task : std::as_const(tasks))
        QVERIFY2(!DelegationGrants::LinesForTask(task).isEmpty(), qPrintable(task));
}

void TestDelegationWizard::removalOnTheSecurityPageUndoesTheGrant()
{
    const QString line = QStringLiteral("Reset Password (User objects)");
    const vantrel::GoalResult before = judgeHelpDeskAllowed(line);
    QVERIFY(!before.passed);
    QCOMPARE(before.text, QString("Organizational Unit Domain Controllers: help desk has no access entry; expected one that allows %1.").arg(line));

    reachFinish(domainControllers(), "Help Desk", {"Reset passwords on user accounts"});
    Click(button("btnNext"));
    const vantrel::GoalResult granted = judgeHelpDeskAllowed(line);
    QVERIFY2(granted.passed, qPrintable(granted.text));
    QCOMPARE(granted.text, QString("Organizational Unit Domain Controllers: help desk is allowed %1.").arg(line));
    QVERIFY(!judgeHelpDeskAllowed("Full Control (User objects)").passed);

    std::unique_ptr<SecuritySheet> sheet = securityOf(domainControllers(), helpDeskCaption());
    QVERIFY(sheet);
    Click(Control<QPushButton>(sheet->security, "btnRemove"));
    QVERIFY(!ColumnTexts(Control<QTreeWidget>(sheet->security, "lvPrincipals")).contains(helpDeskCaption()));
    // The removal is written when the sheet is confirmed.
    QVERIFY(judgeHelpDeskAllowed(line).passed);
    Click(sheet->okButton());
    sheet.reset();
    QVERIFY(!judgeHelpDeskAllowed(line).passed);
    const auto &entries = domainControllers()->AccessEntries;
    QVERIFY(std::none_of(entries.cbegin(), entries.cend(), [this](const auto &entry) { return entry->PrincipalId == helpDesk()->Id; }));
}

void TestDelegationWizard::aDeletedPrincipalLeavesAnUnresolvedEntry()
{
    const QString line = QStringLiteral("Read (User objects)");
    const QString helpDeskId = helpDesk()->Id;
    const auto entriesOfHelpDesk = [&] {
        const auto &entries = domainControllers()->AccessEntries;
        return std::count_if(entries.cbegin(), entries.cend(), [&](const auto &entry) { return entry->PrincipalId == helpDeskId; });
    };
    reachFinish(domainControllers(), "Help Desk", {"Read all user information"});
    Click(button("btnNext"));
    QVERIFY(judgeHelpDeskAllowed(line).passed);

    Directory::RemoveChild(helpDesk());
    QCOMPARE(entriesOfHelpDesk(), 1);
    // The goal names a principal the entry no longer resolves to.
    QVERIFY(!judgeHelpDeskAllowed(line).passed);
    // The page lists the entries that resolve, and removing one of them leaves the unresolved entry alone.
    const QString domainAdmins = PrincipalDisplayName(m_directory->FindById(m_directory->FindIdByName("Domain Admins")));
    std::unique_ptr<SecuritySheet> sheet = securityOf(domainControllers(), domainAdmins);
    QVERIFY(sheet);
    auto *principals = Control<QTreeWidget>(sheet->security, "lvPrincipals");
    QCOMPARE(std::size_t(principals->topLevelItemCount()), domainControllers()->AccessEntries.size() - 1);
    Click(Control<QPushButton>(sheet->security, "btnRemove"));
    QVERIFY(!ColumnTexts(principals).contains(domainAdmins));
    QCOMPARE(entriesOfHelpDesk(), 1);
    sheet.reset();

    // A principal deleted while the wizard is open gets nothing at Finish.
    m_directory->AddChild(DomainObject(*m_directory, {"Users"}), helpDesk());
    reachFinish(domainControllers(), "Help Desk", {"Manage printers"});
    Directory::RemoveChild(helpDesk());
    Click(button("btnNext"));
    QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
    const auto &entries = domainControllers()->AccessEntries;
    for (const auto &entry : entries) {
        for (const auto &granted : entry->Permissions)
            QVERIFY(granted->Name != "Full Control (Printer objects)");
    }
}

void TestDelegationWizard::openedFromTheConsoleMenus_data()
{
    QTest::addColumn<QStringList>("item");
    QTest::newRow("Sites: Delegate Control") << QStringList{"Delegate Control..."};
    QTest::newRow("Sites: All Tasks") << QStringList{"All Tasks", "Delegate Control..."};
}

void TestDelegationWizard::openedFromTheConsoleMenus()
{
    QFETCH(QStringList, item);
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TBaseADSObject *sites = sitesObject(form.directory(), {"Sites"});
    TBaseADSObject *target = sites;
    QVERIFY(form.selectNode(sites));
    QCOMPARE(form.currentObject(), target);
    QAction *action = findEntry(form.currentMenu(), item);
    QVERIFY(action);

    QString shownFolder;
    onNextModal([&](QWidget *modal) {
        auto *wizard = qobject_cast<TLOMAfDelegation *>(modal);
        if (wizard)
            shownFolder = wizard->choices().folder;
        modal->close();
    });
    action->trigger();
    QCOMPARE(shownFolder, CanonicalName(target));
}

QTEST_MAIN(TestDelegationWizard)
#include "TestDelegationWizard.moc"
