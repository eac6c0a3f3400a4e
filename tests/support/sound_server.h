#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

// Makes a child process get SIGTERM when the thread that starts it ends, so a
// crashed or killed test program leaves no helper processes behind. Call
// before QProcess::start(), from the thread that outlives the child.
void TieToParent(QProcess &process);

enum class SoundServerKind
{
    // TAVOLIN_TEST_SOUND_SERVER decides: "pipewire", else PulseAudio.
    FromEnvironment,
    PulseAudio,
    // PipeWire with its PulseAudio server and WirePlumber, as Debian 12's
    // desktops run it, on a session bus of its own.
    PipeWire,
};

struct SoundServerOptions
{
    // Also accept clients over TCP on 127.0.0.1 (anyone from there, without a
    // cookie), as another machine's server would: a port that was free at
    // the first start, kept for every later start of the same server.
    bool listenOnTcp = false;
    // Point this process's PulseAudio clients at the server while it runs.
    // Off for a second server, which stands for another machine.
    bool takeOverEnvironment = true;
    SoundServerKind kind = SoundServerKind::FromEnvironment;
};

// A sound server of our own (a pulseaudio daemon, or PipeWire with its
// PulseAudio server), with two null sinks, reachable through a socket in a
// private temporary directory (and over TCP when asked). While it runs, this
// process's environment points PulseAudio clients (and PipeWire's own) at
// it, unless told otherwise.
class PrivateSoundServer
{
public:
    explicit PrivateSoundServer(const SoundServerOptions &options = {});
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Blocks until the server answers (at most about 10 s). May follow a
    // stop(): a fresh server then starts, on the same TCP port.
    bool start(QString *error);
    // Stops the server, removes its directory and restores the environment.
    void stop();
    bool isRunning() const;
    // Holds the process that answers clients (SIGSTOP), as a hung server
    // would, or lets it go on (SIGCONT).
    void hold(bool held);
    // Ends every client's playback on `sink` from the server's side, as a
    // failing device does; answers how many streams it ended, or -1.
    int killPlaybackOn(const QString &sink) const;
    bool isPipeWire() const { return m_kind == SoundServerKind::PipeWire; }
    // "PulseAudio" or "PipeWire", for what a test prints.
    QString kindName() const;

    QString sinkA() const { return QStringLiteral("tavolin_a"); }
    QString sinkB() const { return QStringLiteral("tavolin_b"); }
    QString descriptionA() const { return QStringLiteral("Tavolin-Test-A"); }
    QString descriptionB() const { return QStringLiteral("Tavolin-Test-B"); }
    // "unix:<dir>/native"; empty when not running.
    QString serverAddress() const { return m_address; }
    // "tcp:127.0.0.1:<port>" with listenOnTcp, also while stopped; empty otherwise.
    QString tcpAddress() const;
    // Runs pactl with `args` against this server; its output, or nothing and
    // *error (pactl's own words) when it failed or took longer than timeoutMs.
    std::optional<QString> pactl(const QStringList &args, QString *error = nullptr,
                                 int timeoutMs = 10000) const;
    // What the daemon (or PipeWire's processes) wrote to stderr, for failure messages.
    QString log() const;

private:
    struct SavedVariable
    {
        QByteArray name;
        std::optional<QByteArray> value;
    };

    void setVariable(const char *name, const std::optional<QByteArray> &value);
    // Starts `program` under the server's environment, its stderr in `<name>.log`.
    bool launch(QProcess &process, const QString &program, const QStringList &args, QString *error);
    bool startPulseAudio(const QString &script, QString *error);
    bool startPipeWire(QString *error);
    // Waits for pactl to answer, the server's process `watched` alive meanwhile.
    bool awaitAnswer(QProcess &watched, const QString &socket, QString *probeOutput, QString *error);

    const SoundServerOptions m_options;
    const SoundServerKind m_kind;
    quint16 m_tcpPort = 0; // chosen at the first start
    QProcessEnvironment m_environment; // the daemon's, and pactl's
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process; // the one that answers PulseAudio clients
    std::vector<std::unique_ptr<QProcess>> m_helpers; // PipeWire's others, in the order started
    QString m_address;
    std::vector<SavedVariable> m_saved;
};

// Runs one PrivateSoundServer around all tests of a program. A start failure
// is a fatal failure of the global set-up, so no test runs and the program
// fails with the reason.
class SoundServerEnvironment : public ::testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;

    // The running server, or nullptr outside SetUp()..TearDown().
    static PrivateSoundServer *server();
};

// Registers SoundServerEnvironment once per program, however many files ask:
//   static auto *const soundEnvironment = testsupport::UseSoundServer();
SoundServerEnvironment *UseSoundServer();

} // namespace testsupport
