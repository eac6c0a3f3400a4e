// Start-up with 10,000 events, and with 20 timetables of 500 events and
// 1,000 calendar entries: from just before the unchanged tavolin binary
// is spawned to the first flush of its main window, which comes after
// showEvent has filled the grid. paint_mark, preloaded, notes that flush.

#include "cost_common.h"

#include "sound_server.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <poll.h>

// POSIX leaves this declaration to the program. OneRun filters these variables into the
// environment it hands to the spawned binary.
extern char **environ;

namespace {

constexpr int kEvents = 10000;
constexpr int kRuns = 7;

// Seconds from spawn to the mark, with the grid's rows then; -1 on failure.
double OneRun(const std::string &schedule, int run, const std::vector<std::string> &extra,
              long long *rows, std::string *note)
{
    // mkdtemp replaces the X's in place, so this must be a writable array. A new home for each run
    // keeps settings and runtime files of one run from reaching the next.
    char tmpl[] = "/tmp/tavolin-cost-start-XXXXXX";
    if (!mkdtemp(tmpl))
        return -1;
    const std::string home = tmpl;
    const std::string folder = home + "/config/Kestrane/Tavolin";
    // The schedule is copied, so whatever the program saves goes to its own copy and later runs
    // start from the same file. The XDG rules want the runtime folder open to its owner only,
    // hence the 700.
    std::system(("mkdir -p '" + folder + "' '" + home + "/runtime' && chmod 700 '" + home +
                 "/runtime' && cp '" + schedule + "' '" + folder + "/settings.xml'")
                    .c_str());

    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v = *e;
        bool keep = true;
        // Inherited values are dropped before the new ones are added, since with a name listed
        // twice getenv usually finds the first. DISPLAY and WAYLAND_DISPLAY are dropped and not
        // set again.
        for (const char *drop : {"XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM=",
                                 "LD_PRELOAD=", "DISPLAY=", "WAYLAND_DISPLAY="})
            keep = keep && v.rfind(drop, 0) != 0;
        // The comparison runs through the '=', so PULSE_SERVER=unix:... drops an inherited
        // PULSE_SERVER= but not a longer name that merely starts the same.
        for (const std::string &x : extra)
            keep = keep && v.rfind(x.substr(0, x.find('=') + 1), 0) != 0;
        if (keep)
            env.push_back(v);
    }
    for (const std::string &x : extra)
        env.push_back(x);
    env.push_back("XDG_CONFIG_HOME=" + home + "/config");
    env.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LD_PRELOAD=") + PAINT_MARK_LIBRARY);
    // These pointers lead into the strings of env, so env must not be changed or go away until
    // posix_spawn has returned. The list has to end in a null pointer.
    std::vector<char *> envp;
    for (auto &v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stderr becomes the pipe, which is where the preloaded library writes its marks;
    // its stdout is discarded.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char program[] = TAVOLIN_BINARY;
    char *argv[] = {program, nullptr};

    pid_t pid = 0;
    // The mark carries CLOCK_MONOTONIC time from the other process, so start has to be on that
    // same clock for the subtraction below to mean anything.
    const double start = cost::MonotonicSeconds();
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, read reports the end of the pipe once the
    // child's side is closed, rather than the loop waiting out the deadline.
    close(pipeFds[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(rc));
        close(pipeFds[0]);
        return -1;
    }

    double result = -1;
    std::string seen;
    double deadline = start + 30;
    char buf[4096];
    while (result < 0 && cost::MonotonicSeconds() < deadline) {
        pollfd p{pipeFds[0], POLLIN, 0};
        // The short timeout brings the loop back to its deadline check even while the program
        // prints nothing.
        if (poll(&p, 1, 200) <= 0)
            continue;
        const ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0)
            break; // the program ended without a frame
        // A read can end in the middle of a line, so the text is gathered and searched again as a
        // whole each time.
        seen.append(buf, size_t(n));
        // Only the first note is kept; 18 is the length of the prefix searched for.
        if (const size_t at = seen.find("tavolin-cost-note "); at != std::string::npos && note->empty())
        {
            *note = seen.substr(at + 18, seen.find('\n', at) - at - 18);
            // A box opened before the window waits for a click that never comes.
            deadline = std::min(deadline, cost::MonotonicSeconds() + 2);
        }
        const size_t at = seen.find("tavolin-cost-mark ");
        // Waiting for the newline keeps a half-received number from being parsed. A mark of
        // 1234.500000000 with rows=10000 and a start of 1234.25 gives 0.25 s and 10000 rows.
        if (at != std::string::npos && seen.find('\n', at) != std::string::npos) {
            double when = 0;
            if (std::sscanf(seen.c_str() + at, "tavolin-cost-mark %lf rows=%lld", &when, rows) == 2)
                result = when - start;
        }
    }
    // The program would otherwise run on after its first frame. Until waitpid collects it the pid
    // stays taken, even if it has already ended, and its folder is removed only after that.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    // When a note was received, Series prints it instead.
    if (result < 0 && note->empty())
        std::fprintf(stderr, "run %d: no main window within 30 s; the program said:\n%s\n", run,
                     seen.c_str());
    std::system(("rm -rf '" + home + "'").c_str());
    return result;
}

// Runs the binary kRuns times (or `runs`) in one audio setting and reports.
void Series(const char *setting, const std::vector<std::string> &extra, const std::string &schedule,
            int runs, const char *goal)
{
    std::printf("\n  [%s]\n", setting);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        long long rows = -1;
        std::string note;
        const double s = OneRun(schedule, run, extra, &rows, &note);
        if (!note.empty())
            std::printf("    run %d: first frame is not the main window but a %s\n", run + 1, note.c_str());
        // A failed run is left out of the figures, so the median covers only the runs that showed
        // the window.
        if (s < 0) {
            std::printf("    run %d: the main window did not show\n", run + 1);
            continue;
        }
        ms.push_back(s * 1000);
        std::printf("    run %d: %.1f ms, grid rows at first frame: %lld\n", run + 1, s * 1000, rows);
    }
    // With no successful run there is no smallest or largest element to dereference below.
    if (ms.empty())
        return;
    std::printf("    min %.1f ms, max %.1f ms over %zu runs\n", *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()), ms.size());
    if (goal)
        cost::ReportGoal(std::string("start-up, ") + goal + ", " + setting + " (median)", cost::Median(ms), "ms",
                         300);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string schedule = cost::CacheDir() + "/settings-10000.xml";
    if (!cost::WriteSchedule(schedule, kEvents)) {
        std::fprintf(stderr, "cannot write %s\n", schedule.c_str());
        return 0;
    }
    const std::string timetables = cost::CacheDir() + "/settings-timetables.xml";
    if (!cost::WriteTimetablesSchedule(timetables)) {
        std::fprintf(stderr, "cannot write %s\n", timetables.c_str());
        return 0;
    }
    const std::string noAutospawn = cost::CacheDir() + "/no-autospawn.conf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // any run reads it. The setting tells the PulseAudio client library not to start a daemon of
    // its own, which could give the silent series an output.
    std::ofstream(noAutospawn) << "autospawn = no\n";
    std::printf("Start-up of %s with %d events, QT_QPA_PLATFORM=offscreen, fresh XDG_CONFIG_HOME each run.\n"
                "Measured: spawn -> first flush of the main window (the grid is filled in its showEvent, "
                "before that), noted by a preloaded probe; the binary is unchanged.\n",
                TAVOLIN_BINARY, kEvents);

    testsupport::PrivateSoundServer server;
    QString error;
    if (server.start(&error)) {
        // start() pointed this process's environment, which the runs inherit, at the server.
        Series("private PulseAudio server, 2 null sinks", {}, schedule, kRuns, "10,000 events");
        Series("private PulseAudio server, 2 null sinks", {}, timetables, kRuns,
               "20 timetables x 500 events, 1,000 calendar entries");
        server.stop();
    } else {
        std::printf("  private sound server did not start: %s\n", error.toLocal8Bit().constData());
    }
    // Runs whether or not the private server started. Both variables replace any inherited values
    // in OneRun, so the client is pointed at a socket path under /nonexistent.
    Series("no sound server: no audio output",
           {"PULSE_SERVER=unix:/nonexistent/tavolin-bench/native",
            "PULSE_CLIENTCONFIG=" + noAutospawn},
           schedule, kRuns, "10,000 events");
    return 0;
}
