/*
 * Runs a private PulseAudio or PipeWire server with two null sinks inside a temporary directory,
 * and can point the test process's own environment at it. start() writes the configuration, builds
 * an environment cut off from the user's sound setup, launches the daemons, waits until pactl gets
 * an answer and changes the process's variables last. stop() goes the other way: variables back,
 * processes ended in reverse order, directory removed. Most failures inside start() go through
 * stop(), so a failed start leaves nothing behind and can be tried again. The gtest environment at
 * the end keeps one such server for the whole test run.
 */
#include "sound_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QProcessEnvironment>

#include <pulse/pulseaudio.h>

#include <functional>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace testsupport {

// Must be called before the process is started, as the modifier runs in the child between fork and
// exec. The kernel sends the signal when the thread that started the child ends, not just the
// whole process, so start children from a thread that outlives them.
void TieToParent(QProcess &process)
{
    // Taken here, in the parent: inside the modifier getpid() would give the child's own id.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl() took effect.
        if (::getppid() != parent)
            ::_exit(127);
    });
}

namespace {

bool writeFile(const QString &path, const QByteArray &content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        *error = u"cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

// A TCP port on 127.0.0.1 that nobody listens on now; 0 when none is found.
quint16 freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    quint16 port = 0;
    // The port in the address is still 0, which lets the kernel choose a free one; getsockname()
    // then reads back which it was.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), size) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace

namespace {
// A kind given in the options wins over the environment. There, only the exact value "pipewire"
// selects PipeWire; an unset variable or any other text means PulseAudio.
SoundServerKind resolvedKind(SoundServerKind kind)
{
    if (kind != SoundServerKind::FromEnvironment)
        return kind;
    return qgetenv("TAVOLIN_TEST_SOUND_SERVER") == "pipewire" ? SoundServerKind::PipeWire
                                                              : SoundServerKind::PulseAudio;
}
} // namespace

PrivateSoundServer::PrivateSoundServer(const SoundServerOptions &options)
    : m_options(options), m_kind(resolvedKind(options.kind))
{
}

QString PrivateSoundServer::kindName() const
{
    return isPipeWire() ? u"PipeWire"_s : u"PulseAudio"_s;
}

PrivateSoundServer::~PrivateSoundServer()
{
    stop();
}

QString PrivateSoundServer::tcpAddress() const
{
    return m_tcpPort ? u"tcp:127.0.0.1:%1"_s.arg(m_tcpPort) : QString();
}

// `error` may be null. A server that has died still counts as started, since m_process stays set:
// call stop() before starting again.
bool PrivateSoundServer::start(QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (m_process) {
        *error = u"sound server already started"_s;
        return false;
    }

    // Unix socket paths are limited to 108 bytes; a deep TMPDIR must not break us.
    QString base = QDir::tempPath();
    // With a base of 60 characters, the directory name adds 21 and "/runtime/pulse/native" another
    // 21. That makes 102, which still fits.
    if (base.size() > 60)
        base = u"/tmp"_s;
    m_dir = std::make_unique<QTemporaryDir>(base + u"/tavolin-pulse-XXXXXX"_s);
    if (!m_dir->isValid()) {
        *error = u"cannot create temporary directory: %1"_s.arg(m_dir->errorString());
        m_dir.reset();
        return false;
    }
    const QDir dir(m_dir->path());
    const QString clientConf = dir.filePath(u"client.conf"_s);
    const QString script = dir.filePath(u"server.pa"_s);
    const QString home = dir.filePath(u"home"_s);
    const QString runtime = dir.filePath(u"runtime"_s);
    // PipeWire's PulseAudio server has its socket where a desktop's has it.
    const QString socket = isPipeWire() ? runtime + u"/pulse/native"_s : dir.filePath(u"native"_s);
    // Only the owner may enter, as is required of an XDG_RUNTIME_DIR.
    for (const QString &sub : {home, runtime}) {
        if (!dir.mkpath(sub) || !QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            *error = u"cannot create %1"_s.arg(sub);
            stop();
            return false;
        }
    }

    const QString sinkArgs = u"load-module module-null-sink sink_name=%1 rate=48000 "
                             "sink_properties=device.description=%2\n"_s;
    // This text is used in two ways: PulseAudio runs it as its start-up script, while for PipeWire
    // each line is split at spaces into arguments for pactl. So a line added here must be valid
    // for both, and no value may contain a space.
    QString scriptText =
        u"load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"_s.arg(socket)
        + sinkArgs.arg(sinkA(), descriptionA()) + sinkArgs.arg(sinkB(), descriptionB())
        + u"set-default-sink %1\n"_s.arg(sinkA());
    if (m_options.listenOnTcp) {
        // stop() keeps the port, so a server started again on the same object comes back at the
        // same TCP address.
        if (!m_tcpPort)
            m_tcpPort = freeLoopbackPort();
        if (!m_tcpPort) {
            *error = u"no free TCP port on 127.0.0.1"_s;
            stop();
            return false;
        }
        scriptText += u"load-module module-native-protocol-tcp listen=127.0.0.1 port=%1 "
                      "auth-ip-acl=127.0.0.1\n"_s.arg(m_tcpPort);
    }
    // Without autospawn = no, a client that finds no server could start one of its own.
    if (!writeFile(script, scriptText.toUtf8(), error)
        || !writeFile(clientConf, QByteArrayLiteral("autospawn = no\n"), error)) {
        stop();
        return false;
    }

    // Everything the daemon and its probe could find of the user's own sound
    // setup is either removed or redirected into our directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The LISTEN_ variables would have a daemon adopt sockets handed over by systemd, and through
    // DISPLAY a PulseAudio client can find a server address stored on the X11 root window.
    for (const QString &name : {u"PULSE_SERVER"_s, u"PULSE_SINK"_s, u"PULSE_SOURCE"_s, u"PULSE_COOKIE"_s,
                                u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"LISTEN_FDS"_s, u"LISTEN_PID"_s,
                                u"LISTEN_FDNAMES"_s})
        env.remove(name);
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    env.insert(u"PULSE_RUNTIME_PATH"_s, dir.filePath(u"pulse-runtime"_s));
    env.insert(u"PULSE_STATE_PATH"_s, dir.filePath(u"pulse-state"_s));
    env.insert(u"PULSE_CLIENTCONFIG"_s, clientConf);
    // A reachable session bus would make the daemon claim org.PulseAudio1 there,
    // which fails (and ends the daemon) when the user's own server holds it.
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=%1"_s.arg(dir.filePath(u"no-bus"_s)));

    if (isPipeWire()) {
        // WirePlumber wants a session bus; it gets one of its own.
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=%1"_s.arg(QDir(runtime).filePath(u"bus"_s)));
        env.insert(u"XDG_STATE_HOME"_s, dir.filePath(u"state"_s));
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
        env.remove(u"PIPEWIRE_RUNTIME_DIR"_s);
        env.remove(u"PIPEWIRE_REMOTE"_s);
        env.remove(u"PULSE_RUNTIME_PATH"_s); // it would move the socket away from runtime/pulse
    }
    // launch() and pactl() both read this member, so it has to be complete before the first
    // process starts.
    m_environment = env;
    // Both starters have already called stop() when they return false.
    if (isPipeWire() ? !startPipeWire(error) : !startPulseAudio(script, error))
        return false;
    // Set before the probe, because pactl() refuses to run while the address is empty.
    m_address = u"unix:"_s + socket;
    QString probeOutput;
    if (!awaitAnswer(*m_process, socket, &probeOutput, error))
        return false;
    if (isPipeWire()) {
        // pipewire-pulse takes its sinks and its default from commands; the
        // session manager makes the default its own a moment later.
        for (const QString &line : scriptText.split(u'\n', Qt::SkipEmptyParts)) {
            // pipewire-pulse opened this socket by itself; the line is meant for PulseAudio alone.
            if (line.startsWith(u"load-module module-native-protocol-unix"_s))
                continue;
            QStringList args = line.split(u' ', Qt::SkipEmptyParts);
            if (!pactl(args, error)) {
                stop();
                return false;
            }
        }
        const QDeadlineTimer settled(10000);
        while (!probeOutput.contains(u"Default Sink: "_s + sinkA()) && !settled.hasExpired()) {
            QThread::msleep(100);
            // A failed query gives an empty string, which just means another round; if time runs
            // out, the check below reports it.
            probeOutput = pactl({u"info"_s}).value_or(QString());
        }
    }
    // For PulseAudio this is the first look at the default sink, and shows that the script took
    // effect.
    if (!probeOutput.contains(u"Default Sink: "_s + sinkA())) {
        *error = u"%1 runs, but its default sink is not %2:\n%3"_s.arg(kindName(), sinkA(), probeOutput);
        stop();
        return false;
    }

    // Without the takeover, callers have to pass the server's address to their clients themselves.
    if (!m_options.takeOverEnvironment)
        return true;
    // The process's variables change only once nothing can fail any more. Clients and child
    // processes started from here on see them; setVariable() notes the old values for stop().
    setVariable("PULSE_SERVER", m_address.toLocal8Bit());
    setVariable("PULSE_CLIENTCONFIG", clientConf.toLocal8Bit());
    // The user's choice of device would send our streams to a sink we do not have.
    setVariable("PULSE_SINK", std::nullopt);
    setVariable("PULSE_SOURCE", std::nullopt);
    // PipeWire's own clients (the program plays through one) find it here.
    setVariable("PIPEWIRE_RUNTIME_DIR", isPipeWire() ? std::optional(runtime.toLocal8Bit()) : std::nullopt);
    setVariable("PIPEWIRE_REMOTE", std::nullopt);
    return true;
}

// Needs m_environment and m_dir to be set. Success means only that the program was executed, not
// that it serves anything yet. On failure the caller has to call stop().
bool PrivateSoundServer::launch(QProcess &process, const QString &program, const QStringList &args,
                                QString *error)
{
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(m_dir->path());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // A file, not a pipe: nobody has to drain it while tests run.
    process.setStandardErrorFile(QDir(m_dir->path()).filePath(QFileInfo(program).fileName() + u".log"_s));
    TieToParent(process);
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
        *error = u"cannot run %1: %2"_s.arg(program, process.errorString());
        return false;
    }
    return true;
}

bool PrivateSoundServer::startPulseAudio(const QString &script, QString *error)
{
    m_process = std::make_unique<QProcess>();
    // Staying in the foreground makes the QProcess's id the daemon's own, which hold() and stop()
    // signal. -n drops the default script so that only ours, given by -F, is run, and an idle time
    // of -1 keeps the daemon alive while no client is connected.
    if (!launch(*m_process, u"pulseaudio"_s,
                {u"--daemonize=no"_s, u"--system=no"_s, u"-n"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
                 u"--disable-shm=yes"_s, u"--realtime=no"_s, u"--high-priority=no"_s, u"--log-target=stderr"_s,
                 u"-F"_s, script},
                error)) {
        stop();
        return false;
    }
    return true;
}

bool PrivateSoundServer::startPipeWire(QString *error)
{
    const QString runtime = m_environment.value(u"XDG_RUNTIME_DIR"_s);
    // Each one waits for what the one before it serves.
    const struct {
        QString program;
        QStringList args;
        QString serves;
    } steps[] = {
        {u"dbus-daemon"_s,
         {u"--session"_s, u"--nofork"_s, u"--nopidfile"_s, u"--address=unix:path=%1/bus"_s.arg(runtime)},
         u"bus"_s},
        {u"pipewire"_s, {}, u"pipewire-0"_s},
        {u"wireplumber"_s, {}, QString()},
    };
    // `serves` names the socket in the runtime directory whose appearance shows that the program
    // is ready. It is empty for wireplumber, which is therefore not waited for; start() later
    // polls for the default sink instead.
    for (const auto &step : steps) {
        auto process = std::make_unique<QProcess>();
        if (!launch(*process, step.program, step.args, error)) {
            stop();
            return false;
        }
        const QDeadlineTimer deadline(10000);
        while (!step.serves.isEmpty() && !QFile::exists(QDir(runtime).filePath(step.serves))) {
            // waitForFinished() is the pause between two looks as well as the check for an early
            // exit. The log is read before stop(), which deletes the directory it lies in.
            if (deadline.hasExpired() || process->waitForFinished(20)) {
                *error = u"%1 did not start:\n%2"_s.arg(step.program, log());
                stop();
                return false;
            }
        }
        // Kept in starting order, which stop() relies on to end them in reverse.
        m_helpers.push_back(std::move(process));
    }
    // For PipeWire, m_process is the PulseAudio layer, so isRunning() and hold() act on that and
    // not on the pipewire daemon.
    m_process = std::make_unique<QProcess>();
    if (!launch(*m_process, u"pipewire-pulse"_s, {}, error)) {
        stop();
        return false;
    }
    return true;
}

// Tries until pactl gets an answer, the time is up or `watched` exits. An attempt comes before the
// deadline check, so one begun just before the 10 s are over may still take its 2 s.
bool PrivateSoundServer::awaitAnswer(QProcess &watched, const QString &socket, QString *probeOutput,
                                     QString *error)
{
    const QDeadlineTimer deadline(10000);
    for (;;) {
        if (QFile::exists(socket)) {
            // probeOutput also receives pactl's error text, so that a timeout can quote the last
            // failure; on success the answer replaces it.
            if (const auto info = pactl({u"info"_s}, probeOutput, 2000)) {
                *probeOutput = *info;
                return true;
            }
        }
        if (deadline.hasExpired()) {
            *error = u"%1 did not answer within 10 s; pactl said:\n%2\nserver log:\n%3"_s.arg(kindName(),
                                                                                             *probeOutput, log());
            stop();
            return false;
        }
        // Also how we learn that it died: state() is only updated by waitFor*() or an event loop.
        if (watched.waitForFinished(50)) {
            *error = u"%1 exited during start-up:\n%2"_s.arg(kindName(), log());
            stop();
            return false;
        }
    }
}

// Gives pactl's standard output if it exits with 0, otherwise nullopt with the reason in `error`,
// which may be null. The address is passed by -s, so this works whether or not the process's
// environment was taken over.
std::optional<QString> PrivateSoundServer::pactl(const QStringList &args, QString *error, int timeoutMs) const
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (m_address.isEmpty()) {
        *error = u"the sound server is not running"_s;
        return std::nullopt;
    }
    QProcess process;
    process.setProcessEnvironment(m_environment);
    TieToParent(process);
    process.start(u"pactl"_s, QStringList{u"-s"_s, m_address} + args);
    // False both when pactl could not be started and when it ran too long; errorString() tells
    // which. Killing it and waiting keeps the QProcess from being destroyed while its child runs.
    if (!process.waitForFinished(timeoutMs)) {
        *error = u"pactl %1: %2"_s.arg(args.join(u' '), process.errorString());
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The exit code means nothing after a crash, so the status is looked at first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = u"pactl %1: %2%3"_s.arg(args.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()),
                                          output.trimmed());
        return std::nullopt;
    }
    return output;
}

// A `value` of nullopt removes the variable. The saved value makes the same distinction: nullopt
// for one that was not set, an empty array for one that was set but empty.
void PrivateSoundServer::setVariable(const char *name, const std::optional<QByteArray> &value)
{
    SavedVariable saved{QByteArray(name), std::nullopt};
    if (qEnvironmentVariableIsSet(name))
        saved.value = qgetenv(name);
    m_saved.push_back(saved);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// Works from any stage of start() and may be called repeatedly, as each part is skipped or does
// nothing when there is nothing to undo.
void PrivateSoundServer::stop()
{
    // Backwards, so that if a variable was changed twice, its oldest value is put back last and
    // stays.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->value)
            qputenv(it->name.constData(), *it->value);
        else
            qunsetenv(it->name.constData());
    }
    m_saved.clear();

    // Put at the end of the list, the main server is the first to go in the reverse loop:
    // pipewire-pulse, wireplumber, pipewire, then dbus-daemon, each before what it depends on.
    if (m_process)
        m_helpers.push_back(std::move(m_process));
    for (auto it = m_helpers.rbegin(); it != m_helpers.rend(); ++it) {
        QProcess &process = **it;
        if (process.state() == QProcess::NotRunning)
            continue;
        process.terminate();
        // A server frozen by hold(true) doesn't act on SIGTERM; it uses up these 5 s and is then
        // ended by SIGKILL, which works on stopped processes too.
        if (!process.waitForFinished(5000)) {
            std::fprintf(stderr, "%s ignored SIGTERM, killing it\n", qPrintable(process.program()));
            process.kill();
            process.waitForFinished(5000);
        }
    }
    m_helpers.clear();
    // An empty address makes pactl() and killPlaybackOn() refuse from now on.
    m_address.clear();
    // Last, since the processes had their sockets, logs and working directory in it.
    m_dir.reset();
}

bool PrivateSoundServer::isRunning() const
{
    // waitForFinished(0) notices an exit that no event loop has reported yet.
    return m_process && m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(0);
}

// Gives the number of playback streams it had the server end on `sink`: 0 if the sink had none, -1
// if the server or the sink could not be reached or a reply did not come.
int PrivateSoundServer::killPlaybackOn(const QString &sink) const
{
    if (m_address.isEmpty())
        return -1;
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "tavolin-test-killer");
    const QByteArray address = m_address.toLocal8Bit();
    int killed = -1;
    // Runs the loop until `done` holds. The callbacks below are called from in here, on this
    // thread, so they can write to local variables without a lock.
    auto run = [&](const std::function<bool()> &done) {
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
                return false;
        return done();
    };
    // The wait ends on success as well as on failure of the connection, so the state is asked once
    // more to tell them apart.
    if (pa_context_connect(context, address.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
        run([&] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) ||
                         pa_context_get_state(context) == PA_CONTEXT_READY; }) &&
        pa_context_get_state(context) == PA_CONTEXT_READY) {
        // libpulse calls a list callback once per entry and then with a nonzero eol and no entry.
        // An unknown sink thus sets `listed` but leaves sinkIndex invalid.
        struct Found {
            QByteArray sink;
            uint32_t sinkIndex = PA_INVALID_INDEX;
            std::vector<uint32_t> inputs;
            bool listed = false;
        } found;
        found.sink = sink.toLocal8Bit();
        pa_operation_unref(pa_context_get_sink_info_by_name(
            context, found.sink.constData(),
            [](pa_context *, const pa_sink_info *info, int eol, void *user) {
                auto *f = static_cast<Found *>(user);
                if (info)
                    f->sinkIndex = info->index;
                if (eol)
                    f->listed = true;
            },
            &found));
        run([&] { return found.listed; });
        // The flag is used again for the second query, and would otherwise end its wait at once.
        found.listed = false;
        pa_operation_unref(pa_context_get_sink_input_info_list(
            context,
            [](pa_context *, const pa_sink_input_info *info, int eol, void *user) {
                auto *f = static_cast<Found *>(user);
                if (info && info->sink == f->sinkIndex)
                    f->inputs.push_back(info->index);
                if (eol)
                    f->listed = true;
            },
            &found));
        if (found.sinkIndex != PA_INVALID_INDEX && run([&] { return found.listed; })) {
            // Each reply takes one off. With two streams it goes 2, 1, 0 and the result is 2; with
            // none the wait is over at once and the result is 0.
            int pending = int(found.inputs.size());
            for (uint32_t input : found.inputs)
                pa_operation_unref(pa_context_kill_sink_input(
                    context, input, [](pa_context *, int, void *user) { --*static_cast<int *>(user); }, &pending));
            if (run([&] { return pending == 0; }))
                killed = int(found.inputs.size());
        }
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return killed;
}

// A held server keeps its sockets open but answers nothing, so clients see it hang rather than
// disconnect.
void PrivateSoundServer::hold(bool held)
{
    // Without a running process the id is 0, and kill() with 0 would signal the test's whole
    // process group.
    if (m_process && m_process->processId() > 0)
        ::kill(pid_t(m_process->processId()), held ? SIGSTOP : SIGCONT);
}

// The logs come ordered by last change, oldest first, so the program that wrote most recently is
// at the end. After stop() the result is empty, as the files are gone.
QString PrivateSoundServer::log() const
{
    if (!m_dir)
        return {};
    QString all;
    for (const QFileInfo &f : QDir(m_dir->path()).entryInfoList({u"*.log"_s}, QDir::Files, QDir::Time | QDir::Reversed)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly))
            all += u"--- %1\n"_s.arg(f.fileName()) + QString::fromLocal8Bit(file.readAll());
    }
    return all;
}

namespace {
std::unique_ptr<PrivateSoundServer> g_server;
}

void SoundServerEnvironment::SetUp()
{
    // Handed to g_server only after a successful start, so server() never gives out one that
    // failed to start. The fatal failure below makes gtest skip the tests.
    auto server = std::make_unique<PrivateSoundServer>();
    QString error;
    if (!server->start(&error)) {
        std::fprintf(stderr, "cannot start the private sound server: %s\n", qPrintable(error));
        GTEST_FAIL() << "cannot start the private sound server: " << error.toStdString();
    }
    g_server = std::move(server);
}

void SoundServerEnvironment::TearDown()
{
    // Here, not at static destruction: QCoreApplication still exists.
    g_server.reset();
}

// Null before SetUp(), after a failed one and after TearDown().
PrivateSoundServer *SoundServerEnvironment::server()
{
    return g_server.get();
}

// Call it before RUN_ALL_TESTS(). The static registers the environment once however often this is
// called; gtest owns and deletes it.
SoundServerEnvironment *UseSoundServer()
{
    static auto *const environment = static_cast<SoundServerEnvironment *>(
        ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment));
    return environment;
}

} // namespace testsupport
