// The browser module as the windows meet it: a missing, broken or other-version
// module is refused with a message where a page first shows, never loaded; the
// build's own module loads with the shared graphics context made just before it,
// without Qt's warnings, and its browser is heard by more than one listener.
#include "support/NavigatorFixture.h"
#include "support/ScriptedAnswerer.h"

#include "browser/BrowserModule.h"
#include "browser/BrowserPane.h"
#include "browserapi/BrowserView.h"

#include <QFile>
#include <QOpenGLContext>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace labnavigator;

class TestBrowserModule : public QObject
{
    Q_OBJECT

private slots:
    void unusableModuleIsRefusedWhereThePageShows_data();
    void unusableModuleIsRefusedWhereThePageShows();
    void buildsModuleLoadsAndEveryListenerHearsIt();
};

namespace {

/** A frame with a browser pane, as the windows hold one. */
struct PaneFrame
{
    QWidget frame;
    BrowserPane *pane;

    PaneFrame()
    {
        frame.setLayout(new QVBoxLayout);
        pane = new BrowserPane(&frame, QStringLiteral("page"));
    }
};

} // namespace

void TestBrowserModule::unusableModuleIsRefusedWhereThePageShows_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QString() << QStringLiteral("is missing.");
    QTest::newRow("broken") << QStringLiteral("not a library") << QStringLiteral("is not a browser module: ");
    QTest::newRow("other version") << QStringLiteral(OTHER_VERSION_MODULE)
                                   << QStringLiteral("is of another version (org.vantrel.labnavigator.BrowserFactory/0.9, "
                                                     "not org.vantrel.labnavigator.BrowserFactory/1.0).");
}

void TestBrowserModule::unusableModuleIsRefusedWhereThePageShows()
{
    QFETCH(QString, contents);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString module = folder.filePath(QStringLiteral("labnavigator_browser.so"));
    if (contents == QStringLiteral(OTHER_VERSION_MODULE)) {
        QVERIFY(QFile::copy(contents, module));
    } else if (!contents.isEmpty()) {
        QFile broken(module);
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(contents.toUtf8()) == contents.size());
    }
    SetBrowserModuleFolder(folder.path());

    vantrel::ScriptedAnswerer answers;
    PaneFrame shown;
    shown.pane->navigate(QUrl(QStringLiteral("about:blank")));
    shown.frame.show();
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Error);
    const QString prefix = QStringLiteral("The page cannot be shown: the browser module %1 ").arg(module);
    QVERIFY2(answers.shown().front().text.startsWith(prefix + reason), qPrintable(answers.shown().front().text));
    QVERIFY(!shown.pane->browser());
    QVERIFY(qEnvironmentVariableIsEmpty("OTHER_VERSION_BROWSER_LOADED"));
}

void TestBrowserModule::buildsModuleLoadsAndEveryListenerHearsIt()
{
    SetBrowserModuleFolder(QStringLiteral(LABNAVIGATOR_APPDIR));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("AA_ShareOpenGLContexts|initialized from a plugin")));
    vantrel::ScriptedAnswerer answers;
    PaneFrame shown;
    QSignalSpy paneHeard(shown.pane, &BrowserPane::loadFinished);
    // The graphics context the engine shares is made with the first browser, not by the program's start.
    QVERIFY(!QOpenGLContext::globalShareContext());
    shown.frame.show();
    QVERIFY(answers.shown().isEmpty());
    QVERIFY(QOpenGLContext::globalShareContext());
    BrowserView *browser = shown.pane->browser();
    QVERIFY(browser);
    QCOMPARE(browser->widget()->objectName(), QStringLiteral("WB"));
    QSignalSpy viewHeard(browser, &BrowserView::loadFinished);
    shown.pane->navigate(QUrl(QStringLiteral("about:blank")));
    // The pane and another listener both hear the one load.
    QTRY_VERIFY_WITH_TIMEOUT(shown.pane->requestedPageLoaded(), 20000);
    QCOMPARE(viewHeard.count(), 1);
    QCOMPARE(paneHeard.count(), 1);
    QCOMPARE(paneHeard.front().front().toBool(), true);
}

VANTREL_NAVIGATOR_TEST_MAIN(TestBrowserModule)

#include "TestBrowserModule.moc"
