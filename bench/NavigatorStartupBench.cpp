// Start-up of the navigator against the baseline window (a minimal Qt Widgets
// program with a tree and a list): the wall time from starting the process to
// its first painted window, offscreen, with the shipped course and with a
// generated catalogue of 10,000 labs and a notes entry for each (a copy of the
// program in a folder of its own, since the program reads the folder it lies in).
#include "GeneratedCourse.h"
#include "platform/FirstPaintProbe.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

std::string generatedProgram;

/** Seconds from spawning the program to its first-paint line; negative when it reports none. */
double runOnce(const std::vector<std::string> &arguments)
{
    std::vector<std::string> variables;
    for (char **each = environ; *each; ++each) {
        if (std::strncmp(*each, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*each, "VANTREL_FIRST_PAINT=", 20) != 0)
            variables.emplace_back(*each);
    }
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    variables.emplace_back("VANTREL_FIRST_PAINT=quit");
    std::vector<char *> env;
    for (std::string &variable : variables)
        env.push_back(variable.data());
    env.push_back(nullptr);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const long long started = vantrel::MonotonicNs();
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return -1;
    }
    char line[128]{};
    std::size_t used = 0;
    while (used < sizeof line - 1) {
        const ssize_t got = read(out[0], line + used, sizeof line - 1 - used);
        if (got <= 0 || std::memchr(line + used, '\n', std::size_t(got)))
            break;
        used += std::size_t(got);
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long painted = 0;
    if (std::sscanf(line, "first-paint %lld", &painted) != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(painted - started) / 1e9;
}

void StartToFirstPaint(benchmark::State &state, std::vector<std::string> arguments)
{
    if (arguments.front().empty())
        arguments.front() = generatedProgram;
    for (auto _ : state) {
        const double seconds = runOnce(arguments);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(seconds);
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
