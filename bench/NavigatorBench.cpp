// The navigator's work inside the process, by catalogue size: loading the
// catalogue and filling the window, and building and showing the progress
// report (cold: the first showing, which starts the browser; warm: later ones;
// shown: the first screen; complete: every lab in view).
#include "BrowserBenchmarkMain.h"
#include "BrowserWaits.h"
#include "GeneratedCourse.h"

#include "browser/BrowserPane.h"
#include "browserapi/BrowserView.h"
#include "catalog/Catalogue.h"
#include "mainwindow/TMainForm.h"
#include "pages/ProgressReport.h"
#include "report/TProgressDlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>

#include <map>
#include <memory>

namespace {

/** One generated program folder per shape, kept for the whole run. */
QString Folder(int courses, int topics, int labs)
{
    static std::map<std::tuple<int, int, int>, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[{courses, topics, labs}];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        if (!WriteGeneratedCourse(folder->path(), courses, topics, labs, QStringLiteral(APPDIR)))
            qFatal("cannot write the generated course");
    }
    return folder->path() + u'/';
}

/** Start-up's work with every lab in the first topic: load, subject tree, lab list and its marks. */
void WindowFilledWithLabs(benchmark::State &state)
{
    const QString appDir = Folder(1, 1, int(state.range(0)));
    QTemporaryDir settings;
    for (auto _ : state) {
        labnavigator::TMainForm form(appDir, vantrel::SettingsStore(settings.filePath(QStringLiteral("s.ini"))));
        benchmark::DoNotOptimize(form.SelectedLab());
    }
    state.SetComplexityN(state.range(0));
}

/** The report page written from the catalogue the program loaded at start, the notes and the template. */
void ReportBuilt(benchmark::State &state)
{
    const int labs = int(state.range(0));
    const QString appDir = Folder(labs >= 100 ? labs / 100 : 1, 1, labs >= 100 ? 100 : labs);
    labnavigator::Catalogue catalogue;
    if (!catalogue.LoadLabs(appDir + QStringLiteral("vantrel.xml"))) {
        state.SkipWithError(qPrintable(catalogue.errorText()));
        return;
    }
    const labnavigator::ProgressReportFiles files{appDir + QStringLiteral("UserDATA/PROGRESSREPORTTEMPLATE.HTM"),
                                                  appDir + QStringLiteral("UserDATA/VantrelUserNotes.xml"),
                                                  appDir + QStringLiteral("UserDATA/PROGRESSREPORT.HTM")};
    for (auto _ : state) {
        QString error;
        if (!labnavigator::ProgressReport::build(files, catalogue.Courses(), &error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetComplexityN(labs);
}

/** How many list entries (courses, topics and labs) the written report holds. */
int ReportEntries(const QString &appDir)
{
    QFile report(appDir + QStringLiteral("UserDATA/PROGRESSREPORT.HTM"));
    return report.open(QIODevice::ReadOnly) ? int(report.readAll().count("<li>")) : -1;
}

/** How many entries the page has in view, asked of the page itself. */
int EntriesInView(labnavigator::BrowserView *browser)
{
    return ScriptValue(browser, QStringLiteral("document.querySelectorAll('li').length")).toInt();
}

/**
 * Built and shown: until the browser has finished loading the page, which
 * then shows its first screen. The page takes in the rest of a long report
 * while the learner reads; "complete_ms" is the time until every entry is in
 * view. The first showing, which starts the browser, is reported apart.
 * 0 labs: the shipped course.
 */
void ReportShown(benchmark::State &state)
{
    const int labs = int(state.range(0));
    const QString appDir = labs == 0 ? QStringLiteral(APPDIR "/") : Folder(labs / 100, 1, 100);
    QTemporaryDir settings;
    labnavigator::Catalogue catalogue;
    if (!catalogue.LoadLabs(appDir + QStringLiteral("vantrel.xml"))) {
        state.SkipWithError(qPrintable(catalogue.errorText()));
        return;
    }
    labnavigator::TProgressDlg dialog(appDir, vantrel::SettingsStore(settings.filePath(QStringLiteral("s.ini"))), catalogue);
    dialog.resize(700, 560);
    dialog.show();
    QElapsedTimer sinceShowing;
    const auto showOnce = [&] {
        sinceShowing.start();
        return dialog.BuildProgressReport() && PageLoadEnded(dialog.browserPane()->browser());
    };
    // Waits, untimed, until the page holds every entry, so that a showing never overlaps the last one's work.
    double completeMs = 0;
    const auto waitUntilComplete = [&] {
        const int entries = ReportEntries(appDir);
        while (EntriesInView(dialog.browserPane()->browser()) < entries)
            QTest::qWait(5);
        completeMs += double(sinceShowing.nsecsElapsed()) / 1e6;
    };
    const bool first = showOnce();
    state.counters["first_showing_ms"] = double(sinceShowing.nsecsElapsed()) / 1e6;
    if (!first) {
        state.SkipWithError("the report did not load");
        return;
    }
    waitUntilComplete();
    completeMs = 0;
    for (auto _ : state) {
        if (!showOnce())
            state.SkipWithError("the report did not load");
        state.PauseTiming();
        waitUntilComplete();
        state.ResumeTiming();
    }
    state.counters["complete_ms"] = completeMs / double(state.iterations());
}

} // namespace

BENCHMARK(WindowFilledWithLabs)->Arg(1000)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportBuilt)->Arg(5)->Arg(1000)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportShown)->Arg(0)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunBrowserBenchmarks(argc, argv);
}
