// The solution viewer: the page made for a movie, and the player in a real
// browser playing a movie that the recorder filmed from a script on the real
// console. Browser tests are slow, so they are few and each does much.
#include "support/NavigatorFixture.h"

#include "browser/BrowserPane.h"
#include "browser/ScriptStringLiteral.h"
#include "browserapi/BrowserView.h"
#include "support/ScriptedAnswerer.h"
#include "pages/SolutionPage.h"
#include "solution/TSolutionDlg.h"
#include "support/BrowserScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace labnavigator;

namespace {

/** The viewer's restart button, as the learner finds it. */
QPushButton *restartButton(const TSolutionDlg &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("RestartBut"));
}

const QByteArray TwoPlayers = "<html>\n<object><param name=\"SRC\" value=\"\"></object>\r\n"
                              "<object><param name=\"SRC\" value=\"\"></object>\n</html>";

/** A program folder with the shipped solution template. */
class SolutionFixture : public NavigatorFixture
{
public:
    SolutionFixture()
    {
        QDir(appDir()).mkpath(QStringLiteral("RESOURCES/SHOCKED"));
        write(QStringLiteral("RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM"), read(QStringLiteral(SHIPPED_TEMPLATE)));
    }
    QString movies() const { return path(QStringLiteral("RESOURCES/SHOCKED")); }
    QByteArray page() const { return read(solutionPage()); }

    /** A movie of one small picture per caption, each shown for a second. */
    void writeMovie(const QString &name, const QStringList &captions) const
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(movies() + QStringLiteral("/picture.png")));
        QJsonArray frames;
        for (const QString &caption : captions)
            frames.append(QJsonObject{{"image", "picture.png"}, {"duration", 1000}, {"caption", caption}});
        write(QStringLiteral("RESOURCES/SHOCKED/") + name,
              QJsonDocument(QJsonObject{{"title", name}, {"width", 40}, {"height", 30}, {"frames", frames}}).toJson());
    }
};

} // namespace

class TestSolutionDlg : public QObject
{
    Q_OBJECT

private slots:
    void pageForMovie_data();
    void pageForMovie();
    void unreadableTemplateKeepsPageAndShowsError();
    void restartBeforeAnyPageDoesNothing();
    void filmedMoviePlaysAndRestartsThroughThePage();
    void nextMovieOpensInTheShownPlayer();

private:
    /** Films a short script on the console into folder as "mini"; the manifest, or an empty object on failure. */
    QJsonObject filmMiniLab(const QString &folder);
};

void TestSolutionDlg::pageForMovie_data()
{
    QTest::addColumn<QByteArray>("templateText");
    QTest::addColumn<QString>("movieOnDisk");
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray filledFirst = "<html>\r\n<object><param name=\"SRC\" value=\"%1\"></object>\r\n"
                                   "<object><param name=\"SRC\" value=\"\"></object>\r\n</html>\r\n";
    QTest::newRow("only the first parameter, lines ended by CR LF")
        << TwoPlayers << "demo.vmovie" << "demo.vmovie" << QByteArray(filledFirst).replace("%1", "demo.vmovie");
    QTest::newRow("a subfolder name as written, found without regard to case")
        << TwoPlayers << "Lab1/Demo.vmovie" << "lab1\\demo.vmovie" << QByteArray(filledFirst).replace("%1", "lab1\\demo.vmovie");
    QTest::newRow("markup characters stay inside the attribute")
        << TwoPlayers << "a\"b<c>&d.vmovie" << "a\"b<c>&d.vmovie"
        << QByteArray(filledFirst).replace("%1", "a&quot;b&lt;c&gt;&amp;d.vmovie");
    QTest::newRow("a template without the parameter is kept")
        << QByteArray("<p>no player</p>") << "demo.vmovie" << "demo.vmovie" << QByteArray("<p>no player</p>\r\n");
    QTest::newRow("a missing movie gives the placeholder")
        << TwoPlayers << "" << "gone.vmovie" << QByteArray("Beta Place Holder For File %appdir%RESOURCES/SHOCKED/gone.vmovie");
    QTest::newRow("a name leaving the folder counts as missing")
        << TwoPlayers << "" << "../vantrel.xml" << QByteArray("Beta Place Holder For File %appdir%RESOURCES/SHOCKED/../vantrel.xml");
    QTest::newRow("a name with a scheme counts as missing")
        << TwoPlayers << "" << "file:/etc/passwd" << QByteArray("Beta Place Holder For File %appdir%RESOURCES/SHOCKED/file:/etc/passwd");
    QTest::newRow("markup in a missing name is shown as text")
        << TwoPlayers << "" << "<b>x.vmovie" << QByteArray("Beta Place Holder For File %appdir%RESOURCES/SHOCKED/&lt;b&gt;x.vmovie");
}

void TestSolutionDlg::pageForMovie()
{
    QFETCH(QByteArray, templateText);
    QFETCH(QString, movieOnDisk);
    QFETCH(QString, movie);
    QFETCH(QByteArray, expected);
    SolutionFixture fixture;
    fixture.write(QStringLiteral("RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM"), templateText);
    fixture.writeCatalogue("<vantrel/>");
    if (!movieOnDisk.isEmpty()) {
        QDir(fixture.movies()).mkpath(QFileInfo(movieOnDisk).path());
        fixture.write("RESOURCES/SHOCKED/" + movieOnDisk, "{}");
    }
    QString error;
    QVERIFY2(SolutionPage::build(fixture.appDir(), movie, &error), qPrintable(error));
    // The page lies in the learner's folder; its links still lead to the movies beside the template.
    const QByteArray base = "<base href=\"" + QUrl::fromLocalFile(fixture.movies()).toEncoded() + "/\">";
    QCOMPARE(fixture.page(), base + QByteArray(expected).replace("%appdir%", fixture.appDir().toUtf8()));
}

void TestSolutionDlg::unreadableTemplateKeepsPageAndShowsError()
{
    SolutionFixture fixture;
    fixture.writeAt(fixture.solutionPage(), "previous page");
    QVERIFY(QFile::remove(fixture.path(QStringLiteral("RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM"))));
    vantrel::ScriptedAnswerer answers;
    TSolutionDlg dialog(fixture.appDir());
    QVERIFY(!dialog.ShowMovie(QStringLiteral("demo.vmovie")));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Error);
    QVERIFY(answers.shown().front().text.contains(QStringLiteral("SOLUTIONTEMPLATE.HTM")));
    QCOMPARE(fixture.page(), QByteArray("previous page"));
    QVERIFY(!dialog.browserPane()->browser());
}

void TestSolutionDlg::restartBeforeAnyPageDoesNothing()
{
    SolutionFixture fixture;
    vantrel::ScriptedAnswerer answers;
    TSolutionDlg dialog(fixture.appDir());
    QCOMPARE(dialog.objectName(), QStringLiteral("SolutionDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Solution Viewer"));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    QPushButton *restart = restartButton(dialog);
    QCOMPARE(restart->text(), QStringLiteral("Restart Guided Simulation"));
    QVERIFY(!restart->isEnabled());
    dialog.show();
    // The browser may exist once the window shows, but no document has completed: nothing runs.
    dialog.Restart();
    QVERIFY(!restart->isEnabled());
    QVERIFY(answers.shown().isEmpty());

    // The placeholder page completes: the button comes, and a restart on a page without a player is quiet.
    QVERIFY(dialog.ShowMovie(QStringLiteral("missing.vmovie")));
    QVERIFY(!restart->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(restart->isEnabled(), 20000);
    QVERIFY(EvaluateScript(dialog.browserPane()->browser(), QStringLiteral("document.body.textContent")).toString().startsWith("Beta Place Holder For File "));
    QTest::mouseClick(restart, Qt::LeftButton);
    QVERIFY(answers.shown().isEmpty());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("ExitBut")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(restart->isEnabled());
}

QJsonObject TestSolutionDlg::filmMiniLab(const QString &folder)
{
    QTemporaryDir scripts;
    const QString script = scripts.filePath(QStringLiteral("mini.steps"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("say Right-click Sites and choose New Site.\n"
               "select Active Directory Sites and Services/Sites\n"
               "action New Site\n"
               "window newsitedlg\n"
               "say Name the site Lyon, then think better of it.\n"
               "type edName Lyon\n"
               "click Cancel\n");
    file.close();
    QProcess recorder;
    recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder.start(QStringLiteral(RECORDER_PROGRAM), {script, folder, QStringLiteral("mini")});
    if (!recorder.waitForFinished(60000) || recorder.exitStatus() != QProcess::NormalExit || recorder.exitCode() != 0)
        return {};
    QFile manifest(folder + QStringLiteral("/mini.vmovie"));
    return manifest.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(manifest.readAll()).object() : QJsonObject();
}

void TestSolutionDlg::filmedMoviePlaysAndRestartsThroughThePage()
{
    SolutionFixture fixture;
    const QJsonObject movie = filmMiniLab(fixture.movies());
    QVERIFY(!movie.isEmpty());
    // A frame before every gesture (the node clicked; the right-click, the pointer resting on the entry and its
    // click; the wait for the window, the keys, the button), and the result at the end.
    const QJsonArray frames = movie["frames"].toArray();
    QCOMPARE(frames.size(), 8);
    QCOMPARE(frames[0]["caption"].toString(), QStringLiteral("Right-click Sites and choose New Site."));
    QVERIFY(frames[0]["click"].toBool());
    QVERIFY(frames[1]["click"].toBool());
    QVERIFY(frames[2].toObject().contains("pointer") && !frames[2]["click"].toBool());
    QCOMPARE(frames[3]["pointer"], frames[2]["pointer"]);
    QVERIFY(frames[3]["click"].toBool());
    // Waiting for the window, the pointer stays on the entry it clicked.
    QCOMPARE(frames[4]["pointer"], frames[3]["pointer"]);
    QVERIFY(!frames[4]["click"].toBool());
    QCOMPARE(frames[5]["keys"].toString(), QStringLiteral("Lyon"));
    QCOMPARE(frames[5]["caption"].toString(), QStringLiteral("Name the site Lyon, then think better of it."));
    QVERIFY(!frames[7].toObject().contains("pointer"));
    const QImage first(fixture.movies() + u'/' + frames[0]["image"].toString());
    QCOMPARE(first.size(), QSize(movie["width"].toInt(), movie["height"].toInt()));
    const QJsonArray pointer = frames[0]["pointer"].toArray();
    QVERIFY(first.rect().contains(pointer[0].toInt(), pointer[1].toInt()));
    QVERIFY(QFileInfo::exists(fixture.movies() + QStringLiteral("/mini-guided.vmovie")));

    vantrel::ScriptedAnswerer answers;
    TSolutionDlg dialog(fixture.appDir());
    dialog.setRestartCaption(QStringLiteral("Restart Demonstration"));
    QVERIFY(dialog.ShowMovie(QStringLiteral("mini.vmovie")));
    dialog.resize(760, 620);
    dialog.show();
    BrowserView *browser = dialog.browserPane()->browser();
    QVERIFY(browser);
    QCOMPARE(browser->widget()->objectName(), QStringLiteral("WB"));
    QCOMPARE(restartButton(dialog)->text(), QStringLiteral("Restart Demonstration"));
    QCOMPARE(restartButton(dialog)->accessibleName(), QStringLiteral("Restart Demonstration"));
    QVERIFY(WaitForScript(browser, QStringLiteral("document.shocked && document.shocked.loaded"), 20000));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.querySelector('param[name=\"SRC\"]').getAttribute('value')")).toString(),
             QStringLiteral("mini.vmovie"));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.shocked.frameCount")).toInt(), 8);
    QVERIFY(EvaluateScript(browser, QStringLiteral("document.shocked.playing")).toBool());

    // Played to its end, faster than a learner would watch it.
    EvaluateScript(browser, QStringLiteral("document.shocked.rate = 8"));
    QVERIFY(WaitForScript(browser, QStringLiteral("document.shocked.ended"), 20000));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.shocked.frame")).toInt(), 7);
    QVERIFY(!EvaluateScript(browser, QStringLiteral("document.shocked.playing")).toBool());

    // The restart button stops, rewinds and plays through the page.
    EvaluateScript(browser, QStringLiteral("document.shocked.rate = 0.5"));
    QTRY_VERIFY(restartButton(dialog)->isEnabled());
    QTest::mouseClick(restartButton(dialog), Qt::LeftButton);
    QVERIFY(WaitForScript(browser, QStringLiteral("document.shocked.playing && !document.shocked.ended && document.shocked.frame === 0"), 5000));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.shocked.Stop(); document.shocked.playing")).toBool(), false);

    // The guided simulation of the same lab in the one window: caption and movie change, and it waits for the learner.
    dialog.setRestartCaption(QStringLiteral("Restart Guided Simulation"));
    QVERIFY(dialog.ShowMovie(QStringLiteral("mini-guided.vmovie")));
    QCOMPARE(dialog.browserPane()->browser(), browser);
    QCOMPARE(restartButton(dialog)->text(), QStringLiteral("Restart Guided Simulation"));
    QVERIFY(WaitForScript(browser,
                          QStringLiteral("document.querySelector('param[name=\"SRC\"]').getAttribute('value') === 'mini-guided.vmovie'"
                                         " && document.shocked.loaded"),
                          20000));
    EvaluateScript(browser, QStringLiteral("document.shocked.rate = 8"));
    QVERIFY(WaitForScript(browser, QStringLiteral("document.shocked.waiting"), 10000));
    // Twenty of the page's frames later, each one a tick of the playing movie, it still waits.
    EvaluateScript(browser, QStringLiteral("window.framesLater = false;"
                                           "(function count(left) {"
                                           " if (left === 0) { window.framesLater = true; return; }"
                                           " requestAnimationFrame(function () { count(left - 1); });"
                                           "})(20)"));
    QVERIFY(WaitForScript(browser, QStringLiteral("window.framesLater"), 10000));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.shocked.frame")).toInt(), 0);
    QVERIFY(EvaluateScript(browser, QStringLiteral("document.shocked.waiting")).toBool());
    EvaluateScript(browser, QStringLiteral("document.getElementById('stage').click()"));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.getElementById('status').textContent")).toString(),
             QStringLiteral("Click the highlighted spot to go on."));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.shocked.frame")).toInt(), 0);
    // The learner does every act in turn: a click on the spot, or the keys in the box; then the movie ends.
    const QString act = QStringLiteral(
        "(function () {"
        " const typing = document.getElementById('typing');"
        " if (typing.style.display === 'block') {"
        "  typing.value = 'lyon'; typing.dispatchEvent(new Event('input')); return 'keys';"
        " }"
        " document.getElementById('spot').click(); return 'click';"
        "})()");
    QStringList acts;
    while (acts.size() < 10 && !EvaluateScript(browser, QStringLiteral("document.shocked.ended")).toBool()) {
        QVERIFY(WaitForScript(browser, QStringLiteral("document.shocked.waiting || document.shocked.ended"), 10000));
        if (EvaluateScript(browser, QStringLiteral("document.shocked.waiting")).toBool())
            acts.append(EvaluateScript(browser, act).toString());
    }
    // Resting the pointer on the entry and waiting for the window ask nothing of the learner.
    QCOMPARE(acts, QStringList({"click", "click", "click", "keys", "click"}));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("document.shocked.frame")).toInt(), 7);

    // Keys: Space plays and pauses; the arrows go on and back, but never past a spot the learner has not done.
    EvaluateScript(browser, QStringLiteral("document.shocked.Rewind(); document.shocked.Stop()"));
    const QString press = QStringLiteral("document.getElementById('stage').dispatchEvent(new KeyboardEvent('keydown', {key: '%1', bubbles: true}))");
    EvaluateScript(browser, press.arg(" "));
    QVERIFY(EvaluateScript(browser, QStringLiteral("document.shocked.playing")).toBool());
    EvaluateScript(browser, press.arg(" "));
    QVERIFY(!EvaluateScript(browser, QStringLiteral("document.shocked.playing")).toBool());
    EvaluateScript(browser, press.arg("ArrowRight"));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("[document.shocked.frame, document.shocked.waiting]")).toList(), QVariantList({0, true}));
    EvaluateScript(browser, press.arg("ArrowLeft"));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("[document.shocked.frame, document.shocked.waiting]")).toList(), QVariantList({0, false}));
    QVERIFY(answers.shown().isEmpty());
}

void TestSolutionDlg::nextMovieOpensInTheShownPlayer()
{
    SolutionFixture fixture;
    // Quotes and markup in the name: it must reach the player whole, and run as nothing.
    const QString odd = QStringLiteral("it's <i>\"odd\"</i> & more');window.injected=1;('.vmovie").replace(u'/', u'_');
    fixture.writeMovie(QStringLiteral("first.vmovie"), {QStringLiteral("The first movie.")});
    fixture.writeMovie(odd, {QStringLiteral("The odd one."), QStringLiteral("Its end.")});
    vantrel::ScriptedAnswerer answers;
    TSolutionDlg dialog(fixture.appDir());
    dialog.resize(500, 400);
    dialog.show();
    const auto playing = [&](const QString &movie) {
        return WaitForScript(dialog.browserPane()->browser(),
                             QStringLiteral("document.querySelector('param[name=\"SRC\"]').getAttribute('value') === %1"
                                            " && document.shocked.loaded")
                                 .arg(ScriptStringLiteral(movie)),
                             20000);
    };
    QVERIFY(dialog.ShowMovie(QStringLiteral("first.vmovie")));
    BrowserView *browser = dialog.browserPane()->browser();
    QVERIFY(playing(QStringLiteral("first.vmovie")));
    EvaluateScript(browser, QStringLiteral("document.shocked.rate = 8; window.firstDocument = true"));
    QVERIFY(WaitForScript(browser, QStringLiteral("document.shocked.ended"), 10000));

    // The shown player takes the next movie: the same document, the new movie from its start, its page written as ever.
    QVERIFY(dialog.ShowMovie(odd));
    QVERIFY(playing(odd));
    QVERIFY(fixture.page().contains(QStringLiteral("<param name=\"SRC\" value=\"%1\">").arg(odd.toHtmlEscaped()).toUtf8()));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("[window.firstDocument, window.injected === undefined, document.shocked.frameCount,"
                                              " document.shocked.frame, document.shocked.ended, document.shocked.rate,"
                                              " document.shocked.error, document.getElementById('caption').textContent]"))
                 .toList(),
             QVariantList({true, true, 2, 0, false, 1, QString(), QStringLiteral("The odd one.")}));

    // A missing movie gets its own page, and the next movie a new player.
    QVERIFY(dialog.ShowMovie(QStringLiteral("missing.vmovie")));
    QVERIFY(WaitForScript(browser, QStringLiteral("document.body.textContent.startsWith('Beta Place Holder For File ')"), 20000));
    QVERIFY(dialog.ShowMovie(QStringLiteral("first.vmovie")));
    QVERIFY(playing(QStringLiteral("first.vmovie")));
    QCOMPARE(EvaluateScript(browser, QStringLiteral("window.firstDocument === undefined && document.shocked.frameCount")).toInt(), 1);
    QVERIFY(answers.shown().isEmpty());
}

VANTREL_NAVIGATOR_TEST_MAIN(TestSolutionDlg)

#include "TestSolutionDlg.moc"
