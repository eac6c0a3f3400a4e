#include "outputs.h"

#include "audio_library.h"
#include "log.h"
#include "schedule.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

// What one look at the outputs found; taken on any thread.
struct TOutputLook {
    TAudioDeviceList Devices;
    QStringList Failures;
    QString Error; // why there is no output at all
};

namespace {

TOutputLook LookAtOutputs()
{
    TOutputLook look;
    GetAudioDevices(look.Devices, [&](const QString &message) { look.Failures << message; });
    if (look.Devices.Names.isEmpty())
        look.Error = QStringLiteral("No sound output: ") + QString::fromUtf8(AudioLastError());
    return look;
}

} // namespace

TAudioOutputs::TAudioOutputs(TSchedule &Schedule) : fSchedule(Schedule)
{
    fTimer.setSingleShot(true);
    QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] { Refresh(); });
}

TAudioOutputs::~TAudioOutputs()
{
    *fAlive = nullptr; // a look under way finds nobody to tell
}

void TAudioOutputs::Start(const TShowMessage &ShowMessage)
{
    const auto look = LookAtOutputs();
    fFailures = look.Failures;
    if (ShowMessage)
        for (const QString &message : look.Failures)
            ShowMessage(message);
    fDevices = look.Devices;
    fProblem = look.Error;
    if (fDevices.Names.isEmpty())
        qCWarning(lcSchedule).noquote() << look.Error;
    Resolve();
    Rearm();
}

// The sound server may take seconds to answer, or none at all (stopped,
// hung): the look runs on a thread of its own, and the window goes on.
void TAudioOutputs::Refresh()
{
    if (fLooking)
        return; // the look under way will do; the timer starts again after it
    fLooking = true;
    fTimer.stop();
    std::thread([alive = std::weak_ptr<TAudioOutputs *>(fAlive)] {
        auto look = std::make_shared<TOutputLook>(LookAtOutputs());
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [alive, look] {
                if (const auto self = alive.lock(); self && *self)
                    (*self)->Looked(*look);
            },
            Qt::QueuedConnection);
    }).detach();
}

void TAudioOutputs::Looked(const TOutputLook &Look)
{
    fLooking = false;
    // Told in the log once each, not at every look.
    for (const QString &message : Look.Failures)
        if (!fFailures.contains(message))
            qCWarning(lcSchedule).noquote() << message;
    fFailures = Look.Failures;
    const TAudioDeviceList &devices = Look.Devices;
    const bool changed = devices.Names != fDevices.Names || devices.DeviceIndexes != fDevices.DeviceIndexes ||
                         Look.Error != fProblem;
    fProblem = Look.Error;
    if (changed) {
        if (fDevices.Names.isEmpty() && !devices.Names.isEmpty())
            qCInfo(lcSchedule).noquote() << "Sound outputs found:" << devices.Names.join(QStringLiteral(", "));
        else if (!fDevices.Names.isEmpty() && devices.Names.isEmpty())
            qCWarning(lcSchedule).noquote() << Look.Error;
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
