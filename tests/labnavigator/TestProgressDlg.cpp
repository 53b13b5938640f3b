// The progress report window with its embedded browser: showing, text sizes, the
// stored size, and a document that cannot take commands. Browser tests are slow,
// so they are few; the page itself is tested without a browser.
#include "support/NavigatorFixture.h"

#include "browser/BrowserPane.h"
#include "browserapi/BrowserView.h"
#include "mainwindow/TMainForm.h"
#include "support/ScriptedAnswerer.h"
#include "platform/SettingsStore.h"
#include "report/TProgressDlg.h"
#include "support/BrowserScript.h"
#include "support/ModalSteps.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace labnavigator;

class TestProgressDlg : public QObject
{
    Q_OBJECT

private slots:
    void shownFromMainWindowWithStoredTextSize();
    void unloadableNotesKeepWindowClosed();
    void documentThatFailedToLoad();
    void shippedTemplateBringsEveryLabIntoView();
};

namespace {

/** Counts how often a window is raised. */
struct ZOrderChanges : QObject
{
    // The filter sees the window's events before the window does. It counts ZOrderChange and
    // returns false, so the window still gets each event.
    explicit ZOrderChanges(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++count;
        return false;
    }
    int count = 0;
};

/** A catalogue of courses with one topic of numbered labs each, and the titles in report order. */
QByteArray longCatalogue(int courses, int labsPerCourse, QStringList *titles)
{
    // tree holds the course structure and resources the matching entries. Each lab id is
    // course-lab, so 2-15 is lab 15 of course 2, titled Lab 2-15.
    QByteArray tree, resources;
    for (int c = 0; c < courses; ++c) {
        tree += "<course><title>Course " + QByteArray::number(c) + "</title><information/><topic><title>Topic</title>";
        for (int l = 0; l < labsPerCourse; ++l) {
            const QByteArray id = QByteArray::number(c) + '-' + QByteArray::number(l);
            tree += "<lab id=\"" + id + "\"/>";
            resources += "<resource id=\"" + id + "\"><title>Lab " + id + "</title><href>l.htm</href><simref type=\"simulation\"/></resource>";
            // Titles are appended course by course, lab by lab, the order the report is expected
            // to list them in.
            titles->append("Lab " + QString::fromLatin1(id));
        }
        tree += "</topic></course>";
    }
    return "<vantrel><courses>" + tree + "</courses><resources>" + resources + "</resources></vantrel>";
}

} // namespace

void TestProgressDlg::shownFromMainWindowWithStoredTextSize()
{
    NavigatorFixture fixture;
    fixture.writeCatalogue(NavigatorFixture::sampleCatalogue());
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    fixture.writeTemplate("<html><head><title>Report</title></head><body><progress></body></html>");
    vantrel::SettingsStore settings(fixture.path("settings.ini"));
    // The stored text size is kept as the string 3 under LabView/ZoomLevel.
    QVERIFY(settings.writeString("LabView", "ZoomLevel", "3"));
    vantrel::ScriptedAnswerer answers;
    TMainForm form(fixture.appDir(), settings);
    form.show();
    // The dialog belongs to the main form and exists before it is first shown.
    TProgressDlg *dialog = form.progressDialog();
    // The report is made from the catalogue the program read at its start, not from the file.
    QVERIFY(QFile::remove(fixture.catalogueFile()));

    // A stay-on-top window of the program, such as the lab window, is put back on top once the report is built.
    QWidget onTop(nullptr, Qt::WindowStaysOnTopHint);
    onTop.show();
    // The counter is installed after onTop is shown, so only raises after that point count.
    ZOrderChanges raised(&onTop);

    vantrel::ModalSteps steps;
    // The step runs when the click on ProgressBut below shows the dialog, and allDone afterwards
    // confirms that it ran.
    steps.then<TProgressDlg>([&](TProgressDlg *shown) {
        QCOMPARE(shown, dialog);
        QVERIFY(raised.count > 0);
        BrowserView *browser = dialog->browserPane()->browser();
        QVERIFY(browser);
        QCOMPARE(dialog->objectName(), QStringLiteral("ProgressDlg"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Progress Report"));
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(browser->widget()->objectName(), QStringLiteral("WB"));
        QVERIFY(browser->widget()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(browser->title(), QStringLiteral("Report"), 20000);
        // The browser opens the report file written into the data folder.
        QCOMPARE(browser->url(), QUrl::fromLocalFile(fixture.reportFile()));
        QCOMPARE(dialog->ZoomLevel(), 3);
        QTRY_COMPARE(browser->zoomFactor(), BrowserPane::zoomFactorFor(3));

        auto *larger = dialog->findChild<QToolButton *>(QStringLiteral("SpeedButton2"));
        auto *smaller = dialog->findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
        // Three clicks up from 3 give only 4, because the level stops at 4.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(larger, Qt::LeftButton);
        QCOMPARE(dialog->ZoomLevel(), 4);
        QTRY_COMPARE(browser->zoomFactor(), BrowserPane::zoomFactorFor(4));
        // Six clicks down from 4 stop at 0, so the levels run from 0 to 4.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(smaller, Qt::LeftButton);
        QCOMPARE(dialog->ZoomLevel(), 0);
        QTRY_COMPARE(browser->zoomFactor(), BrowserPane::zoomFactorFor(0));
        // One click up before closing leaves level 1, the value that is stored on exit.
        QTest::mouseClick(larger, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ExitBut")), Qt::LeftButton);
    });
    steps.start();
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("ProgressBut")), Qt::LeftButton);
    QVERIFY(steps.allDone());
    QVERIFY(!dialog->isVisible());
    QVERIFY(answers.shown().isEmpty());
    // The level at exit, 1, has replaced the stored 3.
    QCOMPARE(settings.readString("LabView", "ZoomLevel"), QStringLiteral("1"));
    QVERIFY(QFileInfo(fixture.reportFile()).isFile());
    QVERIFY(fixture.read(fixture.reportFile()).contains("Create a Site"));

    // The five sizes grow.
    for (int level = 1; level <= 4; ++level)
        QVERIFY(BrowserPane::zoomFactorFor(level) > BrowserPane::zoomFactorFor(level - 1));
}

void TestProgressDlg::unloadableNotesKeepWindowClosed()
{
    NavigatorFixture fixture;
    fixture.writeCatalogue(NavigatorFixture::sampleCatalogue());
    // The notes do not parse, so exec returns Rejected with one load error, no browser is made and
    // no report is written.
    fixture.writeNotes("not xml");
    fixture.writeTemplate("<progress>");
    vantrel::ScriptedAnswerer answers;
    QVERIFY(fixture.loadCatalogue());
    TProgressDlg dialog(fixture.appDir(), vantrel::SettingsStore(fixture.path("settings.ini")), fixture.catalogue());
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().text, QStringLiteral("Cannot load UserData\\VantreluserNotes.xml.  Recheck Installation."));
    QVERIFY(!dialog.browserPane()->browser());
    QVERIFY(!QFile::exists(fixture.reportFile()));
}

void TestProgressDlg::documentThatFailedToLoad()
{
    NavigatorFixture fixture;
    fixture.writeCatalogue(NavigatorFixture::sampleCatalogue());
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    fixture.writeTemplate("<progress>");
    vantrel::ScriptedAnswerer answers;
    QVERIFY(fixture.loadCatalogue());
    TProgressDlg dialog(fixture.appDir(), vantrel::SettingsStore(fixture.path("settings.ini")), fixture.catalogue());
    // BuildProgressReport writes the report, which is removed below so that the load that follows
    // fails.
    QVERIFY(dialog.BuildProgressReport());
    dialog.show();
    // The report vanishes before the browser opens it.
    QVERIFY(QFile::remove(fixture.reportFile()));
    BrowserView *browser = dialog.browserPane()->browser();
    QSignalSpy loads(browser, &BrowserView::loadFinished);
    browser->load(QUrl::fromLocalFile(fixture.reportFile()));
    // The wait is for loadFinished carrying false, that is, a failed load.
    QTRY_VERIFY_WITH_TIMEOUT(loads.contains(QVariantList{false}), 20000);

    // Changing the text size and printing both need the document. Each gives one error with the
    // same text, two in all.
    QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("PrintBut")), Qt::LeftButton);
    QCOMPARE(answers.shown().size(), 2);
    for (const auto &shown : answers.shown()) {
        QCOMPARE(shown.kind, vantrel::MessageKind::Error);
        QCOMPARE(shown.text, QStringLiteral("Cannot connect to document! (20)"));
    }
    // reject closes the dialog, which was shown without exec.
    dialog.reject();
}

void TestProgressDlg::shippedTemplateBringsEveryLabIntoView()
{
    // The shipped page moves a long report into view a portion at a time; every lab must arrive, in order,
    // and a print must find the whole report at once.
    NavigatorFixture fixture;
    QStringList titles;
    // Six courses of 1000 labs give 6000 titles.
    fixture.writeCatalogue(longCatalogue(6, 1000, &titles));
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    // The shipped template and its two pictures are copied from the program folder into the test's
    // UserDATA folder.
    for (const char *name : {"PROGRESSREPORTTEMPLATE.HTM", "read.bmp", "notread.bmp"})
        QVERIFY(QFile::copy(QStringLiteral(LABNAVIGATOR_APPDIR "/UserDATA/") + name, fixture.path("UserDATA/") + name));
    QVERIFY(fixture.loadCatalogue());
    TProgressDlg dialog(fixture.appDir(), vantrel::SettingsStore(fixture.path("settings.ini")), fixture.catalogue());
    dialog.show();
    // The spy is made before the build, so the successful load that the build starts cannot be
    // missed.
    const auto showAndWait = [&] {
        QSignalSpy loads(dialog.browserPane(), &BrowserPane::loadFinished);
        QVERIFY(dialog.BuildProgressReport());
        QTRY_VERIFY_WITH_TIMEOUT(loads.contains(QVariantList{true}), 20000);
    };
    showAndWait();
    BrowserView *browser = dialog.browserPane()->browser();
    QVERIFY(browser);
    const int entries = int(fixture.read(fixture.reportFile()).count("<li>"));
    // 6000 lab items plus 12 more, two for each of the six courses.
    QCOMPARE(entries, 6 * 1000 + 6 + 6);

    // The page is the learner's, the pictures the program folder's: each of them is found and drawn.
    QCOMPARE(EvaluateScript(browser, "Array.from(document.images).every(function (i) { return i.complete && i.naturalWidth > 0; })"
                                     " && document.images.length > 0").toBool(), true);

    // #view is where the page moves the report; its item count grows until every entry has
    // arrived.
    const QString inView = QStringLiteral("document.querySelectorAll('#view li').length");
    QTRY_COMPARE_WITH_TIMEOUT(EvaluateScript(browser, inView).toInt(), entries, 20000);
    // The lab titles in #view, joined and split on newlines, must match the catalogue order
    // exactly.
    const QStringList shown = EvaluateScript(browser, "Array.from(document.querySelectorAll('#view font[size=\"1\"]'))"
                                                      ".map(function (e) { return e.textContent; }).join('\\n')")
                                  .toString()
                                  .split(u'\n');
    QCOMPARE(shown, titles);

    // Building again reloads the page, so the report starts out only partly in view.
    showAndWait();
    const QVariantList beforeAndAfter =
        EvaluateScript(browser, QStringLiteral("var before = %1; window.dispatchEvent(new Event('beforeprint')); [before, %1]").arg(inView))
            .toList();
    QCOMPARE(beforeAndAfter.size(), 2);
    QVERIFY2(beforeAndAfter[0].toInt() < entries, "the report was in view before the print asked for it");
    QCOMPARE(beforeAndAfter[1].toInt(), entries);
}

VANTREL_NAVIGATOR_TEST_MAIN(TestProgressDlg)

#include "TestProgressDlg.moc"
