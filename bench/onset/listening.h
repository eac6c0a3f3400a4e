#pragma once
// What the onset benchmark's parts share: the wall clock, a recording of sink
// A's monitor placed against it, and the onsets found in it.

#include "monitor_recorder.h"
#include "pipewire_recorder.h"
#include "tone.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <thread>
#include <vector>

extern char **environ;

namespace onset {

using namespace Qt::StringLiterals;
using testsupport::MonitorRecorder;

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kClickThreshold = 0.1;

inline void say(const char *format, auto... args)
{
    std::printf(format, args...);
    std::fflush(stdout);
}

inline qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Second of the day of local time, and its epoch time in ms.
inline int secondOfDay(qint64 epochMs)
{
    return QDateTime::fromMSecsSinceEpoch(epochMs).time().msecsSinceStartOfDay() / 1000;
}

inline qint64 epochMsOfSecond(int second)
{
    return QDateTime(QDate::currentDate(), QTime::fromMSecsSinceStartOfDay(second * 1000)).toMSecsSinceEpoch();
}

inline void sleepUntilMs(qint64 epochMs)
{
    timespec ts{time_t(epochMs / 1000), long(epochMs % 1000) * 1000000L};
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// Event times must not cross midnight: the schedule's seconds would wrap.
inline void avoidMidnight()
{
    const int left = 86400 - secondOfDay(nowMs());
    if (left < 150) {
        say("waiting %d s for midnight to pass\n", left + 2);
        sleepUntilMs(nowMs() + (left + 2) * 1000LL);
    }
}

// Starts a program found on the PATH; answers its pid, or 0.
inline pid_t spawn(std::vector<QByteArray> args)
{
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

// paplay of `file` on sink A, started by a sleeper at each of `moments`.
inline std::vector<pid_t> paplayAt(const std::vector<qint64> &moments, const QString &file, const QString &server)
{
    std::vector<pid_t> players;
    for (const qint64 t : moments) {
        sleepUntilMs(t);
        if (const pid_t pid = spawn({"paplay", "--server=" + server.toLocal8Bit(), "-d", "tavolin_a", file.toLocal8Bit()}))
            players.push_back(pid);
        else
            say("  cannot start paplay\n");
    }
    return players;
}

// A recording with the wall-clock moments at which it had reached given
// lengths. A monitor's sample count does not keep exact time over a minute
// (it gains some hundred parts per million while our output plays), so every
// sample is placed from the nearest such moment after it, a few hundred
// milliseconds away, not from the end of the recording.
struct Recording {
    struct Anchor {
        double wallMs;
        double samples;
    };
    std::vector<int16_t> samples;
    std::vector<Anchor> anchors; // in time order
    const Anchor &after(double samples) const
    {
        for (const Anchor &a : anchors)
            if (a.samples >= samples)
                return a;
        return anchors.back();
    }
    size_t indexAt(double epochMs) const
    {
        const Anchor *at = &anchors.back();
        for (const Anchor &a : anchors)
            if (a.wallMs >= epochMs) {
                at = &a;
                break;
            }
        const double i = at->samples - (at->wallMs - epochMs) * MonitorRecorder::kRate / 1000.0;
        return size_t(std::clamp(i, 0.0, double(samples.size())));
    }
    double timeAt(size_t index) const
    {
        const Anchor &a = after(double(index));
        return a.wallMs - (a.samples - double(index)) * 1000.0 / MonitorRecorder::kRate;
    }
};

// On PipeWire a recorder on the graph's own clock, which places every buffer
// itself; on PulseAudio the monitor through parec, placed by the moments it
// was seen to reach its lengths.
class Listener {
public:
    ~Listener() { stopNoting(); }
    bool start(const QString &sink)
    {
        QString error;
        if (onPipeWire) {
            if (!native.start(sink, &error)) {
                say("cannot record %s: %s\n", qPrintable(sink), qPrintable(error));
                return false;
            }
            liveSinceMs = nowMs();
            return true;
        }
        if (!recorder.start(sink, &error) || !recorder.waitUntilLive(&error)) {
            say("cannot record %s: %s\n", qPrintable(sink), qPrintable(error));
            return false;
        }
        liveSinceMs = nowMs();
        noting = true;
        noter = std::thread([this] {
            std::unique_lock lock(mutex);
            while (noting) {
                const size_t n = recorder.countSoFar();
                anchors.push_back({double(nowMs()), double(n)});
                wake.wait_for(lock, std::chrono::milliseconds(100));
            }
        });
        return true;
    }
    // The first event must be at least this late for the monitor to keep up.
    qint64 earliestEventMs() const { return liveSinceMs + 3000; }
    Recording stop(const char *name)
    {
        stopNoting();
        Recording r;
        std::vector<testsupport::PipeWireRecorder::Anchor> placed;
        r.samples = onPipeWire ? native.stop(&placed) : recorder.stop();
        for (const auto &a : placed)
            anchors.push_back({a.wallMs, a.samples});
        // For a look at the sound itself: ONSET_BENCH_DUMP=<folder>.
        if (const QString dump = qEnvironmentVariable("ONSET_BENCH_DUMP"); !dump.isEmpty()) {
            QFile f(dump + u'/' + QLatin1String(name) + u".s16"_s);
            if (f.open(QIODevice::WriteOnly))
                f.write(reinterpret_cast<const char *>(r.samples.data()), qint64(r.samples.size() * 2));
        }
        if (!recorder.error().isEmpty())
            say("recorder: %s\n", qPrintable(recorder.error()));
        if (!r.samples.empty() && !anchors.empty()) {
            const size_t n = r.samples.size();
            if (!onPipeWire)
                anchors.push_back({double(recorder.timeOfSample(n).toMSecsSinceEpoch()), double(n)});
            r.anchors = anchors;
            const Recording::Anchor &first = anchors.front(), &last = anchors.back();
            say("  [%s] %.1f s recorded; the monitor ran at %+.0f ppm of the wall clock\n", name,
                n / double(MonitorRecorder::kRate),
                1e6 * ((last.samples - first.samples) * 1000.0 / MonitorRecorder::kRate /
                           (last.wallMs - first.wallMs) - 1.0));
        }
        return r;
    }

private:
    void stopNoting()
    {
        {
            std::lock_guard lock(mutex);
            noting = false;
        }
        wake.notify_all();
        if (noter.joinable())
            noter.join();
    }

    const bool onPipeWire = qgetenv("TAVOLIN_TEST_SOUND_SERVER") == "pipewire";
    MonitorRecorder recorder;
    testsupport::PipeWireRecorder native;
    qint64 liveSinceMs = 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool noting = false;
    std::vector<Recording::Anchor> anchors;
    std::thread noter;
};

struct Click {
    std::optional<double> lag;   // first sound after the second
    std::optional<double> again; // a second start of the same event, if any
};

// Lag of the first loud sample after each scheduled time; none when nothing
// was heard from 100 ms before to 900 ms after it. A sound starting again up
// to 1.5 s after the second is the same event played twice.
inline std::vector<Click> clickLags(const Recording &rec, const std::vector<qint64> &dueMs)
{
    std::vector<Click> clicks;
    const std::span<const int16_t> all(rec.samples);
    for (const qint64 t : dueMs) {
        Click c;
        const size_t from = rec.indexAt(double(t) - 100.0);
        const size_t to = rec.indexAt(double(t) + 900.0);
        if (const auto hit = testsupport::FirstLoudSample(all.subspan(from, to - from), kClickThreshold)) {
            c.lag = rec.timeAt(from + *hit) - double(t);
            // Past the click's 150 ms and its silence-to-silence settling.
            const size_t next = rec.indexAt(double(t) + *c.lag + 250.0);
            const size_t end = rec.indexAt(double(t) + 1500.0);
            if (next < end) {
                if (const auto re = testsupport::FirstLoudSample(all.subspan(next, end - next), kClickThreshold))
                    c.again = rec.timeAt(next + *re) - double(t);
            }
        }
        clicks.push_back(c);
    }
    return clicks;
}

struct Summary {
    int heard = 0;
    int total = 0;
    int twice = 0;
    double p50 = kInf, p95 = kInf, max = kInf, min = kInf;
    double absP95 = kInf; // of the distance from the second, early or late
};

// Unheard events count as endlessly late: a bell that never rings is the worst.
inline Summary summarise(const std::vector<Click> &clicks)
{
    Summary s;
    s.total = int(clicks.size());
    std::vector<double> v, distance;
    for (const Click &c : clicks) {
        v.push_back(c.lag.value_or(kInf));
        distance.push_back(std::abs(c.lag.value_or(kInf)));
        s.heard += c.lag.has_value();
        s.twice += c.again.has_value();
    }
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    auto rank = [&](double q) { return v[size_t(std::max(0.0, std::ceil(q * v.size()) - 1))]; };
    s.p50 = rank(0.50);
    s.p95 = rank(0.95);
    s.max = v.back();
    s.min = v.front();
    std::sort(distance.begin(), distance.end());
    s.absP95 = distance[size_t(std::max(0.0, std::ceil(0.95 * distance.size()) - 1))];
    return s;
}

inline QString ms(double v)
{
    return std::isfinite(v) ? QString::number(v, 'f', 1) : u"--"_s;
}

inline void printRow(const char *name, const Summary &s)
{
    say("  %-44s %3d/%-3d %8s %8s %8s %8s %8s   %3d\n", name, s.heard, s.total, qPrintable(ms(s.min)),
        qPrintable(ms(s.p50)), qPrintable(ms(s.p95)), qPrintable(ms(s.max)), qPrintable(ms(s.absP95)), s.twice);
}

inline void printLags(const std::vector<Click> &clicks)
{
    QString line = u"    lags:"_s, again;
    for (const Click &c : clicks) {
        line += u' ' + (c.lag ? QString::number(*c.lag, 'f', 1) : u"miss"_s);
        if (c.again)
            again += u' ' + QString::number(*c.again, 'f', 1);
    }
    say("%s\n", qPrintable(line));
    if (!again.isEmpty())
        say("    played again at:%s\n", qPrintable(again));
}

} // namespace onset
