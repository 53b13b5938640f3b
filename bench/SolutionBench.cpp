// The solution viewer and the recorder: from ShowMovie to the movie's first
// frame on screen in a warm browser, beside loading one local page in the
// same browser; and filming a lab of twenty steps with the recorder program.
#include "BrowserBenchmarkMain.h"
#include "browser/BrowserView.h"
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

#include <functional>
#include <map>
#include <memory>

namespace {

const QString Shocked = QStringLiteral(APPDIR "/RESOURCES/SHOCKED/");

/**
 * A program folder with the shipped template and the lab's movie stretched
 * to frameCount frames, each its own picture file, as a movie of some
 * minutes would be. Kept for the whole run.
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
    QFile out(movies + QStringLiteral("long.vmovie"));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(manifest).toJson()) <= 0)
        qFatal("cannot write the movie");
    return folder->path() + u'/';
}

/** Runs the event loop until check() holds, asking every millisecond; false after ten seconds. */
bool WaitUntil(const std::function<bool()> &check)
{
    QElapsedTimer waited;
    waited.start();
    while (!check()) {
        if (waited.elapsed() > 10000)
            return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

/** Marks the document now shown, so that waiting for the next one cannot be answered by it. */
void MarkShownDocument(labnavigator::BrowserView *browser)
{
    bool answered = false;
    browser->runJavaScript(QStringLiteral("window.benchOld = true"), [&](const QVariant &) { answered = true; });
    WaitUntil([&] { return answered; });
}

/** Waits until a new document's player shows its first frame. */
bool FirstFrameShown(labnavigator::BrowserView *browser)
{
    bool shown = false;
    return WaitUntil([&] {
        bool answered = false;
        browser->runJavaScript(QStringLiteral("!window.benchOld && !!(document.shocked && document.shocked.loaded)"),
                               [&](const QVariant &value) {
                                   shown = value.toBool();
                                   answered = true;
                               });
        WaitUntil([&] { return answered; });
        return shown;
    });
}

/** ShowMovie until the player shows the first frame, in a browser that has shown a movie before. */
void MovieStarted(benchmark::State &state)
{
    const int frameCount = int(state.range(0));
    labnavigator::TSolutionDlg dialog(MovieFolder(frameCount));
    dialog.resize(760, 620);
    dialog.show();
    if (!dialog.ShowMovie(QStringLiteral("long.vmovie")) || !FirstFrameShown(dialog.browser())) {
        state.SkipWithError("the movie did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        MarkShownDocument(dialog.browser());
        state.ResumeTiming();
        if (!dialog.ShowMovie(QStringLiteral("long.vmovie")) || !FirstFrameShown(dialog.browser()))
            state.SkipWithError("the movie did not start");
    }
    state.counters["frames"] = frameCount;
}

/** The yardstick: one small local page loaded in the same warm browser. */
void LocalPageLoaded(benchmark::State &state)
{
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("page.htm")));
    if (!page.open(QIODevice::WriteOnly) || page.write("<html><body><p>One local page.</p></body></html>") <= 0) {
        state.SkipWithError("cannot write the page");
        return;
    }
    page.close();
    labnavigator::TSolutionDlg dialog(MovieFolder(20));
    dialog.resize(760, 620);
    dialog.show();
    dialog.ShowMovie(QStringLiteral("long.vmovie"));
    labnavigator::BrowserView *browser = dialog.browser();
    const auto loadOnce = [&] {
        bool loaded = false;
        QEventLoop loop;
        const auto dialogsOwn = browser->onLoadFinished;
        browser->onLoadFinished = [&](bool ok) {
            dialogsOwn(ok);
            loaded = ok;
            loop.quit();
        };
        browser->load(QUrl::fromLocalFile(page.fileName()));
        loop.exec();
        browser->onLoadFinished = dialogsOwn;
        return loaded;
    };
    if (!FirstFrameShown(browser) || !loadOnce()) {
        state.SkipWithError("the browser did not load");
        return;
    }
    for (auto _ : state) {
        if (!loadOnce())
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
BENCHMARK(MovieStarted)->Arg(20)->Arg(200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(LabFilmed)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return RunBrowserBenchmarks(argc, argv);
}
