// The start-up pages window: reading the catalogue's message element, and
// paging through one and three pages in the real window with its browser.
#include "support/NavigatorFixture.h"

#include "browser/BrowserPane.h"
#include "browserapi/BrowserView.h"
#include "messagewindow/TMessageForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <pugixml.hpp>

using namespace labnavigator;

namespace {

// Builds a message window from a catalogue string. Members are made in declaration order, so the
// fixture exists before the form gets its program folder. The document is parsed and handed to
// LoadMessagePages only in the body, once all three exist.
struct Pages
{
    explicit Pages(const char *catalogue)
    {
        document.load_string(catalogue);
        form.LoadMessagePages(document);
    }
    // findChild returns null when no child has that object name, so a renamed button would make
    // the tests that dereference the result crash rather than fail.
    QPushButton *button(const char *name) const { return form.findChild<QPushButton *>(QString::fromLatin1(name)); }
    // Label2 is the heading label, which every paging test expects to hold the current page's
    // title.
    QString heading() const { return form.findChild<QLabel *>(QStringLiteral("Label2"))->text(); }

    NavigatorFixture fixture;
    pugi::xml_document document;
    TMessageForm form{fixture.appDir()};
};

} // namespace

class TestMessageForm : public QObject
{
    Q_OBJECT

private slots:
    void readsMessageElement_data();
    void readsMessageElement();
    void onePageShowsWithoutPaging();
    void threePagesPageBothWays();
};

void TestMessageForm::readsMessageElement_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<bool>("showAtStart");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QSize>("size");
    // The size the window keeps when the catalogue gives no usable width or height; rows that
    // expect it check that the form's own size was left alone.
    const QSize designed(464, 328);
    // Without a message element the window is not shown at start and no page is read.
    QTest::addRow("no message element") << QByteArray("<vantrel><courses/></vantrel>") << false << QStringList() << designed;
    QTest::addRow("visible false reads the pages")
        << QByteArray(R"(<v><message visible="false" width="500" height="400"><page title="A" url="a.htm"/></message></v>)") << false
        << QStringList{"A"} << QSize(500, 400);
    // The width is applied (500 by the designed 328) but no page is read, so the size is taken
    // before the visible attribute decides whether to go on.
    QTest::addRow("visible missing stops the reading after the size")
        << QByteArray(R"(<v><message width="500"><page title="A" url="a.htm"/></message></v>)") << false << QStringList() << QSize(500, 328);
    // A width that is not a number makes the height be ignored as well, while upper-case TRUE
    // still counts as visible.
    QTest::addRow("height without width is not taken")
        << QByteArray(R"(<v><message visible="TRUE" width="wide" height="400"><page title="A" url="a.htm"/></message></v>)") << true
        << QStringList{"A"} << designed;
    // A numeric width is kept though the height is bad. A page without a title gives an empty
    // title, and one without a url is still listed, since urls are compared to titles by count.
    QTest::addRow("bad height keeps the width")
        << QByteArray(R"(<v><message visible="1" width="600" height="tall"><page url="a.htm"/><page title="B"/></message></v>)") << true
        << QStringList{"", "B"} << QSize(600, 328);
    // A visible value that is none of the accepted spellings hides the window and reads no pages.
    QTest::addRow("unreadable visible") << QByteArray(R"(<v><message visible="maybe"><page title="A" url="a.htm"/></message></v>)")
                                        << false << QStringList() << designed;
}

void TestMessageForm::readsMessageElement()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(bool, showAtStart);
    QFETCH(QStringList, titles);
    QFETCH(QSize, size);
    Pages pages(catalogue.constData());
    QCOMPARE(pages.form.ShowAtStart(), showAtStart);
    QCOMPARE(pages.form.PageTitles(), titles);
    // Only the count of urls is checked, which keeps titles and urls paired one to one.
    QCOMPARE(pages.form.PageUrls().size(), titles.size());
    QCOMPARE(pages.form.size(), size);
    // Loading the pages alone never shows the window.
    QVERIFY(!pages.form.isVisible());
}

void TestMessageForm::onePageShowsWithoutPaging()
{
    Pages pages(R"(<v><message visible="true"><page title="Welcome" url="%AppDir%intro/page1.htm"/></message></v>)");
    // The folder and file are made in a different case from the url's intro/page1.htm, after the
    // form has already read the url.
    QDir(pages.fixture.appDir()).mkpath(QStringLiteral("Intro"));
    pages.fixture.write(QStringLiteral("Intro/PAGE1.htm"), "<html><head><title>Page one</title></head><body>Hello</body></html>");
    // The %AppDir% token is replaced by the program folder as text, and the rest of the url keeps
    // its own case.
    QCOMPARE(pages.form.PageUrls(), QStringList{pages.fixture.appDir() + QStringLiteral("intro/page1.htm")});
    // The browser is made when the window is first shown, not before.
    QVERIFY(!pages.form.browserPane()->browser());
    // The spy is attached before showing, so the first load cannot be missed.
    QSignalSpy firstLoaded(&pages.form, &TMessageForm::firstPageLoaded);
    QVERIFY(pages.form.ShowFirstPage());
    QVERIFY(pages.form.isVisible());
    QVERIFY(pages.form.windowFlags() & Qt::WindowStaysOnTopHint);
    // With a single page both paging buttons stay hidden.
    QVERIFY(!pages.button("PrevBut")->isVisible());
    QVERIFY(!pages.button("NextBut")->isVisible());
    QCOMPARE(pages.heading(), QStringLiteral("Welcome"));
    QCOMPARE(pages.form.windowTitle(), QStringLiteral("Welcome"));
    BrowserView *browser = pages.form.browserPane()->browser();
    QVERIFY(browser);
    // The page under the program folder is found whatever the case of its name.
    QTRY_COMPARE_WITH_TIMEOUT(browser->title(), QStringLiteral("Page one"), 20000);
    // The signal fires exactly once for the first page.
    QTRY_COMPARE(firstLoaded.count(), 1);
    auto *bar = pages.form.findChild<QProgressBar *>(QStringLiteral("PB"));
    // The progress bar named PB ends at its maximum once the page has loaded.
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTest::mouseClick(pages.button("CloseBut"), Qt::LeftButton);
    QVERIFY(!pages.form.isVisible());
}

void TestMessageForm::threePagesPageBothWays()
{
    // The token is written %APPDIR% here, a different case from the first test, and the third url
    // is not a file path at all.
    Pages pages(R"(<v><message visible="true">
        <page title="One" url="%APPDIR%1.htm"/><page title="Two" url="%APPDIR%2.htm"/><page title="Three" url="about:blank"/>
      </message></v>)");
    QVERIFY(pages.form.ShowFirstPage());
    QPushButton *next = pages.button("NextBut");
    QPushButton *previous = pages.button("PrevBut");
    QVERIFY(next->isVisible() && next->isEnabled());
    // On the first page Previous is shown but disabled, while Next is enabled.
    QVERIFY(previous->isVisible() && !previous->isEnabled());
    // at checks the page index and that both the heading label and the window title follow the
    // page's title.
    const auto at = [&](int index, const QString &title) {
        return pages.form.PageIndex() == index && pages.heading() == title && pages.form.windowTitle() == title;
    };
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(at(1, QStringLiteral("Two")));
    // requestedUrl is what the pane was asked to load, so no wait for the browser is needed. A
    // substituted path becomes a file url.
    QCOMPARE(pages.form.browserPane()->requestedUrl(), QUrl::fromLocalFile(pages.fixture.appDir() + QStringLiteral("2.htm")));
    QVERIFY(previous->isEnabled() && next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(at(2, QStringLiteral("Three")));
    // A url not under the program folder is passed to the pane unchanged.
    QCOMPARE(pages.form.browserPane()->requestedUrl(), QUrl(QStringLiteral("about:blank")));
    // On the last page Next is disabled.
    QVERIFY(!next->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QVERIFY(at(1, QStringLiteral("Two")));
    QVERIFY(next->isEnabled() && previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QVERIFY(at(0, QStringLiteral("One")));
    QVERIFY(!previous->isEnabled() && next->isEnabled());
}

VANTREL_NAVIGATOR_TEST_MAIN(TestMessageForm)

#include "TestMessageForm.moc"
