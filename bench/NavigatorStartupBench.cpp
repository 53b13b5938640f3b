// Start-up of the navigator against the baseline window (a minimal Qt Widgets
// program with a tree and a list): the wall time from starting the process to
// its first painted window, offscreen, with the shipped course and with a
// generated catalogue of 10,000 labs and a notes entry for each (a copy of the
// program in a folder of its own, since the program reads the folder it lies in).
//
// And the start with the splash and the start-up pages shown (the shipped
// course with a message element of one page), up to the main window painted
// and the page loaded, against the least program that makes one web view and
// loads the same page.
#include "FirstPaintRun.h"
#include "GeneratedCourse.h"

#include <benchmark/benchmark.h>

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

std::string generatedProgram;
std::string pagesProgram;
std::string welcomePage;
std::string pagesConfig;

void StartToFirstPaint(benchmark::State &state, std::vector<std::string> arguments)
{
    if (arguments.front().empty())
        arguments.front() = generatedProgram;
    if (arguments.front() == "pages")
        arguments.front() = pagesProgram;
    if (arguments.size() > 1 && arguments[1] == "page")
        arguments[1] = welcomePage;
    for (auto _ : state) {
        // The settings say the simulations are registered, so the splash asks nothing; the browser runs as in the tests.
        const FirstPaintRun run = RunToFirstPaint(
            arguments, EnvironmentWith({"QT_QPA_PLATFORM=", "VANTREL_FIRST_PAINT=", "XDG_CONFIG_HOME=", "QTWEBENGINE_CHROMIUM_FLAGS="},
                                       {"QT_QPA_PLATFORM=offscreen", "VANTREL_FIRST_PAINT=quit", "XDG_CONFIG_HOME=" + pagesConfig,
                                        "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox", "QTWEBENGINE_DISABLE_SANDBOX=1"}));
        if (!run.ok) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}

constexpr int Runs = 15;

} // namespace

BENCHMARK_CAPTURE(StartToFirstPaint, baseline, std::vector<std::string>{BASELINE_PROGRAM})
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, navigator_shipped_course, std::vector<std::string>{NAVIGATOR_PROGRAM})
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, navigator_10000_labs, std::vector<std::string>{""})
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, web_view_one_page, std::vector<std::string>{WEBVIEW_PROGRAM, "page"})
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, navigator_with_start_pages, std::vector<std::string>{"pages"})
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

/**
 * A copy of the program and its browser module in a folder with the shipped
 * course, whose catalogue shows one start-up page, and the settings of a
 * learner whose simulations are registered.
 */
bool WritePagesFolder(const QString &folder)
{
    const QString shipped = QStringLiteral(APPDIR);
    QFile catalogueFile(shipped + QStringLiteral("/vantrel.xml"));
    if (!catalogueFile.open(QIODevice::ReadOnly))
        return false;
    QByteArray catalogue = catalogueFile.readAll();
    catalogue.replace("</vantrel>", "<message visible=\"true\"><page title=\"Welcome\" url=\"%APPDIR%welcome.htm\"/></message>\n</vantrel>");
    QFile page(folder + QStringLiteral("/welcome.htm"));
    QFile written(folder + QStringLiteral("/vantrel.xml"));
    QDir(folder).mkpath(QStringLiteral("UserDATA"));
    if (!page.open(QIODevice::WriteOnly) || !written.open(QIODevice::WriteOnly) || written.write(catalogue) != catalogue.size())
        return false;
    page.write("<html><head><title>Welcome</title></head><body><h1>Welcome to the Vantrel lab</h1>"
               "<p>Pick a subject and a topic, then start a lab.</p></body></html>");
    vantrel::SettingsStore settings(folder + QStringLiteral("/config/MARROWIND/QUENDAL/VANTREL.ini"));
    return QFile::copy(QStringLiteral(NAVIGATOR_PROGRAM), folder + QStringLiteral("/labnavigator"))
        && QFile::copy(shipped + QStringLiteral("/labnavigator_browser.so"), folder + QStringLiteral("/labnavigator_browser.so"))
        && QFile::copy(shipped + QStringLiteral("/UserDATA/VantrelUserNotes.xml"), folder + QStringLiteral("/UserDATA/VantrelUserNotes.xml"))
        && settings.writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0"));
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir folder;
    // 10,000 labs: 20 subjects of 5 topics of 100 labs.
    if (!folder.isValid() || !WriteGeneratedCourse(folder.path(), 20, 5, 100, QStringLiteral(APPDIR)))
        return 1;
    const QString program = folder.filePath(QStringLiteral("labnavigator"));
    // The browser module goes beside each copy: without it the navigator does not start.
    const QString module = QStringLiteral(APPDIR "/labnavigator_browser.so");
    if (!QFile::copy(QStringLiteral(NAVIGATOR_PROGRAM), program) || !QFile::copy(module, folder.filePath(QStringLiteral("labnavigator_browser.so"))))
        return 1;
    generatedProgram = program.toStdString();
    QTemporaryDir pagesFolder;
    if (!pagesFolder.isValid() || !WritePagesFolder(pagesFolder.path()))
        return 1;
    pagesProgram = pagesFolder.filePath(QStringLiteral("labnavigator")).toStdString();
    welcomePage = pagesFolder.filePath(QStringLiteral("welcome.htm")).toStdString();
    pagesConfig = pagesFolder.filePath(QStringLiteral("config")).toStdString();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
