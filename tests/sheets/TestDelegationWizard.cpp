// The Delegation of Control Wizard: its pages and buttons, the two roads to
// the summary, the users page, and that it leaves the directory as it was.
#include "support/ConsoleFixture.h"
#include "support/AccessibleText.h"
#include "support/MenuPath.h"

#include "console/ConsoleListView.h"
#include "console/TMainForm.h"
#include "model/TADSSiteObjects.h"

#include "model/DirectoryPaths.h"
#include "model/TAClObject.h"
#include "model/TDomainContainer.h"
#include "model/TPermission.h"
#include "platform/ClassicLook.h"
#include "support/ScriptedAnswerer.h"
#include "sheets/TLOMAfDelegation.h"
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
    void finishAndCancelWriteNothing_data();
    void finishAndCancelWriteNothing();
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

    QTemporaryDir m_home;
    std::unique_ptr<Directory> m_directory;
    std::unique_ptr<TLOMAfDelegation> m_wizard;
};

void TestDelegationWizard::initTestCase()
{
    useTestEnvironment(m_home);
    ApplyClassicLook(*qApp);
}

void TestDelegationWizard::init()
{
    m_directory = SeededDirectory();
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

void TestDelegationWizard::finishAndCancelWriteNothing_data()
{
    QTest::addColumn<QByteArray>("closeWith");
    QTest::newRow("Finish") << QByteArray("btnNext");
    QTest::newRow("Cancel") << QByteArray("btnCancel");
}

void TestDelegationWizard::finishAndCancelWriteNothing()
{
    QFETCH(QByteArray, closeWith);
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
    reachTasks();
    choose("rbCustomTask");
    Click(button("btnNext"));
    Click(button("btnNext"));
    toggleLine(list("clbPermissions"), "Full Control");
    Click(button("btnNext"));
    QCOMPARE(m_wizard->currentPage(), Page::Finish);
    Click(button(closeWith.constData()));
    QVERIFY(!m_wizard->isVisible());
    QCOMPARE(m_wizard->result(), closeWith == "btnNext" ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(snapshot(), before);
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
