// Events with outputs of their own, heard through the private sound server's
// two sinks: where each bell rings, how loud, and where it rings while one
// of its outputs is gone.

#include "audio/audio_library.h"
#include "fixtures.h"
#include "monitor_recorder.h"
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
#include <memory>
#include <optional>
#include <span>

namespace {

auto *const soundEnvironment = testsupport::UseSoundServer();

using testsupport::MonitorRecorder;

constexpr double kToneHz = 660;
// The tone's files peak at 0.088; half of it is still well above this.
constexpr double kLoud = 0.02;

class ZonesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        media = new QTemporaryDir;
        QString error;
        ASSERT_FALSE(testsupport::MakeTone(media->path(), QStringLiteral("tone.wav"), kToneHz, 1.0, 44100, 2, {}, &error)
                         .isEmpty())
            << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete media;
        media = nullptr;
    }

    testsupport::PrivateSoundServer &server() { return *soundEnvironment->server(); }

    // Starts the outputs and waits until they list `names`.
    void startOutputs(TAudioOutputs &outputs, const QStringList &names)
    {
        outputs.Start({});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::all_of(names.begin(), names.end(),
                                   [&](const QString &n) { return outputs.Devices().Names.contains(n); });
            },
            20000))
            << outputs.Devices().Names.join(u", ").toStdString();
    }

    void record(MonitorRecorder &recorder, const QString &sink)
    {
        QString error;
        ASSERT_TRUE(recorder.start(sink, &error)) << error.toStdString();
        ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();
    }

    // An event of the schedule's regular timetable at `second` of today,
    // every day when `rings`, else never (played by hand).
    TEvent &add(TSchedule &schedule, int second, const QStringList &outputs, int volume = 100, bool rings = true)
    {
        auto e = std::make_unique<TEvent>();
        e->TimeSeconds = uint32_t(second);
        e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = e->Sat = e->Sun = rings;
        e->AudioFile = media->filePath(QStringLiteral("tone.wav"));
        e->Outputs = outputs;
        e->Volume = volume;
        TEvent &added = schedule.Regular().Events.Add(std::move(e));
        schedule.PlaceEvent(added);
        return added;
    }

    static inline QTemporaryDir *media = nullptr;
};

// The index of the sample recorded at `ms` of the wall clock.
size_t sampleAt(const MonitorRecorder &recorder, qint64 ms)
{
    const qint64 startMs = recorder.timeOfSample(0).toMSecsSinceEpoch();
    return size_t(std::max<qint64>(0, (ms - startMs) * MonitorRecorder::kRate / 1000));
}

// When the first loud sample after `fromMs` (ms since 1970) was heard.
std::optional<qint64> onsetAfter(const MonitorRecorder &recorder, const std::vector<int16_t> &samples, qint64 fromMs)
{
    const size_t from = sampleAt(recorder, fromMs);
    if (from >= samples.size())
        return std::nullopt;
    const auto loud = testsupport::FirstLoudSample(std::span(samples).subspan(from), kLoud);
    if (!loud)
        return std::nullopt;
    return recorder.timeOfSample(from + *loud).toMSecsSinceEpoch();
}

// The tone's level from `fromMs` for `ms`.
double levelAt(const MonitorRecorder &recorder, const std::vector<int16_t> &samples, qint64 fromMs, int ms)
{
    const size_t from = sampleAt(recorder, fromMs);
    const size_t count = size_t(ms) * MonitorRecorder::kRate / 1000;
    if (from + count > samples.size())
        return -1;
    return testsupport::ToneLevel(std::span(samples).subspan(from, count), kToneHz, MonitorRecorder::kRate);
}

// Three bells of the timetable, two seconds apart: the first on both sinks,
// heard on each on its second; the second on A alone, not heard on B; the
// third on A at half the volume, at half the level.
TEST_F(ZonesTest, EachBellRingsWhereAndAsLoudAsItIsSet)
{
    testsupport::AwayFromMidnight(40);
    const QString a = server().descriptionA(), b = server().descriptionB();
    TSchedule schedule; // the system's clock, the program's opener
    TAudioOutputs outputs(schedule);
    ASSERT_NO_FATAL_FAILURE(startOutputs(outputs, {a, b}));
    MonitorRecorder onA, onB;
    ASSERT_NO_FATAL_FAILURE(record(onA, server().sinkA()));
    ASSERT_NO_FATAL_FAILURE(record(onB, server().sinkB()));

    const QDateTime now = QDateTime::currentDateTime();
    const int second = now.time().msecsSinceStartOfDay() / 1000 + TTicker::PrepareAheadSeconds() + 2;
    const qint64 dueMs = QDateTime(now.date(), QTime::fromMSecsSinceStartOfDay(second * 1000)).toMSecsSinceEpoch();
    TEvent &together = add(schedule, second, {a, b});
    std::vector<std::pair<TCueStatus, qint64>> togetherChanges;
    together.SetOnStatusChange(
        [&](int32_t, TCueStatus s) { togetherChanges.emplace_back(s, QDateTime::currentMSecsSinceEpoch()); });
    add(schedule, second + 2, {a});
    TEvent &half = add(schedule, second + 4, {a}, 50);
    std::vector<TCueStatus> changes;
    half.SetOnStatusChange([&](int32_t, TCueStatus s) { changes.push_back(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 2; }, 25000)) << "the last bell has played";
    QTest::qWait(300);
    const auto heardOnA = onA.stop(), heardOnB = onB.stop();

    const auto firstOnA = onsetAfter(onA, heardOnA, dueMs - 1000);
    const auto firstOnB = onsetAfter(onB, heardOnB, dueMs - 1000);
    ASSERT_TRUE(firstOnA && firstOnB) << "the first bell is heard on both outputs";
    EXPECT_NEAR(double(*firstOnA - dueMs), 0.0, 100.0) << "on its second on A";
    EXPECT_NEAR(double(*firstOnB - dueMs), 0.0, 100.0) << "on its second on B";
    EXPECT_NEAR(double(*firstOnA - *firstOnB), 0.0, 50.0) << "together, not one after the other";
    ASSERT_EQ(togetherChanges.size(), 2u) << "one start and one end for the bell on both";
    EXPECT_EQ(togetherChanges[1].first, csStopped);
    EXPECT_GE(togetherChanges[1].second - std::max(*firstOnA, *firstOnB), 900) << "ended once both had played out";

    const auto secondOnA = onsetAfter(onA, heardOnA, dueMs + 1500);
    ASSERT_TRUE(secondOnA.has_value());
    EXPECT_NEAR(double(*secondOnA - (dueMs + 2000)), 0.0, 100.0);
    EXPECT_LT(levelAt(onB, heardOnB, dueMs + 2200, 600), 0.005) << "the bell on A alone is not heard on B";

    const double full = levelAt(onA, heardOnA, dueMs + 2200, 600);
    const double halved = levelAt(onA, heardOnA, dueMs + 4200, 600);
    ASSERT_GT(full, 0.05);
    EXPECT_NEAR(halved / full, 0.5, 0.06) << full << " at 100 %, " << halved << " at 50 %";
}

// An event on an output that is unloaded plays on the default output and
// says so, the user told once; once the output is loaded again, it plays
// there again.
TEST_F(ZonesTest, AnEventWhoseOutputGoesRingsOnTheDefaultUntilItIsBack)
{
    const QString extra = QStringLiteral("Tavolin-Test-Zone");
    const QString sink = QStringLiteral("tavolin_zone");
    auto load = [&] {
        return server().pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                               QStringLiteral("sink_name=") + sink,
                               QStringLiteral("sink_properties=device.description=") + extra});
    };
    std::optional<QString> module = load();
    ASSERT_TRUE(module.has_value());
    auto unload = qScopeGuard([&] {
        if (module)
            server().pactl({QStringLiteral("unload-module"), module->trimmed()});
    });
    TSchedule schedule;
    TAudioOutputs outputs(schedule);
    QStringList notices;
    outputs.OnNotice = [&](const TMessage &notice, bool, const QString &) { notices << notice.English(); };
    ASSERT_NO_FATAL_FAILURE(startOutputs(outputs, {extra}));
    TEvent &e = add(schedule, 0, {extra}, 100, false);

    // Plays `e` now and answers whether the sink `on` heard it.
    auto heardOn = [&](const QString &on) {
        MonitorRecorder recorder;
        record(recorder, on);
        const qint64 startMs = QDateTime::currentMSecsSinceEpoch();
        EXPECT_TRUE(e.Play()) << e.LastError();
        EXPECT_TRUE(QTest::qWaitFor([&] { return e.Status() == csStopped; }, 5000)) << "played to its end";
        QTest::qWait(200);
        e.Stop();
        const auto samples = recorder.stop();
        return onsetAfter(recorder, samples, startMs - 200).has_value();
    };
    EXPECT_TRUE(heardOn(sink));

    // A bell on A and on the zone, the zone unloaded 0.3 s into it: told as
    // cut short after what the zone heard, not after A's whole second.
    TEvent &pair = add(schedule, 0, {server().descriptionA(), extra}, 100, false);
    ASSERT_TRUE(pair.Play()) << pair.LastError();
    AudioChannelFate fate;
    ASSERT_TRUE(QTest::qWaitFor([&] { return AudioChannelGetFate(pair.Stream(), &fate) && fate.startUs; }, 5000));
    QTest::qWait(300);
    server().pactl({QStringLiteral("unload-module"), module->trimmed()});
    module.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pair.Status() == csStopped; }, 5000));
    ASSERT_TRUE(AudioChannelGetFate(pair.Stream(), &fate));
    EXPECT_FALSE(fate.cutShort.IsEmpty());
    EXPECT_LT(fate.endUs - fate.startUs, 800'000) << fate.cutShort;
    const QString gone = extra + QStringLiteral(" is not connected; bells play on the default output until it is back.");
    outputs.Refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.contains(gone); }, 20000))
        << notices.join(u" | ").toStdString();
    EXPECT_EQ(e.OwnOutputNote.English(), QStringLiteral("played on the default output: ") + extra + QStringLiteral(" is not connected"));
    EXPECT_TRUE(heardOn(server().sinkA())) << "the default output";

    // On the default sink by its name and on the output that is gone: the
    // default output and that sink are one, and the bell is heard once, as
    // loud as on the sink alone.
    ASSERT_EQ(outputs.Devices().DefaultIndex,
              outputs.Devices().DeviceIndexAt(outputs.Devices().Names.indexOf(server().descriptionA())));
    TEvent &both = add(schedule, 0, {server().descriptionA(), extra}, 100, false);
    EXPECT_EQ(both.Target().Devices, QList<int32_t>{outputs.Devices().DefaultIndex});
    auto levelOf = [&](TEvent &bell) {
        MonitorRecorder recorder;
        record(recorder, server().sinkA());
        const qint64 startMs = QDateTime::currentMSecsSinceEpoch();
        EXPECT_TRUE(bell.Play()) << bell.LastError();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bell.Status() == csStopped; }, 5000)) << "played to its end";
        QTest::qWait(200);
        const auto samples = recorder.stop();
        const std::optional<qint64> onset = onsetAfter(recorder, samples, startMs - 200);
        return onset ? levelAt(recorder, samples, *onset + 100, 500) : -1.0;
    };
    const double once = levelOf(e), twice = levelOf(both);
    ASSERT_GT(once, 0);
    EXPECT_LT(twice, once * 1.4) << "heard once: " << once << ", on both: " << twice;

    module = load();
    ASSERT_TRUE(module.has_value());
    const QString back = extra + QStringLiteral(" is connected again; bells play there again.");
    outputs.Refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.contains(back); }, 20000))
        << notices.join(u" | ").toStdString();
    EXPECT_EQ(notices.count(gone), 1) << "told once";
    EXPECT_TRUE(e.OwnOutputNote.IsEmpty());
    EXPECT_TRUE(heardOn(sink)) << "back where it was chosen";
}

} // namespace
