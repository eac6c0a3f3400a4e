// How close to its second a due event is heard, and whether it is heard whole.
// Everything plays into sink A of a private sound server (part 7 into B too) and is timed from
// the sink's monitor:
//   1. the real program, one click every two seconds;
//   2. paplay started by a sleeper that wakes at each of those seconds, as a
//      reference player on the same sound server;
//   3. the real program with 32 events due in the same second;
//   4. the real program playing a 4 s tone three times, then paplay the same
//      file three times, with 2 and then 4 processes spinning on the CPU:
//      silent gaps inside the tones;
//   5. a sound started now (the event dialog's preview), in this process:
//      from the command to the first sound;
//   7. the real program ringing each click on both sinks at once (each
//      heard on its second, and the two together), then a tone on A at
//      100 % and at 50 % of its volume;
//   6. last, the same as 1 on a server aged by other clients' sounds.
// Goals are printed beside the figures; a missed goal does not fail the run.

#include "audio/audio_library.h"
#include "listening.h"
#include "monitor_recorder.h"
#include "engine/schedule.h"
#include "sound_server.h"
#include "engine/stream_opener.h"
#include "tone.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

using namespace Qt::StringLiterals;
using testsupport::MonitorRecorder;

namespace {

using namespace onset;

constexpr int kFileRate = 44100;
constexpr int kEvents = 20;
// Short sounds of other clients that age the server before the last part.
constexpr int kAgeCycles = 200;
// Two seconds apart: a short file may be played again at the next tick, and
// that repeat must not be taken for the following event.
constexpr int kSpacing = 2;
constexpr int kLeadSeconds = 6;       // program start-up and the recorder's 3 s
constexpr double kClickLevel = 0.5;
constexpr int kChordTones = 32;
constexpr int kChordRounds = 3;
constexpr double kChordLevel = 1.0 / 40.0;
constexpr double kChordSeconds = 0.25;
constexpr int kGapTones = 3;
constexpr double kGapToneSeconds = 4.0;
constexpr int kGapSpacing = 6;
constexpr double kGapMs = 3.0;       // silence this long inside a tone is a gap
constexpr double kQuietLevel = 0.01; // of full scale
constexpr int kNowStarts = 20;

double chordFrequency(int k)
{
    // 100 Hz apart: a 10 ms Goertzel window puts every other tone on a null.
    return 400.0 + 100.0 * k;
}

// Stereo s16 WAV at kFileRate; the sound starts at full level at sample 0
// (a cosine) and fades out over its last 2 ms so the end does not click.
bool writeTone(const QString &path, double freqHz, double level, double seconds)
{
    const int frames = int(std::lround(seconds * kFileRate));
    const int fade = kFileRate / 500;
    QByteArray data;
    data.reserve(frames * 4);
    for (int i = 0; i < frames; ++i) {
        double v = level * std::cos(2.0 * std::numbers::pi * freqHz * i / kFileRate);
        if (i >= frames - fade)
            v *= double(frames - 1 - i) / fade;
        const auto s = int16_t(std::lround(v * 32767.0));
        for (int c = 0; c < 2; ++c) {
            data.append(char(s & 0xff));
            data.append(char((s >> 8) & 0xff));
        }
    }
    auto le32 = [](QByteArray &b, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [](QByteArray &b, uint16_t v) {
        b.append(char(v & 0xff));
        b.append(char(v >> 8));
    };
    QByteArray out("RIFF");
    le32(out, uint32_t(36 + data.size()));
    out += "WAVEfmt ";
    le32(out, 16);
    le16(out, 1);
    le16(out, 2);
    le32(out, kFileRate);
    le32(out, kFileRate * 4);
    le16(out, 4);
    le16(out, 16);
    out += "data";
    le32(out, uint32_t(data.size()));
    out += data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

struct DueEvent {
    int second;
    QString file;
    QStringList outputs = {}; // its own; none: the schedule's
    int volume = 100;
};

QByteArray settingsXml(const std::vector<DueEvent> &events)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Schedule>\n  <Settings>\n"
                     "    <AudioDevice>0</AudioDevice>\n    <MinimiseToTray>0</MinimiseToTray>\n"
                     "    <StartMinimised>0</StartMinimised>\n  </Settings>\n  <Events>\n";
    int n = 0;
    for (const DueEvent &e : events) {
        xml += QStringLiteral("    <Event TimeSeconds=\"%1\" Name=\"Onset %2\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" "
                              "Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"%3\"")
                   .arg(e.second)
                   .arg(++n)
                   .arg(e.file.toHtmlEscaped())
                   .toUtf8();
        if (e.volume != 100)
            xml += QByteArray(" Volume=\"") + QByteArray::number(e.volume) + '"';
        if (e.outputs.isEmpty()) {
            xml += " />\n";
            continue;
        }
        xml += ">\n";
        for (const QString &output : e.outputs)
            xml += "      <Output Name=\"" + output.toHtmlEscaped().toUtf8() + "\" />\n";
        xml += "    </Event>\n";
    }
    xml += "  </Events>\n</Schedule>\n";
    return xml;
}

// The real program, from its own settings folder, playing on the private
// server's default sink. Lives until destroyed.
class Program {
public:
    bool start(const QString &configHome, const std::vector<DueEvent> &events)
    {
        const QString dir = configHome + u"/Kestrane/Tavolin"_s;
        QDir().mkpath(dir);
        QFile f(dir + u"/settings.xml"_s);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(settingsXml(events)) < 0) {
            say("cannot write %s\n", qPrintable(f.fileName()));
            return false;
        }
        f.close();
        // PULSE_SERVER, PULSE_CLIENTCONFIG come from the private server.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, configHome);
        process.setProcessEnvironment(env);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(configHome + u"/tavolin.log"_s);
        process.setStandardErrorFile(configHome + u"/tavolin.log"_s, QIODevice::Append);
        log = configHome + u"/tavolin.log"_s;
        testsupport::TieToParent(process);
        process.start(QStringLiteral(TAVOLIN_PROGRAM), {});
        if (!process.waitForStarted(5000)) {
            say("cannot start %s: %s\n", TAVOLIN_PROGRAM, qPrintable(process.errorString()));
            return false;
        }
        return true;
    }
    bool running() { return process.state() != QProcess::NotRunning && !process.waitForFinished(0); }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        const bool died = !running();
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(3000);
        }
        QFile f(log);
        if (died && f.open(QIODevice::ReadOnly))
            say("tavolin ended early (exit %d); its output:\n%s\n", process.exitCode(), f.readAll().constData());
    }
    ~Program() { stop(); }

private:
    QProcess process;
    QString log;
};

// The sound server's own view of a stream's buffering, for the report.
void printSinkInputLatency(const QString &server)
{
    QProcess pactl;
    pactl.start(u"pactl"_s, {u"-s"_s, server, u"list"_s, u"sink-inputs"_s});
    if (!pactl.waitForFinished(3000))
        return;
    const QStringList lines = QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(u'\n');
    QString app;
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(u"Sink Input #"_s))
            say("    sink input %s\n", qPrintable(t.mid(12)));
        if (t.startsWith(u"Buffer Latency:"_s) || t.startsWith(u"Sink Latency:"_s) || t.startsWith(u"Sample Spec"_s)
            || t.startsWith(u"application.name"_s) || t.startsWith(u"Sink:"_s))
            say("      %s\n", qPrintable(t));
    }
}

// The first second at which a program started now may be given an event:
// after its start-up and the monitor's warm-up.
int firstProgramSecond(const Listener &listener)
{
    return secondOfDay(listener.earliestEventMs()) + kLeadSeconds - 2;
}

// ---- 1. the program, one click a second --------------------------------------

std::vector<Click> measureProgram(const QString &work, const QString &click, const QString &server)
{
    avoidMidnight();
    Listener listener;
    if (!listener.start(u"tavolin_a"_s))
        return {};
    const int first = firstProgramSecond(listener);
    std::vector<DueEvent> events;
    std::vector<qint64> due;
    for (int i = 0; i < kEvents; ++i) {
        events.push_back({first + kSpacing * i, click});
        due.push_back(epochMsOfSecond(first + kSpacing * i));
    }
    Program program;
    const qint64 launched = nowMs();
    if (!program.start(work + u"/config-clicks"_s, events))
        return {};
    say("  program started %.1f s before the first event\n", (due.front() - launched) / 1000.0);
    sleepUntilMs(due[kEvents / 2] + 300);
    say("  while the program plays (pactl):\n");
    printSinkInputLatency(server);
    sleepUntilMs(due.back() + 1000);
    const Recording rec = listener.stop("program");
    if (!program.running())
        say("  the program was not running at the end\n");
    program.stop();
    return clickLags(rec, due);
}

// ---- 2. paplay from a precise sleeper -----------------------------------------

std::vector<Click> measurePaplay(const QString &click, const QString &server)
{
    avoidMidnight();
    Listener listener;
    if (!listener.start(u"tavolin_a"_s))
        return {};
    const qint64 first = (listener.earliestEventMs() / 1000 + 1) * 1000;
    std::vector<qint64> due;
    for (int i = 0; i < kEvents; ++i)
        due.push_back(first + kSpacing * i * 1000LL);
    const std::vector<pid_t> children = paplayAt(due, click, server);
    sleepUntilMs(due.back() + 1000);
    const Recording rec = listener.stop("paplay");
    for (const pid_t pid : children)
        waitpid(pid, nullptr, 0);
    return clickLags(rec, due);
}

// ---- 6. a server that has run a long time --------------------------------------

// A desktop's sound server runs for days, its sinks going from idle to
// running and back with every sound of every program. Here: short sounds
// from clients asking for assorted latencies, on both sinks, with quiet gaps
// between them, some long enough for the sink to settle idle.
void ageServer(const QString &click, const QString &server, int cycles)
{
    static const char *const latencies[] = {"5", "25", "200", "1000"};
    const qint64 began = nowMs();
    for (int i = 0; i < cycles; ++i) {
        const pid_t pid = spawn({"paplay", "--server=" + server.toLocal8Bit(), "-d", i % 3 ? "tavolin_a" : "tavolin_b",
                                 QByteArray("--latency-msec=") + latencies[i % 4], click.toLocal8Bit()});
        if (pid)
            waitpid(pid, nullptr, 0);
        QThread::msleep(i % 10 == 9 ? 1200 : 100);
    }
    say("  %d sounds in %.0f s\n", cycles, (nowMs() - began) / 1000.0);
}

// ---- 5. a sound started now, as the event dialog's preview does --------------

std::vector<Click> measureNow(const QString &click)
{
    avoidMidnight();
    if (!BASS_Init(1, 44100, 0, nullptr, nullptr)) {
        say("  cannot open output device 1: %s\n", AudioLastError());
        return {};
    }
    Listener listener;
    if (!listener.start(u"tavolin_a"_s))
        return {};
    TEvent preview;
    preview.AudioFile = click;
    std::vector<qint64> commands;
    // Off the whole seconds, at phases spread over one.
    qint64 t = (listener.earliestEventMs() / 1000 + 1) * 1000;
    // As in the window: the file opens on the pool, and the event loop runs
    // meanwhile to take it over.
    const auto runEventsUntilMs = [](qint64 epochMs) {
        QEventLoop loop;
        QTimer::singleShot(std::max<qint64>(0, epochMs - nowMs()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        sleepUntilMs(epochMs); // the rest of the last millisecond
    };
    for (int i = 0; i < kNowStarts; ++i) {
        t += kSpacing * 1000 + 37;
        runEventsUntilMs(t);
        const qint64 command = nowMs();
        preview.Stop(); // should the sound not have ended
        if (!preview.PlayOpenedOn(StreamOpener::pool()))
            say("  the preview did not start: %s\n", qPrintable(preview.LastError()));
        commands.push_back(command);
    }
    runEventsUntilMs(t + 1000);
    if (preview.Status() != csStopped || !preview.LastError().isEmpty())
        say("  the last preview did not end: %s\n", qPrintable(preview.LastError()));
    const Recording rec = listener.stop("now");
    return clickLags(rec, commands);
}

// ---- 7. one bell on two outputs; a bell at half its volume ---------------------

struct ZoneRun {
    std::vector<Click> onA, onB;
    std::vector<double> apart; // onset on A minus onset on B, where both were heard
    double halfDb = kInf;      // the tone's level at 50 % against 100 %, in dB
};

// The tone's RMS level from 200 to 800 ms after `dueMs`.
double toneLevel(const Recording &rec, qint64 dueMs)
{
    const size_t from = rec.indexAt(double(dueMs) + 200.0), to = rec.indexAt(double(dueMs) + 800.0);
    return to > from ? testsupport::RmsLevel(std::span(rec.samples).subspan(from, to - from)) : 0.0;
}

ZoneRun measureZones(const QString &work, const QString &click, const QString &tone, const QString &outputA,
                     const QString &outputB)
{
    ZoneRun run;
    avoidMidnight();
    Listener a, b;
    if (!a.start(u"tavolin_a"_s) || !b.start(u"tavolin_b"_s))
        return run;
    const int first = secondOfDay(std::max(a.earliestEventMs(), b.earliestEventMs())) + kLeadSeconds - 2;
    std::vector<DueEvent> events;
    std::vector<qint64> due;
    for (int i = 0; i < kEvents; ++i) {
        events.push_back({first + kSpacing * i, click, {outputA, outputB}});
        due.push_back(epochMsOfSecond(first + kSpacing * i));
    }
    const int full = first + kSpacing * kEvents, half = full + 2;
    events.push_back({full, tone, {outputA}, 100});
    events.push_back({half, tone, {outputA}, 50});
    Program program;
    if (!program.start(work + u"/config-zones"_s, events))
        return run;
    sleepUntilMs(epochMsOfSecond(half) + 1500);
    const Recording ra = a.stop("zone-a"), rb = b.stop("zone-b");
    program.stop();
    run.onA = clickLags(ra, due);
    run.onB = clickLags(rb, due);
    for (size_t i = 0; i < due.size(); ++i)
        if (run.onA[i].lag && run.onB[i].lag)
            run.apart.push_back(*run.onA[i].lag - *run.onB[i].lag);
    const double fullLevel = toneLevel(ra, epochMsOfSecond(full)), halfLevel = toneLevel(ra, epochMsOfSecond(half));
    if (fullLevel > 0 && halfLevel > 0)
        run.halfDb = 20.0 * std::log10(halfLevel / fullLevel);
    say("  tone levels on A: %.4f at 100 %%, %.4f at 50 %%\n", fullLevel, halfLevel);
    return run;
}

// ---- 4. gaps in long tones with the CPU busy ---------------------------------

struct Gaps {
    int tones = 0;      // heard
    int gaps = 0;       // silent stretches of kGapMs or more inside them
    double longest = 0; // ms
    double silent = 0;  // ms, in all gaps together
};

// Silent stretches between the first and the last loud sample of each tone.
Gaps findGaps(const Recording &rec, const std::vector<qint64> &dueMs)
{
    Gaps g;
    const auto quiet = int16_t(kQuietLevel * 32767);
    const auto minRun = size_t(kGapMs * MonitorRecorder::kRate / 1000);
    for (const qint64 t : dueMs) {
        const size_t from = rec.indexAt(double(t) - 100.0);
        const size_t to = rec.indexAt(double(t) + kGapToneSeconds * 1000 + 900.0);
        const std::span<const int16_t> part = std::span<const int16_t>(rec.samples).subspan(from, to - from);
        const auto first = testsupport::FirstLoudSample(part, 0.1);
        if (!first)
            continue;
        size_t last = part.size();
        while (last > *first && std::abs(part[last - 1]) < quiet)
            --last;
        ++g.tones;
        size_t run = 0;
        auto close = [&] {
            if (run >= minRun) {
                ++g.gaps;
                const double ms = run * 1000.0 / MonitorRecorder::kRate;
                g.longest = std::max(g.longest, ms);
                g.silent += ms;
            }
            run = 0;
        };
        for (size_t i = *first; i < last; ++i) {
            if (std::abs(part[i]) < quiet)
                ++run;
            else
                close();
        }
        close();
    }
    return g;
}

struct GapRun {
    int spinners = 0;
    Gaps program, paplay;
};

GapRun measureGaps(const QString &work, const QString &tone, const QString &server, int spinners)
{
    avoidMidnight();
    GapRun run;
    run.spinners = spinners;
    std::vector<pid_t> spinning;
    for (int i = 0; i < spinners; ++i)
        if (const pid_t pid = spawn({"sh", "-c", "while :; do :; done"}))
            spinning.push_back(pid);
    Listener listener;
    if (listener.start(u"tavolin_a"_s)) {
        const int first = firstProgramSecond(listener);
        std::vector<DueEvent> events;
        std::vector<qint64> programDue, paplayDue;
        for (int i = 0; i < kGapTones; ++i) {
            events.push_back({first + kGapSpacing * i, tone});
            programDue.push_back(epochMsOfSecond(first + kGapSpacing * i));
            paplayDue.push_back(epochMsOfSecond(first + kGapSpacing * (kGapTones + i)));
        }
        Program program;
        if (program.start(work + u"/config-gaps-%1"_s.arg(spinners), events)) {
            const std::vector<pid_t> players = paplayAt(paplayDue, tone, server);
            sleepUntilMs(paplayDue.back() + qint64(kGapToneSeconds * 1000) + 1000);
            const Recording rec = listener.stop("gaps");
            for (const pid_t pid : players)
                waitpid(pid, nullptr, 0);
            program.stop();
            run.program = findGaps(rec, programDue);
            run.paplay = findGaps(rec, paplayDue);
        }
    }
    for (const pid_t pid : spinning) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return run;
}

// ---- 4. thirty-two events in one second ------------------------------------------

struct ChordRound {
    int heard = 0;
    double mixOnset = kInf;      // first sound of the mix
    double lastToneOnset = kInf; // the latest of the 32 tones to start
    double firstToneOnset = kInf;
    std::vector<double> levels;
    std::vector<double> onsets; // in event order
};

ChordRound analyseChord(const Recording &rec, qint64 t)
{
    ChordRound r;
    constexpr int window = MonitorRecorder::kRate / 100; // 10 ms: 100 Hz neighbours fall on nulls
    constexpr int step = MonitorRecorder::kRate / 1000;  // 1 ms
    constexpr int heardWindow = MonitorRecorder::kRate / 20; // 50 ms
    const size_t from = rec.indexAt(double(t) - 50.0);
    const size_t heardFrom = rec.indexAt(double(t));
    const size_t to = rec.indexAt(double(t) + 1000.0);
    const std::span<const int16_t> all(rec.samples);
    if (auto hit = testsupport::FirstLoudSample(all.subspan(from, to - from), kChordLevel / 5))
        r.mixOnset = rec.timeAt(from + *hit) - double(t);
    for (int k = 0; k < kChordTones; ++k) {
        const double f = chordFrequency(k);
        // Heard: present at half its level or more somewhere in the second.
        double level = 0.0;
        for (size_t w = heardFrom; w + heardWindow <= to; w += 10 * step)
            level = std::max(level, testsupport::ToneLevel(all.subspan(w, heardWindow), f));
        r.levels.push_back(level);
        r.onsets.push_back(kInf);
        if (level < 0.5 * kChordLevel)
            continue;
        ++r.heard;
        // A tone at half level in a 10 ms window started 5 ms into it.
        double onset = kInf;
        for (size_t w = from; w + window <= to; w += step) {
            if (testsupport::ToneLevel(all.subspan(w, window), f) >= 0.5 * kChordLevel) {
                onset = rec.timeAt(w + window / 2) - double(t);
                break;
            }
        }
        r.onsets.back() = onset;
        r.lastToneOnset = std::max(r.lastToneOnset == kInf ? -kInf : r.lastToneOnset, onset);
        r.firstToneOnset = std::min(r.firstToneOnset, onset);
    }
    return r;
}

std::vector<ChordRound> measureChord(const QString &work, const QStringList &tones)
{
    avoidMidnight();
    Listener listener;
    if (!listener.start(u"tavolin_a"_s))
        return {};
    const int first = firstProgramSecond(listener);
    std::vector<DueEvent> events;
    std::vector<qint64> due;
    for (int round = 0; round < kChordRounds; ++round) {
        const int second = first + 2 * round;
        for (const QString &tone : tones)
            events.push_back({second, tone});
        due.push_back(epochMsOfSecond(second));
    }
    Program program;
    if (!program.start(work + u"/config-chord"_s, events))
        return {};
    sleepUntilMs(due.back() + 1000);
    const Recording rec = listener.stop("chord");
    program.stop();
    std::vector<ChordRound> rounds;
    for (const qint64 t : due)
        rounds.push_back(analyseChord(rec, t));
    return rounds;
}

const char *verdict(bool ok)
{
    return ok ? "PASS" : "FAIL";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);

    testsupport::PrivateSoundServer server;
    QString error;
    if (!server.start(&error)) {
        say("cannot start the private sound server: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir work;
    const QString click = work.filePath(u"click.wav"_s);
    if (!writeTone(click, 1000.0, kClickLevel, 0.15)) {
        say("cannot write %s\n", qPrintable(click));
        return 1;
    }
    QStringList tones;
    for (int k = 0; k < kChordTones; ++k) {
        tones << work.filePath(u"tone-%1.wav"_s.arg(int(chordFrequency(k))));
        if (!writeTone(tones.back(), chordFrequency(k), kChordLevel, kChordSeconds)) {
            say("cannot write %s\n", qPrintable(tones.back()));
            return 1;
        }
    }

    const QString longTone = work.filePath(u"tone-4s.wav"_s);
    const QString secondTone = work.filePath(u"tone-1s.wav"_s);
    for (const auto &[path, seconds] : {std::pair{longTone, kGapToneSeconds}, std::pair{secondTone, 1.0}})
        if (!writeTone(path, 440.0, 0.5, seconds)) {
            say("cannot write %s\n", qPrintable(path));
            return 1;
        }

    say("=== On %s ===\n", qPrintable(server.kindName()));
    say("Onset: time from an event's second to its first sound on sink A's monitor\n"
        "(%d events two seconds apart; a 0.15 s 1 kHz click at %.2f of full scale, onset at %.2f).\n"
        "Outputs keep about 200 ms written ahead; a due sound is armed seconds ahead and placed\n"
        "on the sample the device plays at its second.\n\n",
        kEvents, kClickLevel, kClickThreshold);

    say("[1/5] tavolin, the real program (%s)\n", TAVOLIN_PROGRAM);
    // ONSET_BENCH_ONLY=3,5 runs only those parts.
    const QStringList only = qEnvironmentVariable("ONSET_BENCH_ONLY").split(u',', Qt::SkipEmptyParts);
    auto wanted = [&](int part) { return only.isEmpty() || only.contains(QString::number(part)); };
    const auto program = wanted(1) ? measureProgram(work.path(), click, server.serverAddress()) : std::vector<Click>{};
    printLags(program);
    say("[2/5] paplay -d tavolin_a, started by a sleeper at each whole second\n");
    const auto paplay = wanted(2) ? measurePaplay(click, server.serverAddress()) : std::vector<Click>{};
    printLags(paplay);
    say("[3/5] 32 events due in the same second, tavolin again, %d rounds\n", kChordRounds);
    const auto chord = wanted(3) ? measureChord(work.path(), tones) : std::vector<ChordRound>{};
    for (size_t i = 0; i < chord.size(); ++i) {
        QString quiet;
        for (int k = 0; k < kChordTones; ++k)
            if (chord[i].levels[size_t(k)] < 0.5 * kChordLevel)
                quiet += u" %1 Hz (%2)"_s.arg(chordFrequency(k)).arg(chord[i].levels[size_t(k)] / kChordLevel, 0, 'f', 2);
        if (!quiet.isEmpty())
            say("    round %zu not heard:%s\n", i + 1, qPrintable(quiet));
        QString onsets;
        for (const double o : chord[i].onsets)
            onsets += u' ' + ms(o);
        say("    round %zu tone onsets, event order:%s\n", i + 1, qPrintable(onsets));
    }
    std::vector<GapRun> gapRuns;
    for (const int spinners : {2, 4}) {
        if (!wanted(4))
            break;
        say("[4/5] a %.0f s tone due %d times, then paplay of it %d times, %d processes spinning\n",
            kGapToneSeconds, kGapTones, kGapTones, spinners);
        gapRuns.push_back(measureGaps(work.path(), longTone, server.serverAddress(), spinners));
    }
    say("[5/5] a sound started now in this process (the event dialog's preview), %d times\n", kNowStarts);
    const auto now = wanted(5) ? measureNow(click) : std::vector<Click>{};
    printLags(now);

    ZoneRun zones;
    if (wanted(7)) {
        say("[7/7] %d events each on both sinks, then a 1 s tone on A at 100 %% and at 50 %%\n", kEvents);
        zones = measureZones(work.path(), click, secondTone, server.descriptionA(), server.descriptionB());
    }

    // ONSET_BENCH_AGE=N sets how many sounds age the server (0: none).
    const int ageCycles = qEnvironmentVariableIsSet("ONSET_BENCH_AGE") ? qEnvironmentVariableIntValue("ONSET_BENCH_AGE")
                                                                        : kAgeCycles;
    std::vector<Click> aged;
    if (wanted(6) && ageCycles > 0) {
        say("[6/6] the server plays %d short sounds of other clients, then tavolin again\n", ageCycles);
        ageServer(click, server.serverAddress(), ageCycles);
        aged = measureProgram(work.path(), click, server.serverAddress());
        printLags(aged);
    }

    const Summary sp = summarise(program), sr = summarise(paplay), sn = summarise(now), sa = summarise(aged);
    const Summary za = summarise(zones.onA), zb = summarise(zones.onB);
    std::vector<Click> apart;
    for (const double d : zones.apart)
        apart.push_back({d, std::nullopt});
    while (apart.size() < zones.onA.size()) // a bell not heard on both is endlessly apart
        apart.push_back({});
    const Summary zd = summarise(apart);
    say("\nOnset, ms after the second (or the command)   heard      min      p50      p95      max   |p95|  twice\n");
    printRow("tavolin, due events", sp);
    printRow("paplay from a whole-second sleeper", sr);
    printRow("tavolin's preview, from the command", sn);
    if (!aged.empty())
        printRow(qPrintable(u"tavolin, the server aged by %1 sounds"_s.arg(ageCycles)), sa);
    if (!zones.onA.empty()) {
        printRow("tavolin, one bell on two outputs: on A", za);
        printRow("tavolin, one bell on two outputs: on B", zb);
        printRow("  the same: onset on A minus onset on B", zd);
    }

    say("\n32 events in one second     heard   mix onset   first tone   last tone (ms after the second)\n");
    bool allHeard = !chord.empty();
    double worstDistance = chord.empty() ? kInf : 0.0;
    for (size_t i = 0; i < chord.size(); ++i) {
        const ChordRound &r = chord[i];
        say("  round %zu                   %2d/%d   %9s   %10s   %9s\n", i + 1, r.heard, kChordTones,
            qPrintable(ms(r.mixOnset)), qPrintable(ms(r.firstToneOnset)), qPrintable(ms(r.lastToneOnset)));
        allHeard = allHeard && r.heard == kChordTones;
        // The tones' own onsets come from 10 ms windows that their neighbours
        // leak into while they start, which reads a few ms early; the mix's
        // first sound is timed like the clicks. So: the mix's distance from
        // the second, plus how far apart the tones started.
        worstDistance = std::max(worstDistance, std::abs(r.mixOnset) + (r.lastToneOnset - r.firstToneOnset));
    }
    say("  (each tone within |mix onset| + (last tone - first tone) of the second)\n");

    say("\nGaps of %.0f ms or more in a %.0f s tone    spinners   tones   gaps   longest   silent in all\n", kGapMs,
        kGapToneSeconds);
    bool noGaps = gapRuns.size() == 2;
    for (const GapRun &r : gapRuns) {
        for (const auto &[name, g] : {std::pair{"tavolin", r.program}, std::pair{"paplay", r.paplay}}) {
            say("  %-40s %8d   %2d/%d   %4d   %5.1f ms   %7.1f ms\n", name, r.spinners, g.tones, kGapTones, g.gaps,
                g.longest, g.silent);
        }
        noGaps = noGaps && r.program.tones == kGapTones && r.program.gaps == 0;
    }

    say("\nGoals                                         measured      goal   verdict\n");
    say("  due events: p95 of |onset - second|         %9s  <= %6s   %s\n", qPrintable(ms(sp.absP95)), "5.0",
        verdict(sp.absP95 <= 5.0));
    say("  32 events in one second: all heard          %9s  == %6s   %s\n",
        qPrintable(u"%1/%2"_s.arg(chord.empty() ? 0 : std::min_element(chord.begin(), chord.end(), [](auto &a, auto &b) { return a.heard < b.heard; })->heard).arg(kChordTones)),
        qPrintable(u"%1/%1"_s.arg(kChordTones)), verdict(allHeard));
    say("  32 events in one second: worst distance     %9s  <= %6s   %s\n", qPrintable(ms(worstDistance)), "5.0",
        verdict(worstDistance <= 5.0));
    say("  gaps in the tones, 2 and 4 spinning         %9d  == %6d   %s\n",
        std::accumulate(gapRuns.begin(), gapRuns.end(), 0, [](int n, const GapRun &r) { return n + r.program.gaps; }), 0,
        verdict(noGaps));
    say("  preview: p95 from the command               %9s  <= %6s   %s\n", qPrintable(ms(sn.p95)), "50.0",
        verdict(sn.p95 <= 50.0));
    if (!aged.empty())
        say("  due events on the aged server: p95 |error|  %9s  <= %6s   %s\n", qPrintable(ms(sa.absP95)), "5.0",
            verdict(sa.absP95 <= 5.0));
    if (wanted(7)) {
        say("  two outputs: p95 |onset - second| on A     %9s  <= %6s   %s\n", qPrintable(ms(za.absP95)), "5.0",
            verdict(za.absP95 <= 5.0));
        say("  two outputs: p95 |onset - second| on B     %9s  <= %6s   %s\n", qPrintable(ms(zb.absP95)), "5.0",
            verdict(zb.absP95 <= 5.0));
        say("  two outputs: p95 |onset A - onset B|       %9s  <= %6s   %s\n", qPrintable(ms(zd.absP95)), "3.0",
            verdict(zd.absP95 <= 3.0));
        say("  volume 50 %% against 100 %%, dB             %9s  == %6s   %s\n",
            qPrintable(std::isfinite(zones.halfDb) ? QString::number(zones.halfDb, 'f', 2) : u"--"_s), "-6.0+-0.5",
            verdict(std::abs(zones.halfDb + 6.0) <= 0.5));
    }
    say("(unheard events count as endlessly late)\n");
    return 0;
}
