// The desktop window as a learner sees it: icons, taskbar, Start menu and
// context menus, and the close and lab-manager rules with and without a
// client holding the desktop.
#include "accessories/TCommandPrompt.h"
#include "accessories/Tidchangesdlg.h"
#include "accessories/TMyCompPropDlg.h"
#include "accessories/TRunDlg.h"
#include "accessories/TStartupandRecoveryDlg.h"
#include "accessories/TUserPassDlg.h"
#include "automation/SimClient.h"
#include "automation/TCloseSimDlg.h"
#include "automation/SimServerModule.h"
#include "support/ScriptedAnswerer.h"
#include "shell/DesktopIcon.h"
#include "shell/DesktopServer.h"
#include "shell/DesktopTools.h"
#include "shell/Taskbar.h"
#include "shell/TMainForm.h"
#include "support/AccessibleText.h"
#include "support/BarePeer.h"
#include "support/ChildProgram.h"
#include "support/MenuPath.h"
#include "support/OnlyHiddenChild.h"
#include "support/PrivateBus.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace vantrel;
using namespace desktop;

namespace {

QStringList captions(QMenu *menu)
{
    QStringList result;
    for (QAction *action : menu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

} // namespace

class TestDesktopWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowShowsTheDesktop();
    void menusAndDialogsComeOnceTheDesktopShows();
    void desktopIsAnnouncedAsAWindow();
    void trayKeepsToTheRightEdge();
    void startMenuHasItsTree();
    void startMenuOpensAboveTheStartButton();
    void contextMenus_data();
    void contextMenus();
    void backgroundAndTaskbarHaveNoMenu();
    void myNetworkPlacesOpensOnLeftClickOnly();
    void shutDownClosesADesktopStartedByHand();
    void heldDesktopRefusesToCloseAndRaisesShowExercise();
    void peerWithoutSubscriptionDoesNotHoldTheDesktop();
    void bringToFrontRestoresAMinimizedDesktop();

private:
    std::unique_ptr<TMainForm> m_form;
};

void TestDesktopWindow::init()
{
    m_form = std::make_unique<TMainForm>();
    m_form->resize(1024, 768);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestDesktopWindow::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_form.reset();
    PrivateBus::instance()->endPeers();
}

void TestDesktopWindow::desktopIsAnnouncedAsAWindow()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(ReadAloud(m_form.get()), QStringLiteral("Quendal Virtual Desktop"));
    // Still a window with the desktop's own controls inside it.
    QVERIFY(window->childCount() > 0);
}

void TestDesktopWindow::windowShowsTheDesktop()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quendal Virtual Desktop"));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(58, 110, 165));
    QCOMPARE(m_form->grab().toImage().pixelColor(m_form->width() / 2, m_form->height() / 2), QColor(58, 110, 165));

    // The icons stand in one column at the left, in this order.
    const char *icons[] = {"My Documents", "My Computer", "My Network Places", "Recycle Bin", "Internet Explorer"};
    int previousBottom = 0;
    for (const char *caption : icons) {
        const QList<DesktopIcon *> all = m_form->findChildren<DesktopIcon *>();
        const auto it = std::find_if(all.cbegin(), all.cend(), [&](DesktopIcon *i) { return i->captionLabel()->text() == QLatin1String(caption); });
        QVERIFY2(it != all.cend(), caption);
        const QRect place((*it)->mapTo(m_form.get(), QPoint()), (*it)->size());
        QVERIFY(place.left() < 20);
        QVERIFY(place.top() >= previousBottom);
        // Every line of the caption is in sight.
        QVERIFY((*it)->captionLabel()->height() >= (*it)->captionLabel()->heightForWidth((*it)->captionLabel()->width()));
        previousBottom = place.bottom();
    }
    QCOMPARE(m_form->icon("MyNetworkPlaces")->cursor().shape(), Qt::PointingHandCursor);

    Taskbar *taskbar = m_form->taskbar();
    QCOMPARE(taskbar->startButton()->text(), QStringLiteral("Start"));
    QVERIFY(!taskbar->startButton()->icon().isNull());
    const QList<QToolButton *> launch = taskbar->findChild<QToolBar *>("QuickLaunch")->findChildren<QToolButton *>(QRegularExpression("^QuickLaunch"));
    QCOMPARE(launch.size(), 3);
    for (QToolButton *button : launch)
        QVERIFY(button->autoRaise() && !button->icon().isNull() && button->text().isEmpty());
    QCOMPARE(taskbar->vantrelButton()->text(), QStringLiteral("Vantrel Manager >>"));
    QVERIFY(taskbar->vantrelButton()->autoRaise());
    // The clock moves on while the event loop runs; a busy machine may hold this test past a tick.
    const auto showsTheTime = [taskbar] {
        const QTime now = QTime::currentTime();
        const QString text = taskbar->clock()->text();
        return text == Taskbar::clockText(now) || text == Taskbar::clockText(now.addSecs(-2));
    };
    QTRY_VERIFY(showsTheTime());
    // Along the bottom edge.
    QCOMPARE(taskbar->mapTo(m_form.get(), QPoint(0, taskbar->height())).y(), m_form->height());
}

void TestDesktopWindow::menusAndDialogsComeOnceTheDesktopShows()
{
    // Nobody asked for them: they come by themselves after the first paint, once each, hidden.
    QTRY_VERIFY(OnlyHiddenChild<vantrel::TCloseSimDlg>(m_form.get()));
    QCOMPARE(OnlyHiddenChild<TRunDlg>(m_form.get()), m_form->runDlg());
    QCOMPARE(OnlyHiddenChild<TCommandPrompt>(m_form.get()), m_form->commandPrompt());
    QCOMPARE(OnlyHiddenChild<TMyCompPropDlg>(m_form.get()), m_form->myCompPropDlg());
    QCOMPARE(OnlyHiddenChild<TStartupandRecoveryDlg>(m_form.get()), m_form->startupandRecoveryDlg());
    QCOMPARE(OnlyHiddenChild<Tidchangesdlg>(m_form.get()), m_form->idchangesdlg());
    QCOMPARE(OnlyHiddenChild<TUserPassDlg>(m_form.get()), m_form->userPassDlg());
    QCOMPARE(OnlyHiddenChild<vantrel::TCloseSimDlg>(m_form.get()), m_form->closeSimDlg());
    QCOMPARE(m_form->findChildren<QMenu *>(QStringLiteral("StartMenu")), QList<QMenu *>{m_form->startMenu()});

    // A desktop never shown makes them when first asked for.
    TMainForm unshown;
    QVERIFY(!unshown.findChild<TRunDlg *>());
    TRunDlg *run = unshown.runDlg();
    QCOMPARE(OnlyHiddenChild<TRunDlg>(&unshown), run);
    QCOMPARE(unshown.runDlg(), run);
    QVERIFY(unshown.startMenu());
    QCOMPARE(unshown.findChildren<QMenu *>(QStringLiteral("StartMenu")).size(), 1);
}

void TestDesktopWindow::trayKeepsToTheRightEdge()
{
    QWidget *tray = m_form->taskbar()->findChild<QWidget *>("Tray");
    for (int width : {1024, 640, 1400}) {
        m_form->resize(width, 600);
        QTRY_COMPARE(m_form->width(), width);
        QTRY_VERIFY(m_form->width() - tray->mapTo(m_form.get(), QPoint(tray->width(), 0)).x() <= 4);
    }
}

void TestDesktopWindow::startMenuHasItsTree()
{
    QMenu *start = m_form->startMenu();
    QCOMPARE(captions(start), (QStringList{"Windows Update", "-", "Programs", "Documents", "Settings", "Search", "Help", "Run...", "-", "Shut Down..."}));
    QCOMPARE(captions(findEntry(start, {"Programs"})->menu()),
             (QStringList{"Accessories", "Administrative Tools", "Startup", "Terminal Services Client", "Internet Explorer", "Outlook Express"}));
    QCOMPARE(captions(findEntry(start, {"Documents"})->menu()), (QStringList{"My Documents", "-", "(Empty)"}));
    QCOMPARE(captions(findEntry(start, {"Settings"})->menu()),
             (QStringList{"Control Panel", "-", "Network and Dial-up Connections", "Printers", "Taskbar && Start Menu..."}));
    QCOMPARE(findEntry(start, {"Programs", "Administrative Tools"})->menu()->actions().size(), 31);
    QVERIFY(findEntry(start, {"Programs", "Accessories", "Communications", "Fax", "Send Cover Page Fax"}));
    QVERIFY(findEntry(start, {"Programs", "Accessories", "Communications", "Hyper Teriminal"}));

    const QStringList disabled[] = {
        {"Programs", "Accessories", "System Tools", "Character Map"},
        {"Programs", "Accessories", "System Tools", "System Information"},
        {"Programs", "Administrative Tools", "Licensing"},
        {"Programs", "Administrative Tools", "Telnet Server Administration"},
        {"Programs", "Startup", "(Empty)"},
        {"Documents", "(Empty)"},
    };
    for (const QStringList &path : disabled)
        QVERIFY2(!findEntry(start, path)->isEnabled(), qPrintable(path.join(u'/')));
    QVERIFY(findEntry(start, {"Programs", "Accessories", "System Tools", "Backup"})->isEnabled());

    // Large pictures at the top level, small ones in every submenu.
    QMenu *programs = findEntry(start, {"Programs"})->menu();
    QVERIFY(start->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, start)
            > programs->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, programs));
    QVERIFY(!findEntry(start, {"Run..."})->icon().isNull());
    QVERIFY(!findEntry(start, {"Programs", "Administrative Tools", "DNS"})->icon().isNull());
}

void TestDesktopWindow::startMenuOpensAboveTheStartButton()
{
    QPushButton *start = m_form->taskbar()->startButton();
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activePopupWidget(), m_form->startMenu());
    const QPoint lowerLeft = start->mapToGlobal(QPoint(0, start->height()));
    QCOMPARE(m_form->startMenu()->pos(), lowerLeft - QPoint(0, 320));
    // The whole menu stands above the Start button.
    QVERIFY(m_form->startMenu()->geometry().bottom() < start->mapToGlobal(QPoint(0, 0)).y());
}

void TestDesktopWindow::contextMenus_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("defaultEntry");
    QTest::newRow("Start button") << "StartButton"
                                  << QStringList{"Open", "Explore", "Search...", "-", "Open All Users", "Explore All Users"} << "";
    QTest::newRow("My Computer") << "MyComputerImage"
                                 << QStringList{"&Open", "&Explore", "&Search...", "Manage", "-", "Map &Network Drive...",
                                                "&Disconnect Network Drive...", "-", "Create &Shortcut", "Delete", "Rena&me", "-", "P&roperties"}
                                 << "&Open";
    QTest::newRow("My Network Places caption") << "MyNetworkPlacesLabel"
                                               << QStringList{"&Open", "&Explore", "&Search for computers...", "-", "Map &Network Drive...",
                                                              "&Disconnect Network Drive...", "-", "Create &Shortcut", "Rena&me", "-", "P&roperties"}
                                               << "&Open";
}

void TestDesktopWindow::contextMenus()
{
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    QFETCH(QString, defaultEntry);
    ScriptedAnswerer answers;
    QWidget *widget = m_form->findChild<QWidget *>(target);
    QVERIFY(widget);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(captions(menu), entries);
    // The menu draws its default entry bold.
    QCOMPARE(menu->defaultAction() ? menu->defaultAction()->text() : QString(), defaultEntry);
    // Showing the menu opened nothing.
    QVERIFY(answers.shown().isEmpty());
    menu->close();
}

void TestDesktopWindow::backgroundAndTaskbarHaveNoMenu()
{
    const QList<QWidget *> targets{m_form->findChild<QWidget *>("Desktop"), m_form->taskbar(), m_form->icon("RecycleBin")};
    for (QWidget *widget : targets) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 5), widget->mapToGlobal(QPoint(300, 5)));
        QApplication::sendEvent(widget, &event);
        QApplication::processEvents();
        QVERIFY(!QApplication::activePopupWidget());
    }
}

void TestDesktopWindow::myNetworkPlacesOpensOnLeftClickOnly()
{
    ScriptedAnswerer answers;
    DesktopIcon *places = m_form->icon("MyNetworkPlaces");
    QTest::mouseClick(places->captionLabel(), Qt::RightButton);
    QVERIFY(answers.shown().isEmpty());
    // Not installed here: a left click on the caption or the picture asks for it, and says so.
    QTest::mouseClick(places->captionLabel(), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().last().kind, MessageKind::Information);
    QCOMPARE(answers.shown().last().text, DesktopTools::fullVersionMessage());
    QTest::mouseClick(places->pictureLabel(), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 2);
    // A double click (press, release, double click, release) does no more than its first click.
    QTest::mouseClick(places->pictureLabel(), Qt::LeftButton);
    QTest::mouseDClick(places->pictureLabel(), Qt::LeftButton);
    QTest::mouseRelease(places->pictureLabel(), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 3);
    // Other icons do nothing.
    QTest::mouseClick(m_form->icon("MyComputer")->pictureLabel(), Qt::LeftButton);
    QTest::mouseClick(m_form->icon("RecycleBin")->pictureLabel(), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 3);
}

void TestDesktopWindow::shutDownClosesADesktopStartedByHand()
{
    SimServerModule automation(SimClasses::desktop(), SimStartMode::Interactive);
    ServeDesktop(automation, *m_form);
    QSignalSpy closed(m_form.get(), &TMainForm::closed);
    // Without a client the lab-manager button does nothing, whatever it is pressed for.
    m_form->taskbar()->vantrelButton()->click();
    findEntry(m_form->startMenu(), {"Shut Down..."})->trigger();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_form->isVisible());
}

void TestDesktopWindow::heldDesktopRefusesToCloseAndRaisesShowExercise()
{
    SimServerModule automation(SimClasses::desktop(), SimStartMode::Interactive);
    ServeDesktop(automation, *m_form);
    QVERIFY(automation.publish());
    ChildProgram lab;
    QVERIFY(lab.launch(QStringLiteral(SIMCLIENT_PROGRAM), {QStringLiteral("TDesktopSimServer")}));
    QVERIFY(!lab.waitForLine(QStringLiteral("connected")).isEmpty());

    QSignalSpy closed(m_form.get(), &TMainForm::closed);
    findEntry(m_form->startMenu(), {"Shut Down..."})->trigger();
    QVERIFY(!m_form->close());
    QVERIFY(m_form->isVisible());
    QCOMPARE(closed.size(), 0);
    // The desktop never asks, and never raises SimClose.
    QCOMPARE(lab.count(QStringLiteral("SimClose")), 0);

    QTest::mouseClick(m_form->taskbar()->vantrelButton(), Qt::LeftButton);
    QCOMPARE(lab.count(QStringLiteral("ShowExercise")), 1);
    lab.send(QStringLiteral("bring"));
    QVERIFY(!lab.waitForLine(QStringLiteral("bring-ok")).isEmpty());

    // Released by its client, the hand-started desktop stays and closes normally again.
    lab.send(QStringLiteral("disconnect"));
    QVERIFY(!lab.waitForLine(QStringLiteral("disconnected")).isEmpty());
    QTRY_VERIFY(automation.objects().isEmpty());
    QTest::mouseClick(m_form->taskbar()->vantrelButton(), Qt::LeftButton);
    QCOMPARE(lab.count(QStringLiteral("ShowExercise")), 1);
    findEntry(m_form->startMenu(), {"Shut Down..."})->trigger();
    QCOMPARE(closed.size(), 1);
}

void TestDesktopWindow::peerWithoutSubscriptionDoesNotHoldTheDesktop()
{
    SimServerModule automation(SimClasses::desktop(), SimStartMode::Interactive);
    ServeDesktop(automation, *m_form);
    QVERIFY(automation.publish());
    ChildProgram lab;
    QVERIFY(lab.launch(QStringLiteral(SIMCLIENT_PROGRAM), {QStringLiteral("TDesktopSimServer")}));
    QVERIFY(!lab.waitForLine(QStringLiteral("connected")).isEmpty());
    // A newer object whose peer never subscribed: the lab's object still carries ShowExercise.
    BarePeer peer;
    QVERIFY(!peer.create(SimClasses::desktop()).isEmpty());
    QCOMPARE(automation.objects().size(), 2);
    QTest::mouseClick(m_form->taskbar()->vantrelButton(), Qt::LeftButton);
    QTRY_COMPARE(lab.count(QStringLiteral("ShowExercise")), 1);

    // With the lab gone, the bare peer alone holds neither the button nor the close.
    lab.send(QStringLiteral("disconnect"));
    QVERIFY(!lab.waitForLine(QStringLiteral("disconnected")).isEmpty());
    QTRY_COMPARE(automation.objects().size(), 1);
    QTest::mouseClick(m_form->taskbar()->vantrelButton(), Qt::LeftButton);
    QSignalSpy closed(m_form.get(), &TMainForm::closed);
    findEntry(m_form->startMenu(), {"Shut Down..."})->trigger();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(lab.count(QStringLiteral("ShowExercise")), 1);
}

void TestDesktopWindow::bringToFrontRestoresAMinimizedDesktop()
{
    m_form->showMaximized();
    m_form->showMinimized();
    QVERIFY(m_form->isMinimized());
    m_form->BringToFront();
    QVERIFY(!m_form->isMinimized());
    QVERIFY(m_form->windowState() & Qt::WindowMaximized);
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

VANTREL_PRIVATE_BUS_TEST_MAIN(TestDesktopWindow)
#include "TestDesktopWindow.moc"
