// A week of a thousand events on the simulated clock, ticked as the real
// ticker would, twice a second: each event plays at its second on its days
// and never otherwise, and can play again on its next day.

#include "fixtures.h"
#include "audio/recording_backend.h"
#include "engine/schedule.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

constexpr int kEvents = 1000;
constexpr int kDays = 7;
constexpr int kTickMs = 500;

TEST(SoakTest, AWeekOfAThousandEventsPlaysEachAtItsSecondOnItsDaysOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = testsupport::WriteBytes(dir.path(), QStringLiteral("bell.wav"), {});
    ASSERT_FALSE(file.isEmpty());

    RecordingAudioBackend audio;
    // UTC, so that no change of summer time shifts the simulated week.
    const QDateTime monday(QDate(2026, 12, 7), QTime(0, 0), QTimeZone::utc());
    ManualClock clock(monday.addMSecs(2)); // the first tick: 00:00:00.002
    InPlaceOpener opener;
    TSchedule listSchedule(&clock, &opener);
    TEventList &list = listSchedule.Regular().Events;
    listSchedule.Ticker.SetEnabled(false); // this test ticks by hand

    std::mt19937 random(20261207);
    struct Play {
        int day;
        uint32_t second;
    };
    std::vector<std::vector<Play>> plays(kEvents);
    std::vector<int> clipTicks(kEvents); // how many ticks a clip lasts
    std::vector<std::pair<TEvent *, int>> playing; // and its place
    int day = 0;
    uint32_t second = 0;
    for (int i = 0; i < kEvents; ++i) {
        auto e = std::make_unique<TEvent>();
        e->TimeSeconds = std::uniform_int_distribution<uint32_t>(0, 86399)(random);
        bool *flags[] = {&e->Mon, &e->Tue, &e->Wed, &e->Thu, &e->Fri, &e->Sat, &e->Sun};
        for (bool *f : flags)
            *f = random() % 2;
        e->AudioFile = file;
        // Shorter than a tick or longer, it rings once a day: not again at
        // the second tick of its second.
        clipTicks[size_t(i)] = i % 2 ? 1 : 2;
        TEvent *raw = e.get();
        e->SetOnStatusChange([&, i, raw](int32_t, TCueStatus s) {
            if (s == csPlaying) {
                plays[size_t(i)].push_back({day, second});
                playing.emplace_back(raw, i);
            }
        });
        list.Add(std::move(e));
    }

    // Every tick of the week, on the real ticker's phase (.002 and .502).
    std::vector<std::pair<TEvent *, int>> ending; // event, ticks left
    const int ticks = kDays * 86400 * (1000 / kTickMs);
    for (int t = 0; t < ticks; ++t, clock.advance(kTickMs)) {
        day = t / (86400 * 2);
        second = uint32_t(t / 2 % 86400);
        listSchedule.Ticker.TickerTimer();
        for (const auto &[e, i] : playing)
            ending.emplace_back(e, clipTicks[size_t(i)]);
        playing.clear();
        // The clips that are over end, as the library would report it.
        for (size_t k = 0; k < ending.size();) {
            if (--ending[k].second > 0) {
                ++k;
                continue;
            }
            TEvent *e = ending[k].first;
            audio.setActive(e->Stream(), kAudioInactive);
            audio.runEndSyncs(e->Stream());
            QCoreApplication::processEvents();
            ASSERT_EQ(e->Status(), csStopped) << e->UID();
            ending[k] = ending.back();
            ending.pop_back();
        }
    }
    ASSERT_EQ(clock.now(), monday.addDays(kDays).addMSecs(2));

    int total = 0;
    for (int i = 0; i < kEvents; ++i) {
        const TEvent &e = *list.Items(i);
        const bool on[] = {e.Mon, e.Tue, e.Wed, e.Thu, e.Fri, e.Sat, e.Sun};
        std::vector<int> perDay(kDays);
        for (const Play &p : plays[size_t(i)]) {
            EXPECT_EQ(p.second, e.TimeSeconds) << "event " << i << " played at the wrong second";
            ++perDay[size_t(p.day)];
        }
        for (int d = 0; d < kDays; ++d)
            EXPECT_EQ(perDay[size_t(d)], on[d] ? 1 : 0)
                << "event " << i << " at " << e.TimeSeconds << " s on day " << d;
        total += int(plays[size_t(i)].size());
    }
    // The double saw one stream opened per play, and no other: every stream
    // opened ahead of its second was the one played then.
    int created = 0;
    std::set<std::string> started; // handles armed or started
    for (const std::string &c : audio.calls()) {
        created += c.starts_with("BASS_StreamCreateFile(");
        if (c.starts_with("BASS_ChannelPlay(") || c.starts_with("AudioChannelPlayAt("))
            started.insert(c.substr(c.find('(') + 1, c.find_first_of(",)") - c.find('(') - 1));
    }
    EXPECT_EQ(created, total);
    EXPECT_EQ(int(started.size()), total);
    std::printf("%d ticks, %d plays\n", ticks, total);
}

} // namespace
