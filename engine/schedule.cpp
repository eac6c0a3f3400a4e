#include "engine/schedule.h"

#include "engine/log.h"
#include "texts/texts.h"

#include <algorithm>

TSchedule::TSchedule(const Clock *clock, StreamOpener *opener) : Ticker(Timetables, Calendar, clock, opener) {}

void TSchedule::SetPaused(bool Value)
{
    fPaused = Value;
    Ticker.SetEnabled(!Value);
}

void TSchedule::StopAll()
{
    for (const auto &t : Timetables)
        t->Events.StopAll();
}

bool TSchedule::AllStopped() const
{
    return std::all_of(Timetables.begin(), Timetables.end(), [](const auto &t) { return t->Events.AllStopped(); });
}

void TSchedule::UseDevice(int32_t Value, const TMessage &Note)
{
    Ticker.SetOutputNote(Note);
    for (const auto &t : Timetables)
        t->Events.UpdateAudioDevice(Value);
}

void TSchedule::SetAudioDevice(int32_t Value, const QString &Name, const QString &Id)
{
    fAudioDevice = Value;
    fAudioDeviceName = Name;
    fAudioDeviceId = Id;
    if (!Id.isEmpty() && !Name.isEmpty())
        KnowOutputName(Id, Name);
    fPlayingDevice = Value;
    fMissingDevice.clear();
    UseDevice(Value);
}

void TSchedule::PlaceEvent(TEvent &Event) const
{
    Event.AudioDevice = fPlayingDevice;
    PlaceOwnOutputs(Event);
}

void TSchedule::PlaceOwnOutputs(TEvent &Event, QStringList *Missing) const
{
    QList<int32_t> devices;
    QStringList gone;
    if (!fDevices.Names.isEmpty())
        for (QString &ref : Event.Outputs) {
            const qsizetype at = fDevices.Find(ref);
            const int32_t index = at >= 0 ? fDevices.DeviceIndexAt(at) : 0; // 0: the default output
            if (at < 0)
                gone << ref;
            // Found by the description a file from before ids gave: kept
            // by its id from now on, which a second card alike does not share.
            else if (at < fDevices.Ids.size() && !fDevices.Ids[at].isEmpty() && fDevices.Ids[at] != ref &&
                     !fDevices.Network.value(at))
                ref = fDevices.Ids[at];
            if (!devices.contains(index))
                devices << index;
        }
    // The default output and the output it plays on now are one: one sound.
    if (fDevices.DefaultIndex > 0 && devices.contains(fDevices.DefaultIndex))
        devices.removeAll(0);
    // The outputs not connected in one line; each that cannot be sent to
    // says why.
    TMessage why;
    QStringList notConnected;
    for (const QString &name : gone)
        if (fUnusable.contains(name))
            why = Both(why, fUnusable[name]);
        else
            notConnected << OutputName(name);
    if (!notConnected.isEmpty())
        why = Both(TMessage(Text::NotConnected, {notConnected.join(QStringLiteral(", "))}), why);
    Event.OwnOutputNote = gone.isEmpty() ? TMessage() : TMessage(Text::PlayedOnDefault, {why});
    if (devices != Event.OwnDevices) {
        Event.OwnDevices = devices;
        Event.Unprepare(); // armed on the outputs it had
    }
    if (Missing)
        for (const QString &name : gone)
            if (!Missing->contains(name))
                *Missing << name;
}

QList<TSchedule::TOutputChange> TSchedule::ResolveAudioDevice(const TAudioDeviceList &Devices)
{
    // Asked of the system here, once for each list of outputs, and kept for
    // whoever shows them.
    fUnusable.clear();
    for (const TNetworkOutput &o : NetworkOutputs)
        if (const TMessage problem = NetworkOutputProblem(o); !problem.IsEmpty())
            fUnusable.insert(o.Name(), problem);
    if (Devices.Names.isEmpty())
        return {}; // no sound server yet: every bell says so itself
    fDevices = Devices;
    for (qsizetype i = 0; i < Devices.Ids.size() && i < Devices.Names.size(); ++i)
        if (!Devices.Ids[i].isEmpty())
            fOutputNames.insert(Devices.Ids[i], Devices.Names[i]);
    // By its id once it has one; by its name from a file of before; by its
    // number from one older still.
    const qsizetype at = !fAudioDeviceId.isEmpty()   ? Devices.Find(fAudioDeviceId)
                         : !fAudioDeviceName.isEmpty() ? Devices.Find(fAudioDeviceName)
                                                       : Devices.PositionOf(fAudioDevice);
    const QString chosen = !fAudioDeviceId.isEmpty()   ? fAudioDeviceId
                           : !fAudioDeviceName.isEmpty() ? fAudioDeviceName
                                                         : TMessage(Text::AudioDeviceNumber, {fAudioDevice + 1}).English();
    bool chosenBack = false;
    if (at >= 0) {
        const int32_t index = Devices.DeviceIndexAt(at);
        if (index != fAudioDevice)
            qCInfo(lcSchedule).noquote() << "The output" << fAudioDeviceName << "is now device" << index + 1
                                         << "instead of" << fAudioDevice + 1;
        fAudioDevice = index;
        fAudioDeviceName = Devices.Names[at];
        if (at < Devices.Ids.size() && !Devices.Network.value(at))
            fAudioDeviceId = Devices.Ids[at];
        const bool wasMissing = !fMissingDevice.isEmpty();
        chosenBack = fMissingDevice == chosen;
        fMissingDevice.clear();
        if (fPlayingDevice != index || wasMissing) {
            fPlayingDevice = index;
            UseDevice(index);
        }
    } else if (fMissingDevice != chosen) {
        fMissingDevice = chosen;
        fPlayingDevice = 0;
        UseDevice(0, TMessage(Text::PlayedOnDefault, {WhyGone(chosen)}));
    }

    // Every output gone, the schedule's and the events' own, is told once
    // under its name; once more when it is back, and forgotten without a
    // word when nothing plays there any more.
    QStringList gone;
    if (!fMissingDevice.isEmpty())
        gone << fMissingDevice;
    for (const auto &t : Timetables)
        for (const auto &e : t->Events)
            PlaceOwnOutputs(*e, &gone);
    QList<TOutputChange> changes;
    for (const QString &name : gone)
        if (!fGone.contains(name))
            changes << TOutputChange{fUnusable.contains(name) ? TMessage(Text::NetworkOutputUnusable, {fUnusable[name]})
                                                              : TMessage(Text::OutputGone, {OutputName(name)}),
                                     false, name};
    for (const QString &name : std::as_const(fGone))
        if (!gone.contains(name)) {
            const bool back = Devices.Find(name) >= 0 || (chosenBack && name == chosen);
            changes << TOutputChange{back ? TMessage(Text::OutputBack, {OutputName(name)}) : TMessage(), true, name};
        }
    fGone = gone;
    return changes;
}

TMessage TSchedule::WhyGone(const QString &Name) const
{
    return fUnusable.value(Name, TMessage(Text::NotConnected, {OutputName(Name)}));
}

QString TSchedule::OutputName(const QString &Ref) const
{
    if (const qsizetype at = fDevices.Find(Ref); at >= 0)
        return fDevices.Names[at];
    return fOutputNames.value(Ref, Ref);
}

void TSchedule::KnowOutputName(const QString &Id, const QString &Name)
{
    if (!Id.isEmpty() && !Name.isEmpty() && Id != Name)
        fOutputNames.insert(Id, Name);
}
