#pragma once
// The schedule's events in row order, with the ticker that plays them.

#include "clock.h"
#include "days_off.h"
#include "project_classes.h"
#include "stream_opener.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// What became of an event at its second.
enum class TBellOutcome {
    Rang,   // its sound started (or starts as soon as its file is open)
    Failed, // it could not play; the reason comes with it
    Missed, // its second went by while the machine slept or the clock jumped
};
using TOnBellOutcome = std::function<void(const TEvent &Event, TBellOutcome Outcome, const QDateTime &Due,
                                          const QString &Reason)>;

// The next bell that will ring: its event and moment; no event when none
// rings in the days looked at.
struct TNextBell {
    const TEvent *Event = nullptr;
    QDateTime When;
};

// -1, 0 or 1 as a's TimeSeconds is below, equal to or above b's.
int32_t CompareEventTimes(const TEvent &a, const TEvent &b);

// Owns its events: one deleted from the list, or left in it when the list is
// destroyed, is destroyed with it, which silences its sound and drops any
// end notice still on its way. UI thread only.
class TEventList {
public:
    // Ticks from now on, twice a second, aligned to the clock's whole and half
    // seconds. Without a clock it reads the system's; without an opener it
    // opens the streams of coming events on the program's pool of threads.
    explicit TEventList(const Clock *clock = nullptr, StreamOpener *opener = nullptr);
    ~TEventList();
    TEventList(const TEventList &) = delete;
    TEventList &operator=(const TEventList &) = delete;

    int32_t Count() const { return int32_t(fItems.size()); }
    // Throws std::out_of_range for a position outside 0 .. Count() - 1.
    TEvent *Items(int32_t Index) const;
    // Takes the event; it goes last.
    void Add(std::unique_ptr<TEvent> Event);
    // Destroys the event at Index; later events move up one place.
    void Delete(int32_t Index);

    // Sorts by TimeSeconds, keeping the order of equal times, and renumbers.
    void SortByTime();
    // Gives every event its position as row number.
    void SetUIDs();
    void StopAll();
    bool AllStopped() const;
    // Hands output device index `Value` to every event; `Note` goes with
    // every bell that rings from then on (say, that it plays on the default
    // output because the chosen one is gone).
    void UpdateAudioDevice(int32_t Value, const QString &Note = {});

    // Appends one event per child of the root's first "Events".
    void ReadFromXML(pugi::xml_node Root);
    // Appends "Events" to Root, with one "Event" per event in list order.
    void WriteToXML(pugi::xml_node Root) const;

    // Switching the ticker; the schedule's Paused does this. Switching it off
    // frees the streams opened ahead.
    void SetTickerEnabled(bool Enabled);
    bool TickerEnabled() const { return fTicker.isActive(); }

    // Plays every event due at the clock's current second and weekday, and
    // opens ahead and arms the streams of those due in the next few seconds.
    // Runs at every tick; public so tests can run a tick at a moment of their
    // choosing.
    void TickerTimer();

    // How far ahead of its second an event's stream is opened and armed: long
    // enough for a quiet output to wake and for a slow disk.
    static constexpr int kPrepareAheadSeconds = 6;
    // Seconds that the ticks skip (the clock set forward, the UI thread held
    // up) ring late when there are at most this many; after a longer gap
    // their bells are missed, not rung hours late.
    static constexpr int kCatchUpSeconds = 60;

    // Hears every bell that rang, failed or was missed; may be empty.
    TOnBellOutcome OnBellOutcome;

    // The days on which the ticker rings nothing; none when null. The list
    // must outlive this one.
    void SetDaysOff(const TDaysOff *DaysOff) { fDaysOff = DaysOff; }
    // The first bell after `Now`'s second, within `Days` days from Now's
    // date on, by weekdays and days off; whether the ticker runs is for the
    // caller to judge. Looks at each event once, not at every second.
    TNextBell NextBell(const QDateTime &Now, int Days = 7) const;

private:
    void ArmTicker();
    void Tick();
    // Plays `e` for its moment `Due`, once: a moment it rang for already is
    // not rung again.
    void Ring(TEvent &e, const QDateTime &Due);
    void Report(const TEvent &e, TBellOutcome Outcome, const QDateTime &Due, const QString &Reason = {});

    std::vector<std::unique_ptr<TEvent>> fItems;
    const Clock &fClock;
    StreamOpener &fOpener;
    QTimer fTicker;
    bool DayOff(QDate Day) const { return fDaysOff && fDaysOff->Contains(Day); }

    const TDaysOff *fDaysOff = nullptr;
    QString fOutputNote;
    qint64 fLastTickMs = 0; // the last tick's reading; 0 when there is none to go by
};
