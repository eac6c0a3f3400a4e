#include "event_list.h"

#include <QTimeZone>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kTickMs = 500;
// Ticks land this long after a whole or half second, so that a timer that
// fires a hair early still reads the new second.
constexpr int kTickLateMs = 2;
// A tick this late after an event's second still takes over its armed
// sound, which has started on time, instead of giving it up.
constexpr qint64 kLateTickMs = 2000;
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

void TEventList::UpdateAudioDevice(int32_t Value)
{
    for (const auto &e : fItems) {
        e->AudioDevice = Value;
        e->Unprepare(); // armed on the old output
    }
}

void TEventList::SetTickerEnabled(bool Enabled)
{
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
    if (fItems.empty())
        return;
    const QDateTime now = fClock.now(); // one reading for the whole tick
    const int msOfDay = now.time().msecsSinceStartOfDay();
    const uint32_t second = uint32_t(msOfDay / 1000);
    const int weekday = now.date().dayOfWeek();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    for (const auto &item : fItems) {
        TEvent &e = *item;
        if (e.TimeSeconds == second && DueOn(e, weekday)) {
            if (e.Prepared() && e.PreparedDue() != nowMs - msOfDay % 1000)
                e.Unprepare(); // armed for another moment
            if (!e.Play())
                e.Unprepare(); // left over when the event could not play
            continue;
        }
        if (e.TimeSeconds < kSecondsPerDay) {
            // Seconds until the event's next second, today or just after midnight.
            const uint32_t ahead = (e.TimeSeconds + kSecondsPerDay - second) % kSecondsPerDay;
            if (ahead > 0 && ahead <= uint32_t(kPrepareAheadSeconds)) {
                const bool tomorrow = second + ahead >= kSecondsPerDay;
                const QDate day = tomorrow ? now.date().addDays(1) : now.date();
                const QTime time = QTime::fromMSecsSinceStartOfDay(int(e.TimeSeconds) * 1000);
                const QDateTime due(day, time, now.timeZone());
                // A second that the clock skips (summer time) has no moment.
                if (DueOn(e, day.dayOfWeek()) && due.time() == time) {
                    e.Prepare(due.toMSecsSinceEpoch(), fOpener);
                    continue;
                }
            }
        }
        if (e.Prepared()) {
            // Its second went by without its tick: a late tick takes its sound
            // over; after a jump of the clock it is given up.
            const qint64 late = nowMs - e.PreparedDue();
            if (late >= 0 && late < kLateTickMs && DueOn(e, weekday) && e.Play())
                continue;
            e.Unprepare();
        }
    }
}
