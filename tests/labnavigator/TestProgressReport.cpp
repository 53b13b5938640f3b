// The progress report page, built from the catalogue's records and the files without a browser, and the stored text size.
#include "support/NavigatorFixture.h"

#include "platform/SettingsStore.h"
#include "pages/ProgressReport.h"
#include "settings/NavigatorSettings.h"

#include <QtTest>

using namespace labnavigator;

namespace {

const QByteArray ReportCatalogue = R"(<v>
  <courses>
    <course>
      <title>Sites &amp; &lt;Links&gt;</title><information/>
      <topic>
        <title>Topic "one"</title>
        <lab id="none"/><lab id="sim"/><lab id="sol"/><lab id="both" enabled="false"/><lab id="bare&amp;id"/>
      </topic>
    </course>
    <course enabled="false">
      <title>Later</title><information/>
      <topic enabled="false"><title>Empty</title></topic>
    </course>
  </courses>
  <resources>
    <resource id="none"><title>&lt;script&gt;alert(1)&lt;/script&gt;</title></resource>
    <resource id="sim"><title>Sim</title></resource>
    <resource id="sol"><title>Sol</title></resource>
    <resource id="both"><title>Both 'quoted'</title></resource>
    <resource id="sim"><title>Second</title></resource>
  </resources>
</v>)";

const QByteArray Notes = R"(<root>
  <annotation id="sim" simcomplete="true"><![CDATA[]]></annotation>
  <annotation id="sol" simcomplete="false" solcomplete="true" checked="false"><![CDATA[]]></annotation>
  <annotation id="both" simcomplete="true" solcomplete="true" checked="true"><![CDATA[]]></annotation>
  <annotation id="sim" solcomplete="true"><![CDATA[]]></annotation>
</root>)";

const QString Report = QStringLiteral(
    "<br><ul>"
    "<li><b><font size=\"3\" color=\"#000080\" face=\"Arial\">Sites &amp; &lt;Links&gt;<br></font></b><ul>"
    "<li><b><font size=\"2\" face=\"Arial\">Topic &quot;one&quot;</font></b><ul>"
    "<li><img src=\"notread.bmp\"><img src=\"notread.bmp\"><font color=\"#FF0000\"></font> "
    "<font face=\"Arial\" size=\"1\">&lt;script&gt;alert(1)&lt;/script&gt;</font></li>"
    "<li><img src=\"read.bmp\"><img src=\"notread.bmp\"><font face=\"Arial\" size=\"1\">Sim</font></li>"
    "<li><img src=\"notread.bmp\"><img src=\"read.bmp\"><font face=\"Arial\" size=\"1\">Sol</font></li>"
    "<li><img src=\"read.bmp\"><img src=\"read.bmp\"><font face=\"Arial\" size=\"1\">Both 'quoted'</font>"
    " <font face=\"Arial\" size=\"1\" color=\"#1F4FBF\"><b>Checked</b></font></li>"
    "<li><img src=\"notread.bmp\"><img src=\"notread.bmp\"><font color=\"#FF0000\"></font> "
    "<font face=\"Arial\" size=\"1\">bare&amp;id</font></li>"
    "</ul></li>"
    "</ul></li><br><br>"
    "<li><b><font size=\"3\" color=\"#000080\" face=\"Arial\">Later<br></font></b><ul>"
    "<li><b><font size=\"2\" face=\"Arial\">Empty</font></b><ul></ul></li>"
    "</ul></li><br><br>"
    "</ul>");

} // namespace

namespace {

/** The base element a report page in the learner's folder gets: the folder of its template. */
QString baseOf(const NavigatorFixture &fixture)
{
    // The base URL is the fully encoded file URL of the UserDATA folder with a trailing slash, so
    // relative links such as read.bmp resolve there and not beside the report.
    return QStringLiteral("<base href=\"%1/\">").arg(QUrl::fromLocalFile(fixture.path(QStringLiteral("UserDATA"))).toString(QUrl::FullyEncoded));
}

} // namespace

class TestProgressReport : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function, so QStandardPaths test mode is already on when each
    // fixture or settings store resolves its paths.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void wholePageFromFiles();
    void templateMarker_data();
    void templateMarker();
    void rebuiltAfterMarksChange();
    void failuresWriteNoReport_data();
    void failuresWriteNoReport();
    void zoomLevelSetting_data();
    void zoomLevelSetting();
};

void TestProgressReport::wholePageFromFiles()
{
    NavigatorFixture fixture;
    fixture.writeCatalogue(ReportCatalogue);
    fixture.writeNotes(Notes);
    // The template mixes LF and CR LF endings. The expected page ends every line with CR LF and
    // puts the base element right after the HEAD opening tag, attributes kept. The report goes
    // just before the first progress marker, and the marker itself stays.
    fixture.writeTemplate("<html>\n<HEAD lang=\"en\"><title>T</title></HEAD>\n<body>\r\n<h1>Mine</h1><progress>\n</body>\n</html>\n");
    QString error;
    QVERIFY(fixture.loadCatalogue());
    // The files go in as template, notes, then report; the later tests use the same order.
    QVERIFY(ProgressReport::build({fixture.templateFile(), fixture.notesFile(), fixture.reportFile()}, fixture.catalogue().Courses(), &error));
    // The page is the learner's; its links lead back to the template's folder.
    QCOMPARE(QString::fromUtf8(fixture.read(fixture.reportFile())),
             QStringLiteral("<html>\r\n<HEAD lang=\"en\">") + baseOf(fixture) + QStringLiteral("<title>T</title></HEAD>\r\n<body>\r\n<h1>Mine</h1>") + Report
                 + QStringLiteral("<progress>\r\n</body>\r\n</html>\r\n"));
}

void TestProgressReport::templateMarker_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // With no marker, the report is placed before the whole page rather than after it or not at
    // all.
    QTest::newRow("no marker: report first") << "<p>a</p>\r\n" << "R<p>a</p>\r\n";
    QTest::newRow("first of two markers") << "x<progress>y<progress>" << "xR<progress>y<progress>";
    QTest::newRow("marker at the start") << "<progress>z" << "R<progress>z";
}

void TestProgressReport::templateMarker()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    // The report text is a bare "R", so each expected row shows exactly where it lands relative to
    // the markers.
    QCOMPARE(ProgressReport::insertReport(page, QStringLiteral("R")), expected);
}

void TestProgressReport::rebuiltAfterMarksChange()
{
    NavigatorFixture fixture;
    fixture.writeCatalogue(ReportCatalogue);
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    fixture.writeTemplate("<progress>");
    QVERIFY(fixture.loadCatalogue());
    const ProgressReportFiles files{fixture.templateFile(), fixture.notesFile(), fixture.reportFile()};
    QString error;
    QVERIFY(ProgressReport::build(files, fixture.catalogue().Courses(), &error));
    const QByteArray first = fixture.read(fixture.reportFile());
    // An empty store: two "not read" pictures and the empty red font for every lab.
    QCOMPARE(first.count("<img src=\"notread.bmp\"><img src=\"notread.bmp\"><font color=\"#FF0000\"></font> "), 5);
    // The second build must replace the first report, not append to it.
    fixture.writeNotes(Notes);
    QVERIFY(ProgressReport::build(files, fixture.catalogue().Courses(), &error));
    // This template has no HEAD, so the base element starts the page. A trailing CR LF is added
    // even though the template had no line ending.
    QCOMPARE(QString::fromUtf8(fixture.read(fixture.reportFile())), baseOf(fixture) + Report + QStringLiteral("<progress>\r\n"));
}

void TestProgressReport::failuresWriteNoReport_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("expectedError");
    // Only the start of each message is compared. For the template and report cases, the path that
    // follows depends on the fixture's folder.
    QTest::newRow("notes not well-formed") << "notes" << "Cannot load UserData\\VantreluserNotes.xml.  Recheck Installation.";
    QTest::newRow("template missing") << "template" << "Cannot read ";
    QTest::newRow("report path is a folder") << "report" << "Cannot write ";
}

void TestProgressReport::failuresWriteNoReport()
{
    QFETCH(QString, broken);
    QFETCH(QString, expectedError);
    NavigatorFixture fixture;
    fixture.writeCatalogue(ReportCatalogue);
    // An unclosed root element makes the notes file not well-formed.
    fixture.writeNotes(broken == "notes" ? QByteArray("<root>") : Notes);
    if (broken != "template")
        fixture.writeTemplate("<progress>");
    if (broken == "report")
        QVERIFY(QDir().mkpath(fixture.reportFile()));
    QVERIFY(fixture.loadCatalogue());
    QString error;
    QVERIFY(!ProgressReport::build({fixture.templateFile(), fixture.notesFile(), fixture.reportFile()}, fixture.catalogue().Courses(), &error));
    QVERIFY2(error.startsWith(expectedError), qPrintable(error));
    QVERIFY(!QFileInfo(fixture.reportFile()).isFile());
    // Nor a half-made one beside it.
    const QFileInfo report(fixture.reportFile());
    // Any file named like the report plus a suffix would be a leftover partial write; the list
    // must be empty.
    QCOMPARE(report.dir().entryList({report.fileName() + QStringLiteral(".*")}, QDir::Files), QStringList());
}

void TestProgressReport::zoomLevelSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    // Missing, unparseable and empty values all fall back to level 2.
    QTest::newRow("missing") << QString() << 2;
    QTest::newRow("garbage") << "big" << 2;
    QTest::newRow("empty text") << "" << 2;
    QTest::newRow("in range") << "4" << 4;
    // Out-of-range numbers are clamped rather than replaced by the default: 9 becomes 4 and -3
    // becomes 0, so the valid range is 0 to 4.
    QTest::newRow("too large") << "9" << 4;
    QTest::newRow("negative") << "-3" << 0;
}

void TestProgressReport::zoomLevelSetting()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QTemporaryDir dir;
    vantrel::SettingsStore settings(dir.filePath(QStringLiteral("VANTREL.ini")));
    // A null string means the key is never written, which is different from the row that stores an
    // empty string.
    if (!stored.isNull())
        QVERIFY(settings.writeString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel"), stored));
    QCOMPARE(ReadZoomLevel(settings), expected);
    // The write runs after every read case, so it must succeed whatever was stored before. It
    // stores the level as decimal text.
    WriteZoomLevel(settings, 3);
    QCOMPARE(settings.readString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel")), QStringLiteral("3"));
}

QTEST_GUILESS_MAIN(TestProgressReport)
#include "TestProgressReport.moc"
