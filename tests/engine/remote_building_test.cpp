// Ringing a second building: its machine's speakers reach the bell machine
// as a tunnel sink of the sound server, an output like any other. Here the
// second building's machine is a second private server on the loopback,
// reached over TCP, and the bells are heard on its sink.

#include "engine/audio_devices.h"
#include "engine/event_list.h"
#include "fixtures.h"
#include "monitor_recorder.h"
#include "engine/audio_stream.h"
#include "engine/event.h"
#include "core/outputs.h"
#include "engine/schedule.h"
#include "sound_server.h"
#include "tone.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

using testsupport::MonitorRecorder;
using testsupport::PrivateSoundServer;

auto *const soundEnvironment = testsupport::UseSoundServer();

const QString kBuilding = QStringLiteral("Building B");
const QString kTunnelSink = QStringLiteral("building_b");
constexpr double kBellHz = 880;
// How far ahead a bell is set: time for the ticker to open and arm it.
constexpr int kLeadSeconds = 4;
// A bell is heard on its second, through the tunnel too (measured: within
// some 20 ms). Loose, for a busy machine.
constexpr qint64 kOnItsSecondMs = 500;

struct Outcome {
    TBellOutcome Kind;
    qint64 DueMs;
    QString Reason;
};

// Sets the event to ring a few seconds from now and waits until it has rung
// and played to its end; `meanwhile` runs once its sound is armed, some 2.5 s
// before its second. Answers its moment, in ms since 1970.
qint64 RingSoon(TEvent &event, const std::vector<Outcome> &outcomes, const std::function<void()> &meanwhile = {})
{
    const qint64 dueMs = (QDateTime::currentMSecsSinceEpoch() / 1000 + kLeadSeconds) * 1000;
    event.TimeSeconds = uint32_t(QDateTime::fromMSecsSinceEpoch(dueMs).time().msecsSinceStartOfDay() / 1000);
    const size_t before = outcomes.size();
    if (meanwhile) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return event.Prepared() && QDateTime::currentMSecsSinceEpoch() >= dueMs - 2500; }, kLeadSeconds * 1000))
            << "not armed ahead";
        meanwhile();
    }
    const bool rang = QTest::qWaitFor(
        [&] { return outcomes.size() > before && event.Status() == csStopped; }, (kLeadSeconds + 10) * 1000);
    EXPECT_TRUE(rang) << "the bell due at " << QDateTime::fromMSecsSinceEpoch(dueMs).toString(Qt::ISODate).toStdString()
                      << " did not ring and end";
    QTest::qWait(300); // its tail, through the tunnel too
    return dueMs;
}

// What a stopped recorder heard from `fromMs` to `toMs` (wall clock).
std::span<const int16_t> Between(const MonitorRecorder &recorder, const std::vector<int16_t> &samples, qint64 fromMs,
                                 qint64 toMs)
{
    const qint64 startMs = recorder.timeOfSample(0).toMSecsSinceEpoch();
    const auto index = [&](qint64 ms) {
        return size_t(std::clamp<qint64>((ms - startMs) * MonitorRecorder::kRate / 1000, 0, qint64(samples.size())));
    };
    return std::span(samples).subspan(index(fromMs), index(toMs) - index(fromMs));
}

// Where the bell due at `dueMs` was heard: ms after its moment, when it was.
// A whole second of it, not a click.
std::optional<qint64> HeardAfter(const MonitorRecorder &recorder, const std::vector<int16_t> &samples, qint64 dueMs,
                                 const char *where)
{
    const auto window = Between(recorder, samples, dueMs - 1000, dueMs + 4000);
    const auto loud = testsupport::FirstLoudSample(window, 0.05);
    if (!loud)
        return std::nullopt;
    const double level = testsupport::ToneLevel(window.subspan(*loud, std::min<size_t>(window.size() - *loud,
                                                                                     MonitorRecorder::kRate * 9 / 10)),
                                                kBellHz);
    const size_t index = size_t(window.data() - samples.data()) + *loud;
    const qint64 afterMs = recorder.timeOfSample(index).toMSecsSinceEpoch() - dueMs;
    std::printf("bell heard on %s %lld ms after its second, %.0f Hz level %.3f\n", where,
                static_cast<long long>(afterMs), kBellHz, level);
    // A tone, not a click: the stream to the other building loses a little of
    // it on a busy machine, so the bar sits well below the tone's own level.
    if (level < 0.02)
        return std::nullopt;
    return afterMs;
}

// Recording of a server's sink, live before the bell.
void Record(MonitorRecorder &recorder, const QString &sink)
{
    QString error;
    ASSERT_TRUE(recorder.start(sink, &error)) << error.toStdString();
    ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();
}

// The other building's machine goes away and comes back while the program
// runs: meanwhile the bells ring here, on the default output, and say so,
// even one due moments after the link dropped; once it is back they ring
// there again, with nothing restarted.
TEST(RemoteBuilding, BellsRingInTheOtherBuildingAgainOnceItsMachineIsBack)
{
    PrivateSoundServer &local = *soundEnvironment->server();
    PrivateSoundServer remote({.listenOnTcp = true, .takeOverEnvironment = false});
    QString error;
    ASSERT_TRUE(remote.start(&error)) << error.toStdString();

    // What the README has the user load on the bell machine: on PulseAudio a
    // tunnel that comes back by itself; on PipeWire one that a script loads
    // again whenever it is missing.
    const auto loadTunnel = [&]() -> std::optional<QString> {
        QStringList args{QStringLiteral("load-module"),
                         local.isPipeWire() ? QStringLiteral("module-tunnel-sink") : QStringLiteral("module-tunnel-sink-new"),
                         QStringLiteral("server=") + remote.tcpAddress(), QStringLiteral("sink=") + remote.sinkB(),
                         QStringLiteral("sink_name=") + kTunnelSink,
                         QStringLiteral("sink_properties='device.description=\"%1\"'").arg(kBuilding)};
        if (!local.isPipeWire())
            args << QStringLiteral("reconnect_interval_ms=500");
        return local.pactl(args, &error);
    };
    auto module = loadTunnel();
    ASSERT_TRUE(module) << error.toStdString();
    const auto unload = qScopeGuard([&] { local.pactl({QStringLiteral("unload-module"), module->trimmed()}); });
    const auto tunnelListed = [&] {
        return local.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
            .value_or(QString())
            .contains(kTunnelSink);
    };
    ASSERT_TRUE(QTest::qWaitFor(tunnelListed, 10000)) << "the tunnel did not reach the other server\n"
                                                      << local.log().toStdString();

    QTemporaryDir media;
    ASSERT_TRUE(media.isValid());
    const QString bell = testsupport::MakeTone(media.path(), QStringLiteral("bell.wav"), kBellHz, 1.0, 44100, 2, {}, &error);
    ASSERT_FALSE(bell.isEmpty()) << error.toStdString();

    TSchedule schedule; // the system's clock: sounds are armed on the wall clock
    auto owned = std::make_unique<TEvent>();
    TEvent &event = *owned;
    event.TimeSeconds = kNoTimeOfDay; // set to a coming second for each bell
    event.Mon = event.Tue = event.Wed = event.Thu = event.Fri = event.Sat = event.Sun = true;
    event.AudioFile = bell;
    schedule.Regular().Events.Add(std::move(owned));
    std::vector<Outcome> outcomes;
    schedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome kind, const QDateTime &due, const TMessage &reason) {
        outcomes.push_back({kind, due.toMSecsSinceEpoch(), reason.English()});
    };
    // Chosen in the settings by its name; the number stored beside it is of
    // no account (it is the default output's here).
    schedule.SetAudioDevice(0, kBuilding);
    TAudioOutputs outputs(schedule);
    QStringList notices;
    outputs.OnNotice = [&](const TMessage &notice, bool, const QString &) { notices << notice.English(); };
    outputs.Start({});
    // On a busy machine the server's answer may come after the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs.Devices().Names.contains(kBuilding); }, 10000))
        << outputs.Devices().Names.join(u", ").toStdString();
    const qsizetype position = outputs.Devices().Names.indexOf(kBuilding);
    ASSERT_EQ(schedule.PlayingDevice(), outputs.Devices().DeviceIndexAt(position));

    // The default output is heard throughout, to tell where each bell went.
    MonitorRecorder here;
    ASSERT_NO_FATAL_FAILURE(Record(here, local.sinkA()));

    MonitorRecorder there(remote.serverAddress());
    ASSERT_NO_FATAL_FAILURE(Record(there, remote.sinkB()));
    const qint64 first = RingSoon(event, outcomes);
    const std::vector<int16_t> thereFirst = there.stop();
    EXPECT_TRUE(there.error().isEmpty()) << there.error().toStdString();
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes.back().Kind, TBellOutcome::Rang);
    EXPECT_EQ(outcomes.back().Reason.toStdString(), "");
    const auto firstAfter = HeardAfter(there, thereFirst, first, "the other building");
    ASSERT_TRUE(firstAfter.has_value()) << "the bell is heard in the other building";
    EXPECT_LT(std::abs(*firstAfter), kOnItsSecondMs);

    // The link drops moments before the next bell, its sound armed there
    // already, and before the outputs are looked at again (every few
    // seconds: one look now puts the next after the bell). It rings here,
    // on the default output, and says so.
    const qint64 meanwhile = RingSoon(event, outcomes, [&] {
        outputs.Refresh();
        remote.stop();
    });
    EXPECT_EQ(outcomes.back().Kind, TBellOutcome::Rang);
    EXPECT_EQ(outcomes.back().Reason.toStdString(), "played on the default output: Building B is not connected");
    const QString gone = kBuilding + QStringLiteral(" is not connected; bells play on the default output until it is back.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.contains(gone); }, 10000)) << notices.join(u'\n').toStdString();

    // Back on the same address; the tunnel finds it by itself, or the script
    // puts it back.
    ASSERT_TRUE(remote.start(&error)) << error.toStdString();
    if (local.isPipeWire()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tunnelListed(); }, 10000));
        module = loadTunnel();
        ASSERT_TRUE(module) << error.toStdString();
    }
    const QString back = kBuilding + QStringLiteral(" is connected again; bells play there again.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.contains(back); }, 15000)) << notices.join(u'\n').toStdString();
    MonitorRecorder thereAgain(remote.serverAddress());
    ASSERT_NO_FATAL_FAILURE(Record(thereAgain, remote.sinkB()));
    const qint64 last = RingSoon(event, outcomes);
    const std::vector<int16_t> thereLast = thereAgain.stop();
    EXPECT_TRUE(thereAgain.error().isEmpty()) << thereAgain.error().toStdString();
    EXPECT_EQ(outcomes.back().Kind, TBellOutcome::Rang);
    EXPECT_EQ(outcomes.back().Reason.toStdString(), "");
    const auto lastAfter = HeardAfter(thereAgain, thereLast, last, "the other building, back");
    ASSERT_TRUE(lastAfter.has_value()) << "the bell after its return is heard in the other building";
    EXPECT_LT(std::abs(*lastAfter), kOnItsSecondMs);

    const std::vector<int16_t> hereAll = here.stop();
    EXPECT_TRUE(here.error().isEmpty()) << here.error().toStdString();
    EXPECT_FALSE(HeardAfter(here, hereAll, first, "the default output").has_value()) << "the first bell rang here too";
    // Opened again at its second: a little late, but heard.
    EXPECT_TRUE(HeardAfter(here, hereAll, meanwhile, "the default output").has_value())
        << "the bell rang nowhere when the link to the other building dropped";
    EXPECT_FALSE(HeardAfter(here, hereAll, last, "the default output").has_value()) << "the last bell rang here too";
    EXPECT_EQ(outcomes.size(), 3u) << "each bell once";
}

} // namespace
