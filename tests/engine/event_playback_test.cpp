// Events playing real files through the private sound server.

#include "engine/audio_devices.h"
#include "engine/event_list.h"
#include "core/outputs.h"
#include "engine/schedule.h"
#include "fixtures.h"
#include "monitor_recorder.h"
#include "tone.h"
#include "engine/audio_stream.h"
#include "engine/event.h"
#include "sound_server.h"

#include "audio/audio_library.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

auto *const soundEnvironment = testsupport::UseSoundServer();

class EventPlaybackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr)) << AudioLastError();
        media = new QTemporaryDir;
        QString error;
        const std::pair<const char *, QStringList> files[] = {
            {"one.wav", {}},
            {"one.mp3", {QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}},
            {"one.flac", {}},
            {"one.mp4", {QStringLiteral("-c:a"), QStringLiteral("aac")}},
        };
        for (const auto &[name, codec] : files)
            ASSERT_FALSE(testsupport::MakeTone(media->path(), QString::fromLatin1(name), 660, 1.0,
                                               44100, 2, codec, &error)
                             .isEmpty())
                << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete media;
        media = nullptr;
    }

    static inline QTemporaryDir *media = nullptr;
};

TEST_F(EventPlaybackTest, TheEndReachesTheListenerOnTheUiThreadOnTime)
{
    for (const char *name : {"one.wav", "one.mp3", "one.flac", "one.mp4"}) {
        SCOPED_TRACE(name);
        TEvent e;
        e.AudioFile = media->filePath(QString::fromLatin1(name));
        // Measured from when the output says the sound was heard: how long
        // the output takes to open on a busy machine is not the question.
        qint64 noticedUs = -1;
        AudioChannelFate fate;
        bool onUiThread = false;
        e.SetOnStatusChange([&](int32_t, TCueStatus status) {
            if (status == csStopped) {
                noticedUs = QDateTime::currentMSecsSinceEpoch() * 1000;
                onUiThread = QThread::currentThread() == qApp->thread();
                AudioChannelGetFate(e.Stream(), &fate);
            }
        });
        ASSERT_TRUE(e.Play()) << AudioLastError();
        EXPECT_EQ(e.Status(), csPlaying);
        ASSERT_TRUE(QTest::qWaitFor([&] { return noticedUs >= 0; }, 5000));
        ASSERT_GT(fate.startUs, 0);
        ASSERT_GT(fate.endUs, 0) << "ended when the notice came";
        // Whole, or longer where a busy machine could not feed the output.
        EXPECT_GE(double(fate.endUs - fate.startUs) / 1000.0, 900.0) << "heard whole";
        EXPECT_NEAR(double(noticedUs - fate.endUs) / 1000.0, 0.0, 250.0) << "the notice follows the last sample";
        EXPECT_TRUE(onUiThread);
        EXPECT_EQ(e.Status(), csStopped);
        ASSERT_TRUE(e.Play()) << "an ended event plays again";
        e.Stop();
    }
}

// The whole road of a bell on the system's clock: the ticker opens and arms
// it seconds ahead, and it is heard on its second, not when a tick comes.
// Started before the sound server (as at login), or with the server
// restarted under it: the outputs are found once it answers, and the next
// bell rings on its second without a restart of the program.
TEST_F(EventPlaybackTest, ABellRingsAfterTheSoundServerComesBack)
{
    testsupport::PrivateSoundServer &server = *soundEnvironment->server();
    server.stop();
    TSchedule schedule; // the system's clock, the program's opener
    TAudioOutputs outputs(schedule);
    outputs.Start({});
    EXPECT_TRUE(outputs.Devices().Names.isEmpty()) << "no server, no output";
    TEvent early;
    early.AudioFile = media->filePath(QStringLiteral("one.wav"));
    EXPECT_FALSE(early.Play());
    EXPECT_TRUE(early.LastError().English().contains(QStringLiteral("sound server"))) << early.LastError();

    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    outputs.Refresh(); // off this thread: the list comes once the server answered
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outputs.Devices().Names.isEmpty(); }, 10000))
        << "found once the server answers";
    testsupport::AwayFromMidnight(30);
    testsupport::MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start(server.sinkA(), &error)) << error.toStdString();
    ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();

    const QDateTime now = QDateTime::currentDateTime();
    const int second = now.time().msecsSinceStartOfDay() / 1000 + TTicker::PrepareAheadSeconds() + 2;
    const qint64 dueMs = QDateTime(now.date(), QTime::fromMSecsSinceStartOfDay(second * 1000)).toMSecsSinceEpoch();
    auto e = std::make_unique<TEvent>();
    e->TimeSeconds = uint32_t(second);
    e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = e->Sat = e->Sun = true;
    e->AudioFile = media->filePath(QStringLiteral("one.wav"));
    std::vector<TCueStatus> changes;
    e->SetOnStatusChange([&](int32_t, TCueStatus s) { changes.push_back(s); });
    schedule.Regular().Events.Add(std::move(e));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 2; }, 15000));
    QTest::qWait(300);
    const auto samples = recorder.stop();
    const qint64 startMs = recorder.timeOfSample(0).toMSecsSinceEpoch();
    const size_t from = size_t(std::max<qint64>(0, (dueMs - 1000 - startMs) * testsupport::MonitorRecorder::kRate / 1000));
    ASSERT_LT(from, samples.size());
    const auto loud = testsupport::FirstLoudSample(std::span(samples).subspan(from), 0.05);
    ASSERT_TRUE(loud.has_value()) << "the bell is heard";
    EXPECT_NEAR(double(recorder.timeOfSample(from + *loud).toMSecsSinceEpoch() - dueMs), 0.0, 100.0)
        << "on its second";
}

// A sound server that hangs (stopped, swapping) holds up no window: the
// outputs are looked at off the UI thread, and what it says once it answers
// again reaches the list.
TEST_F(EventPlaybackTest, AHungSoundServerHoldsUpNoLookAtTheOutputs)
{
    testsupport::PrivateSoundServer &server = *soundEnvironment->server();
    TSchedule schedule;
    TAudioOutputs outputs(schedule);
    outputs.Start({});
    // On a busy machine the server's answer may come after the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outputs.Devices().Names.isEmpty(); }, 10000));
    const QString added = QStringLiteral("Tavolin-Test-C");
    const auto module = server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                      QStringLiteral("sink_name=tavolin_c"),
                                      QStringLiteral("sink_properties=device.description=") + added});
    ASSERT_TRUE(module.has_value());
    QTest::qWait(500); // the server has told us that its outputs changed
    server.hold(true);
    QElapsedTimer looking;
    looking.start();
    outputs.Refresh();
    QTest::qWait(300);
    const qint64 tookMs = looking.elapsed();
    server.hold(false);
    EXPECT_LT(tookMs, 1500) << "the window waited for a server that does not answer";
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.Devices().Names.contains(added); }, 20000))
        << outputs.Devices().Names.join(u", ").toStdString();
    server.pactl({QStringLiteral("unload-module"), module->trimmed()});
}

// Nor does one that hangs while the program starts (it takes the connection
// but says nothing): the first look waits for it only a moment, the outputs
// come once it answers, and what failed to open is still told.
TEST_F(EventPlaybackTest, AHungSoundServerHoldsUpNoStart)
{
    testsupport::PrivateSoundServer &server = *soundEnvironment->server();
    server.stop();
    TEvent before;
    before.AudioFile = media->filePath(QStringLiteral("one.wav"));
    EXPECT_FALSE(before.Play()) << "the program has let go of the stopped server";
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    server.hold(true);
    auto release = qScopeGuard([&] { server.hold(false); });

    TSchedule schedule;
    TAudioOutputs outputs(schedule);
    int changes = 0;
    outputs.OnChange = [&] { ++changes; };
    QElapsedTimer starting;
    starting.start();
    outputs.Start({});
    EXPECT_LT(starting.elapsed(), 1500) << "the start waited for a server that does not answer";
    EXPECT_TRUE(outputs.Devices().Names.isEmpty());
    EXPECT_TRUE(outputs.Problem().IsEmpty()) << "no verdict before the server has answered";
    server.hold(false);
    release.dismiss();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !outputs.Devices().Names.isEmpty(); }, 20000))
        << outputs.Problem();
    EXPECT_TRUE(outputs.Problem().IsEmpty()) << outputs.Problem();
    EXPECT_GE(changes, 1) << "the window hears of the outputs when they come";
}

TEST_F(EventPlaybackTest, ADueEventIsHeardOnItsSecond)
{
    testsupport::AwayFromMidnight(30);
    QDateTime now = QDateTime::currentDateTime();
    testsupport::MonitorRecorder recorder;
    QString error;
    ASSERT_TRUE(recorder.start(soundEnvironment->server()->sinkA(), &error)) << error.toStdString();
    ASSERT_TRUE(recorder.waitUntilLive(&error)) << error.toStdString();

    now = QDateTime::currentDateTime();
    const int second = now.time().msecsSinceStartOfDay() / 1000 + TTicker::PrepareAheadSeconds() + 2;
    const QDateTime due(now.date(), QTime::fromMSecsSinceStartOfDay(second * 1000));
    TSchedule schedule; // the system's clock, the program's opener
    auto e = std::make_unique<TEvent>();
    e->TimeSeconds = uint32_t(second);
    e->Mon = e->Tue = e->Wed = e->Thu = e->Fri = e->Sat = e->Sun = true;
    e->AudioFile = media->filePath(QStringLiteral("one.wav"));
    std::vector<std::pair<TCueStatus, qint64>> changes;
    e->SetOnStatusChange([&](int32_t, TCueStatus s) { changes.emplace_back(s, QDateTime::currentMSecsSinceEpoch()); });
    schedule.Regular().Events.Add(std::move(e));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 2; }, 15000));
    QTest::qWait(300);
    const auto samples = recorder.stop();

    const qint64 dueMs = due.toMSecsSinceEpoch();
    EXPECT_EQ(changes[0].first, csPlaying);
    EXPECT_NEAR(double(changes[0].second - dueMs), 0.0, 600.0) << "shown as playing at a tick of its second";
    EXPECT_EQ(changes[1].first, csStopped);
    EXPECT_NEAR(double(changes[1].second - dueMs), 1000.0, 250.0);
    // From a second before it: what an earlier test stopped may still fade out.
    const qint64 startMs = recorder.timeOfSample(0).toMSecsSinceEpoch();
    const size_t from = size_t(std::max<qint64>(0, (dueMs - 1000 - startMs) * testsupport::MonitorRecorder::kRate / 1000));
    ASSERT_LT(from, samples.size());
    const auto loud = testsupport::FirstLoudSample(std::span(samples).subspan(from), 0.05);
    ASSERT_TRUE(loud.has_value());
    EXPECT_NEAR(double(recorder.timeOfSample(from + *loud).toMSecsSinceEpoch() - dueMs), 0.0, 100.0)
        << "heard on its second";
}

TEST_F(EventPlaybackTest, DestroyingAPlayingEventSilencesItWithoutALateNotice)
{
    int notices = 0;
    auto e = std::make_unique<TEvent>();
    e->AudioFile = media->filePath(QStringLiteral("one.wav"));
    ASSERT_TRUE(e->Play());
    e->SetOnStatusChange([&](int32_t, TCueStatus) { ++notices; });
    const uint32_t stream = e->Stream();
    QTest::qWait(300);
    e.reset();
    EXPECT_EQ(BASS_ChannelIsActive(stream), kAudioInactive);
    QTest::qWait(1000);
    EXPECT_EQ(notices, 0);
}

} // namespace
