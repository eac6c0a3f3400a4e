#pragma once
// The ticker: twice a second it asks the calendar which timetable the date
// uses and rings that timetable's events that are due.

#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/stream_opener.h"
#include "engine/timetables.h"
#include "texts/message.h"

#include <QTimer>

#include <functional>
#include <vector>

// What became of an event at its second.
// A bell is told once its first sample is on its output (or it failed);
// one cut short is told a second time when it ends.
enum class TBellOutcome {
    Rang,     // its sound started on its second
    Failed,   // it could not play; the reason comes with it
    Missed,   // its second went by while the machine slept or the clock jumped
    RangLate, // its sound started, late: the reason says by how much and why
    CutShort, // it rang, and ended before the end of its file: after how long, and why
};
using TOnBellOutcome = std::function<void(const TEvent &Event, const TTimetable &Timetable, TBellOutcome Outcome,
                                          const QDateTime &Due, const TMessage &Reason)>;

// The next bell that will ring: its event, its timetable and its moment; no
// event when none rings in the days looked at.
struct TNextBell {
    const TEvent *Event = nullptr;
    const TTimetable *Timetable = nullptr;
    QDateTime When;
};

// Rings the events of `Timetables` on the dates that the calendar gives them.
// Both must outlive the ticker. UI thread only.
class TTicker {
public:
    // Ticks from now on, twice a second, aligned to the clock's whole and half
    // seconds. Without a clock it reads the system's; without an opener it
    // opens the streams of coming events on the program's pool of threads.
    TTicker(TTimetables &Timetables, const TCalendar &Calendar, const Clock *clock = nullptr,
            StreamOpener *opener = nullptr);
    ~TTicker();
    TTicker(const TTicker &) = delete;
    TTicker &operator=(const TTicker &) = delete;

    // Switching the ticker; the schedule's Paused does this. Switching it off
    // frees the streams opened ahead.
    void SetEnabled(bool Enabled);
    bool Enabled() const { return fTimer.isActive(); }

    // Plays every event due at the clock's current second in the timetable
    // of today's date, and opens ahead and arms the streams of those due in
    // the next few seconds (after midnight, from tomorrow's timetable). Runs
    // at every tick; public so tests can run a tick at a moment of their
    // choosing.
    void TickerTimer();

    // How far ahead of its second an event's stream is opened and armed: long
    // enough for a quiet output to wake and for a slow disk (6 s; Timings).
    static int PrepareAheadSeconds();
    // Seconds that the ticks skip (the clock set forward, the UI thread held
    // up) ring late when there are at most this many; after a longer gap
    // their bells are missed, not rung hours late.
    static constexpr int kCatchUpSeconds = 60;
    // A bell whose file is still opening, or whose sound its output has not
    // taken, this long after its second (a hung network share, a stuck
    // output) fails, and its event is free for its next bell.
    static constexpr int kOpeningBoundSeconds = 10;
    // A bell whose first sample is heard this much after its second rang late.
    static constexpr int kLateMs = 250;

    // Hears every bell that rang, failed or was missed; may be empty.
    TOnBellOutcome OnBellOutcome;
    // Goes with every bell that rings from now on (say, that it plays on the
    // default output because the chosen one is gone); usually empty.
    void SetOutputNote(const TMessage &Note) { fOutputNote = Note; }

    // The first bell after `Now`'s second, within `Days` days from Now's
    // date on, by the calendar and weekdays; whether the ticker runs is for
    // the caller to judge. Looks at each event once, not at every second.
    TNextBell NextBell(const QDateTime &Now, int Days = 7) const;

    const Clock &clock() const { return fClock; }

    // Goes on from where `Before` (the ticker of the schedule this one
    // replaces) left off, when both run: the seconds it ticked are not
    // ticked again, so a bell it rang is not rung again by a fresh copy of
    // its event, and the bells it follows whose events this one has (kept
    // across a reload) are followed here.
    void TakeOver(TTicker &Before);

    // Rings `e` of `t` now, on its outputs, whatever its days and time; it is
    // told like any bell, "rung by hand". Answers why it could not start
    // (it still plays), or nothing.
    [[nodiscard]] TMessage RingByHand(TEvent &e, const TTimetable &t);

private:
    void Arm();
    void Tick();
    // Plays `e` for its moment `Due`, once: a moment it rang for already is
    // not rung again. `Now` is the tick's reading of the clock.
    void Ring(TEvent &e, const TTimetable &t, const QDateTime &Due, const QDateTime &Now);
    void Report(const TEvent &e, const TTimetable &t, TBellOutcome Outcome, const QDateTime &Due,
                const TMessage &Reason = {});
    const TTimetable *On(QDate Day) const { return fCalendar.TimetableOn(Day, fTimetables); }
    // The timetable the calendar named, as the ticker rings it; nullptr for none.
    TTimetable *Ringing(const TTimetable *Named)
    {
        return Named ? &fTimetables.At(fTimetables.IndexOf(*Named)) : nullptr;
    }

    TTimetables &fTimetables; // rings their events
    const TCalendar &fCalendar;
    const Clock &fClock;
    StreamOpener &fOpener;
    QTimer fTimer;
    QTimer fFollow; // follows bells rung by hand while the ticks are off
    TMessage fOutputNote;
    // Reports the bells of the local times that the clock skipped since the
    // last tick, at `FromSecond` of `FromDay`, without time passing (the
    // spring change to summer time): they are missed, each once.
    void ReportClockGap(const QDateTime &Now, QDate FromDay, uint32_t FromSecond, qint64 LastMs);

    // Bells on their way, followed at every tick: a file still opening (the
    // bell is told once it opened, or failed at the bound), a sound not yet
    // on its output (told once it is), a sound playing (told again if it is
    // cut short).
    struct TRinging {
        int32_t UID = -1;
        QDateTime Due;
        uint32_t Stream = 0; // once the event plays it
        bool Told = false;   // reported as rung
        qint64 LateMs = 0;   // how late the event started it, by the ticker's clock
        TMessage LateWhy;    // and why
        bool ByHand = false; // rung now by hand, not for its second
    };
    std::vector<TRinging> fRinging;
    void FollowBells(const QDateTime &Now);
    // True once `r` is told for good and needs following no more.
    bool Follow(TRinging &r, TEvent &e, const TTimetable &t, const QDateTime &Now);

    qint64 fTakenSecondMs = -1; // the second whose bells the ticker taken over rang (TakeOver)
    qint64 fLastTickMs = 0; // the last tick's reading; 0 when there is none to go by
    QDate fLastTickDay;        // and its local date
    uint32_t fLastTickSecond = 0; // and second of the day
};
