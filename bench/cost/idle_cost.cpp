// Idle cost of the unchanged tavolin binary with 1,000 events, none due, the
// schedule running and nothing playing: CPU over 60 s and RSS growth. The
// copies run side by side: one with no sound server (no audio output at all)
// and one with its outputs ready on a private PulseAudio server (closed while
// quiet).

#include "cost_common.h"

#include "sound_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// WriteSchedule spaces these (86400 - 7200) / 1000 = 79 s apart, from one hour after now; the last
// falls 82,521 s after now, still over an hour short of the same time tomorrow.
constexpr int kEvents = 1000;
constexpr int kSettleSeconds = 8; // past the 4 s after which a quiet output closes
// A multiple of the 5 s sampling step, so the last memory reading lands at the end of the window:
// 12 rounds, 13 readings with the first.
constexpr int kWindowSeconds = 60;

// `pid` stays 0 unless the program started, and every later step skips such a copy. `process` is
// declared after `home`, so it is destroyed first and the folder is not removed under a running
// program.
struct Copy {
    std::string label;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QProcess> process;
    int pid = 0;
    long long ticksAtStart = 0;
    std::map<std::string, cost::ThreadReading> threadsAtStart;
    std::vector<long long> rssKb; // every 5 s from the start of the window
};

// The daemon this program started: our child named pulseaudio.
int FindSoundServerPid()
{
    const std::string self = std::to_string(getpid());
    DIR *d = opendir("/proc");
    int found = 0;
    // With /proc unreadable `d` is null, the loop does not run and the answer is 0, which leaves
    // the daemon unmeasured.
    while (dirent *e = d ? readdir(d) : nullptr) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        const std::string stat = cost::ReadText(std::string("/proc/") + e->d_name + "/stat");
        const size_t close = stat.rfind(')');
        if (stat.find("(pulseaudio)") == std::string::npos || close == std::string::npos)
            continue;
        // Skips ") " to reach the state and the parent's pid: "812 (pulseaudio) S 640 ..." gives S
        // and 640, a match when this process is 640.
        std::istringstream rest(stat.substr(close + 2));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == self)
            found = std::atoi(e->d_name);
    }
    if (d)
        closedir(d);
    return found;
}

// Takes `env` by value, so these changes stay with one copy. On failure it prints why and leaves
// `c.pid` at 0, which is what main goes by, not the answer.
bool Start(Copy &c, QProcessEnvironment env, const std::string &schedule)
{
    // A folder for each copy keeps the two from sharing settings or runtime files while they run
    // side by side.
    c.home = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tavolin-cost-idle-XXXXXX"));
    const QString config = c.home->filePath(QStringLiteral("config"));
    const QString runtime = c.home->filePath(QStringLiteral("runtime"));
    const QString folder = config + QStringLiteral("/Kestrane/Tavolin");
    QDir().mkpath(folder);
    QDir().mkpath(runtime);
    // XDG_RUNTIME_DIR must be accessible to its owner alone, or libraries may refuse to use it.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::copy(QString::fromStdString(schedule), folder + QStringLiteral("/settings.xml"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A preloaded library would add its own memory and CPU to the figures.
    env.remove(QStringLiteral("LD_PRELOAD"));
    c.process = std::make_unique<QProcess>();
    c.process->setProcessEnvironment(env);
    c.process->setStandardOutputFile(QProcess::nullDevice());
    // Kept in a file so that Report can show it if the program ends early.
    c.process->setStandardErrorFile(c.home->filePath(QStringLiteral("stderr.txt")));
    testsupport::TieToParent(*c.process);
    c.process->start(QStringLiteral(TAVOLIN_BINARY), {});
    if (!c.process->waitForStarted(5000)) {
        std::printf("  %s: cannot start tavolin: %s\n", c.label.c_str(),
                    c.process->errorString().toLocal8Bit().constData());
        return false;
    }
    c.pid = int(c.process->processId());
    return true;
}

void Report(Copy &c, double seconds)
{
    if (!c.pid)
        return;
    if (c.process->state() != QProcess::Running) {
        std::printf("  %s: tavolin ended early; it said:\n%s\n", c.label.c_str(),
                    cost::ReadText(c.home->filePath(QStringLiteral("stderr.txt")).toStdString()).c_str());
        return;
    }
    const long long ticks = cost::CpuTicks(c.pid) - c.ticksAtStart;
    // At 100 ticks a second, 12 ticks over 60 s are 0.12 s of CPU, or 0.2 %: exactly the goal.
    const double percent = 100.0 * ticks / cost::TicksPerSecond() / seconds;
    std::printf("\n  [%s]  pid %d\n", c.label.c_str(), c.pid);
    std::printf("    VmRSS every 5 s from the start of the window (kB):");
    for (long long kb : c.rssKb)
        std::printf(" %lld", kb);
    std::printf("\n    CPU: %lld ticks of %.0f/s over %.1f s\n", ticks, cost::TicksPerSecond(), seconds);
    std::printf("    per thread over the window (cpu ms, times it ran per second):\n");
    // A thread born during the window has no earlier reading and counts from zero. One that ended
    // is not listed, though the process total above still includes its time.
    for (const auto &[name, now] : cost::Threads(c.pid)) {
        const auto before = c.threadsAtStart.find(name);
        const cost::ThreadReading b = before == c.threadsAtStart.end() ? cost::ThreadReading{} : before->second;
        std::printf("      %-28s %7.0f ms  %7.1f /s\n", name.c_str(),
                    1000.0 * (now.ticks - b.ticks) / cost::TicksPerSecond(),
                    (now.switches - b.switches) / seconds);
    }
    cost::ReportGoal(c.label + ": CPU over 60 s, % of one core", percent, "%", 0.2);
    // Compares the first and last readings only; a peak between them shows just in the list above.
    const double growthMb = (c.rssKb.back() - c.rssKb.front()) / 1024.0;
    cost::ReportGoal(c.label + ": VmRSS growth over the window", growthMb, "MB", 1.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string schedule = cost::CacheDir() + "/settings-1000.xml";
    cost::WriteSchedule(schedule, kEvents);

    // Copied before server.start() changes this process's environment, or this copy would find the
    // private server too.
    QProcessEnvironment quiet = QProcessEnvironment::systemEnvironment();
    quiet.remove(QStringLiteral("PULSE_SINK"));
    const std::string noAutospawn = cost::CacheDir() + "/no-autospawn.conf";
    // Keeps the PulseAudio client library from starting a daemon when it cannot connect. The
    // temporary stream is closed at the end of this statement, before a copy reads the file.
    std::ofstream(noAutospawn) << "autospawn = no\n";
    quiet.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tavolin-bench/native"));
    quiet.insert(QStringLiteral("PULSE_CLIENTCONFIG"), QString::fromStdString(noAutospawn));

    testsupport::PrivateSoundServer server;
    QString error;
    const bool haveServer = server.start(&error);
    if (!haveServer)
        std::printf("  private sound server did not start: %s\n", error.toLocal8Bit().constData());
    // start() pointed this process's environment at the server.
    const QProcessEnvironment withServer = QProcessEnvironment::systemEnvironment();
    const int serverPid = haveServer ? FindSoundServerPid() : 0;

    std::printf("Idle cost: %s, %d events (none due within the hour), schedule running, nothing "
                "playing, QT_QPA_PLATFORM=offscreen.\nWindow: from %d s after start for %d s; "
                "the copies run at the same time.\n",
                TAVOLIN_BINARY, kEvents, kSettleSeconds, kWindowSeconds);

    Copy copies[2];
    copies[0].label = "no sound server, no output";
    copies[1].label = "outputs ready on private PulseAudio";
    Start(copies[0], quiet, schedule);
    if (haveServer)
        Start(copies[1], withServer, schedule);

    QThread::sleep(kSettleSeconds);
    const double windowStart = cost::MonotonicSeconds();
    // Holds the starting count until the window is over, then the difference.
    long long serverTicks = serverPid ? cost::CpuTicks(serverPid) : 0;
    for (Copy &c : copies) {
        if (!c.pid)
            continue;
        c.ticksAtStart = cost::CpuTicks(c.pid);
        c.threadsAtStart = cost::Threads(c.pid);
        c.rssKb.push_back(cost::RssKb(c.pid));
    }
    for (int t = 5; t <= kWindowSeconds; t += 5) {
        QThread::msleep(5000);
        // Lets QProcess notice a program that has ended; without it state() could still answer
        // Running in Report.
        QCoreApplication::processEvents();
        for (Copy &c : copies)
            if (c.pid)
                c.rssKb.push_back(cost::RssKb(c.pid));
    }
    // Measured, not assumed to be 60: the sleeps overrun and the readings take time themselves.
    const double seconds = cost::MonotonicSeconds() - windowStart;
    for (Copy &c : copies)
        Report(c, seconds);
    if (serverPid) {
        serverTicks = cost::CpuTicks(serverPid) - serverTicks;
        std::printf("\n    the PulseAudio daemon itself, serving those open outputs, over the same "
                    "window: %.3f %% of one core (%lld ticks)\n",
                    100.0 * serverTicks / cost::TicksPerSecond() / seconds, serverTicks);
    }
    // The copies end before the server stops, so none loses its output while running. Each gets 5
    // s to quit by itself before it is killed.
    for (Copy &c : copies) {
        if (!c.pid)
            continue;
        c.process->terminate();
        if (!c.process->waitForFinished(5000)) {
            c.process->kill();
            c.process->waitForFinished(2000);
        }
    }
    server.stop();
    return 0;
}
