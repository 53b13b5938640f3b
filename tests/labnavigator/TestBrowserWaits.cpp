// The benchmarks' waits on the browser: an answer that comes after a wait
// gave up, and a load that never ends, must neither crash nor hang.
#include "BrowserWaits.h"
#include "support/NavigatorFixture.h"

#include "browser/BrowserPane.h"
#include "browserapi/BrowserView.h"

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace labnavigator;

class TestBrowserWaits : public QObject
{
    Q_OBJECT

private slots:
    void lateAnswerAndEndlessLoad();
};

void TestBrowserWaits::lateAnswerAndEndlessLoad()
{
    QWidget frame;
    frame.setLayout(new QVBoxLayout);
    BrowserPane pane(&frame, QStringLiteral("page"));
    QString error;
    QVERIFY2(pane.ensureBrowser(&error), qPrintable(error));
    frame.show();
    pane.navigate(QUrl(QStringLiteral("about:blank")));
    QVERIFY(PageLoadEnded(pane.browser()));

    // The script answers long after the wait gave up; the answer then lands nowhere harmful.
    const QVariant late = ScriptValue(pane.browser(), QStringLiteral("var t = Date.now(); while (Date.now() - t < 500) {} 'late'"), 20);
    QVERIFY(!late.isValid());
    // Scripts answer in order: once this one answers, the late one has come and gone.
    QCOMPARE(ScriptValue(pane.browser(), QStringLiteral("6 * 7")).toInt(), 42);

    // No load was asked for: the wait ends at its timeout, saying the page did not load.
    QVERIFY(!PageLoadEnded(pane.browser(), 50));
}

VANTREL_NAVIGATOR_TEST_MAIN(TestBrowserWaits)

#include "TestBrowserWaits.moc"
