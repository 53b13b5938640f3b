// Start-up of the navigator: the wall time from starting the process to its
// first painted window, offscreen unless QT_QPA_PLATFORM names a platform
// (DISPLAY=:91 QT_QPA_PLATFORM=xcb for an Xvfb), for a learner whose
// simulations are registered.
//
// Without the start-up pages (the shipped course with its tour switched off,
// and a generated catalogue of 10,000 labs with a notes entry for each, each
// a copy of the program in a folder of its own, since the program reads the
// folder it lies in) against the baseline window, a minimal Qt Widgets
// program with a tree and a list.
//
// With them (the shipped course as installed, whose tour shows at start), up
// to the main window painted and the tour's first page loaded, against the
// least program that makes one web view and loads that same page.
#include "FirstPaintRun.h"
#include "InterleavedStarts.h"
#include "GeneratedCourse.h"

#include <benchmark/benchmark.h>

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string config;

/** The platform the programs run on: the one QT_QPA_PLATFORM names (xcb on an Xvfb with DISPLAY), else offscreen. */
std::string Platform()
{
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    return named.isEmpty() ? std::string("offscreen") : named.toStdString();
}

InterleavedStarts starts;

void StartToFirstPaint(benchmark::State &state, const std::string &name)
{
    for (auto _ : state) {
        const FirstPaintRun run = starts.next(name);
        if (!run.ok) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}

FirstPaintRun StartOnce(const std::vector<std::string> &program)
{
    // The settings say the simulations are registered, so the splash asks nothing; the browser runs as in the tests.
    return RunToFirstPaint(program,
                           EnvironmentWith({"QT_QPA_PLATFORM=", "VANTREL_FIRST_PAINT=", "XDG_CONFIG_HOME=", "QTWEBENGINE_CHROMIUM_FLAGS="},
                                           {"QT_QPA_PLATFORM=" + Platform(), "VANTREL_FIRST_PAINT=quit", "XDG_CONFIG_HOME=" + config,
                                            "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox", "QTWEBENGINE_DISABLE_SANDBOX=1"}));
}

constexpr int Runs = 31;

/** A copy of the program, its browser module and their shared library in folder, with the notes file of the shipped course. */
bool CopyProgram(const QString &folder)
{
    const QString shipped = QStringLiteral(APPDIR);
    QDir(folder).mkpath(QStringLiteral("UserDATA"));
    const auto copyShipped = [&](const QString &name) { return QFile::copy(shipped + QLatin1Char('/') + name, folder + QLatin1Char('/') + name); };
    return QFile::copy(QStringLiteral(NAVIGATOR_PROGRAM), folder + QStringLiteral("/labnavigator"))
        && copyShipped(QStringLiteral("labnavigator_browser.so")) && copyShipped(QStringLiteral("liblabnavigator_browserapi.so"))
        && (QFile::exists(folder + QStringLiteral("/UserDATA/VantrelUserNotes.xml"))
            || QFile::copy(shipped + QStringLiteral("/UserDATA/VantrelUserNotes.xml"), folder + QStringLiteral("/UserDATA/VantrelUserNotes.xml")));
}

/** A copy of the program with the shipped course, whose tour is not shown at start. */
bool WriteTourOffFolder(const QString &folder)
{
    QFile catalogueFile(QStringLiteral(APPDIR "/vantrel.xml"));
    if (!catalogueFile.open(QIODevice::ReadOnly))
        return false;
    QByteArray catalogue = catalogueFile.readAll();
    if (!catalogue.contains("<message visible=\"true\""))
        return false;
    catalogue.replace("<message visible=\"true\"", "<message visible=\"false\"");
    QFile written(folder + QStringLiteral("/vantrel.xml"));
    return written.open(QIODevice::WriteOnly) && written.write(catalogue) == catalogue.size() && CopyProgram(folder);
}

/** The first page of the shipped course's tour, as the catalogue names it. */
QString TourFirstPage()
{
    QFile catalogueFile(QStringLiteral(APPDIR "/vantrel.xml"));
    if (!catalogueFile.open(QIODevice::ReadOnly))
        return {};
    const QString catalogue = QString::fromUtf8(catalogueFile.readAll());
    const QRegularExpression firstPage(QStringLiteral("<message[^>]*>\\s*<page [^>]*url=\"%APPDIR%([^\"]+)\""));
    const QRegularExpressionMatch found = firstPage.match(catalogue);
    return found.hasMatch() ? QStringLiteral(APPDIR "/") + found.captured(1) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir generated, tourOff, settings;
    // 10,000 labs: 20 subjects of 5 topics of 100 labs.
    if (!generated.isValid() || !WriteGeneratedCourse(generated.path(), 20, 5, 100, QStringLiteral(APPDIR))
        || !CopyProgram(generated.path()) || !tourOff.isValid() || !WriteTourOffFolder(tourOff.path()))
        return 1;
    const QString tourPage = TourFirstPage();
    if (tourPage.isEmpty() || !QFile::exists(tourPage))
        return 1;
    config = settings.path().toStdString();
    // The navigators keep their learner's notes in a folder of this run: the first start of each makes them, as a learner's does.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settings.filePath(QStringLiteral("data"))));
    vantrel::SettingsStore registered(settings.filePath(QStringLiteral("MARROWIND/QUENDAL/VANTREL.ini")));
    if (!registered.writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")))
        return 1;
    // The programs' starts are taken in rounds, the baseline first, so that a slow spell of the machine falls on all of them.
    const std::pair<const char *, std::vector<std::string>> programs[]{
        {"baseline", {BASELINE_PROGRAM}},
        {"navigator_shipped_course_tour_off", {tourOff.filePath(QStringLiteral("labnavigator")).toStdString()}},
        {"navigator_10000_labs", {generated.filePath(QStringLiteral("labnavigator")).toStdString()}},
        {"web_view_tour_first_page", {WEBVIEW_PROGRAM, tourPage.toStdString()}},
        {"navigator_shipped_course", {NAVIGATOR_PROGRAM}},
    };
    for (const auto &[program, arguments] : programs) {
        const std::string name = std::string("StartToFirstPaint/") + program;
        benchmark::RegisterBenchmark(name.c_str(), StartToFirstPaint, name)
            ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
        starts.add(name, [&arguments] { return StartOnce(arguments); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
