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

void TSchedule::UseDevice(int32_t Value, const QString &Note)
{
    Ticker.SetOutputNote(Note);
    for (const auto &t : Timetables)
        for (const auto &e : t->Events) {
            e->AudioDevice = Value;
            e->Unprepare(); // armed on the old output
        }
}

void TSchedule::SetAudioDevice(int32_t Value, const QString &Name)
{
    fAudioDevice = Value;
    fAudioDeviceName = Name;
    fPlayingDevice = Value;
    fMissingDevice.clear();
    UseDevice(Value);
}

QString TSchedule::ResolveAudioDevice(const TAudioDeviceList &Devices)
{
    if (Devices.Names.isEmpty())
        return {}; // no sound server yet: every bell says so itself
    qsizetype at = fAudioDeviceName.isEmpty() ? Devices.PositionOf(fAudioDevice)
                                              : Devices.Names.indexOf(fAudioDeviceName);
    const QString chosen = fAudioDeviceName.isEmpty()
                               ? Say(Text::AudioDeviceNumber).arg(fAudioDevice + 1)
                               : fAudioDeviceName;
    if (at >= 0) {
        const int32_t index = Devices.DeviceIndexAt(at);
        if (index != fAudioDevice)
            qCInfo(lcSchedule).noquote() << "The output" << fAudioDeviceName << "is now device" << index + 1
                                         << "instead of" << fAudioDevice + 1;
        fAudioDevice = index;
        fAudioDeviceName = Devices.Names[at];
        const bool wasMissing = !fMissingDevice.isEmpty();
        fMissingDevice.clear();
        if (fPlayingDevice != index || wasMissing) {
            fPlayingDevice = index;
            UseDevice(index);
        }
        return wasMissing ? Say(Text::OutputBack).arg(chosen) : QString();
    }
    if (fMissingDevice == chosen)
        return {};
    fMissingDevice = chosen;
    fPlayingDevice = 0;
    UseDevice(0, Say(Text::PlayedOnDefault).arg(Say(Text::NotConnected).arg(chosen)));
    return Say(Text::OutputGone).arg(chosen);
}
