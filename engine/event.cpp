#include "engine/event.h"

#include "audio/audio_library.h"
#include "engine/audio_stream.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/media_kinds.h"
#include "texts/texts.h"
#include "engine/time_of_day.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// Events alive now, by serial; touched on the UI thread only. An end notice
// finds its event here, or learns that it is gone.
QHash<quint64, TEvent *> &liveEvents()
{
    static QHash<quint64, TEvent *> events;
    return events;
}

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

} // namespace

TEvent::TEvent() : fSerial(nextSerial())
{
    liveEvents().insert(fSerial, this);
}

TEvent::~TEvent()
{
    liveEvents().remove(fSerial);
    // Once this returns, the stream is silent and its sync will not run again.
    if (fStream)
        BASS_StreamFree(fStream);
    fOnStatusChange = nullptr;
    Unprepare();
}

void TEvent::SetName(const QString &Value)
{
    qsizetype begin = 0, end = Value.size();
    while (begin < end && Value.at(begin).unicode() < 33)
        ++begin;
    while (end > begin && Value.at(end - 1).unicode() < 33)
        --end;
    TEventSettings::Name = Value.mid(begin, end - begin);
}

void TEvent::SetStatus(TCueStatus Value)
{
    if (Value == fStatus)
        return;
    fStatus = Value;
    if (fOnStatusChange)
        fOnStatusChange(fUID, Value);
}

void TEvent::SetSettings(const TEventSettings &Value)
{
    static_cast<TEventSettings &>(*this) = Value;
    SetName(Value.Name);
}

void TEvent::Assign(const TEvent &Source)
{
    static_cast<TEventSettings &>(*this) = Source.Settings();
    AudioDevice = Source.AudioDevice;
    OwnDevices = Source.OwnDevices;
    OwnOutputNote = Source.OwnOutputNote;
    Kept = Source.Kept;
    fOnStatusChange = Source.fOnStatusChange;
    SetStatus(csStopped);
}

void TEvent::Clear()
{
    static_cast<TEventSettings &>(*this) = {};
    OwnDevices.clear();
    OwnOutputNote = {};
    Kept = {};
}

bool TEvent::Play()
{
    if (fStatus != csStopped)
        return false;
    if (PreparedFits()) {
        // Opened and armed ahead: it starts (or started) on its second.
        if (fPreparing) {
            fPlayOnArrival = true;
            SetStatus(csPlaying);
            return true;
        }
        // Unless its output went away since (speakers unplugged, the link to
        // another building lost) and the outputs were not looked at again
        // yet: nothing would be heard. Then it is opened afresh below, on
        // the default output, and says so. One that went to the default
        // output when it was opened (its note says so) stays. A stream the
        // library has ended meanwhile (its output failed for good) would
        // never sound either.
        const auto ready = [](int32_t device) { return AudioDeviceReady(uint32_t(device) + 1u); };
        if ((!fLastNote.IsEmpty() || std::all_of(fPreparedTarget.Devices.begin(), fPreparedTarget.Devices.end(), ready)) &&
            BASS_ChannelIsActive(fPrepared) != kAudioInactive) {
            TakePrepared();
            return true;
        }
    }
    Unprepare(); // opened for a file or device the event no longer has, or on an output gone
    if (!QFileInfo(AudioFile).isFile()) {
        fLastError = MissingFileError(AudioFile);
        return false;
    }
    BASS_StreamFree(fStream);
    fLastNote = {};
    CreateAudioStream(fStream, Target(), AudioFile, false, &fLastNote, &fLastError);
    if (fStream == 0)
        return false;
    fLastError = {};
    BASS_ChannelSetSync(fStream, kAudioSyncEnd, 0, StreamEndSync, this);
    BASS_ChannelPlay(fStream, false);
    SetStatus(csPlaying);
    return true;
}

bool TEvent::Stop()
{
    if (fStatus == csStopped)
        return false;
    if (fPlayOnArrival)
        Unprepare(); // its stream, still on its way, must not sound
    BASS_ChannelStop(fStream);
    SetStatus(csStopped);
    return true;
}

bool TEvent::PlayOpenedOn(StreamOpener &Opener)
{
    if (fStatus != csStopped)
        return false;
    fLastError = {}; // this attempt's own reason, or none
    Prepare(QDateTime::currentMSecsSinceEpoch(), Opener);
    return Play();
}

void TEvent::Prepare(qint64 DueMs, StreamOpener &Opener, const Clock *clock)
{
    if (fStatus != csStopped)
        return;
    if (PreparedFits() && fPreparedDue == DueMs)
        return;
    Unprepare();
    fPreparedFile = AudioFile;
    fPreparedTarget = Target();
    fPreparedDue = DueMs;
    fArrival = TArrival::None;
    fArrivalClock = clock;
    fArrivedMs = 0;
    static quint64 lastOpening = 0;
    const quint64 opening = ++lastOpening;
    fPreparing = opening;
    Opener.open(AudioFile, fPreparedTarget, [serial = fSerial, opening](uint32_t stream, const TMessage &why) {
        TEvent *event = liveEvents().value(serial);
        if (event && event->fPreparing == opening)
            event->PreparedArrived(stream, why);
        else if (stream)
            BASS_StreamFree(stream); // given up meanwhile
    });
}

bool TEvent::PrepareFailed(qint64 DueMs) const
{
    return !fPrepared && !fPreparing && fPreparedDue == DueMs && PreparedFits(true) && !fLastError.IsEmpty();
}

void TEvent::PreparedArrived(uint32_t Stream, const TMessage &Error)
{
    fPreparing = 0;
    fArrivedMs = fArrivalClock ? fArrivalClock->now().toMSecsSinceEpoch() : 0;
    fPrepared = Stream;
    fLastError = Stream ? TMessage() : Error;
    fLastNote = Stream ? Error : TMessage();
    if (!Stream) {
        if (std::exchange(fPlayOnArrival, false)) {
            fArrival = TArrival::Failed;
            SetStatus(csStopped);
        }
        return;
    }
    // The end notice is asked for now: a short sound may end before Play
    // takes it over at the tick.
    BASS_ChannelSetSync(Stream, kAudioSyncEnd, 0, StreamEndSync, this);
    AudioChannelPlayAt(Stream, fPreparedDue * 1000);
    if (std::exchange(fPlayOnArrival, false)) {
        fArrival = TArrival::Played;
        TakePrepared();
    }
}

void TEvent::TakePrepared()
{
    BASS_StreamFree(fStream);
    fStream = std::exchange(fPrepared, 0);
    // Its moment may have passed unheard (the machine slept through it, the
    // clock jumped); the library then starts it now. On time, this changes
    // nothing: it is placed on its moment already.
    BASS_ChannelPlay(fStream, false);
    SetStatus(csPlaying);
    RefreshStatus(); // it may have ended already
}

bool TEvent::PreparedFits(bool EvenWithoutStream) const
{
    return (EvenWithoutStream || fPrepared || fPreparing) && fPreparedFile == AudioFile &&
           fPreparedTarget == Target();
}

void TEvent::Unprepare()
{
    fPreparing = 0;
    if (std::exchange(fPlayOnArrival, false))
        SetStatus(csStopped);
    if (fPrepared)
        BASS_StreamFree(std::exchange(fPrepared, 0));
}

void TEvent::SetVolume(int32_t Percent)
{
    Volume = std::clamp(Percent, 0, 100);
    UnreadableVolume.reset();
    if (fStream && fStatus != csStopped)
        AudioChannelSetVolume(fStream, float(Volume) / 100.0f);
}

TPlayTarget TEvent::Target() const
{
    TPlayTarget target;
    // Own outputs not found yet (no sound server so far) play where the rest do.
    target.Devices = Outputs.isEmpty() || OwnDevices.isEmpty() ? QList<int32_t>{AudioDevice} : OwnDevices;
    target.Volume = Volume;
    return target;
}

void TEvent::RefreshStatus()
{
    switch (BASS_ChannelIsActive(fStream)) {
    case kAudioInactive:
        SetStatus(csStopped);
        break;
    case kAudioPlaying:
        SetStatus(csPlaying);
        break;
    case kAudioPaused:
        SetStatus(csPaused);
        break;
    default: // stalled, or an answer we do not know: leave the status alone
        break;
    }
}

void StreamEndSync(uint32_t, uint32_t channel, uint32_t, void *user)
{
    // The event outlives this call (its destructor frees the stream, which
    // waits for us), but not necessarily the queued call: that carries the
    // serial and the stream, and checks both on arrival.
    const quint64 serial = static_cast<TEvent *>(user)->fSerial;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [serial, channel] {
            TEvent *event = liveEvents().value(serial);
            if (event && event->fStream == channel)
                event->RefreshStatus();
        },
        Qt::QueuedConnection);
}

QString EventTitle(const TEvent &Event)
{
    return Event.Name().isEmpty() ? FileNameOf(Event.AudioFile) : Event.Name();
}

TMessage NoDayTickedReason()
{
    return Text::NoDayTicked;
}

TMessage NeverRingsReason(const TEvent &Event)
{
    if (!(Event.Mon || Event.Tue || Event.Wed || Event.Thu || Event.Fri || Event.Sat || Event.Sun))
        return NoDayTickedReason();
    if (Event.AudioFile.trimmed().isEmpty())
        return Text::NoFileChosen;
    if (Event.TimeSeconds >= kSecondsPerDay)
        return Text::NoTimeOfDay;
    return {};
}
