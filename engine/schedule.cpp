#include "schedule.h"

#include "log.h"
#include "texts.h"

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

void TSchedule::SetAudioDevice(int32_t Value, const QString &Name)
{
    fAudioDevice = Value;
    fAudioDeviceName = Name;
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
        for (const QString &name : Event.Outputs) {
            const qsizetype at = fDevices.Names.indexOf(name);
            const int32_t index = at >= 0 ? fDevices.DeviceIndexAt(at) : 0; // 0: the default output
            if (at < 0)
                gone << name;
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
            notConnected << name;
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
    if (Devices.Names.isEmpty())
        return {}; // no sound server yet: every bell says so itself
    fDevices = Devices;
    fUnusable.clear();
    for (const TNetworkOutput &o : NetworkOutputs)
        if (!Devices.Names.contains(o.Name()))
            if (const TMessage problem = NetworkOutputProblem(o); !problem.IsEmpty())
                fUnusable.insert(o.Name(), problem);
    qsizetype at = fAudioDeviceName.isEmpty() ? Devices.PositionOf(fAudioDevice)
                                              : Devices.Names.indexOf(fAudioDeviceName);
    const QString chosen = fAudioDeviceName.isEmpty()
                               ? TMessage(Text::AudioDeviceNumber, {fAudioDevice + 1}).English()
                               : fAudioDeviceName;
    bool chosenBack = false;
    if (at >= 0) {
        const int32_t index = Devices.DeviceIndexAt(at);
        if (index != fAudioDevice)
            qCInfo(lcSchedule).noquote() << "The output" << fAudioDeviceName << "is now device" << index + 1
                                         << "instead of" << fAudioDevice + 1;
        fAudioDevice = index;
        fAudioDeviceName = Devices.Names[at];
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
                                                              : TMessage(Text::OutputGone, {name}),
                                     false, name};
    for (const QString &name : std::as_const(fGone))
        if (!gone.contains(name)) {
            const bool back = Devices.Names.contains(name) || (chosenBack && name == chosen);
            changes << TOutputChange{back ? TMessage(Text::OutputBack, {name}) : TMessage(), true, name};
        }
    fGone = gone;
    return changes;
}

TMessage TSchedule::WhyGone(const QString &Name) const
{
    return fUnusable.value(Name, TMessage(Text::NotConnected, {Name}));
}
