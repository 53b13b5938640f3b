// Start-up of the console against the baseline window: the wall time from
// starting the process to its first painted window, and the process's peak
// memory, offscreen and on a private X server (Xvfb), each a median of runs.
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

std::string xDisplay;
pid_t xServer = 0;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/** Starts a private X server and remembers its display; false when Xvfb is not installed. */
bool startXServer()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const std::string fd = std::to_string(fds[1]);
    const char *argv[]{"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&xServer, "Xvfb", &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char number[32]{};
    const ssize_t got = failed ? -1 : read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (got <= 0) {
        xServer = 0;
        return false;
    }
    xDisplay = ":" + std::string(number, std::strcspn(number, "\n"));
    return true;
}

struct Run
{
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

/** Starts the program, waits for its first-paint line, and collects its peak memory when it has ended. */
Run runOnce(const char *program, bool onX)
{
    std::vector<std::string> variables;
    for (char **each = environ; *each; ++each) {
        if (std::strncmp(*each, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*each, "DISPLAY=", 8) != 0
            && std::strncmp(*each, "VANTREL_FIRST_PAINT=", 20) != 0)
            variables.emplace_back(*each);
    }
    variables.emplace_back(onX ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen");
    if (onX)
        variables.push_back("DISPLAY=" + xDisplay);
    variables.emplace_back("VANTREL_FIRST_PAINT=quit");
    std::vector<char *> env;
    for (std::string &variable : variables)
        env.push_back(variable.data());
    env.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[]{const_cast<char *>(program), nullptr};
    pid_t child = 0;
    const long long started = monotonicNs();
    const int failed = posix_spawn(&child, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return {};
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
    long long painted = 0;
    const bool stamped = std::sscanf(line, "first-paint %lld", &painted) == 1;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {double(painted - started) / 1e9, usage.ru_maxrss, stamped && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

void StartToFirstPaint(benchmark::State &state, const char *program, bool onX)
{
    if (onX && xDisplay.empty()) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    long peakKb = 0;
    for (auto _ : state) {
        const Run run = runOnce(program, onX);
        if (!run.ok) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(run.seconds);
        peakKb = run.peakKb;
    }
    state.counters["peak_rss_MB"] = double(peakKb) / 1024.0;
}

constexpr int Runs = 15;

} // namespace

BENCHMARK_CAPTURE(StartToFirstPaint, baseline_offscreen, BASELINE_PROGRAM, false)
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, console_offscreen, CONSOLE_PROGRAM, false)
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, baseline_xvfb, BASELINE_PROGRAM, true)
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, console_xvfb, CONSOLE_PROGRAM, true)
    ->UseManualTime()->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    startXServer();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (xServer) {
        kill(xServer, SIGTERM);
        waitpid(xServer, nullptr, 0);
    }
    return 0;
}
