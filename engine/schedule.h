#pragma once
// The root of the program's state: everything the schedule file holds, and
// the ticker that rings it.

#include "engine/audio_devices.h"
#include "engine/calendar.h"
#include "engine/network_outputs.h"
#include "engine/ticker.h"
#include "engine/timetables.h"
#include "texts/message.h"

#include <QHash>
#include <QString>

// The main window's position and size, in pixels.
class TFormPos {
public:
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
};

// UI thread only.
class TSchedule {
public:
    // The ticker runs from here on; without a clock it reads the system's,
    // without an opener it opens streams on the program's pool of threads.
    explicit TSchedule(const Clock *clock = nullptr, StreamOpener *opener = nullptr);

    bool Paused() const { return fPaused; }
    // Switches the ticker off or on. Sounds that play go on.
    void SetPaused(bool Value);
    // The chosen output: its device index as stored, its name where known,
    // and its id (the sound server's sink name) once it has been found.
    int32_t AudioDevice() const { return fAudioDevice; }
    const QString &AudioDeviceName() const { return fAudioDeviceName; }
    const QString &AudioDeviceId() const { return fAudioDeviceId; }
    // Chooses an output and hands its index to every event of every
    // timetable that has no outputs of its own, not to Defaults.
    void SetAudioDevice(int32_t Value, const QString &Name = {}, const QString &Id = {});
    // An output as people know it: the description of the output an id
    // names (as listed now, or as the file last had it), or `Ref` itself.
    QString OutputName(const QString &Ref) const;
    // What the file says an output id stands for, kept for when it is not
    // listed (written back beside the id).
    void KnowOutputName(const QString &Id, const QString &Name);
    // Where the events play now: the chosen output, or the default one while
    // the chosen one is not among the outputs found.
    int32_t PlayingDevice() const { return fPlayingDevice; }
    // What the user is told of an output that went or came back; no
    // notice for one that is not gone any more only because nothing plays
    // there now.
    struct TOutputChange {
        TMessage Notice;
        bool Back = false; // not gone any more
        QString Output;    // the output it is about
        bool operator==(const TOutputChange &) const = default;
    };
    // Finds the chosen output among `Devices` (the outputs that opened): by
    // name where one is stored, since numbers change from one run to the
    // next when outputs come and go, else by number; and each event's own
    // outputs, by name. While one is not there its events play on the
    // default output instead. Answers what the user should be told of
    // each output that went or came back since the last call, once;
    // nothing when there is no output at all.
    QList<TOutputChange> ResolveAudioDevice(const TAudioDeviceList &Devices);
    // Takes over which outputs `Before` had told gone, so that a schedule
    // read again does not tell them again.
    void TakeOutputsGone(const TSchedule &Before) { fGone = Before.fGone; }
    // Why the declared network output `Name` cannot be sent to, as found
    // when the outputs were last placed; empty when it can.
    TMessage Unusable(const QString &Name) const { return fUnusable.value(Name); }
    // The outputs told gone, by name: the chosen one and events' own.
    const QStringList &OutputsGone() const { return fGone; }
    // Gives a new or changed event the outputs the schedule found last.
    void PlaceEvent(TEvent &Event) const;

    const TTimetable &Regular() const { return Timetables.Regular(); }
    TTimetable &Regular() { return Timetables.Regular(); }
    // The timetable that rings on `Day`; nullptr on a day off.
    const TTimetable *TimetableOn(QDate Day) const { return Calendar.TimetableOn(Day, Timetables); }
    // Every event of every timetable, stopped.
    void StopAll();
    bool AllStopped() const;

    TFormPos MainFormPos;
    TTimetables Timetables;
    TCalendar Calendar;
    TEvent Defaults; // the template for new events; never played
    bool MinimiseToTray = false;
    bool StartMinimised = false;
    // The outputs on the network, as the file declares them; what follows
    // the last of them in the file is kept with it.
    QList<TNetworkOutput> NetworkOutputs;
    TTicker Ticker; // after what it rings

private:
    // Hands the output to every event; `Note` goes with every bell.
    void UseDevice(int32_t Value, const TMessage &Note = {});
    // Finds the event's own outputs in fDevices; adds those not there to
    // `Missing`.
    void PlaceOwnOutputs(TEvent &Event, QStringList *Missing = nullptr) const;

    bool fPaused = false;
    int32_t fAudioDevice = 0;
    QString fAudioDeviceName;
    QString fAudioDeviceId;
    QHash<QString, QString> fOutputNames; // id -> description, as last listed or read
    int32_t fPlayingDevice = 0;
    QString fMissingDevice; // the chosen output's name while it is not found
    QStringList fGone; // every output told gone, the chosen one and events' own
    // Why each network output that cannot be sent to cannot, by name, as of
    // the last ResolveAudioDevice.
    QHash<QString, TMessage> fUnusable;
    // Why the output `Name` is not played on.
    TMessage WhyGone(const QString &Name) const;
    TAudioDeviceList fDevices; // as last found
};
