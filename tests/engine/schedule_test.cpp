// The event list with its ticker, the schedule and the output devices, on a
// simulated clock with the recording audio double.

#include "engine/audio_devices.h"
#include "fixtures.h"
#include "engine/history.h"
#include "audio/recording_backend.h"
#include "engine/schedule_file.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

using Calls = std::vector<std::string>;

const QDate kMonday(2026, 12, 7);

QDateTime at(QDate day, int h, int m, int s, int ms = 0)
{
    return QDateTime(day, QTime(h, m, s, ms));
}

class ScheduleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // An event in the list, at `seconds`, on the weekdays given as "MTWTFSS"
    // with '-' for a day off.
    TEvent *add(TEventList &list, uint32_t seconds, const char *days = "MTWTF--",
                const char *name = "bell.wav")
    {
        auto e = std::make_unique<TEvent>();
        e->TimeSeconds = seconds;
        bool *flags[] = {&e->Mon, &e->Tue, &e->Wed, &e->Thu, &e->Fri, &e->Sat, &e->Sun};
        for (int i = 0; i < 7; ++i)
            *flags[i] = days[i] != '-';
        e->AudioFile = file(QString::fromLatin1(name));
        e->SetName(QString::fromLatin1(name));
        TEvent *raw = e.get();
        list.Add(std::move(e));
        return raw;
    }

    // An existing file; the double never reads it.
    QString file(const QString &name) { return testsupport::WriteBytes(dir.path(), name, {}); }

    std::vector<std::string> opened() const { return audio.openedFiles(); }

    // The stream ends: the library says so and its notice is taken.
    void end(TEvent *e)
    {
        audio.setActive(e->Stream(), kAudioInactive);
        audio.runEndSyncs(e->Stream());
        QCoreApplication::processEvents();
    }

    // The moment `t` as AudioChannelPlayAt is given it.
    static std::string micros(const QDateTime &t) { return std::to_string(t.toMSecsSinceEpoch() * 1000); }
    bool called(const std::string &call) const
    {
        const Calls calls = audio.calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    RecordingAudioBackend audio;
    QTemporaryDir dir;
    ManualClock clock{at(kMonday, 7, 59, 59, 700)};
    InPlaceOpener opener;
};

TEST_F(ScheduleTest, OpensAndArmsAheadThenPlaysAtTheFirstTickOfItsSecond)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    TEvent *e = add(list, 8 * 3600);
    clock.set(at(kMonday, 7, 59, 53, 700));
    listSchedule.Ticker.TickerTimer();
    EXPECT_TRUE(opened().empty()) << "more than six seconds ahead";
    clock.advance(500); // 07:59:54.2
    listSchedule.Ticker.TickerTimer();
    ASSERT_EQ(opened(), Calls{"bell.wav"});
    const uint32_t ahead = audio.lastHandle();
    const std::string armed = "AudioChannelPlayAt(" + std::to_string(ahead) + ", " + micros(at(kMonday, 8, 0, 0)) + ")";
    EXPECT_TRUE(called(armed)) << "armed to be heard on its second";
    EXPECT_EQ(e->Status(), csStopped);
    for (const std::string &c : audio.calls())
        EXPECT_FALSE(c.starts_with("BASS_ChannelPlay(")) << "nothing starts now";
    for (int tick = 0; tick < 11; ++tick) { // up to 07:59:59.7
        clock.advance(500);
        listSchedule.Ticker.TickerTimer();
    }
    clock.advance(500); // 08:00:00.2
    listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(opened(), Calls{"bell.wav"}) << "the stream opened ahead is the one that plays";
    EXPECT_EQ(e->Stream(), ahead);
    EXPECT_EQ(e->Status(), csPlaying);
    // Taken over: the library starts it now only if its moment passed unplaced.
    for (const std::string &c : audio.calls()) {
        if (c.starts_with("BASS_ChannelPlay(")) {
            EXPECT_EQ(c, "BASS_ChannelPlay(" + std::to_string(ahead) + ", false)") << "no other stream starts";
        }
    }
    clock.advance(500); // 08:00:00.7
    listSchedule.Ticker.TickerTimer();
    clock.advance(500); // 08:00:01.2
    listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(opened().size(), 1u);
    const Calls calls = audio.calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string &c) { return c.starts_with("AudioChannelPlayAt("); }),
              1);
}

// Opening a file is left to another thread: a slow disk never holds up the
// tick, and a bell whose file is still opening at its second plays once it is
// open.
TEST_F(ScheduleTest, ASlowOpeningHoldsUpNoTick)
{
    std::mutex gate;
    std::unique_lock held(gate);
    audio.beforeCreate = [&] { std::lock_guard wait(gate); };
    TSchedule listSchedule(&clock);
    TEventList &list = listSchedule.Regular().Events; // the program's own opener
    TEvent *e = add(list, 8 * 3600);
    listSchedule.Ticker.TickerTimer(); // 07:59:59.7: the opening starts and blocks
    EXPECT_EQ(e->Stream(), 0u);
    clock.advance(500);
    listSchedule.Ticker.TickerTimer(); // 08:00:00.2
    EXPECT_EQ(e->Status(), csPlaying) << "it plays once its file is open";
    held.unlock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->Stream() != 0; }, 5000));
    EXPECT_TRUE(called("AudioChannelPlayAt(" + std::to_string(e->Stream()) + ", " + micros(at(kMonday, 8, 0, 0)) + ")"))
        << "armed for its second, which has passed: it starts at once";
    EXPECT_EQ(e->Status(), csPlaying);
}

// The service puts its schedule away at every reload, and the window at
// every file it opens: that never waits for a file still opening, as one on
// a share that hangs would be. What the opening brings back later finds no
// event and is freed.
TEST_F(ScheduleTest, PuttingTheScheduleAwayWaitsForNoOpening)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
    };
    const auto gate = std::make_shared<Gate>();
    const auto letGo = [gate] {
        {
            std::lock_guard lock(gate->mutex);
            gate->open = true;
        }
        gate->changed.notify_all();
    };
    audio.beforeCreate = [gate] {
        std::unique_lock lock(gate->mutex);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait_for(lock, std::chrono::seconds(30), [&] { return gate->open; });
    };
    // However the test ends, the opening is let go and over before the double goes.
    const auto drain = qScopeGuard([&] {
        letGo();
        StreamOpener::pool().waitForOpenings(10000);
    });
    auto schedule = std::make_unique<TSchedule>(&clock); // the program's own opener
    add(schedule->Regular().Events, 8 * 3600);
    schedule->Ticker.TickerTimer(); // 07:59:59.7: opens ahead, and hangs
    {
        std::unique_lock lock(gate->mutex);
        ASSERT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(5), [&] { return gate->entered; }))
            << "the opening never started";
    }
    QElapsedTimer took;
    took.start();
    schedule.reset();
    EXPECT_LT(took.elapsed(), 1000) << "put away after " << took.elapsed() << " ms: it waited for the opening";
    letGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return audio.lastHandle() != 0; }, 5000)) << "the opening never ended";
    const std::string freed = "BASS_StreamFree(" + std::to_string(audio.lastHandle()) + ")";
    EXPECT_TRUE(QTest::qWaitFor([&] { return called(freed); }, 5000)) << "the stream that came back is still open";
}

// The program's end never waits for an opening: one on a dead share cannot
// be interrupted, and would keep a stopped service or a closed window's
// process there for as long as the share hangs.
TEST_F(ScheduleTest, TheProgramEndsWithoutWaitingForAnOpening)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGALRM, [](int) {
                constexpr char kSaid[] = "still there after 10 s: exit() waited for the opening\n";
                [[maybe_unused]] const auto n = ::write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
                ::_exit(4);
            });
            ::alarm(10);
            static std::atomic<bool> entered{false};
            audio.beforeCreate = [] {
                entered = true;
                for (;;) // a share that never answers
                    std::this_thread::sleep_for(std::chrono::hours(1));
            };
            StreamOpener::pool().open(file(QStringLiteral("bell.wav")), TPlayTarget(), [](uint32_t, const TMessage &) {});
            QElapsedTimer waited;
            waited.start();
            while (!entered && waited.elapsed() < 5000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!entered) {
                std::fputs("the opening never started\n", stderr);
                std::exit(3);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Opens only when the test says so, as a slow disk or share would.
class HeldOpener final : public StreamOpener {
public:
    void open(const QString &file, const TPlayTarget &target, Done done) override { held.push_back({file, target, std::move(done)}); }
    void waitForOpenings(int) override {}
    // The oldest opening ends: with its stream, or with `why`.
    void finish(bool opens, const TMessage &why = {})
    {
        Held h = std::move(held.front());
        held.erase(held.begin());
        if (opens)
            InPlaceOpener().open(h.file, h.target, h.done);
        else
            h.done(0, why);
    }
    struct Held {
        QString file;
        TPlayTarget target;
        Done done;
    };
    std::vector<Held> held;
};

// A bell whose file is still opening at its second is not reported at the
// tick: it rang late once the file opened, it failed when the opening did,
// and an opening that never returns fails after ten seconds, leaving the
// event free for its next bell.
TEST_F(ScheduleTest, ABellStillOpeningAtItsSecondIsReportedForWhatBecameOfIt)
{
    struct Case {
        const char *what;
        int openAfterMs; // after the second; -1: never
        bool opens;
        TBellOutcome outcome;
        QString reason;
    };
    const Case cases[] = {
        {"opens late", 2700, true, TBellOutcome::RangLate, QStringLiteral("by 2.7 s; its file took that long to open")},
        {"fails late", 700, false, TBellOutcome::Failed, QStringLiteral("the share went away")},
        {"never opens", -1, false, TBellOutcome::Failed,
         QStringLiteral("its file did not open within 10 seconds of its time (a slow disk or network share?)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HeldOpener held;
        clock.set(at(kMonday, 7, 59, 57, 200));
        TSchedule schedule(&clock, &held);
        TEvent *e = add(schedule.Regular().Events, 8 * 3600);
        std::vector<std::pair<TBellOutcome, QString>> told;
        schedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &,
                                            const TMessage &why) { told.emplace_back(o, why.English()); };
        schedule.Ticker.TickerTimer();
        ASSERT_EQ(held.held.size(), 1u);
        for (int ms = 3000; ms <= 12000; ms += 500) { // 08:00:00.2 to 08:00:09.2
            clock.set(at(kMonday, 7, 59, 57, 200).addMSecs(ms));
            if (c.openAfterMs >= 0 && !held.held.empty() && ms - 2800 >= c.openAfterMs)
                held.finish(c.opens, TMessage::Verbatim(c.reason));
            schedule.Ticker.TickerTimer();
            if (ms == 3000) {
                EXPECT_TRUE(told.empty()) << "nothing is told at the tick while the file opens";
            }
        }
        if (c.openAfterMs < 0) {
            EXPECT_TRUE(told.empty()) << "still opening at nine seconds";
            clock.set(at(kMonday, 8, 0, 10, 200));
            schedule.Ticker.TickerTimer();
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, c.outcome);
        EXPECT_EQ(told[0].second.toStdString(), c.reason.toStdString());
        EXPECT_EQ(e->Status(), c.opens ? csPlaying : csStopped);
        if (c.openAfterMs < 0) {
            held.finish(true); // at last: given up, never heard
            EXPECT_EQ(e->Stream(), 0u);
            EXPECT_EQ(e->Status(), csStopped);
        }
    }
}

// A bell not opened ahead (the schedule started at its second) opens on the
// pool like the others: the tick never waits for its file. It is late only by
// as long as its opening really took.
TEST_F(ScheduleTest, ABellNotOpenedAheadOpensOffTheTick)
{
    struct Case {
        int openedAfterMs; // after its second
        TBellOutcome outcome;
        std::string reason;
    };
    const Case cases[] = {{220, TBellOutcome::Rang, ""},
                          {1600, TBellOutcome::RangLate, "by 1.6 s; its file took that long to open"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.openedAfterMs);
        audio.clearCalls();
        HeldOpener held;
        clock.set(at(kMonday, 8, 0, 0, 200));
        TSchedule schedule(&clock, &held);
        TEvent *e = add(schedule.Regular().Events, 8 * 3600);
        std::vector<std::pair<TBellOutcome, QString>> told;
        schedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &,
                                            const TMessage &why) { told.emplace_back(o, why.English()); };
        schedule.Ticker.TickerTimer();
        ASSERT_EQ(held.held.size(), 1u) << "handed to the pool";
        EXPECT_TRUE(opened().empty()) << "not opened at the tick";
        EXPECT_EQ(e->Status(), csPlaying);
        clock.set(at(kMonday, 8, 0, 0).addMSecs(c.openedAfterMs));
        held.finish(true);
        clock.set(at(kMonday, 8, 0, 2, 200)); // the tick that follows it comes later still
        schedule.Ticker.TickerTimer();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, c.outcome);
        EXPECT_EQ(told[0].second.toStdString(), c.reason);
    }
}

// A bell is told once its first sample is on its output: on time, late (by
// how much and why), or not at all (its output lost it first, or never took
// it); one cut short is told again when it ends. A stop by hand is no failure.
TEST_F(ScheduleTest, ABellIsToldForWhatItsOutputDidWithIt)
{
    using Told = std::vector<std::pair<TBellOutcome, QString>>;
    const qint64 dueUs = at(kMonday, 8, 0, 0).toMSecsSinceEpoch() * 1000;
    const AudioChannelFate onTime{dueUs, 0, 0, {}};
    const AudioChannelFate late{dueUs + 400'000, 400'000, 0, {}};
    const AudioChannelFate cut{dueUs, 0, dueUs + 3'000'000, "its output Yard went away"};
    const AudioChannelFate lost{0, 0, 0, "its output Yard went away"};
    struct Case {
        const char *what;
        int atMs;              // after 08:00:00 the output does this (-1: nothing)
        AudioChannelFate fate; // and then says this
        bool ends;             // and the stream ends
        bool stopByHand;
        Told told;
    };
    const Case cases[] = {
        {"on its second", 0, onTime, false, false, {{TBellOutcome::Rang, {}}}},
        {"placed late", 1000, late, false, false,
         {{TBellOutcome::RangLate, QStringLiteral("by 0.4 s; its output was not ready at its second")}}},
        {"cut short", 3000, cut, true, false,
         {{TBellOutcome::Rang, {}}, {TBellOutcome::CutShort, QStringLiteral("after 3.0 s; its output Yard went away")}}},
        {"lost before it was heard", 1000, lost, true, false, {{TBellOutcome::Failed, QStringLiteral("its output Yard went away")}}},
        {"never taken", -1, {}, false, false,
         {{TBellOutcome::Failed, QStringLiteral("its output did not start it within 10 seconds of its time")}}},
        {"stopped by hand before it was heard", 1000, {}, false, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        audio.placeOnPlay = false;
        clock.set(at(kMonday, 7, 59, 57, 200));
        TSchedule schedule(&clock, &opener);
        TEvent *e = add(schedule.Regular().Events, 8 * 3600);
        Told told;
        schedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &,
                                            const TMessage &why) { told.emplace_back(o, why.English()); };
        schedule.Ticker.TickerTimer(); // opened ahead and armed
        const uint32_t stream = audio.lastHandle();
        // A bell the output never takes rings late or not at all, but is
        // told within ten seconds either way.
        for (int ms = -1800; ms <= 10200; ms += 500) {
            if (c.atMs >= 0 && ms - 200 <= c.atMs && c.atMs < ms + 300) {
                if (c.stopByHand)
                    e->Stop();
                audio.setFate(stream, c.fate);
                if (c.ends) {
                    audio.setActive(stream, kAudioInactive);
                    audio.runEndSyncs(stream);
                    QCoreApplication::processEvents();
                }
            }
            clock.set(at(kMonday, 8, 0, 0).addMSecs(ms));
            schedule.Ticker.TickerTimer();
            if (ms == 200 && c.atMs != 0) {
                EXPECT_TRUE(told.empty()) << "nothing is told before its sound is on its output";
            }
        }
        ASSERT_EQ(told.size(), c.told.size());
        for (size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].first, c.told[i].first) << i;
            EXPECT_EQ(told[i].second.toStdString(), c.told[i].second.toStdString()) << i;
        }
        EXPECT_EQ(e->Status(), c.told.size() == 1 && c.told[0].first != TBellOutcome::Failed ? csPlaying : csStopped)
            << "a bell its output never took is stopped, not heard later untold";
    }
}

// A stream opened ahead that its second does not use is freed, and one for a
// file or output the event no longer has is never played.
TEST_F(ScheduleTest, StreamsOpenedAheadAndNotPlayedAreFreed)
{
    auto freed = [&](uint32_t h) { return called("BASS_StreamFree(" + std::to_string(h) + ")"); };
    // An 08:00:00 event in `list`, ticked at 07:59:59.7: its stream opened ahead.
    auto openAhead = [&](TSchedule &schedule) {
        clock.set(at(kMonday, 7, 59, 59, 700));
        TEvent *e = add(schedule.Regular().Events, 8 * 3600);
        schedule.Ticker.TickerTimer();
        EXPECT_TRUE(e->Prepared());
        return std::pair{e, audio.lastHandle()};
    };
    {
        SCOPED_TRACE("the clock jumps past the second");
        TSchedule listSchedule(&clock, &opener);
        const auto [e, ahead] = openAhead(listSchedule);
        clock.set(at(kMonday, 9, 0, 0));
        listSchedule.Ticker.TickerTimer();
        EXPECT_TRUE(freed(ahead));
        EXPECT_FALSE(e->Prepared());
        EXPECT_EQ(e->Status(), csStopped);
    }
    {
        SCOPED_TRACE("a tick late by a second takes the sound over, which started on time");
        TSchedule listSchedule(&clock, &opener);
        const auto [e, ahead] = openAhead(listSchedule);
        clock.set(at(kMonday, 8, 0, 1, 300));
        listSchedule.Ticker.TickerTimer();
        EXPECT_FALSE(freed(ahead));
        EXPECT_EQ(e->Stream(), ahead);
        EXPECT_EQ(e->Status(), csPlaying);
    }
    {
        SCOPED_TRACE("paused");
        TSchedule listSchedule(&clock, &opener);
        const uint32_t ahead = openAhead(listSchedule).second;
        listSchedule.Ticker.SetEnabled(false);
        EXPECT_TRUE(freed(ahead));
    }
    {
        SCOPED_TRACE("another output chosen");
        TSchedule listSchedule(&clock, &opener);
        const uint32_t ahead = openAhead(listSchedule).second;
        listSchedule.SetAudioDevice(1);
        EXPECT_TRUE(freed(ahead));
    }
    {
        SCOPED_TRACE("the file and the output changed");
        TSchedule listSchedule(&clock, &opener);
        const auto [e, ahead] = openAhead(listSchedule);
        e->AudioFile = file(QStringLiteral("other.wav"));
        e->AudioDevice = 1;
        clock.advance(500);
        audio.clearCalls();
        listSchedule.Ticker.TickerTimer();
        EXPECT_TRUE(freed(ahead));
        EXPECT_EQ(opened(), Calls{"other.wav"});
        EXPECT_NE(e->Stream(), ahead);
        EXPECT_EQ(audio.deviceOf(e->Stream()), 2u);
    }
    {
        SCOPED_TRACE("destroyed with the list");
        uint32_t ahead = 0;
        {
            TSchedule listSchedule(&clock, &opener);
            ahead = openAhead(listSchedule).second;
        }
        EXPECT_TRUE(freed(ahead));
    }
}

// A bell rings once for its date and second: not again at the second tick
// after a short clip, nor when the clock is set back over it.
// A stream opened ahead that the library ended before its second (its output
// failed for good meanwhile) would never sound: the bell opens afresh.
TEST_F(ScheduleTest, ABellWhoseStreamEndedBeforeItsSecondOpensAfresh)
{
    TSchedule schedule(&clock, &opener);
    TEvent *e = add(schedule.Regular().Events, 8 * 3600);
    clock.set(at(kMonday, 7, 59, 57, 200));
    schedule.Ticker.TickerTimer();
    ASSERT_EQ(opened(), Calls{"bell.wav"});
    const uint32_t ahead = audio.lastHandle();
    audio.setActive(ahead, kAudioInactive);
    clock.set(at(kMonday, 8, 0, 0, 200));
    schedule.Ticker.TickerTimer();
    EXPECT_EQ(opened(), (Calls{"bell.wav", "bell.wav"}));
    EXPECT_NE(e->Stream(), ahead);
    EXPECT_EQ(e->Status(), csPlaying);
}

TEST_F(ScheduleTest, EachBellRingsOnceForItsDateAndSecond)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    TEvent *e = add(list, 8 * 3600, "MTWTFSS");
    clock.set(at(kMonday, 8, 0, 0, 2));
    listSchedule.Ticker.TickerTimer();
    end(e); // shorter than the half second to the next tick
    clock.advance(500);
    listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(opened().size(), 1u) << "the second tick of its second";
    clock.set(at(kMonday, 7, 59, 50, 2)); // set back ten seconds
    for (int tick = 0; tick < 30; ++tick, clock.advance(500))
        listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(opened().size(), 1u) << "a clock set back does not ring it again";
    clock.set(at(kMonday.addDays(1), 8, 0, 0, 2));
    listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(opened().size(), 2u) << "the next day it rings again";
}

// Seconds the ticks skip ring at once, late, when a minute or less went by (a
// time correction, a busy moment); after a longer gap they are missed. Either
// way the reason says so.
TEST_F(ScheduleTest, SkippedSecondsRingLateOnlyWithinAMinute)
{
    struct Case {
        const char *name;
        QDateTime jumpTo;
        TBellOutcome outcome;
    };
    const Case cases[] = {
        {"forward 30 s", at(kMonday, 8, 0, 20, 2), TBellOutcome::RangLate},
        {"forward 2 h (a suspended machine)", at(kMonday, 10, 0, 0, 2), TBellOutcome::Missed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        audio.clearCalls();
        TSchedule listSchedule(&clock, &opener);
        TEventList &list = listSchedule.Regular().Events;
        std::vector<std::tuple<TBellOutcome, QDateTime, QString>> outcomes;
        listSchedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &due, const TMessage &why) {
            outcomes.emplace_back(o, due, why.English());
        };
        TEvent *e = add(list, 8 * 3600);
        clock.set(at(kMonday, 7, 59, 50, 2));
        listSchedule.Ticker.TickerTimer();
        clock.set(c.jumpTo);
        listSchedule.Ticker.TickerTimer();
        clock.advance(500);
        listSchedule.Ticker.TickerTimer();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(std::get<0>(outcomes[0]), c.outcome);
        EXPECT_EQ(std::get<1>(outcomes[0]), at(kMonday, 8, 0, 0));
        EXPECT_EQ(e->Status(), c.outcome == TBellOutcome::RangLate ? csPlaying : csStopped);
        EXPECT_EQ(opened().size(), c.outcome == TBellOutcome::RangLate ? 1u : 0u);
        EXPECT_TRUE(std::get<2>(outcomes[0]).contains(c.outcome == TBellOutcome::RangLate ? u"by 20.0 s; no tick came"
                                                                                          : u"the clock went from"))
            << "says why: " << std::get<2>(outcomes[0]).toStdString();
    }
}

// A bell that cannot ring says why, with its moment.
TEST_F(ScheduleTest, AFailedBellIsReportedWithItsReason)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    std::vector<std::pair<TBellOutcome, QString>> outcomes;
    listSchedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &, const TMessage &why) {
        outcomes.emplace_back(o, why.English());
    };
    TEvent *missing = add(list, 8 * 3600, "MTWTF--", "gone.wav");
    QFile::remove(missing->AudioFile);
    TEvent *broken = add(list, 8 * 3600, "MTWTF--", "broken.wav");
    listSchedule.Ticker.TickerTimer(); // 07:59:59.7: opened ahead, or tried
    audio.createSucceeds = false;
    broken->Unprepare(); // as if its opening ahead had not happened
    clock.advance(500);
    listSchedule.Ticker.TickerTimer();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].first, TBellOutcome::Failed);
    EXPECT_TRUE(outcomes[0].second.contains(QStringLiteral("gone.wav"))) << outcomes[0].second.toStdString();
    EXPECT_EQ(outcomes[1].first, TBellOutcome::Failed);
    EXPECT_EQ(missing->Status(), csStopped);
    EXPECT_EQ(broken->Status(), csStopped);
}

// Two bells failing in one second each carry their own reason, never the
// other's: a file the library refused, then one of a kind Tavolin does not
// play, opened ahead or at the tick.
TEST_F(ScheduleTest, TwoFailuresInOneSecondEachCarryTheirOwnReason)
{
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened at the tick");
        TSchedule schedule(&clock, &opener);
        std::vector<std::pair<TBellOutcome, QString>> outcomes;
        schedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &,
                                            const TMessage &why) { outcomes.emplace_back(o, why.English()); };
        TEvent *junk = add(schedule.Regular().Events, 8 * 3600, "MTWTF--", "junk.mp3");
        add(schedule.Regular().Events, 8 * 3600, "MTWTF--", "notes.m4a");
        audio.createSucceeds = false;
        clock.set(at(kMonday, 7, 59, ahead ? 58 : 59, 700));
        if (ahead)
            schedule.Ticker.TickerTimer();
        clock.set(at(kMonday, 8, 0, 0, 200));
        schedule.Ticker.TickerTimer();
        audio.createSucceeds = true;
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_EQ(outcomes[0], std::make_pair(TBellOutcome::Failed, junk->AudioFile + QStringLiteral(": refused by the test")));
        EXPECT_EQ(outcomes[1], std::make_pair(TBellOutcome::Failed,
                                              QStringLiteral("Tavolin does not play .m4a files; it plays .wav, .aiff, "
                                                             ".mp3, .ogg, .flac, .wma and .mp4 files")));
    }
}

TEST_F(ScheduleTest, EventsOfOneSecondPlayInListOrder)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    add(list, 8 * 3600, "MTWTF--", "second.wav");
    add(list, 8 * 3600 + 60, "MTWTF--", "later.wav");
    add(list, 8 * 3600, "MTWTF--", "first.wav");
    clock.set(at(kMonday, 8, 0, 0, 300));
    listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(opened(), (Calls{"second.wav", "first.wav"}));
}

TEST_F(ScheduleTest, WeekdaysAndTimesThatNeverPlay)
{
    struct Case {
        uint32_t seconds;
        const char *days;
        QDateTime now;
        bool plays;
    };
    const QDate tuesday = kMonday.addDays(1), sunday = kMonday.addDays(6);
    const Case cases[] = {
        // Midnight belongs to the new day.
        {0, "-T-----", at(tuesday, 0, 0, 0, 200), true},
        {0, "M------", at(tuesday, 0, 0, 0, 200), false},
        {86399, "M------", at(kMonday, 23, 59, 59, 900), true},
        // Opened ahead a second before: across midnight, for the new day.
        {0, "-T-----", at(kMonday, 23, 59, 59, 600), true},
        {0, "M------", at(kMonday, 23, 59, 59, 600), false},
        {3600, "------S", at(sunday, 1, 0, 0), true},
        {3600, "MTWTFS-", at(sunday, 1, 0, 0), false},
        {3600, "-------", at(kMonday, 1, 0, 0), false},
        {86400, "MTWTFSS", at(tuesday, 0, 0, 0), false},
        {86400, "MTWTFSS", at(kMonday, 23, 59, 59, 999), false},
        {4294967295u, "MTWTFSS", at(kMonday, 23, 59, 59), false},
    };
    for (const Case &c : cases) {
        TSchedule listSchedule(&clock, &opener);
        TEventList &list = listSchedule.Regular().Events;
        add(list, c.seconds, c.days);
        clock.set(c.now);
        audio.clearCalls();
        listSchedule.Ticker.TickerTimer();
        EXPECT_EQ(opened().size(), c.plays ? 1u : 0u)
            << c.seconds << " " << c.days << " " << c.now.toString().toStdString();
    }
}

TEST_F(ScheduleTest, SortingOrdersByTimeKeepsEqualTimesAndEveryEventsId)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    const int32_t a = add(list, 3600, "MTWTF--", "a.wav")->UID();
    const int32_t b = add(list, 60, "MTWTF--", "b.wav")->UID();
    const int32_t c = add(list, 3600, "MTWTF--", "c.wav")->UID();
    list.SortByTime();
    std::vector<std::pair<uint32_t, int32_t>> got;
    QStringList names;
    for (int i = 0; i < list.Count(); ++i) {
        got.emplace_back(list.Items(i)->TimeSeconds, list.Items(i)->UID());
        names << list.Items(i)->Name();
    }
    EXPECT_EQ(got, (std::vector<std::pair<uint32_t, int32_t>>{{60, b}, {3600, a}, {3600, c}}));
    EXPECT_EQ(names, (QStringList{QStringLiteral("b.wav"), QStringLiteral("a.wav"), QStringLiteral("c.wav")}));
    EXPECT_EQ(list.IndexOf(c), 2) << "found by its id wherever it went";

    // An event has no id until a list takes it; then one that no event of
    // any timetable has.
    TEvent outside;
    EXPECT_EQ(outside.UID(), -1);
    TTimetable &other = listSchedule.Timetables.Add(QStringLiteral("Exam day"));
    TEvent *elsewhere = add(other.Events, 5);
    EXPECT_GE(elsewhere->UID(), 0);
    for (const int32_t id : {a, b, c})
        EXPECT_NE(elsewhere->UID(), id);
    TTimetable *owner = nullptr;
    EXPECT_EQ(listSchedule.Timetables.FindEvent(elsewhere->UID(), &owner), elsewhere);
    EXPECT_EQ(owner, &other);

    TEvent x, y;
    x.TimeSeconds = 1;
    y.TimeSeconds = 4294967295u; // compared unsigned
    EXPECT_EQ(CompareEventTimes(x, y), -1);
    EXPECT_EQ(CompareEventTimes(y, x), 1);
    EXPECT_EQ(CompareEventTimes(x, x), 0);
}

TEST_F(ScheduleTest, AnEmptyListDoesNothing)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    EXPECT_TRUE(list.AllStopped());
    list.SortByTime();
    list.StopAll();
    listSchedule.SetAudioDevice(3);
    listSchedule.Ticker.TickerTimer();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_THROW(list.Items(0), std::out_of_range);
}

TEST_F(ScheduleTest, StopAllStopsWhatPlaysAndTellsItsListenerOnce)
{
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    TEvent *quiet = add(list, 100);
    TEvent *playing = add(list, 200);
    std::vector<std::pair<int32_t, TCueStatus>> heard;
    for (TEvent *e : {quiet, playing})
        e->SetOnStatusChange([&](int32_t uid, TCueStatus s) { heard.emplace_back(uid, s); });
    ASSERT_TRUE(playing->Play());
    EXPECT_FALSE(list.AllStopped());
    heard.clear();
    audio.clearCalls();

    list.StopAll();
    EXPECT_TRUE(list.AllStopped());
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, TCueStatus>>{{playing->UID(), csStopped}}));
    EXPECT_EQ(audio.calls(), Calls{"BASS_ChannelStop(" + std::to_string(playing->Stream()) + ")"});
}

TEST_F(ScheduleTest, DeletedOrDestroyedEventsFallSilentWithoutLateNotices)
{
    auto list = std::make_unique<TEventList>();
    TEvent *first = add(*list, 100, "MTWTF--", "first.wav");
    TEvent *second = add(*list, 200, "MTWTF--", "second.wav");
    TEvent *kept = add(*list, 300, "MTWTF--", "kept.wav");
    int notices = 0;
    for (TEvent *e : {first, second, kept}) {
        ASSERT_TRUE(e->Play());
        e->SetOnStatusChange([&](int32_t, TCueStatus) { ++notices; });
    }
    const uint32_t s1 = first->Stream(), s2 = second->Stream(), s3 = kept->Stream();
    for (uint32_t s : {s1, s2, s3}) {
        audio.setActive(s, kAudioInactive);
        audio.runEndSyncs(s); // notices on their way
    }
    audio.clearCalls();

    list->Delete(0);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(0), second);
    EXPECT_EQ(audio.calls(), Calls{"BASS_StreamFree(" + std::to_string(s1) + ")"});
    list.reset();
    Calls freed = audio.calls();
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (Calls{"BASS_StreamFree(" + std::to_string(s1) + ")",
                            "BASS_StreamFree(" + std::to_string(s2) + ")",
                            "BASS_StreamFree(" + std::to_string(s3) + ")"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 0);
}

TEST_F(ScheduleTest, AFreshScheduleHoldsItsFirstValues)
{
    TSchedule s(&clock, &opener);
    EXPECT_FALSE(s.Paused());
    EXPECT_TRUE(s.Ticker.Enabled());
    EXPECT_EQ(s.AudioDevice(), 0);
    EXPECT_EQ(s.Regular().Events.Count(), 0);
    EXPECT_EQ(s.Defaults.TimeSeconds, 0u);
    EXPECT_TRUE(s.Defaults.Name().isEmpty());
    EXPECT_FALSE(s.Defaults.Mon || s.Defaults.Tue || s.Defaults.Wed || s.Defaults.Thu ||
                 s.Defaults.Fri || s.Defaults.Sat || s.Defaults.Sun);
    EXPECT_TRUE(s.Defaults.AudioFile.isEmpty());
    EXPECT_EQ(s.Defaults.AudioDevice, 0);
    EXPECT_EQ(s.Defaults.UID(), -1);
    EXPECT_FALSE(s.Defaults.OnStatusChange());
    EXPECT_FALSE(s.MinimiseToTray);
    EXPECT_FALSE(s.StartMinimised);
    EXPECT_EQ(s.MainFormPos.Top, 0);
    EXPECT_EQ(s.MainFormPos.Left, 0);
    EXPECT_EQ(s.MainFormPos.Height, 0);
    EXPECT_EQ(s.MainFormPos.Width, 0);
}

TEST_F(ScheduleTest, AudioDeviceReachesEveryEventButDefaults)
{
    TSchedule empty(&clock, &opener);
    empty.SetAudioDevice(4);
    EXPECT_EQ(empty.AudioDevice(), 4);

    TSchedule s(&clock, &opener);
    TEvent *playing = add(s.Regular().Events, 100);
    TEvent *other = add(s.Regular().Events, 200);
    ASSERT_TRUE(playing->Play());
    const uint32_t stream = playing->Stream();
    audio.clearCalls();
    s.SetAudioDevice(2);
    EXPECT_EQ(s.AudioDevice(), 2);
    EXPECT_EQ(playing->AudioDevice, 2);
    EXPECT_EQ(other->AudioDevice, 2);
    EXPECT_EQ(s.Defaults.AudioDevice, 0);
    EXPECT_TRUE(audio.calls().empty()) << "a playing stream is not moved";
    EXPECT_EQ(audio.deviceOf(stream), 1u);

    playing->Stop();
    ASSERT_TRUE(playing->Play());
    EXPECT_EQ(audio.deviceOf(playing->Stream()), 3u) << "the next play takes the new device";
}

// With the real ticker running on the simulated clock.
TEST_F(ScheduleTest, PausingStopsTicksAndASecondPassedWhilePausedIsNotCaughtUp)
{
    TSchedule s(&clock, &opener);
    TEvent *running = add(s.Regular().Events, 8 * 3600 + 5);
    clock.set(at(kMonday, 8, 0, 5, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return running->Status() == csPlaying; }, 2000))
        << "a running ticker plays the event";

    s.SetPaused(true);
    EXPECT_FALSE(s.Ticker.Enabled());
    EXPECT_EQ(running->Status(), csPlaying) << "pausing leaves sounds playing";
    s.SetPaused(true); // again: nothing changes
    EXPECT_FALSE(s.Ticker.Enabled());

    // Its second passes while the ticker is off; the tick after Run is the
    // first to see the clock again.
    TEvent *missed = add(s.Regular().Events, 8 * 3600 + 6);
    clock.set(at(kMonday, 8, 0, 6, 100));
    clock.set(at(kMonday, 8, 0, 7, 100));
    s.SetPaused(false);
    EXPECT_TRUE(s.Ticker.Enabled());
    s.Ticker.TickerTimer();
    EXPECT_EQ(missed->Status(), csStopped) << "its second has passed";
}

// The chosen output is found by its name, whatever number it has in this
// run; while it is gone the bells play on the default output and say so, and
// the user hears of it once when it goes and once when it comes back.
TEST_F(ScheduleTest, TheChosenOutputIsFoundByNameAndAGoneOneGivesWayToTheDefault)
{
    audio.devices = {{"Default output", true}, {"Yard", true}, {"Hall", true}};
    TSchedule s(&clock, &opener);
    TEvent *e = add(s.Regular().Events, 8 * 3600);
    s.SetAudioDevice(1, QStringLiteral("Hall")); // Hall was the second output when it was chosen
    const TAudioDeviceList reordered{{QStringLiteral("Default output"), QStringLiteral("Yard"), QStringLiteral("Hall")},
                                     {0, 1, 2}};
    using Changes = QList<TSchedule::TOutputChange>;
    EXPECT_EQ(s.ResolveAudioDevice(reordered), Changes{});
    EXPECT_EQ(s.AudioDevice(), 2) << "the name wins over the stored number";
    EXPECT_EQ(e->AudioDevice, 2);

    const TAudioDeviceList unplugged{{QStringLiteral("Default output"), QStringLiteral("Yard")}, {0, 1}};
    EXPECT_EQ(s.ResolveAudioDevice(unplugged),
              (Changes{{TMessage(Text::OutputGone, {QStringLiteral("Hall")}), false, QStringLiteral("Hall")}}));
    EXPECT_EQ(s.ResolveAudioDevice(unplugged), Changes{}) << "told once";
    EXPECT_EQ(s.AudioDevice(), 2) << "the choice is kept for when it is back";
    EXPECT_EQ(s.AudioDeviceName(), QStringLiteral("Hall"));
    EXPECT_EQ(e->AudioDevice, 0);
    EXPECT_TRUE(TScheduleFile::ToBytes(s).contains("<AudioDevice>2</AudioDevice>\r\n    <AudioDeviceName>Hall</AudioDeviceName>"));

    QStringList rang;
    s.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &, const TMessage &why) {
        if (o == TBellOutcome::Rang)
            rang << why.English();
    };
    clock.set(at(kMonday, 8, 0, 0, 2));
    s.Ticker.TickerTimer();
    EXPECT_EQ(rang, QStringList{QStringLiteral("played on the default output: Hall is not connected")});
    EXPECT_EQ(audio.deviceOf(e->Stream()), 1u);

    EXPECT_EQ(s.ResolveAudioDevice({}), Changes{}) << "no sound server: each bell says why itself";
    EXPECT_EQ(s.ResolveAudioDevice(reordered),
              (Changes{{TMessage(Text::OutputBack, {QStringLiteral("Hall")}), true, QStringLiteral("Hall")}}));
    EXPECT_EQ(e->AudioDevice, 2);
}

// Outputs are kept by the sound server's id for them, so that two cards
// that describe themselves alike are two outputs: an event stays on its own
// card, one unplugged is never replaced by its twin, and a file that named
// an output by its description, as files did before, finds it and is
// written with the id from then on, beside the description.
TEST_F(ScheduleTest, OutputsAreKeptByTheirIdsAndTwinCardsStayApart)
{
    audio.devices = {{"Default output", true}, {"USB Audio", true}, {"USB Audio", true}};
    const QString usb = QStringLiteral("USB Audio"), left = QStringLiteral("alsa_output.usb-1"),
                  right = QStringLiteral("alsa_output.usb-2");
    const TAudioDeviceList both{{QStringLiteral("Default output"), usb, usb}, {0, 1, 2}, -1,
                                {QString(), left, right}, {false, false, false}};
    auto s = std::make_unique<TSchedule>(&clock, &opener);
    TScheduleFile::LoadFromBytes(*s,
                                 "<Schedule><Settings><AudioDevice>1</AudioDevice><AudioDeviceName>USB Audio"
                                 "</AudioDeviceName></Settings><Events>"
                                 "<Event TimeSeconds=\"28800\" Name=\"Old\" Mon=\"-1\" AudioFile=\"/a.wav\">"
                                 "<Output Name=\"USB Audio\"/></Event>"
                                 "<Event TimeSeconds=\"28801\" Name=\"Right\" Mon=\"-1\" AudioFile=\"/b.wav\">"
                                 "<Output Id=\"alsa_output.usb-2\" Name=\"USB Audio\"/></Event>"
                                 "</Events></Schedule>",
                                 QStringLiteral("test"));
    using Changes = QList<TSchedule::TOutputChange>;
    EXPECT_EQ(s->ResolveAudioDevice(both), Changes{});
    TEvent *old = s->Regular().Events.Items(0), *right2 = s->Regular().Events.Items(1);
    EXPECT_EQ(old->Outputs, QStringList{left}) << "the first of that description, by its id from now on";
    EXPECT_EQ(right2->OwnDevices, QList<int32_t>{2}) << "the second card, though it describes itself alike";
    EXPECT_EQ(s->AudioDeviceId(), left);
    const QByteArray saved = TScheduleFile::ToBytes(*s);
    for (const char *written : {"<AudioDeviceName>USB Audio</AudioDeviceName>\r\n    <AudioDeviceId>alsa_output.usb-1</AudioDeviceId>",
                                "<Output Id=\"alsa_output.usb-1\" Name=\"USB Audio\" />",
                                "<Output Id=\"alsa_output.usb-2\" Name=\"USB Audio\" />"})
        EXPECT_TRUE(saved.contains(written)) << written << "\n" << saved.toStdString();

    // The second card unplugged: its bells go to the default output, not
    // to its twin, and it is told by its description.
    const TAudioDeviceList onlyLeft{{QStringLiteral("Default output"), usb}, {0, 1}, -1, {QString(), left}, {false, false}};
    EXPECT_EQ(s->ResolveAudioDevice(onlyLeft),
              (Changes{{TMessage(Text::OutputGone, {usb}), false, right}}));
    EXPECT_EQ(right2->OwnDevices, QList<int32_t>{0});
    EXPECT_EQ(right2->OwnOutputNote, TMessage(Text::PlayedOnDefault, {TMessage(Text::NotConnected, {usb})}));

    // Read again while it is away: the file's description still names it.
    TSchedule again(&clock, &opener);
    TScheduleFile::LoadFromBytes(again, TScheduleFile::ToBytes(*s), QStringLiteral("test"));
    EXPECT_EQ(again.OutputName(right), usb);
    EXPECT_EQ(TScheduleFile::ToBytes(again), TScheduleFile::ToBytes(*s));
}

// A network output the file declares but Tavolin cannot send to gives way to
// the default output like one unplugged, and every word of it says why.
TEST_F(ScheduleTest, ANetworkOutputThatCannotBeSentToSaysWhyAsItGivesWay)
{
    audio.devices = {{"Default output", true}, {"Hall", true}};
    TSchedule s(&clock, &opener);
    TNetworkOutput gym;
    gym.Set("Name", QStringLiteral("Gym"));
    gym.Set("Address", QStringLiteral("10.1.2.3"));
    gym.Set("Port", QStringLiteral("50000"));
    s.NetworkOutputs = {gym};
    TEvent *e = add(s.Regular().Events, 8 * 3600);
    e->Outputs = {QStringLiteral("Gym"), QStringLiteral("Yard")};
    const TMessage why = NetworkOutputProblem(gym);
    ASSERT_EQ(why.English(), QStringLiteral("Gym: 10.1.2.3 is not a multicast address (224.0.0.0 to 239.255.255.255)"));
    using Changes = QList<TSchedule::TOutputChange>;
    const TAudioDeviceList listed{{QStringLiteral("Default output"), QStringLiteral("Hall")}, {0, 1}};
    EXPECT_EQ(s.ResolveAudioDevice(listed),
              (Changes{{TMessage(Text::NetworkOutputUnusable, {why}), false, QStringLiteral("Gym")},
                       {TMessage(Text::OutputGone, {QStringLiteral("Yard")}), false, QStringLiteral("Yard")}}));
    QStringList rang;
    s.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &, const TMessage &reason) {
        if (o == TBellOutcome::Rang)
            rang << reason.English();
    };
    clock.set(at(kMonday, 8, 0, 0, 2));
    s.Ticker.TickerTimer();
    EXPECT_EQ(rang, QStringList{QStringLiteral("played on the default output: Yard is not connected; Gym: 10.1.2.3 is "
                                               "not a multicast address (224.0.0.0 to 239.255.255.255)")});
    EXPECT_EQ(audio.deviceOf(e->Stream()), 1u);
}

// An event with outputs of its own plays on each of them at once, as loud as
// it is set, whatever the schedule's output; one of them gone gives way to
// the default output for that event alone, told once, and it plays there
// again once it is back.
TEST_F(ScheduleTest, AnEventWithItsOwnOutputsPlaysOnThemAndAGoneOneGivesWayToTheDefault)
{
    using Changes = QList<TSchedule::TOutputChange>;
    audio.devices = {{"Default output", true}, {"Yard", true}, {"Hall", true}};
    TSchedule s(&clock, &opener);
    TEvent *both = add(s.Regular().Events, 8 * 3600);
    both->Outputs = {QStringLiteral("Yard"), QStringLiteral("Hall")};
    both->Volume = 60;
    TEvent *plain = add(s.Regular().Events, 8 * 3600);
    s.SetAudioDevice(1, QStringLiteral("Yard"));
    const TAudioDeviceList all{{QStringLiteral("Default output"), QStringLiteral("Yard"), QStringLiteral("Hall")},
                               {0, 1, 2}};
    EXPECT_EQ(s.ResolveAudioDevice(all), Changes{});
    EXPECT_EQ(both->Target(), (TPlayTarget{{1, 2}, 60}));
    EXPECT_EQ(plain->Target(), (TPlayTarget{{1}, 100}));
    s.SetAudioDevice(0, QStringLiteral("Default output"));
    EXPECT_EQ(both->Target().Devices, (QList<int32_t>{1, 2})) << "the schedule's choice leaves its own alone";
    EXPECT_EQ(plain->Target().Devices, QList<int32_t>{0});

    QStringList rang;
    s.Ticker.OnBellOutcome = [&](const TEvent &e, const TTimetable &, TBellOutcome o, const QDateTime &,
                                 const TMessage &why) {
        if (o == TBellOutcome::Rang && &e == both)
            rang << why.English();
    };
    clock.set(at(kMonday, 8, 0, 0, 2));
    s.Ticker.TickerTimer();
    const uint32_t group = both->Stream();
    ASSERT_NE(group, 0u);
    std::vector<uint32_t> made;
    for (uint32_t h = 1; h <= audio.lastHandle(); ++h)
        if (audio.volumeOf(h) == 0.6f)
            made.push_back(audio.deviceOf(h));
    EXPECT_EQ(made, (std::vector<uint32_t>{2, 3})) << "one stream on each of its outputs, at its volume";
    EXPECT_EQ(rang, QStringList{QString()});

    // Hall goes: this event alone plays on the default output instead, and says so.
    const TAudioDeviceList noHall{{QStringLiteral("Default output"), QStringLiteral("Yard")}, {0, 1}};
    EXPECT_EQ(s.ResolveAudioDevice(noHall),
              (Changes{{TMessage(Text::OutputGone, {QStringLiteral("Hall")}), false, QStringLiteral("Hall")}}));
    EXPECT_EQ(s.ResolveAudioDevice(noHall), Changes{}) << "told once";
    EXPECT_EQ(both->Target().Devices, (QList<int32_t>{1, 0}));
    EXPECT_EQ(both->OwnOutputNote.English(), QStringLiteral("played on the default output: Hall is not connected"));
    EXPECT_TRUE(plain->OwnOutputNote.IsEmpty());
    both->Stop();
    clock.set(at(kMonday.addDays(1), 7, 59, 59, 700));
    s.Ticker.TickerTimer();
    clock.set(at(kMonday.addDays(1), 8, 0, 0, 2));
    s.Ticker.TickerTimer();
    EXPECT_EQ(rang.value(1), QStringLiteral("played on the default output: Hall is not connected"));

    EXPECT_EQ(s.ResolveAudioDevice(all), (Changes{{TMessage(Text::OutputBack, {QStringLiteral("Hall")}), true, QStringLiteral("Hall")}}));
    EXPECT_EQ(both->Target().Devices, (QList<int32_t>{1, 2}));
    EXPECT_TRUE(both->OwnOutputNote.IsEmpty());

    // Gone, then nothing plays there any more: forgotten without a word,
    // and not told again when it comes back. The schedule's output alike.
    EXPECT_EQ(s.ResolveAudioDevice(noHall).size(), 1);
    both->Outputs = {QStringLiteral("Yard")};
    s.SetAudioDevice(1, QStringLiteral("Gym"));
    EXPECT_EQ(s.ResolveAudioDevice(noHall),
              (Changes{{TMessage(Text::OutputGone, {QStringLiteral("Gym")}), false, QStringLiteral("Gym")},
                       {TMessage(), true, QStringLiteral("Hall")}}));
    TSchedule reread(&clock, &opener);
    reread.SetAudioDevice(1, QStringLiteral("Gym"));
    reread.TakeOutputsGone(s);
    EXPECT_EQ(reread.ResolveAudioDevice(noHall), Changes{}) << "the schedule read again tells nothing again";
    s.SetAudioDevice(1, QStringLiteral("Yard"));
    EXPECT_EQ(s.ResolveAudioDevice(all), (Changes{{TMessage(), true, QStringLiteral("Gym")}}));
}

// A device that went away between two looks at the list: the sound goes to
// the default output, and the bell says so.
TEST_F(ScheduleTest, AnOutputThatCannotOpenGivesWayToTheDefaultWithANote)
{
    audio.devices = {{"Default output", true}, {"Hall", false}};
    TEvent e;
    e.AudioFile = file(QStringLiteral("bell.wav"));
    e.AudioDevice = 1;
    ASSERT_TRUE(e.Play());
    EXPECT_EQ(audio.deviceOf(e.Stream()), 1u);
    EXPECT_TRUE(e.LastNote().Holds(Text::PlayedOnDefault)) << e.LastNote();
    e.Stop();

    audio.devices[0].initSucceeds = false; // nothing opens at all
    EXPECT_FALSE(e.Play());
}

// The output goes away in the seconds between a bell being opened ahead and
// its second, before the outputs are looked at again: the bell rings on the
// default output and says so, not unheard on the output that is gone. One
// opened on the default output already, as its own was gone by then, stays
// armed for its second.
TEST_F(ScheduleTest, ABellOpenedAheadOnAnOutputThatWentAwayRingsOnTheDefault)
{
    for (const bool goneWhenOpened : {false, true}) {
        SCOPED_TRACE(goneWhenOpened ? "gone when opened ahead" : "gone after it was opened ahead");
        audio.devices = {{"Default output", true}, {"Hall", !goneWhenOpened}};
        TSchedule listSchedule(&clock, &opener);
        TEventList &list = listSchedule.Regular().Events;
        TEvent *e = add(list, 8 * 3600);
        listSchedule.SetAudioDevice(1);
        QStringList rang;
        listSchedule.Ticker.OnBellOutcome = [&](const TEvent &, const TTimetable &, TBellOutcome o, const QDateTime &, const TMessage &why) {
            if (o == TBellOutcome::Rang)
                rang << why.English();
        };
        clock.set(at(kMonday, 7, 59, 57, 2));
        listSchedule.Ticker.TickerTimer();
        const uint32_t ahead = audio.lastHandle();
        ASSERT_TRUE(e->Prepared());
        EXPECT_EQ(audio.deviceOf(ahead), goneWhenOpened ? 1u : 2u);
        audio.devices[1].initSucceeds = false; // unplugged

        clock.set(at(kMonday, 8, 0, 0, 2));
        listSchedule.Ticker.TickerTimer();
        EXPECT_EQ(e->Status(), csPlaying);
        EXPECT_EQ(audio.deviceOf(e->Stream()), 1u);
        ASSERT_EQ(rang.size(), 1);
        EXPECT_TRUE(rang[0].startsWith(QStringLiteral("played on the default output"))) << rang[0].toStdString();
        if (goneWhenOpened) {
            EXPECT_EQ(e->Stream(), ahead) << "armed on the default output already";
        } else {
            EXPECT_NE(e->Stream(), ahead);
            EXPECT_TRUE(called("BASS_StreamFree(" + std::to_string(ahead) + ")"));
            EXPECT_TRUE(called("BASS_ChannelPlay(" + std::to_string(e->Stream()) + ", false)"));
        }
        audio.clearCalls();
    }
}

// The changes of summer time, ticked through every half second: the bells of
// the spring hour that never comes are reported missed, once each, with the
// reason; those on its edges ring; the autumn hour that comes twice rings its
// bell once; a zone without summer time rings them all.
TEST_F(ScheduleTest, DaylightSavingTimeChangesRingOrReportEveryBellOnce)
{
    const char *const spring[] = {"01:59:59", "02:00:00", "02:00:10", "02:30:00", "02:59:59", "03:00:00"};
    const QString skipped = QStringLiteral("the clock skipped this hour for daylight saving time");
    const struct {
        const char *what;
        const char *zone;
        QDate day;
        QTime from;      // the first tick, local
        qint64 seconds;  // ticked for this long
        std::vector<std::pair<std::string, std::string>> heard; // event, outcome and reason
    } cases[] = {
        {"spring forward", "Europe/Berlin", QDate(2027, 3, 28), QTime(1, 59, 57, 502), 6,
         {{"01:59:59", "Rang"},
          {"02:00:00", "Missed: " + skipped.toStdString()},
          {"02:00:10", "Missed: " + skipped.toStdString()},
          {"02:30:00", "Missed: " + skipped.toStdString()},
          {"02:59:59", "Missed: " + skipped.toStdString()},
          {"03:00:00", "Rang"}}},
        {"autumn back", "Europe/Berlin", QDate(2026, 10, 25), QTime(1, 59, 57, 502), 2 * 3600 + 6,
         {{"01:59:59", "Rang"}, {"02:00:00", "Rang"}, {"02:00:10", "Rang"}, {"02:30:00", "Rang"},
          {"02:59:59", "Rang"}, {"03:00:00", "Rang"}}},
        {"no summer time", "Asia/Tokyo", QDate(2027, 3, 28), QTime(1, 59, 57, 502), 3600 + 6,
         {{"01:59:59", "Rang"}, {"02:00:00", "Rang"}, {"02:00:10", "Rang"}, {"02:30:00", "Rang"},
          {"02:59:59", "Rang"}, {"03:00:00", "Rang"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        clock.set(QDateTime(c.day, c.from, zone));
        TSchedule s(&clock, &opener);
        s.Ticker.SetEnabled(false);
        for (const char *time : spring) {
            TEvent *e = add(s.Regular().Events, uint32_t(QTime::fromString(QString::fromLatin1(time)).msecsSinceStartOfDay() / 1000),
                            "MTWTFSS", "bell.wav");
            e->SetName(QString::fromLatin1(time));
        }
        std::vector<std::pair<std::string, std::string>> heard;
        std::map<const TEvent *, qint64> armedFor; // each event's moment armed before the tick
        s.Ticker.OnBellOutcome = [&](const TEvent &e, const TTimetable &, TBellOutcome o, const QDateTime &due,
                                     const TMessage &why) {
            heard.emplace_back(e.Name().toStdString(),
                               (OutcomeText(o) + (why.IsEmpty() ? QString() : QStringLiteral(": ") + why.English())).toStdString());
            if (o == TBellOutcome::Missed) {
                EXPECT_EQ(due.toString(QStringLiteral("HH:mm:ss")), e.Name()) << "named by the time it would have had";
            } else {
                EXPECT_EQ(armedFor[&e], due.toMSecsSinceEpoch()) << e.Name().toStdString() << " opened ahead for its moment";
            }
        };
        QStringList nextBells;
        const QDateTime end = clock.now().addSecs(c.seconds);
        for (; clock.now() < end; clock.advance(500)) {
            for (const auto &e : s.Regular().Events)
                armedFor[e.get()] = e->Prepared() ? e->PreparedDue() : 0;
            if (clock.now().time() == QTime(1, 59, 59, 502)) // the change is half a second away
                nextBells << QString::number(clock.now().msecsTo(s.Ticker.NextBell(clock.now()).When));
            s.Ticker.TickerTimer();
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(nextBells, QStringList{QStringLiteral("498")}) << "the next bell is half a second away";
    }
}

// No bell rings on a day off, whatever its weekdays; the day after, they ring again.
TEST_F(ScheduleTest, ADayOffRingsNothing)
{
    TSchedule s(&clock, &opener);
    TEvent *e = add(s.Regular().Events, 8 * 3600, "MTWTFSS");
    s.Calendar.Items.push_back(CalendarEntryFromAttributes({{"From", QStringLiteral("2026-12-07")},
                                                   {"To", QStringLiteral("2026-12-07")},
                                                   {"Name", QStringLiteral("Teacher training day")}}));
    for (const QDateTime &t : {at(kMonday, 7, 59, 55), at(kMonday, 8, 0, 0, 2), at(kMonday, 8, 0, 0, 502)}) {
        clock.set(t);
        s.Ticker.TickerTimer();
    }
    EXPECT_TRUE(opened().empty()) << "not even opened ahead";
    EXPECT_EQ(e->Status(), csStopped);

    clock.set(at(kMonday.addDays(1), 8, 0, 0, 2));
    s.Ticker.TickerTimer();
    EXPECT_EQ(opened(), Calls{"bell.wav"}) << "Tuesday rings";
}

// The next bell that will really ring, found from the events and days off.
TEST_F(ScheduleTest, TheNextBellTakesWeekdaysAndDaysOffIntoAccount)
{
    struct Case {
        const char *what;
        QDateTime now;
        std::vector<std::pair<const char *, const char *>> daysOff; // From, To
        QDateTime expected; // invalid: none
        const char *name;
    } cases[] = {
        {"later today", at(kMonday, 9, 0, 0), {}, at(kMonday, 12, 30, 0), "Lunch"},
        {"the second itself is past", at(kMonday, 12, 30, 0, 400), {}, at(kMonday.addDays(1), 8, 0, 0), "Morning"},
        {"tomorrow's weekday", at(kMonday.addDays(4), 13, 0, 0), {}, at(kMonday.addDays(5), 10, 0, 0), "Saturday"},
        {"after a range of days off", at(kMonday, 13, 0, 0), {{"2026-12-08", "2026-12-11"}},
         at(kMonday.addDays(5), 10, 0, 0), "Saturday"},
        {"none in 7 days", at(kMonday, 13, 0, 0), {{"2026-12-08", "2026-12-31"}}, QDateTime(), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TSchedule s(&clock, &opener);
        add(s.Regular().Events, 8 * 3600, "MTWTF--", "Morning");
        add(s.Regular().Events, 12 * 3600 + 1800, "M------", "Lunch");
        add(s.Regular().Events, 10 * 3600, "-----S-", "Saturday");
        add(s.Regular().Events, 86400, "MTWTFSS", "Never"); // no time of day
        for (const auto &[from, to] : c.daysOff)
            s.Calendar.Items.push_back(CalendarEntryFromAttributes({{"From", QString::fromLatin1(from)},
                                                           {"To", QString::fromLatin1(to)}}));
        const TNextBell next = s.Ticker.NextBell(c.now);
        if (!c.name) {
            EXPECT_EQ(next.Event, nullptr);
            continue;
        }
        ASSERT_NE(next.Event, nullptr);
        EXPECT_EQ(next.Event->Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(next.When, c.expected);
    }
}

TEST_F(ScheduleTest, EveryOutputThatOpensIsListedWithItsOwnDevice)
{
    audio.devices = {{"Speakers", true}, {"Headset", false}, {"Hall", true}};
    QStringList messages;
    TAudioDeviceList devices;
    devices.Names << QStringLiteral("stale");
    GetAudioDevices(devices, [&](const TMessage &m) { messages << m.English(); });
    EXPECT_EQ(messages, QStringList{QStringLiteral("Error initializing audio device 2: Headset: refused by the test")});
    EXPECT_EQ(devices.Names, (QStringList{QStringLiteral("Speakers"), QStringLiteral("Hall")}));
    EXPECT_EQ(devices.DeviceIndexAt(1), 2);
    EXPECT_EQ(devices.PositionOf(2), 1);
    EXPECT_EQ(devices.DeviceIndexAt(2), -1);

    TSchedule s(&clock, &opener);
    TEvent *e = add(s.Regular().Events, 100);
    s.SetAudioDevice(devices.DeviceIndexAt(1)); // the user picks "Hall"
    ASSERT_TRUE(e->Play());
    EXPECT_EQ(audio.deviceOf(e->Stream()), 3u) << "the second name plays on the third device";

    audio.devices.clear();
    messages.clear();
    GetAudioDevices(devices, [&](const TMessage &m) { messages << m.English(); });
    EXPECT_TRUE(devices.Names.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
