// The console's New commands of Sites and Services: which window each opens,
// and what the tree shows after OK or Cancel.
#include "support/ConsoleTestSupport.h"

#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleTreeModel.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "model/TADSGenericContainer.h"
#include "platform/ClassicLook.h"
#include "platform/ScriptedAnswerer.h"
#include "sites/Tnewsitedlg.h"
#include "sites/Tnewsubnetdlg.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using namespace vantrel;
using namespace adsconsole;

namespace {

QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *each : dialog->findChildren<QPushButton *>()) {
        if (each->text() == text)
            return each;
    }
    return nullptr;
}

} // namespace

class TestCreationCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newSiteCreatesAndRefills();
    void newSubnetCancelledChangesNothing();
    void newSiteLinkOpensAWindowOfItsOwn();

private:
    Directory &directory() { return m_form->directory(); }

    QTemporaryDir m_home;
    std::unique_ptr<ConsoleProgram> m_program;
    TMainForm *m_form = nullptr;
};

void TestCreationCommands::initTestCase()
{
    useTestEnvironment(m_home);
    ApplyClassicLook(*qApp);
}

void TestCreationCommands::init()
{
    m_program = std::make_unique<ConsoleProgram>();
    m_form = &m_program->mainForm();
    m_program->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestCreationCommands::cleanup()
{
    m_form = nullptr;
    m_program.reset();
}

void TestCreationCommands::newSiteCreatesAndRefills()
{
    TBaseADSObject *sites = sitesObject(directory(), {"Sites"});
    QVERIFY(m_form->selectNode(sites));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASSitesMenu);
    ScriptedAnswerer answers;
    QWidget *shown = nullptr;
    onNextModal([&](QWidget *modal) {
        shown = modal;
        auto *name = modal->findChild<QLineEdit *>("edName");
        auto *links = modal->findChild<QTreeWidget *>("lvSiteLinks");
        if (!name || !links || links->topLevelItemCount() == 0) {
            modal->close();
            return;
        }
        name->setText(QStringLiteral("Branch"));
        links->setCurrentItem(links->topLevelItem(0));
        button(modal, QStringLiteral("OK"))->click();
    });
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    menuItem(m_form->currentMenu(), QStringLiteral("New Site"))->trigger();
    QCOMPARE(shown, m_form->startupWindows().get<Tnewsitedlg>());
    TBaseADSObject *site = sitesObject(directory(), {"Sites", "Branch"});
    QVERIFY(site);
    // The tree was refilled keeping the selection: the new site has a node and is listed.
    QCOMPARE(refills.size(), 1);
    QVERIFY(m_form->treeModel()->indexOf(site).isValid());
    QVERIFY(m_form->treeView()->selectionModel()->isSelected(m_form->treeModel()->indexOf(sites)));
    QVERIFY(m_form->listView()->model()->rowOf(site) >= 0);
}

void TestCreationCommands::newSubnetCancelledChangesNothing()
{
    TBaseADSObject *subnets = sitesObject(directory(), {"Sites", "Subnets"});
    QVERIFY(m_form->selectNode(subnets));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASSubNetsMenu);
    QWidget *shown = nullptr;
    onNextModal([&](QWidget *modal) {
        shown = modal;
        modal->close();
    });
    QSignalSpy refills(m_form->treeModel(), &QAbstractItemModel::modelReset);
    menuItem(m_form->currentMenu(), QStringLiteral("New Subnet"))->trigger();
    QCOMPARE(shown, m_form->startupWindows().get<Tnewsubnetdlg>());
    QCOMPARE(subnets->Children.size(), 0);
    QCOMPARE(refills.size(), 0);
}

void TestCreationCommands::newSiteLinkOpensAWindowOfItsOwn()
{
    TBaseADSObject *ip = sitesObject(directory(), {"Sites", "Inter-Site Transports", "IP"});
    QVERIFY(m_form->selectNode(ip));
    QCOMPARE(m_form->currentMenuId(), ContextMenu::SASSiteLinksMenu);
    QStringList titles;
    const auto cancel = [&](QWidget *modal) {
        titles << modal->windowTitle();
        modal->close();
    };
    onNextModal(cancel);
    menuItem(m_form->currentMenu(), QStringLiteral("New Site Link"))->trigger();
    onNextModal(cancel);
    menuItem(m_form->currentMenu(), QStringLiteral("New Site Link Bridge"))->trigger();
    QCOMPARE(titles.size(), 2);
    QCOMPARE(ip->Children.size(), 1);
}

QTEST_MAIN(TestCreationCommands)
#include "TestCreationCommands.moc"
