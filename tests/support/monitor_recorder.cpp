#include "monitor_recorder.h"

#include <algorithm>

#include "sound_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

std::vector<int16_t> readSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<int16_t> samples(size_t(bytes.size()) / sizeof(int16_t));
    // s16le on a little-endian host: the bytes are the samples.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(int16_t));
    return samples;
}

} // namespace

MonitorRecorder::MonitorRecorder(const QString &serverAddress)
    : m_address(serverAddress)
{
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(const QString &sink, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (m_process) {
        *error = u"recorder already running"_s;
        return false;
    }
    const QString address = m_address.isEmpty() ? qEnvironmentVariable("PULSE_SERVER") : m_address;
    if (address.isEmpty()) {
        *error = u"no server address and PULSE_SERVER is not set; start PrivateSoundServer first"_s;
        return false;
    }

    // PipeWire's PulseAudio server records from another source rather than
    // refuse one it does not have: ask first.
    {
        QProcess sources;
        TieToParent(sources);
        sources.start(u"pactl"_s, {u"--server=%1"_s.arg(address), u"list"_s, u"short"_s, u"sources"_s});
        if (!sources.waitForFinished(5000) || sources.exitCode() != 0) {
            *error = u"pactl could not list the sources: %1"_s.arg(QString::fromLocal8Bit(sources.readAllStandardError()));
            return false;
        }
        const QString monitor = sink + u".monitor"_s;
        const QStringList lines = QString::fromLocal8Bit(sources.readAllStandardOutput()).split(u'\n');
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const QString &line) { return line.section(u'\t', 1, 1) == monitor; })) {
            *error = u"no source %1 on the server"_s.arg(monitor);
            return false;
        }
    }
    m_error.clear();
    m_recorded = 0;
    m_stoppedAtMs = 0;
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        *error = u"cannot create temporary directory: %1"_s.arg(m_dir->errorString());
        m_dir.reset();
        return false;
    }
    m_file = QDir(m_dir->path()).filePath(u"monitor.raw"_s);

    m_process = std::make_unique<QProcess>();
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(m_file);
    TieToParent(*m_process);
    // A low latency keeps the recording close to real time on PulseAudio. On
    // PipeWire it would shrink the whole graph's quantum to a few
    // milliseconds, which a busy machine cannot keep, and the gaps heard
    // would be the recorder's doing; there it asks for no less than the
    // graph's usual quantum.
    const bool pipewire = qgetenv("TAVOLIN_TEST_SOUND_SERVER") == "pipewire";
    m_process->start(u"parec"_s, {u"--server=%1"_s.arg(address), u"-d"_s, sink + u".monitor"_s,
                                  pipewire ? u"--latency-msec=30"_s : u"--latency-msec=2"_s, u"--format=s16le"_s,
                                  u"--rate=%1"_s.arg(kRate), u"--channels=1"_s, u"--raw"_s});
    if (!m_process->waitForStarted(5000)) {
        *error = u"cannot run parec: %1"_s.arg(m_process->errorString());
        m_process.reset();
        m_dir.reset();
        return false;
    }
    // A wrong sink or an unreachable server ends parec at once; say so here
    // rather than hand back an empty recording later.
    if (m_process->waitForFinished(200)) {
        *error = u"parec ended at once (exit code %1): %2"_s.arg(m_process->exitCode())
                     .arg(QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed());
        m_process.reset();
        m_dir.reset();
        return false;
    }
    return true;
}

bool MonitorRecorder::waitUntilLive(QString *error, int timeoutMs)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (!m_process) {
        *error = u"recorder not started"_s;
        return false;
    }
    // Live once the file has grown in each of a few looks in a row, by no
    // more than a block that real time accounts for: in the idle sink's
    // long blocks it grows by seconds at once, then not at all.
    constexpr int kLookMs = 40;
    constexpr qint64 kMostPerLook = qint64(kRate) * 2 / 5; // 200 ms of samples, in bytes
    constexpr int kLooksInARow = 4;
    const QDeadlineTimer deadline(timeoutMs);
    qint64 size = 0;
    int inARow = 0;
    while (inARow < kLooksInARow) {
        if (m_process->waitForFinished(kLookMs)) {
            *error = u"parec ended (exit code %1): %2"_s.arg(m_process->exitCode())
                         .arg(QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed());
            return false;
        }
        const qint64 now = QFileInfo(m_file).size();
        inARow = size > 0 && now > size && now - size <= kMostPerLook ? inARow + 1 : 0;
        size = now;
        if (deadline.hasExpired()) {
            *error = size ? u"the monitor gave no steady stream of samples within %1 ms"_s.arg(timeoutMs)
                          : u"no sound data from the monitor within %1 ms"_s.arg(timeoutMs);
            return false;
        }
    }
    return true;
}

std::vector<int16_t> MonitorRecorder::stop()
{
    if (!m_process)
        return {};
    m_stoppedAtMs = QDateTime::currentMSecsSinceEpoch();
    const bool endedEarly = !isRecording();
    if (!endedEarly) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    // parec ends with 0 on SIGTERM; anything else means the recording broke off.
    if (endedEarly || m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0) {
        m_error = u"parec %1 (exit code %2): %3"_s
                      .arg(endedEarly ? u"ended before stop()"_s : u"failed"_s)
                      .arg(m_process->exitCode())
                      .arg(QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed());
    }
    std::vector<int16_t> samples = readSamples(m_file);
    m_recorded = samples.size();
    m_process.reset();
    m_dir.reset();
    return samples;
}

std::vector<int16_t> MonitorRecorder::samplesSoFar() const
{
    return m_process ? readSamples(m_file) : std::vector<int16_t>{};
}

size_t MonitorRecorder::countSoFar() const
{
    return size_t(QFileInfo(m_file).size()) / sizeof(int16_t);
}

bool MonitorRecorder::isRecording() const
{
    // waitForFinished(0) notices an exit that no event loop has reported yet.
    return m_process && m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(0);
}

QDateTime MonitorRecorder::timeOfSample(size_t index) const
{
    const double samplesBeforeStop = double(m_recorded) - double(index);
    const qint64 ms = m_stoppedAtMs - std::llround(samplesBeforeStop * 1000.0 / kRate);
    return QDateTime::fromMSecsSinceEpoch(ms);
}

} // namespace testsupport
