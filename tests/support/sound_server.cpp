#include "sound_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace testsupport {

void TieToParent(QProcess &process)
{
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
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), size) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace

PrivateSoundServer::PrivateSoundServer(const SoundServerOptions &options)
    : m_options(options)
{
}

PrivateSoundServer::~PrivateSoundServer()
{
    stop();
}

QString PrivateSoundServer::tcpAddress() const
{
    return m_tcpPort ? u"tcp:127.0.0.1:%1"_s.arg(m_tcpPort) : QString();
}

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
    if (base.size() > 60)
        base = u"/tmp"_s;
    m_dir = std::make_unique<QTemporaryDir>(base + u"/tavolin-pulse-XXXXXX"_s);
    if (!m_dir->isValid()) {
        *error = u"cannot create temporary directory: %1"_s.arg(m_dir->errorString());
        m_dir.reset();
        return false;
    }
    const QDir dir(m_dir->path());
    const QString socket = dir.filePath(u"native"_s);
    const QString clientConf = dir.filePath(u"client.conf"_s);
    const QString script = dir.filePath(u"server.pa"_s);
    const QString home = dir.filePath(u"home"_s);
    const QString runtime = dir.filePath(u"runtime"_s);
    for (const QString &sub : {home, runtime}) {
        if (!dir.mkpath(sub)) {
            *error = u"cannot create %1"_s.arg(sub);
            stop();
            return false;
        }
    }

    const QString sinkArgs = u"load-module module-null-sink sink_name=%1 rate=48000 "
                             "sink_properties=device.description=%2\n"_s;
    QString scriptText =
        u"load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"_s.arg(socket)
        + sinkArgs.arg(sinkA(), descriptionA()) + sinkArgs.arg(sinkB(), descriptionB())
        + u"set-default-sink %1\n"_s.arg(sinkA());
    if (m_options.listenOnTcp) {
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
    if (!writeFile(script, scriptText.toUtf8(), error)
        || !writeFile(clientConf, QByteArrayLiteral("autospawn = no\n"), error)) {
        stop();
        return false;
    }

    // Everything the daemon and its probe could find of the user's own sound
    // setup is either removed or redirected into our directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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

    m_environment = env;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(env);
    m_process->setWorkingDirectory(m_dir->path());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // A file, not a pipe: nobody has to drain it while tests run.
    m_process->setStandardErrorFile(dir.filePath(u"pulseaudio.log"_s));
    TieToParent(*m_process);
    m_process->start(u"pulseaudio"_s,
                     {u"--daemonize=no"_s, u"--system=no"_s, u"-n"_s, u"--exit-idle-time=-1"_s,
                      u"--use-pid-file=no"_s, u"--disable-shm=yes"_s, u"--realtime=no"_s,
                      u"--high-priority=no"_s, u"--log-target=stderr"_s, u"-F"_s, script});
    if (!m_process->waitForStarted(5000)) {
        *error = u"cannot run pulseaudio: %1"_s.arg(m_process->errorString());
        stop();
        return false;
    }

    m_address = u"unix:"_s + socket;
    const QDeadlineTimer deadline(10000);
    QString probeOutput;
    for (;;) {
        if (QFile::exists(socket)) {
            if (const auto info = pactl({u"info"_s}, &probeOutput, 2000)) {
                probeOutput = *info;
                break;
            }
        }
        if (deadline.hasExpired()) {
            *error = u"pulseaudio did not answer within 10 s; pactl said:\n%1\nserver log:\n%2"_s.arg(
                probeOutput, log());
            stop();
            return false;
        }
        // Also how we learn that it died: state() is only updated by waitFor*() or an event loop.
        if (m_process->waitForFinished(50)) {
            *error = u"pulseaudio exited during start-up:\n%1"_s.arg(log());
            stop();
            return false;
        }
    }
    if (!probeOutput.contains(u"Default Sink: "_s + sinkA())) {
        *error = u"pulseaudio runs, but its default sink is not %1:\n%2"_s.arg(sinkA(), probeOutput);
        stop();
        return false;
    }

    if (!m_options.takeOverEnvironment)
        return true;
    setVariable("PULSE_SERVER", m_address.toLocal8Bit());
    setVariable("PULSE_CLIENTCONFIG", clientConf.toLocal8Bit());
    // The user's choice of device would send our streams to a sink we do not have.
    setVariable("PULSE_SINK", std::nullopt);
    setVariable("PULSE_SOURCE", std::nullopt);
    return true;
}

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
    if (!process.waitForFinished(timeoutMs)) {
        *error = u"pactl %1: %2"_s.arg(args.join(u' '), process.errorString());
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = u"pactl %1: %2%3"_s.arg(args.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()),
                                          output.trimmed());
        return std::nullopt;
    }
    return output;
}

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

void PrivateSoundServer::stop()
{
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->value)
            qputenv(it->name.constData(), *it->value);
        else
            qunsetenv(it->name.constData());
    }
    m_saved.clear();

    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000)) {
                std::fprintf(stderr, "pulseaudio ignored SIGTERM, killing it\n");
                m_process->kill();
                m_process->waitForFinished(5000);
            }
        }
        m_process.reset();
    }
    m_address.clear();
    m_dir.reset();
}

bool PrivateSoundServer::isRunning() const
{
    // waitForFinished(0) notices an exit that no event loop has reported yet.
    return m_process && m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(0);
}

QString PrivateSoundServer::log() const
{
    if (!m_dir)
        return {};
    QFile file(QDir(m_dir->path()).filePath(u"pulseaudio.log"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

namespace {
std::unique_ptr<PrivateSoundServer> g_server;
}

void SoundServerEnvironment::SetUp()
{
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

PrivateSoundServer *SoundServerEnvironment::server()
{
    return g_server.get();
}

SoundServerEnvironment *UseSoundServer()
{
    static auto *const environment = static_cast<SoundServerEnvironment *>(
        ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment));
    return environment;
}

} // namespace testsupport
