// The solution viewer and the recorder: from ShowMovie to the movie's first
// frame on screen in a warm browser, beside loading one local page in the
// same browser; and filming a lab of twenty steps with the recorder program.
// A warm browser shows the player already, and opens the next movie in it;
// a browser that shows another page loads the player's page anew.
#include "BrowserBenchmarkMain.h"
#include "BrowserWaits.h"
#include "browser/BrowserPane.h"
#include "browser/ScriptStringLiteral.h"
#include "browserapi/BrowserView.h"
#include "solution/TSolutionDlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>

namespace {

const QString Shocked = QStringLiteral(APPDIR "/RESOURCES/SHOCKED/");

/** The two movies that the benchmarks show in turn, so that each showing changes the movie. */
const QString Movies[2]{QStringLiteral("long.vmovie"), QStringLiteral("long-again.vmovie")};

/**
 * A program folder with the shipped template and the lab's movie stretched
 * to frameCount frames, each its own picture file, as a movie of some
 * minutes would be, under both names of Movies. Kept for the whole run.
 */
QString MovieFolder(int frameCount)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[frameCount];
    if (folder)
        return folder->path() + u'/';
    folder = std::make_unique<QTemporaryDir>();
    const QString movies = folder->path() + QStringLiteral("/RESOURCES/SHOCKED/");
    QDir().mkpath(movies + QStringLiteral("long.frames"));
    QFile::copy(Shocked + QStringLiteral("SOLUTIONTEMPLATE.HTM"), movies + QStringLiteral("SOLUTIONTEMPLATE.HTM"));
    QFile source(Shocked + QStringLiteral(LAB ".vmovie"));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("the lab's movie is not built");
    QJsonObject manifest = QJsonDocument::fromJson(source.readAll()).object();
    const QJsonArray filmed = manifest["frames"].toArray();
    QJsonArray frames;
    for (int i = 0; i < frameCount; ++i) {
        QJsonObject frame = filmed[i % filmed.size()].toObject();
        const QString image = QStringLiteral("long.frames/%1.png").arg(i);
        QFile::copy(Shocked + frame["image"].toString(), movies + image);
        frame["image"] = image;
        frames.append(frame);
    }
    manifest["frames"] = frames;
    for (const QString &name : Movies) {
        QFile out(movies + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(manifest).toJson()) <= 0)
            qFatal("cannot write the movie");
    }
    return folder->path() + u'/';
}

/** Waits until the player shows the first frame of movie. */
bool FirstFrameShown(labnavigator::BrowserView *browser, const QString &movie)
{
    const QString check = QStringLiteral("(function () {"
                                         " const source = document.querySelector('param[name=\"SRC\"]');"
                                         " return !!(source && source.getAttribute('value') === %1"
                                         "  && document.shocked && document.shocked.loaded);"
                                         "})()")
                              .arg(labnavigator::ScriptStringLiteral(movie));
    // Asked every millisecond: often enough to add little to the time measured, seldom enough not to slow the page.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (ScriptValue(browser, check).toBool())
            return true;
        QEventLoop pause;
        QTimer::singleShot(1, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

/** Loads page in browser and waits for it. */
bool PageLoaded(labnavigator::BrowserView *browser, const QString &page)
{
    browser->load(QUrl::fromLocalFile(page));
    return PageLoadEnded(browser);
}

/** A small local page, written once for the run. */
QString LocalPage()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    QFile page(path);
    if (!QFile::exists(path) && (!page.open(QIODevice::WriteOnly) || page.write("<html><body><p>One local page.</p></body></html>") <= 0))
        qFatal("cannot write the page");
    return path;
}

/**
 * ShowMovie until the player shows the first frame, the two movies in turn.
 * With the player already shown (warm), or after another page (the player's page loaded anew).
 */
void MovieStarted(benchmark::State &state, bool afterOtherPage)
{
    const int frameCount = int(state.range(0));
    labnavigator::TSolutionDlg dialog(MovieFolder(frameCount));
    dialog.resize(760, 620);
    dialog.show();
    if (!dialog.ShowMovie(Movies[1]) || !FirstFrameShown(dialog.browserPane()->browser(), Movies[1])) {
        state.SkipWithError("the movie did not start");
        return;
    }
    int shown = 0;
    for (auto _ : state) {
        const QString &movie = Movies[shown++ % 2];
        if (afterOtherPage) {
            state.PauseTiming();
            if (!PageLoaded(dialog.browserPane()->browser(), LocalPage()))
                state.SkipWithError("the other page did not load");
            state.ResumeTiming();
        }
        if (!dialog.ShowMovie(movie) || !FirstFrameShown(dialog.browserPane()->browser(), movie))
            state.SkipWithError("the movie did not start");
    }
    state.counters["frames"] = frameCount;
}

/** The yardstick: one small local page loaded in the same warm browser. */
void LocalPageLoaded(benchmark::State &state)
{
    labnavigator::TSolutionDlg dialog(MovieFolder(20));
    dialog.resize(760, 620);
    dialog.show();
    dialog.ShowMovie(Movies[0]);
    if (!FirstFrameShown(dialog.browserPane()->browser(), Movies[0]) || !PageLoaded(dialog.browserPane()->browser(), LocalPage())) {
        state.SkipWithError("the browser did not load");
        return;
    }
    for (auto _ : state) {
        if (!PageLoaded(dialog.browserPane()->browser(), LocalPage()))
            state.SkipWithError("the page did not load");
    }
}

/** The recorder program filming the twenty steps of the lab newbranch, from its start to its end. */
void LabFilmed(benchmark::State &state)
{
    QTemporaryDir out;
    for (auto _ : state) {
        QProcess recorder;
        recorder.start(QStringLiteral(RECORDER_PROGRAM), {QStringLiteral(STEPS_DIR "/newbranch.steps"), out.path(), QStringLiteral("newbranch")});
        if (!recorder.waitForFinished(60000) || recorder.exitCode() != 0)
            state.SkipWithError("the recorder failed");
    }
}

} // namespace

BENCHMARK(LocalPageLoaded)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MovieStarted, warm_player, false)->Arg(20)->Arg(200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MovieStarted, after_other_page, true)->Arg(20)->Arg(200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(LabFilmed)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return RunBrowserBenchmarks(argc, argv);
}
