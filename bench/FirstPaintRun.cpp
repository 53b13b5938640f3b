#include "FirstPaintRun.h"

#include "platform/FirstPaintProbe.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

std::vector<std::string> EnvironmentWith(const std::vector<std::string> &replaced, const std::vector<std::string> &added)
{
    std::vector<std::string> variables;
    for (char **each = environ; *each; ++each) {
        bool drop = false;
        for (const std::string &name : replaced)
            drop = drop || std::strncmp(*each, name.c_str(), name.size()) == 0;
        if (!drop)
            variables.emplace_back(*each);
    }
    variables.insert(variables.end(), added.begin(), added.end());
    return variables;
}

FirstPaintRun RunToFirstPaint(const std::vector<std::string> &arguments, std::vector<std::string> environment)
{
    std::vector<char *> env;
    for (std::string &variable : environment)
        env.push_back(variable.data());
    env.push_back(nullptr);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {};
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
        return {};
    }
    // Only the first line matters: the stamp is printed once, right after the paint.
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
