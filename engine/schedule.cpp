#include "schedule.h"

#include "log.h"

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
                               ? QStringLiteral("Audio device %1").arg(fAudioDevice + 1)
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
        return wasMissing ? QStringLiteral("%1 is connected again; bells play there again.").arg(chosen) : QString();
    }
    if (fMissingDevice == chosen)
        return {};
    fMissingDevice = chosen;
    fPlayingDevice = 0;
    UseDevice(0, QStringLiteral("played on the default output: %1 is not connected").arg(chosen));
    return QStringLiteral("%1 is not connected; bells play on the default output until it is back.").arg(chosen);
}
