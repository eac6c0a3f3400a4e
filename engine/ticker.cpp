#include "engine/ticker.h"

#include "audio/audio_library.h"
#include "engine/log.h"
#include "texts/texts.h"
#include "audio/timings.h"

#include <QTimeZone>

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr int kTickMs = 500;
// Ticks land this long after a whole or half second, so that a timer that
// fires a hair early still reads the new second.
constexpr int kTickLateMs = 2;

bool DueOn(const TEvent &e, int weekday)
{
    switch (weekday) {
    case 1:
        return e.Mon;
    case 2:
        return e.Tue;
    case 3:
        return e.Wed;
    case 4:
        return e.Thu;
    case 5:
        return e.Fri;
    case 6:
        return e.Sat;
    case 7:
        return e.Sun;
    }
    return false;
}

// The moment of day `seconds` on `day`, in the zone of `like`; invalid where
// the clock skips that second (summer time).
QDateTime MomentOf(QDate day, uint32_t seconds, const QDateTime &like)
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(seconds) * 1000);
    const QDateTime moment(day, time, like.timeZone());
    return moment.time() == time ? moment : QDateTime();
}

// The first moment of day `seconds` on `day` from `like`'s second on, or the
// last when every one is before it: in the hour that the autumn change of
// summer time repeats, a time of day comes twice. Invalid where the clock
// skips it.
QDateTime NextMomentOf(QDate day, uint32_t seconds, const QDateTime &like)
{
    const QDateTime moment = MomentOf(day, seconds, like);
    if (!moment.isValid())
        return moment;
    const qint64 fromMs = like.toMSecsSinceEpoch() - like.time().msec();
    for (const int shift : {-3600, 3600, -1800, 1800}) {
        const QDateTime other = moment.addSecs(shift);
        if (other.date() != day || other.time() != moment.time())
            continue;
        const QDateTime &first = shift < 0 ? other : moment, &second = shift < 0 ? moment : other;
        return first.toMSecsSinceEpoch() >= fromMs ? first : second;
    }
    return moment;
}

// A date and second of the day as one number: what "once" is counted in, so
// that neither a clock set back nor an hour that repeats rings a bell twice.
qint64 MomentKey(const QDateTime &moment)
{
    return moment.date().toJulianDay() * kSecondsPerDay + moment.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

TTicker::TTicker(TTimetables &Timetables, const TCalendar &Calendar, const Clock *clock,
                 StreamOpener *opener)
    : fTimetables(Timetables), fCalendar(Calendar), fClock(clock ? *clock : SystemClock::instance()),
      fOpener(opener ? *opener : StreamOpener::pool())
{
    fTimer.setSingleShot(true);
    fTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] { Tick(); });
    fFollow.setInterval(kTickMs);
    QObject::connect(&fFollow, &QTimer::timeout, &fFollow, [this] {
        FollowBells(fClock.now());
        if (fRinging.empty() || fTimer.isActive())
            fFollow.stop();
    });
    Arm();
}

// Openings still under way are not waited for: one on a share that hangs
// would hold up the UI thread, and every reload of the schedule comes here.
// What they bring back finds no event and is freed (TEvent::Prepare).
TTicker::~TTicker() = default;

void TTicker::SetEnabled(bool Enabled)
{
    fLastTickMs = 0; // what passes while paused is not caught up
    if (!Enabled) {
        fTimer.stop();
        for (const auto &t : fTimetables)
            for (const auto &e : t->Events)
                e->Unprepare(); // nothing will play them
    } else if (!fTimer.isActive()) {
        Arm();
    }
}

void TTicker::TakeOver(TTicker &Before)
{
    if (!Enabled() || !Before.Enabled() || !Before.fLastTickMs)
        return;
    fLastTickMs = Before.fLastTickMs;
    fLastTickDay = Before.fLastTickDay;
    fLastTickSecond = Before.fLastTickSecond;
    fTakenSecondMs = fLastTickMs - fLastTickMs % 1000;
    for (TRinging &r : Before.fRinging)
        if (fTimetables.FindEvent(r.UID))
            fRinging.push_back(std::move(r));
    Before.fRinging.clear();
}

// One-shot, set afresh at every tick from the clock, so ticks stay on the
// clock's half seconds after it is changed or the machine wakes from sleep.
void TTicker::Arm()
{
    const int ms = fClock.now().time().msecsSinceStartOfDay();
    fTimer.start(kTickMs - ms % kTickMs + kTickLateMs);
}

void TTicker::Tick()
{
    Arm();
    TickerTimer();
}

void TTicker::TickerTimer()
{
    if (std::all_of(fTimetables.begin(), fTimetables.end(), [](const auto &t) { return t->Events.Count() == 0; })) {
        fLastTickMs = 0;
        return;
    }
    const QDateTime now = fClock.now(); // one reading for the whole tick
    const qint64 nowMs = now.toMSecsSinceEpoch();
    if (!fRinging.empty())
        FollowBells(now);
    const qint64 lastMs = std::exchange(fLastTickMs, nowMs);
    const int msOfDay = now.time().msecsSinceStartOfDay();
    const uint32_t second = uint32_t(msOfDay / 1000);
    const QDate today = now.date();
    const int weekday = today.dayOfWeek();
    // Conversions of local time cost microseconds each: only what is needed.
    const qint64 secondMs = nowMs - msOfDay % 1000;
    // Whole seconds between the last tick's and this one's that had no tick.
    const qint64 lastSecondMs = lastMs ? lastMs - lastMs % 1000 : secondMs;
    const bool skipped = secondMs - lastSecondMs > 1000;
    const bool catchUp = secondMs - lastSecondMs <= (kCatchUpSeconds + 1) * 1000LL;
    // The date of the last skipped second (a time zone costs, so only then).
    const QDate skippedDay =
        skipped ? QDateTime::fromMSecsSinceEpoch(secondMs - 1000, now.timeZone()).date() : QDate();
    const QDate lastDay = std::exchange(fLastTickDay, today);
    const uint32_t lastSecond = std::exchange(fLastTickSecond, second);
    // The local clock went further than time did: it skipped an hour.
    if (lastMs && lastDay.isValid() &&
        (today.toJulianDay() - lastDay.toJulianDay()) * kSecondsPerDay + second - lastSecond >
            (secondMs - lastSecondMs) / 1000 + 1)
        ReportClockGap(now, lastDay, lastSecond, lastMs);

    // Whether the clock changes for summer time within the seconds ahead.
    const bool offsetChanges = now.offsetFromUtc() != now.addSecs(PrepareAheadSeconds()).offsetFromUtc();
    // Which timetable rings on each date this tick may look at: today, and
    // tomorrow within the last seconds before midnight; the skipped seconds'
    // date and the one before it.
    const TTimetable *todays = On(today);
    const TTimetable *tomorrows =
        second + PrepareAheadSeconds() >= kSecondsPerDay ? On(today.addDays(1)) : nullptr;
    const TTimetable *skippeds = skipped ? On(skippedDay) : nullptr;
    const TTimetable *daysBefore = skipped ? On(skippedDay.addDays(-1)) : nullptr;
    auto rings = [&](const TTimetable &t, QDate day) {
        const TTimetable *on = day == today             ? todays
                               : day == skippedDay        ? skippeds
                               : day == today.addDays(1)  ? tomorrows
                                                          : daysBefore;
        return on == &t;
    };

    for (const auto &timetable : fTimetables) {
        TTimetable &t = *timetable;
        if (&t != todays && &t != tomorrows && &t != skippeds && &t != daysBefore) {
            for (const auto &e : t.Events)
                if (e->Prepared() && !e->fPlayOnArrival)
                    e->Unprepare(); // its date went to another timetable
            continue;
        }
        for (const auto &item : t.Events) {
            TEvent &e = *item;
            if (e.TimeSeconds >= kSecondsPerDay)
                continue; // no time of day: never rings
            if (e.TimeSeconds == second && DueOn(e, weekday)) {
                if (secondMs == fTakenSecondMs && &t == todays) {
                    // The schedule this one replaced rang this second: a
                    // fresh copy of a bell it rang is not rung again.
                    e.fLastDue = MomentKey(now.addMSecs(-(msOfDay % 1000)));
                    continue;
                }
                if (&t == todays)
                    Ring(e, t, now.addMSecs(-(msOfDay % 1000)), now);
                else if (e.Prepared() && !e.fPlayOnArrival)
                    e.Unprepare();
                continue;
            }
            if (skipped) {
                // The event's latest moment before this second, if it fell
                // among the skipped ones.
                QDateTime due = MomentOf(skippedDay, e.TimeSeconds, now);
                if (due.isValid() && due.toMSecsSinceEpoch() >= secondMs)
                    due = MomentOf(skippedDay.addDays(-1), e.TimeSeconds, now);
                if (due.isValid() && due.toMSecsSinceEpoch() > lastSecondMs && DueOn(e, due.date().dayOfWeek()) &&
                    e.fLastDue != MomentKey(due) && rings(t, due.date())) {
                    if (catchUp) {
                        Ring(e, t, due, now);
                    } else {
                        e.fLastDue = MomentKey(due);
                        e.Unprepare();
                        Report(e, t, TBellOutcome::Missed, due,
                               TMessage(Text::ClockWent,
                                        {QDateTime::fromMSecsSinceEpoch(lastMs, now.timeZone()).toString(Qt::ISODate),
                                         now.toString(Qt::ISODate)}));
                    }
                    continue;
                }
            }
            // Seconds until the event's next second, today or just after midnight.
            const uint32_t ahead = e.TimeSeconds >= second ? e.TimeSeconds - second
                                                            : e.TimeSeconds + kSecondsPerDay - second;
            QDate day;
            QDateTime due;
            if (ahead > 0 && ahead <= uint32_t(PrepareAheadSeconds())) {
                day = second + ahead >= kSecondsPerDay ? today.addDays(1) : today;
                due = NextMomentOf(day, e.TimeSeconds, now);
            } else if (offsetChanges) {
                // The clock is about to change for summer time: its next
                // moment may be seconds away in time and an hour by the clock.
                for (const QDate d : {today, today.addDays(1)}) {
                    const QDateTime m = NextMomentOf(d, e.TimeSeconds, now);
                    const qint64 inMs = m.isValid() ? m.toMSecsSinceEpoch() - nowMs : -1;
                    if (inMs > 0 && inMs <= PrepareAheadSeconds() * 1000LL) {
                        day = d;
                        due = m;
                        break;
                    }
                }
            }
            if (due.isValid() && DueOn(e, day.dayOfWeek()) && e.fLastDue != MomentKey(due) && rings(t, day)) {
                e.Prepare(due.toMSecsSinceEpoch(), fOpener, &fClock);
                continue;
            }
            // Its moment went by unplayed, or it changed; a bell that rang
            // while its file still opens waits for it (FollowBells).
            if (e.Prepared() && !e.fPlayOnArrival)
                e.Unprepare();
        }
    }
}

void TTicker::ReportClockGap(const QDateTime &Now, QDate FromDay, uint32_t FromSecond, qint64 LastMs)
{
    // Named with the offset from before the change: the moment that was
    // passed over.
    const QTimeZone before(QDateTime::fromMSecsSinceEpoch(LastMs, Now.timeZone()).offsetFromUtc());
    const uint32_t nowSecond = uint32_t(Now.time().msecsSinceStartOfDay() / 1000);
    for (QDate day = FromDay; day <= Now.date(); day = day.addDays(1)) {
        TTimetable *t = Ringing(On(day));
        if (!t)
            continue;
        const uint32_t first = day == FromDay ? FromSecond + 1 : 0;
        const uint32_t end = day == Now.date() ? nowSecond : kSecondsPerDay;
        for (const auto &item : t->Events) {
            TEvent &e = *item;
            if (e.TimeSeconds < first || e.TimeSeconds >= end || !DueOn(e, day.dayOfWeek()) ||
                MomentOf(day, e.TimeSeconds, Now).isValid()) // a moment that was: rung or caught up as any other
                continue;
            const qint64 key = day.toJulianDay() * kSecondsPerDay + e.TimeSeconds;
            if (e.fLastDue == key)
                continue;
            e.fLastDue = key;
            e.Unprepare();
            Report(e, *t, TBellOutcome::Missed,
                   QDateTime(day, QTime::fromMSecsSinceStartOfDay(int(e.TimeSeconds) * 1000), before),
                   Text::ClockSkippedHour);
        }
    }
}

TNextBell TTicker::NextBell(const QDateTime &Now, int Days) const
{
    // The coming days as bits, day k (0 today) as bit k: which of them each
    // weekday is, and which each timetable rings; worked out once.
    Days = std::clamp(Days, 0, 62);
    const QDate today = Now.date();
    std::vector<const TTimetable *> on;
    uint64_t ofWeekday[8] = {}; // by weekday, 1 Monday .. 7 Sunday
    for (int k = 0; k <= Days; ++k) {
        const QDate day = today.addDays(k);
        on.push_back(On(day));
        ofWeekday[day.dayOfWeek()] |= uint64_t(1) << k;
    }
    const uint32_t nowSecond = uint32_t(Now.time().msecsSinceStartOfDay() / 1000);
    const TEvent *best = nullptr;
    const TTimetable *bestTimetable = nullptr;
    int bestDay = Days + 1;
    for (const auto &timetable : fTimetables) {
        const TTimetable *t = timetable.get();
        uint64_t rings = 0;
        for (int k = 0; k <= Days; ++k)
            if (on[size_t(k)] == t)
                rings |= uint64_t(1) << k;
        if (!rings)
            continue;
        for (const auto &item : t->Events) {
            const TEvent &e = *item;
            if (e.TimeSeconds >= kSecondsPerDay)
                continue;
            uint64_t days = (e.Mon ? ofWeekday[1] : 0) | (e.Tue ? ofWeekday[2] : 0) | (e.Wed ? ofWeekday[3] : 0) |
                            (e.Thu ? ofWeekday[4] : 0) | (e.Fri ? ofWeekday[5] : 0) | (e.Sat ? ofWeekday[6] : 0) |
                            (e.Sun ? ofWeekday[7] : 0);
            days &= rings & ((uint64_t(2) << std::min(bestDay, Days)) - 1);
            if (e.TimeSeconds <= nowSecond)
                days &= ~uint64_t(1); // today's is past
            if (!days)
                continue;
            const int k = std::countr_zero(days);
            if (k < bestDay || e.TimeSeconds < best->TimeSeconds) {
                best = &e;
                bestTimetable = t;
                bestDay = k;
            }
        }
    }
    if (!best)
        return {};
    const QDateTime when = NextMomentOf(today.addDays(bestDay), best->TimeSeconds, Now);
    if (when.isValid())
        return {best, bestTimetable, when};
    // Its moment is in the hour the spring change skips: the first that the
    // clock does show, by each event's real moment.
    for (int k = bestDay; k <= Days; ++k) {
        TNextBell next;
        for (const auto &timetable : fTimetables) {
            if (on[size_t(k)] != timetable.get())
                continue;
            for (const auto &item : timetable->Events) {
                if (item->TimeSeconds >= kSecondsPerDay || !DueOn(*item, today.addDays(k).dayOfWeek()))
                    continue;
                const QDateTime m = NextMomentOf(today.addDays(k), item->TimeSeconds, Now);
                if (m.isValid() && m > Now && (!next.When.isValid() || m < next.When))
                    next = {item.get(), timetable.get(), m};
            }
        }
        if (next.Event)
            return next;
    }
    return {};
}

void TTicker::Ring(TEvent &e, const TTimetable &t, const QDateTime &Due, const QDateTime &Now)
{
    const qint64 dueMs = Due.toMSecsSinceEpoch();
    if (e.fLastDue == MomentKey(Due))
        return; // each bell once, however many ticks its second has
    e.fLastDue = MomentKey(Due);
    if (e.Prepared() && e.PreparedDue() != dueMs)
        e.Unprepare(); // armed for another moment
    if (e.Status() != csStopped) {
        // Its sound from before (rung by hand moments ago, say) still plays:
        // not started again over it, and said.
        Report(e, t, TBellOutcome::Missed, Due, Text::StillPlayingThen);
        return;
    }
    if (e.PrepareFailed(dueMs)) {
        // Opening it ahead failed moments ago; trying again here could hold up the window.
        Report(e, t, TBellOutcome::Failed, Due, e.LastError());
        return;
    }
    // An armed sound was placed on its second by the output, however late
    // this tick; its output tells how late it really started.
    const bool armed = e.fPrepared && e.PreparedFits();
    // One not opened ahead (the schedule started moments before its second,
    // or the clock jumped) opens now on the pool like any other: a slow disk
    // must not hold up the tick, or the window. It plays once it is open.
    if (!e.Prepared() || !e.PreparedFits())
        e.Prepare(dueMs, fOpener, &fClock);
    if (!e.Play()) {
        e.Unprepare();
        Report(e, t, TBellOutcome::Failed, Due, e.LastError());
        return;
    }
    TRinging r;
    r.UID = e.UID();
    r.Due = Due;
    if (const qint64 late = Due.msecsTo(Now); late >= kLateMs) {
        // An armed sound's output tells how late it was heard; when the tick
        // itself came late, that is why, whatever the output says.
        if (!armed)
            r.LateMs = late;
        r.LateWhy = Text::NoTick;
    }
    // Told now when its sound is on its output already, as an armed one
    // usually is; otherwise at a coming tick.
    if (!Follow(r, e, t, Now))
        fRinging.push_back(std::move(r));
}

TMessage TTicker::RingByHand(TEvent &e, const TTimetable &t)
{
    if (e.Status() != csStopped)
        return Text::StillPlays;
    const QDateTime now = fClock.now();
    // An opening ahead for its coming second gives way; the next ticks open it again.
    e.Unprepare();
    e.Prepare(now.toMSecsSinceEpoch(), fOpener, &fClock);
    if (!e.Play()) {
        e.Unprepare();
        Report(e, t, TBellOutcome::Failed, now, e.LastError());
        return {};
    }
    TRinging r;
    r.UID = e.UID();
    r.Due = now;
    r.ByHand = true;
    if (!Follow(r, e, t, now)) {
        fRinging.push_back(std::move(r));
        if (!fTimer.isActive())
            fFollow.start(); // paused: no tick follows it
    }
    return {};
}

void TTicker::FollowBells(const QDateTime &Now)
{
    std::erase_if(fRinging, [&](TRinging &r) {
        TTimetable *owner = nullptr;
        TEvent *e = fTimetables.FindEvent(r.UID, &owner);
        return !e || Follow(r, *e, *owner, Now); // an event deleted meanwhile is followed no more
    });
}

bool TTicker::Follow(TRinging &r, TEvent &e, const TTimetable &t, const QDateTime &Now)
{
    const qint64 sinceDueMs = r.Due.msecsTo(Now);
    if (e.fPlayOnArrival) { // its file still opens
        if (sinceDueMs < kOpeningBoundSeconds * 1000LL)
            return false;
        // Its opening may yet return; it is dropped then.
        e.Unprepare();
        Report(e, t, TBellOutcome::Failed, r.Due,
               TMessage(Text::FileDidNotOpen, {kOpeningBoundSeconds}));
        return true;
    }
    switch (std::exchange(e.fArrival, TEvent::TArrival::None)) {
    case TEvent::TArrival::Played: {
        // Late by its opening only when that came back well after the tick
        // that rang it; otherwise the tick's lateness and reason stand.
        const qint64 openedAfterMs = e.fArrivedMs ? e.fArrivedMs - r.Due.toMSecsSinceEpoch() : sinceDueMs;
        if (openedAfterMs - std::max<qint64>(r.LateMs, 0) >= kLateMs)
            r.LateWhy = Text::FileSlowToOpen;
        r.LateMs = std::max(r.LateMs, openedAfterMs);
        break;
    }
    case TEvent::TArrival::Failed:
        Report(e, t, TBellOutcome::Failed, r.Due, e.LastError());
        return true;
    case TEvent::TArrival::None:
        break;
    }
    if (!r.Stream)
        r.Stream = e.Stream();
    AudioChannelFate fate;
    if (e.Stream() != r.Stream || !AudioChannelGetFate(r.Stream, &fate))
        return true; // stopped and played again, or freed: another bell's now
    const bool active = BASS_ChannelIsActive(r.Stream) != kAudioInactive;
    if (!r.Told) {
        if (fate.startUs == 0) {
            if (!active) {
                // Ended unheard: its output went. A stop by the user is no failure.
                if (!fate.cutShort.IsEmpty())
                    Report(e, t, TBellOutcome::Failed, r.Due, fate.cutShort);
                return true;
            }
            if (sinceDueMs < kOpeningBoundSeconds * 1000LL)
                return false;
            e.Stop(); // not to be heard later, untold
            Report(e, t, TBellOutcome::Failed, r.Due,
                   TMessage(Text::OutputDidNotStart, {kOpeningBoundSeconds}));
            return true;
        }
        r.Told = true;
        TMessage reason = !e.LastNote().IsEmpty() ? e.LastNote() : e.Outputs.isEmpty() ? fOutputNote : e.OwnOutputNote;
        const qint64 lateMs = r.ByHand ? 0 : std::max<qint64>(r.LateMs, fate.lateUs / 1000);
        if (r.ByHand)
            reason = Both(Text::RungByHand, reason);
        if (lateMs >= kLateMs) {
            const TMessage why = !r.LateWhy.IsEmpty() ? r.LateWhy : TMessage(Text::OutputNotReady);
            reason = Both(TMessage(Text::LateBy, {TMessage::Decimal(double(lateMs) / 1000.0), why}), reason);
        }
        Report(e, t, lateMs >= kLateMs ? TBellOutcome::RangLate : TBellOutcome::Rang, r.Due, reason);
    }
    if (active)
        return false;
    if (!fate.cutShort.IsEmpty()) {
        const double heard = double(std::max<int64_t>(0, fate.endUs - fate.startUs)) / 1e6;
        Report(e, t, TBellOutcome::CutShort, r.Due, TMessage(Text::CutAfter, {TMessage::Decimal(heard), fate.cutShort}));
    }
    return true;
}

void TTicker::Report(const TEvent &e, const TTimetable &t, TBellOutcome Outcome, const QDateTime &Due,
                     const TMessage &Reason)
{
    const QString when = Due.toString(Qt::ISODate);
    // The timetable is named when it is not the usual one.
    const QString name = &t == &fTimetables.Regular() ? e.Name() : QStringLiteral("%1 (%2)").arg(e.Name(), t.Name);
    switch (Outcome) {
    case TBellOutcome::Rang:
        if (Reason.IsEmpty())
            qCInfo(lcSchedule).noquote() << "Rang" << name << "due" << when << "-" << e.AudioFile;
        else
            qCInfo(lcSchedule).noquote() << "Rang" << name << "due" << when << "-" << e.AudioFile << "-" << Reason;
        break;
    case TBellOutcome::RangLate:
        qCWarning(lcSchedule).noquote() << "Rang late" << name << "due" << when << "-" << e.AudioFile << "-" << Reason;
        break;
    case TBellOutcome::Failed:
        qCWarning(lcSchedule).noquote() << "Could not ring" << name << "due" << when << "-" << Reason;
        break;
    case TBellOutcome::Missed:
        qCWarning(lcSchedule).noquote() << "Missed" << name << "due" << when << "-" << Reason;
        break;
    case TBellOutcome::CutShort:
        qCWarning(lcSchedule).noquote() << "Cut short" << name << "due" << when << "-" << Reason;
        break;
    }
    if (OnBellOutcome)
        OnBellOutcome(e, t, Outcome, Due, Reason);
}

int TTicker::PrepareAheadSeconds()
{
    return Timings::current().prepareAheadSeconds;
}
