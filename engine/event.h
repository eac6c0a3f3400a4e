#pragma once
// One scheduled sound and its playback. Everything here lives on the UI
// thread; the one exception is StreamEndSync, which the audio library calls on
// its own thread.

#include "engine/audio_stream.h"
#include "engine/event_settings.h"
#include "engine/kept_xml.h"
#include "engine/stream_opener.h"
#include "engine/time_of_day.h"
#include "texts/message.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

enum TCueStatus : uint8_t {
    csStopped = 0,
    csPlaying = 1,
    csPaused = 2,
    csError = 3, // never set; kept so that the values stay those of the original design
};

// Hears every change of an event's status, with the event's id (below 0 for
// an event outside every timetable, such as the event dialog's own).
using TOnStatusChange = std::function<void(int32_t UID, TCueStatus Status)>;

// One scheduled sound: its settings (what the file says of it, the base
// value) and its playback.
class TEvent : public TEventSettings {
public:
    TEvent();
    // Frees the stream; an end notice still on its way is dropped.
    ~TEvent();
    TEvent(const TEvent &) = delete;
    TEvent &operator=(const TEvent &) = delete;

    // Copies the settings, where it plays, what the file kept of it and the
    // listener; then reports csStopped. The stream and the id stay this
    // event's own.
    void Assign(const TEvent &Source);
    const TEventSettings &Settings() const { return *this; }
    // Takes `Value` as its settings, its name trimmed as SetName trims it.
    void SetSettings(const TEventSettings &Value);
    void Clear();

    // Opens the file on the event's device and starts it. False when the file
    // is missing, the event is not stopped, or no stream could be opened.
    bool Play();
    // Play for a sound started by hand (the event dialog's preview): the file
    // is opened on `Opener` and starts as soon as it is open, so that a slow
    // disk or share never holds up the window. The status is csPlaying from
    // now on; should the opening fail, it returns to csStopped and LastError
    // says why. False when the event is not stopped.
    bool PlayOpenedOn(StreamOpener &Opener);
    // False when already stopped. The stream stays allocated.
    bool Stop();

    // The ticker has an event open its stream on `Opener` a few seconds
    // before its second, and arm it to be heard at `DueMs` (milliseconds
    // since 1970, UTC), so that the sound starts on the second itself and
    // Play only has to take it over (or opens it afresh, on the default
    // output, when the output went away meanwhile). Does nothing unless the
    // event is stopped; a stream opened or being opened for another file,
    // device or moment is given up first.
    // `clock`, when given, tells when the opening came back (for how late
    // a bell that was still opening at its second rang).
    void Prepare(qint64 DueMs, StreamOpener &Opener, const class Clock *clock = nullptr);
    // Gives up a stream opened ahead (or being opened) and not played.
    void Unprepare();
    bool Prepared() const { return fPrepared || fPreparing; }
    qint64 PreparedDue() const { return fPreparedDue; }
    // Why the last Play, or the last opening ahead, could not open a stream;
    // empty when it could (a Play refused because the event still plays is
    // no failure).
    const TMessage &LastError() const { return fLastError; }
    // What the user should know of the last sound that did start, such as
    // its output being gone and the default one used; usually empty.
    const TMessage &LastNote() const { return fLastNote; }

    const QString &Name() const { return TEventSettings::Name; }
    void SetName(const QString &Value); // drops characters below 33 at both ends
    TCueStatus Status() const { return fStatus; }
    void SetStatus(TCueStatus Value);   // calls the listener on a change
    const TOnStatusChange &OnStatusChange() const { return fOnStatusChange; }
    void SetOnStatusChange(TOnStatusChange Value) { fOnStatusChange = std::move(Value); }
    // The event's id: given once, when a list first takes it, and kept for
    // the rest of the run whatever its place; -1 before.
    int32_t UID() const { return fUID; }
    uint32_t Stream() const { return fStream; }
    // Sets Volume (forgetting a volume the file had that was none); a sound
    // that plays now is heard at it at once.
    void SetVolume(int32_t Percent);
    // Where and how loud it plays now.
    TPlayTarget Target() const;

    // Where it plays when it has no outputs of its own: the schedule's
    // output, or the default one while that is gone. The schedule sets it.
    int32_t AudioDevice = 0;
    // Where its own outputs are now, by device index (the default output's
    // in place of one not connected, each output once), and what its bells
    // say while any is not connected. The schedule sets both; empty without
    // outputs of its own.
    QList<int32_t> OwnDevices;
    TMessage OwnOutputNote;
    // Comments, content and attributes of the file that Tavolin does not read.
    TKeptXml Kept;

private:
    friend class TEventList;
    friend class TTicker;
    friend void StreamEndSync(uint32_t, uint32_t, uint32_t, void *);

    void RefreshStatus();
    // A stream opened, or being opened, ahead for the file and target the
    // event has now (or the attempt, when `EvenWithoutStream`).
    bool PreparedFits(bool EvenWithoutStream = false) const;
    // The opening ahead for that moment failed; LastError says why.
    bool PrepareFailed(qint64 DueMs) const;
    void PreparedArrived(uint32_t Stream, const TMessage &Error);
    void TakePrepared();

    uint32_t fStream = 0;
    uint32_t fPrepared = 0;  // opened ahead on fPreparedFile and fPreparedTarget, armed for fPreparedDue
    quint64 fPreparing = 0;  // the opening under way, or 0
    bool fPlayOnArrival = false; // Play came while the opening was under way
    // What became of a Play that came while the opening was under way, once
    // the opening ended: the ticker reports the bell then.
    enum class TArrival { None, Played, Failed } fArrival = TArrival::None;
    QString fPreparedFile;
    TPlayTarget fPreparedTarget;
    qint64 fPreparedDue = 0;
    const class Clock *fArrivalClock = nullptr;
    qint64 fArrivedMs = 0; // when the last opening came back, by fArrivalClock; 0 if unknown
    TMessage fLastError;
    TMessage fLastNote;
    qint64 fLastDue = 0; // the date and second it last rang for, as the ticker counts them
    TCueStatus fStatus = csStopped;
    TOnStatusChange fOnStatusChange;
    int32_t fUID = -1;
    const quint64 fSerial; // names this event to end notices that cross threads
};

// End-of-stream callback handed to the audio library; `user` is the event.
// Runs on the library's thread and only queues the event's RefreshStatus on
// the UI thread.
void StreamEndSync(uint32_t sync, uint32_t channel, uint32_t data, void *user);

// The event's name, or its file's name when it has none.
QString EventTitle(const TEvent &Event);

// Why the event can never ring as it stands (no day ticked, no audio file,
// no time of day), in a sentence; empty when it can.
TMessage NeverRingsReason(const TEvent &Event);
TMessage NoDayTickedReason();
