// Times programs from the start of their process, alternating between them
// run by run, and prints the median of each and its ratio to the last one.
//
//   karteno_launch RUNS exit|shown TARGET LABEL -- PROGRAM ARGS... [-- LABEL2 -- PROGRAM2 ARGS...]
//
// exit: until the process has ended. shown: until it writes a byte to file
// descriptor 3 (the programs of firstexpose.h do when their window is first
// shown); the process is then waited for but its end is not timed.
// TARGET: the largest ratio of the first program to the last one that the
// benchmark aims at, printed beside the figures (0 for none); with "ms" after
// the number, the largest median of the first program in milliseconds.
// Beside each median, the largest peak resident memory of its runs.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string label;
    std::vector<std::string> argv;
    std::vector<double> ms;
    long peakKilobytes = 0; // the largest ru_maxrss of its runs
    int failures = 0;
};

// One run; the time in ms, or a negative value when the program failed.
double timeRun(Program &program, bool untilShown)
{
    std::vector<char *> argv;
    for (const std::string &a : program.argv)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (untilShown) {
        // Both ends close on exec, and lie above 3 so that the copy made for
        // the child as its descriptor 3 is the only one it keeps.
        int low[2];
        if (pipe2(low, O_CLOEXEC) != 0)
            return -1;
        fds[0] = fcntl(low[0], F_DUPFD_CLOEXEC, 10);
        fds[1] = fcntl(low[1], F_DUPFD_CLOEXEC, 10);
        close(low[0]);
        close(low[1]);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    }
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return -1;
    }
    double ms = -1;
    if (untilShown) {
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char byte = 0;
        if (poll(&p, 1, 20000) == 1 && read(fds[0], &byte, 1) == 1)
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        else
            kill(pid, SIGKILL);
        close(fds[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    program.peakKilobytes = std::max(program.peakKilobytes, usage.ru_maxrss);
    if (!untilShown && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return ms;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int usage()
{
    std::fprintf(stderr, "usage: karteno_launch RUNS exit|shown TARGET LABEL -- PROGRAM ARGS... "
                         "[-- LABEL -- PROGRAM ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 7)
        return usage();
    const int runs = std::atoi(argv[1]);
    const std::string mode = argv[2];
    const double target = std::atof(argv[3]);
    const bool targetInMs = std::strstr(argv[3], "ms") != nullptr;
    if (runs < 1 || (mode != "exit" && mode != "shown"))
        return usage();

    std::vector<Program> programs;
    for (int i = 4; i < argc;) {
        Program program;
        program.label = argv[i++];
        if (i >= argc || std::strcmp(argv[i], "--") != 0)
            return usage();
        ++i;
        while (i < argc && std::strcmp(argv[i], "--") != 0)
            program.argv.push_back(argv[i++]);
        if (i < argc)
            ++i;
        if (program.argv.empty())
            return usage();
        programs.push_back(program);
    }

    const bool untilShown = mode == "shown";
    for (int warm = 0; warm < 3; ++warm)
        for (Program &p : programs)
            timeRun(p, untilShown);
    for (int run = 0; run < runs; ++run) {
        for (std::size_t j = 0; j < programs.size(); ++j) {
            Program &p = programs[(j + static_cast<std::size_t>(run)) % programs.size()];
            const double ms = timeRun(p, untilShown);
            if (ms < 0)
                ++p.failures;
            else
                p.ms.push_back(ms);
        }
    }

    const double base = median(programs.back().ms);
    for (std::size_t j = 0; j < programs.size(); ++j) {
        const Program &p = programs[j];
        const double m = median(p.ms);
        if (p.ms.empty()) {
            std::printf("  %-44s no run succeeded\n", p.label.c_str());
            continue;
        }
        std::printf("  %-44s %7.2f ms  %4ld MB", p.label.c_str(), m, (p.peakKilobytes + 512) / 1024);
        if (programs.size() > 1)
            std::printf("  %5.2f x", base > 0 ? m / base : 0.0);
        if (j == 0 && target > 0 && targetInMs)
            std::printf("   target <= %g ms: %s", target, m <= target ? "met" : "NOT MET");
        else if (j == 0 && target > 0 && base > 0)
            std::printf("   target <= %.2g x: %s", target, m <= target * base ? "met" : "NOT MET");
        if (p.failures)
            std::printf("   (%d runs failed)", p.failures);
        std::printf("\n");
    }
    int failures = 0;
    for (const Program &p : programs)
        failures += p.failures;
    return failures == 0 ? 0 : 1;
}
