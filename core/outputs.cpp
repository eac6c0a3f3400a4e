#include "outputs.h"

#include "audio_library.h"
#include "log.h"
#include "schedule.h"

#include <algorithm>

TAudioOutputs::TAudioOutputs(TSchedule &Schedule) : fSchedule(Schedule)
{
    fTimer.setSingleShot(true);
    QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] { Refresh(); });
}

void TAudioOutputs::Start(const TShowMessage &ShowMessage)
{
    QStringList failures;
    GetAudioDevices(fDevices, [&](const QString &message) { failures << message; });
    fFailures = failures;
    if (ShowMessage)
        for (const QString &message : failures)
            ShowMessage(message);
    if (fDevices.Names.isEmpty())
        qCWarning(lcSchedule).noquote() << QStringLiteral("No sound output: ") + QString::fromUtf8(AudioLastError());
    Resolve();
    Rearm();
}

void TAudioOutputs::Refresh()
{
    TAudioDeviceList devices;
    QStringList failures;
    GetAudioDevices(devices, [&](const QString &message) { failures << message; });
    // Told in the log once each, not at every look.
    for (const QString &message : failures)
        if (!fFailures.contains(message))
            qCWarning(lcSchedule).noquote() << message;
    fFailures = failures;
    const bool changed = devices.Names != fDevices.Names || devices.DeviceIndexes != fDevices.DeviceIndexes;
    if (changed) {
        if (fDevices.Names.isEmpty())
            qCInfo(lcSchedule) << "Sound outputs found:" << devices.Names;
        else if (devices.Names.isEmpty())
            qCWarning(lcSchedule).noquote() << QStringLiteral("No sound output: ") + QString::fromUtf8(AudioLastError());
        fDevices = devices;
        if (OnChange)
            OnChange();
    }
    Resolve();
    Rearm();
}

void TAudioOutputs::Resolve()
{
    const QString notice = fSchedule.ResolveAudioDevice(fDevices);
    if (notice.isEmpty())
        return;
    if (fSchedule.PlayingDevice() == fSchedule.AudioDevice())
        qCInfo(lcSchedule).noquote() << notice; // back again
    else
        qCWarning(lcSchedule).noquote() << notice;
    if (OnNotice)
        OnNotice(notice);
}

// Looked at again every few seconds; while no sound server answers, less and
// less often, up to once a minute.
void TAudioOutputs::Rearm()
{
    fWaitMs = fDevices.Names.isEmpty() ? std::min(fWaitMs * 2, kLongestWaitMs) : kWaitMs;
    fTimer.start(fWaitMs);
}
