// A lab's steps done as a learner does them, which is what the films show:
// closed branches opened on the way down the tree, the context menu popped up
// at the selection with the pointer resting on each entry before it clicks the
// last, and a step the learner's menu does not offer failing the script.
#include "console/ConsoleMenus.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleTreeModel.h"
#include "console/TMainForm.h"
#include "labsteps/LabStepRunner.h"
#include "labsteps/LabStepScript.h"
#include "support/ConsoleFixture.h"

#include <QMenu>
#include <QTreeView>

using namespace adsconsole;

namespace {

/** What a gesture of a step does and finds on screen as it starts. */
struct Gesture
{
    int line;
    bool click;
    /** What the pointer is on: "tree <node>", "menu <entry>" or "button <caption>". */
    QString on;
    /** The entries lit up in the menus on screen, from the outermost menu in. */
    QString lit;

    bool operator==(const Gesture &) const = default;
};

QString describe(const Gesture &gesture)
{
    return QStringLiteral("line %1 %2 %3 [%4]")
        .arg(gesture.line)
        .arg(gesture.click ? QStringLiteral("clicks") : QStringLiteral("rests on"), gesture.on, gesture.lit);
}

QList<QMenu *> menusOnScreen()
{
    QList<QMenu *> menus;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(window); menu && menu->isVisible())
            menus.append(menu);
    // A submenu opens after, and so right of, the menu that holds it.
    std::sort(menus.begin(), menus.end(), [](const QMenu *a, const QMenu *b) { return a->x() < b->x(); });
    return menus;
}

QString pointedAt(TMainForm &form, QPoint global)
{
    for (QMenu *menu : menusOnScreen())
        if (menu->geometry().contains(global)) {
            const QAction *entry = menu->actionAt(menu->mapFromGlobal(global));
            return "menu " + (entry ? entry->text() : QString("?"));
        }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        auto *button = qobject_cast<QAbstractButton *>(modal->childAt(modal->mapFromGlobal(global)));
        return "button " + (button ? button->text() : QString("?"));
    }
    QTreeView *tree = form.treeView();
    const QModelIndex node = tree->indexAt(tree->viewport()->mapFromGlobal(global));
    return "tree " + (node.isValid() ? node.data().toString() : QString("?"));
}

/** Runs a script on the console; returns the runner's failure text and, through gestures, what each gesture met. */
QString perform(TMainForm &form, const QString &text, QList<Gesture> *gestures = nullptr)
{
    QString error;
    const std::optional<LabStepScript> script = LabStepScript::parse(text, &error);
    if (!script)
        return error;
    LabStepRunner runner(form);
    runner.setPatience(300);
    QObject::connect(&runner, &LabStepRunner::stepStarting, &runner, [&](const LabStep &step, QPoint point, bool click) {
        if (!gestures || step.verb == LabVerb::Say || step.verb == LabVerb::Window)
            return;
        QStringList lit;
        for (const QMenu *menu : menusOnScreen())
            if (menu->activeAction())
                lit.append(menu->activeAction()->text());
        gestures->append({step.line, click, pointedAt(form, point), lit.join(u'|')});
    });
    QSignalSpy finished(&runner, &LabStepRunner::finished);
    runner.start(*script);
    if (!finished.wait(10000))
        return QStringLiteral("the script did not end");
    return finished.first().first().toString();
}

QAction *entryOf(QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

} // namespace

class TestLabStepRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestEnvironment(m_home); }
    void aStepIsTheLearnersGestures();
    void anActionTheLearnersMenuDoesNotOfferFails_data();
    void anActionTheLearnersMenuDoesNotOfferFails();

private:
    QTemporaryDir m_home;
};

void TestLabStepRunner::aStepIsTheLearnersGestures()
{
    ConsoleProgram program;
    program.show();
    TMainForm &form = program.mainForm();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const TBaseADSObject *site = sitesObject(form.directory(), {"Default-First-Site-Name"});
    QVERIFY(!form.treeView()->isExpanded(form.treeModel()->indexOf(site)));

    QList<Gesture> gestures;
    const QString failure = perform(form,
                                    "select Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers\n"
                                    "action New|Server\n"
                                    "window newserverdlg\n"
                                    "click Cancel\n",
                                    &gestures);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // The open branch (Sites) is passed by; the closed site is opened at its box, then Servers clicked.
    const QList<Gesture> expected{
        {1, true, "tree Default-First-Site-Name", ""},
        {1, true, "tree Servers", ""},
        {2, true, "tree Servers", ""},
        {2, false, "menu New", ""},
        {2, false, "menu Server", "New"},
        {2, true, "menu Server", "New|Server"},
        {4, true, "button Cancel", ""},
    };
    QStringList seen, wanted;
    for (const Gesture &gesture : gestures)
        seen.append(describe(gesture));
    for (const Gesture &gesture : expected)
        wanted.append(describe(gesture));
    QCOMPARE(seen, wanted);
    QVERIFY(menusOnScreen().isEmpty());
}

void TestLabStepRunner::anActionTheLearnersMenuDoesNotOfferFails_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("disableNewSite");
    QTest::addColumn<QString>("failure");
    QTest::newRow("disabled entry") << "action New Site" << true
                                    << "line 2 (action New Site): the entry \"New Site\" is disabled";
    QTest::newRow("another object's entry") << "action New Site Link" << false
                                            << "line 2 (action New Site Link): the menu has no entry \"New Site Link\"";
    QTest::newRow("past an entry without submenu") << "action New Site|Site" << false
                                                   << "line 2 (action New Site|Site): \"New Site\" has no submenu";
    QTest::newRow("submenu only") << "action New" << false << "line 2 (action New): \"New\" only opens a submenu";
    QTest::newRow("menu bar") << "menu View|Tiles" << false << "line 2 (menu View|Tiles): the menu has no entry \"Tiles\"";
}

void TestLabStepRunner::anActionTheLearnersMenuDoesNotOfferFails()
{
    QFETCH(QString, step);
    QFETCH(bool, disableNewSite);
    QFETCH(QString, failure);
    ConsoleProgram program;
    program.show();
    TMainForm &form = program.mainForm();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (disableNewSite) {
        QAction *newSite = entryOf(form.menus().menu(ContextMenu::SASSitesMenu), "New Site");
        QVERIFY(newSite);
        newSite->setEnabled(false);
    }
    QSignalSpy commands(&form, &TMainForm::commandRun);

    QCOMPARE(perform(form, "select Active Directory Sites and Services/Sites\n" + step + "\n"), failure);
    // The menu the step opened is gone and nothing ran.
    QVERIFY(menusOnScreen().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(commands.count(), 0);
}

QTEST_MAIN(TestLabStepRunner)
#include "TestLabStepRunner.moc"
