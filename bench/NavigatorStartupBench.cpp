// Start-up of the navigator against the baseline window (a minimal Qt Widgets
// program with a tree and a list): the wall time from starting the process to
// its first painted window, offscreen, with the shipped course and with a
// generated catalogue of 10,000 labs and a notes entry for each (a copy of the
// program in a folder of its own, since the program reads the folder it lies in).
#include "FirstPaintRun.h"
#include "GeneratedCourse.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

std::string generatedProgram;

void StartToFirstPaint(benchmark::State &state, std::vector<std::string> arguments)
{
    if (arguments.front().empty())
        arguments.front() = generatedProgram;
    for (auto _ : state) {
        const FirstPaintRun run = RunToFirstPaint(
            arguments, EnvironmentWith({"QT_QPA_PLATFORM=", "VANTREL_FIRST_PAINT="},
                                       {"QT_QPA_PLATFORM=offscreen", "VANTREL_FIRST_PAINT=quit"}));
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
    if (!QFile::copy(QStringLiteral(NAVIGATOR_PROGRAM), program))
        return 1;
    generatedProgram = program.toStdString();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
