#include "schedule.h"

#include "log.h"

TSchedule::TSchedule(const Clock *clock, StreamOpener *opener) : Events(clock, opener)
{
    Events.SetDaysOff(&DaysOff);
}

void TSchedule::SetPaused(bool Value)
{
    fPaused = Value;
    Events.SetTickerEnabled(!Value);
}

void TSchedule::SetAudioDevice(int32_t Value, const QString &Name)
{
    fAudioDevice = Value;
    fAudioDeviceName = Name;
    fPlayingDevice = Value;
    fMissingDevice.clear();
    Events.UpdateAudioDevice(Value);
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
            Events.UpdateAudioDevice(index);
        }
        return wasMissing ? QStringLiteral("%1 is connected again; bells play there again.").arg(chosen) : QString();
    }
    if (fMissingDevice == chosen)
        return {};
    fMissingDevice = chosen;
    fPlayingDevice = 0;
    Events.UpdateAudioDevice(0, QStringLiteral("played on the default output: %1 is not connected").arg(chosen));
    return QStringLiteral("%1 is not connected; bells play on the default output until it is back.").arg(chosen);
}
