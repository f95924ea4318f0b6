// One timed run of a clock program in a fresh process: the program executes itself again with
// the start time in an environment variable, and the parent reads the child's one line of
// results. Shared by startclock and bareclock, so that both measure from the same moment.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace clockrun {

using Clock = std::chrono::steady_clock;

inline std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Executes this program again with `variable` set to the time just before, and returns what
// it printed, or none when it failed or printed nothing.
inline std::optional<std::string> RunFresh(char** argv, const char* variable) {
    std::fflush(stdout);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const std::string t0 = std::to_string(NowNs());
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        setenv(variable, t0.c_str(), 1);
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    close(pipeFds[1]);
    char buffer[128] = {};
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace clockrun
