#include "event_list.h"

#include "log.h"

#include <QTimeZone>

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace {

constexpr int kTickMs = 500;
// Ticks land this long after a whole or half second, so that a timer that
// fires a hair early still reads the new second.
constexpr int kTickLateMs = 2;
constexpr int kOpeningWaitMs = 5000;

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

// A date and second of the day as one number: what "once" is counted in, so
// that neither a clock set back nor an hour that repeats rings a bell twice.
qint64 MomentKey(const QDateTime &moment)
{
    return moment.date().toJulianDay() * kSecondsPerDay + moment.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

int32_t CompareEventTimes(const TEvent &a, const TEvent &b)
{
    if (a.TimeSeconds == b.TimeSeconds)
        return 0;
    return a.TimeSeconds > b.TimeSeconds ? 1 : -1;
}

TEventList::TEventList(const Clock *clock, StreamOpener *opener)
    : fClock(clock ? *clock : SystemClock::instance()), fOpener(opener ? *opener : StreamOpener::pool())
{
    fTicker.setSingleShot(true);
    fTicker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fTicker, &QTimer::timeout, &fTicker, [this] { Tick(); });
    ArmTicker();
}

TEventList::~TEventList()
{
    fItems.clear(); // what is still being opened is freed on arrival, or by the process's end
    fOpener.waitForOpenings(kOpeningWaitMs);
}

TEvent *TEventList::Items(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(Index).toStdString());
    return fItems[size_t(Index)].get();
}

void TEventList::Add(std::unique_ptr<TEvent> Event)
{
    fItems.push_back(std::move(Event));
}

void TEventList::Delete(int32_t Index)
{
    Items(Index); // the same range check
    fItems.erase(fItems.begin() + Index);
}

void TEventList::SortByTime()
{
    if (fItems.empty())
        return;
    std::stable_sort(fItems.begin(), fItems.end(),
                     [](const auto &a, const auto &b) { return CompareEventTimes(*a, *b) < 0; });
    SetUIDs();
}

void TEventList::SetUIDs()
{
    for (size_t i = 0; i < fItems.size(); ++i)
        fItems[i]->fUID = int32_t(i);
}

void TEventList::StopAll()
{
    for (const auto &e : fItems)
        e->Stop();
}

bool TEventList::AllStopped() const
{
    return std::all_of(fItems.begin(), fItems.end(),
                       [](const auto &e) { return e->Status() == csStopped; });
}

void TEventList::UpdateAudioDevice(int32_t Value, const QString &Note)
{
    fOutputNote = Note;
    for (const auto &e : fItems) {
        e->AudioDevice = Value;
        e->Unprepare(); // armed on the old output
    }
}

void TEventList::SetTickerEnabled(bool Enabled)
{
    fLastTickMs = 0; // what passes while paused is not caught up
    if (!Enabled) {
        fTicker.stop();
        for (const auto &e : fItems)
            e->Unprepare(); // nothing will play them
    } else if (!fTicker.isActive())
        ArmTicker();
}

// One-shot, set afresh at every tick from the clock, so ticks stay on the
// clock's half seconds after it is changed or the machine wakes from sleep.
void TEventList::ArmTicker()
{
    const int ms = fClock.now().time().msecsSinceStartOfDay();
    fTicker.start(kTickMs - ms % kTickMs + kTickLateMs);
}

void TEventList::Tick()
{
    ArmTicker();
    TickerTimer();
}

void TEventList::TickerTimer()
{
    if (fItems.empty()) {
        fLastTickMs = 0;
        return;
    }
    const QDateTime now = fClock.now(); // one reading for the whole tick
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 lastMs = std::exchange(fLastTickMs, nowMs);
    const int msOfDay = now.time().msecsSinceStartOfDay();
    const uint32_t second = uint32_t(msOfDay / 1000);
    const int weekday = now.date().dayOfWeek();
    // Conversions of local time cost microseconds each: only what is needed.
    const qint64 secondMs = nowMs - msOfDay % 1000;
    // Whole seconds between the last tick's and this one's that had no tick.
    const qint64 lastSecondMs = lastMs ? lastMs - lastMs % 1000 : secondMs;
    const bool skipped = secondMs - lastSecondMs > 1000;
    const bool catchUp = secondMs - lastSecondMs <= (kCatchUpSeconds + 1) * 1000LL;
    // The date of the last skipped second (a time zone costs, so only then).
    const QDate skippedDay =
        skipped ? QDateTime::fromMSecsSinceEpoch(secondMs - 1000, now.timeZone()).date() : QDate();
    const bool todayOff = DayOff(now.date());

    for (const auto &item : fItems) {
        TEvent &e = *item;
        if (e.TimeSeconds >= kSecondsPerDay)
            continue; // no time of day: never rings
        if (e.TimeSeconds == second && DueOn(e, weekday)) {
            if (!todayOff)
                Ring(e, now.addMSecs(-(msOfDay % 1000)));
            continue;
        }
        if (skipped) {
            // The event's latest moment before this second, if it fell among
            // the skipped ones.
            QDateTime due = MomentOf(skippedDay, e.TimeSeconds, now);
            if (due.isValid() && due.toMSecsSinceEpoch() >= secondMs)
                due = MomentOf(skippedDay.addDays(-1), e.TimeSeconds, now);
            if (due.isValid() && due.toMSecsSinceEpoch() > lastSecondMs && DueOn(e, due.date().dayOfWeek()) &&
                e.fLastDue != MomentKey(due) && !DayOff(due.date())) {
                if (catchUp) {
                    Ring(e, due);
                } else {
                    e.fLastDue = MomentKey(due);
                    e.Unprepare();
                    Report(e, TBellOutcome::Missed, due, QStringLiteral("the clock went from %1 to %2")
                               .arg(QDateTime::fromMSecsSinceEpoch(lastMs, now.timeZone()).toString(Qt::ISODate),
                                    now.toString(Qt::ISODate)));
                }
                continue;
            }
        }
        // Seconds until the event's next second, today or just after midnight.
        const uint32_t ahead = e.TimeSeconds >= second ? e.TimeSeconds - second
                                                        : e.TimeSeconds + kSecondsPerDay - second;
        if (ahead > 0 && ahead <= uint32_t(kPrepareAheadSeconds)) {
            const QDate day = second + ahead >= kSecondsPerDay ? now.date().addDays(1) : now.date();
            const QDateTime due = MomentOf(day, e.TimeSeconds, now);
            if (due.isValid() && DueOn(e, day.dayOfWeek()) && e.fLastDue != MomentKey(due) && !DayOff(day)) {
                e.Prepare(due.toMSecsSinceEpoch(), fOpener);
                continue;
            }
        }
        if (e.Prepared())
            e.Unprepare(); // its moment went by unplayed, or it changed
    }
}

TNextBell TEventList::NextBell(const QDateTime &Now, int Days) const
{
    // Which of the coming days ring at all, worked out once.
    std::vector<int> weekdays; // 0 for a day off
    const QDate today = Now.date();
    for (int k = 0; k <= Days; ++k) {
        const QDate day = today.addDays(k);
        weekdays.push_back(DayOff(day) ? 0 : day.dayOfWeek());
    }
    const uint32_t nowSecond = uint32_t(Now.time().msecsSinceStartOfDay() / 1000);
    const TEvent *best = nullptr;
    int bestDay = Days + 1;
    for (const auto &item : fItems) {
        const TEvent &e = *item;
        if (e.TimeSeconds >= kSecondsPerDay)
            continue;
        for (int k = e.TimeSeconds > nowSecond ? 0 : 1; k <= std::min(bestDay, Days); ++k) {
            if (!weekdays[size_t(k)] || !DueOn(e, weekdays[size_t(k)]))
                continue;
            if (k < bestDay || e.TimeSeconds < best->TimeSeconds) {
                best = &e;
                bestDay = k;
            }
            break;
        }
    }
    if (!best)
        return {};
    return {best, MomentOf(today.addDays(bestDay), best->TimeSeconds, Now)};
}

void TEventList::Ring(TEvent &e, const QDateTime &Due)
{
    const qint64 dueMs = Due.toMSecsSinceEpoch();
    if (e.fLastDue == MomentKey(Due))
        return; // each bell once, however many ticks its second has
    e.fLastDue = MomentKey(Due);
    if (e.Prepared() && e.PreparedDue() != dueMs)
        e.Unprepare(); // armed for another moment
    if (e.Status() != csStopped)
        return; // its last sound still plays
    if (e.PrepareFailed(dueMs)) {
        // Opening it ahead failed moments ago; trying again here could hold up the window.
        Report(e, TBellOutcome::Failed, Due, e.LastError());
        return;
    }
    if (e.Play()) {
        Report(e, TBellOutcome::Rang, Due, e.LastNote().isEmpty() ? fOutputNote : e.LastNote());
        return;
    }
    e.Unprepare();
    Report(e, TBellOutcome::Failed, Due, e.LastError());
}

void TEventList::Report(const TEvent &e, TBellOutcome Outcome, const QDateTime &Due, const QString &Reason)
{
    const QString when = Due.toString(Qt::ISODate);
    switch (Outcome) {
    case TBellOutcome::Rang:
        if (Reason.isEmpty())
            qCInfo(lcSchedule).noquote() << "Rang" << e.Name() << "due" << when << "-" << e.AudioFile;
        else
            qCInfo(lcSchedule).noquote() << "Rang" << e.Name() << "due" << when << "-" << e.AudioFile << "-" << Reason;
        break;
    case TBellOutcome::Failed:
        qCWarning(lcSchedule).noquote() << "Could not ring" << e.Name() << "due" << when << "-" << Reason;
        break;
    case TBellOutcome::Missed:
        qCWarning(lcSchedule).noquote() << "Missed" << e.Name() << "due" << when << "-" << Reason;
        break;
    }
    if (OnBellOutcome)
        OnBellOutcome(e, Outcome, Due, Reason);
}
