#include "core/outputs.h"

#include "audio/audio_library.h"
#include "engine/log.h"
#include "engine/schedule.h"
#include "engine/ui_thread.h"
#include "texts/texts.h"

#include <algorithm>
#include <set>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

TOutputLook LookAtOutputs()
{
    TOutputLook look;
    GetAudioDevices(look.Devices, [&](const TMessage &message) { look.Failures << message; });
    if (look.Devices.Names.isEmpty())
        look.Error = TMessage(Text::NoSoundOutput, {AudioLastMessage()});
    look.Answered = true;
    return look;
}

// Every TAudioOutputs alive, told when the library's outputs change. UI thread only.
std::set<TAudioOutputs *> &Listening()
{
    static std::set<TAudioOutputs *> all;
    return all;
}

// The library tells of a change on a thread of its own; the look runs on
// the UI thread's word, unless the application is already going.
void OutputsChanged(void *)
{
    PostToUiThread([] {
        for (TAudioOutputs *outputs : Listening())
            outputs->Refresh();
    });
}

// Asked of the library in use (tests change it), each time an owner comes.
void ListenForChanges()
{
    WatchForApplicationEnd();
    AudioSetOutputsChangedProc(OutputsChanged, nullptr);
}

} // namespace

// A look on its thread. Its answer is taken once: by the start, while it
// waits, or by the UI thread's queue.
struct TAudioOutputs::TPendingLook {
    std::mutex Mutex;
    std::condition_variable Done;
    std::optional<TOutputLook> Look;
    bool Taken = false;

    std::optional<TOutputLook> Take()
    {
        std::lock_guard lock(Mutex);
        if (Taken || !Look)
            return std::nullopt;
        Taken = true;
        return std::move(Look);
    }
};

TAudioOutputs::TAudioOutputs(TSchedule &Schedule) : fSchedule(Schedule)
{
    fTimer.setSingleShot(true);
    QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] { Refresh(); });
    ListenForChanges();
    Listening().insert(this);
}

TAudioOutputs::~TAudioOutputs()
{
    Listening().erase(this);
    *fAlive = nullptr; // a look under way finds nobody to tell
}

void TAudioOutputs::DeclareNetworkOutputs()
{
    std::vector<AudioNetworkOutput> declared;
    for (const TNetworkOutput &o : fSchedule.NetworkOutputs)
        if (o.Multicast())
            declared.push_back(o.ToAudio());
    AudioSetNetworkOutputs(declared); // what cannot be used is logged there, once
}

void TAudioOutputs::Start(const TShowMessage &ShowMessage, const TOutputLook &Known)
{
    DeclareNetworkOutputs();
    if (Known.Answered) {
        // The list as it stood serves at once; the look below brings it up to date.
        fDevices = Known.Devices;
        fFailures = Known.Failures;
        fProblem = Known.Error;
        fAnswered = true;
        Resolve();
        Refresh();
        return;
    }
    fShowFirst = ShowMessage;
    const auto pending = LookOffThread();
    std::optional<TOutputLook> look;
    {
        std::unique_lock lock(pending->Mutex);
        pending->Done.wait_for(lock, std::chrono::milliseconds(kFirstLookWaitMs),
                               [&] { return pending->Look.has_value(); });
    }
    if (auto answer = pending->Take())
        Looked(*answer);
    else
        qCInfo(lcSchedule) << "The sound server has not answered yet; its outputs follow when it does";
}

TOutputLook TAudioOutputs::Known() const
{
    return {fDevices, fFailures, fProblem, fAnswered};
}

// The sound server may take seconds to answer, or none at all (stopped,
// hung): the look runs on a thread of its own, and the window goes on.
void TAudioOutputs::Refresh()
{
    if (!fLooking)
        LookOffThread(); // else the look under way will do; the timer starts again after it
}

std::shared_ptr<TAudioOutputs::TPendingLook> TAudioOutputs::LookOffThread()
{
    fLooking = true;
    fTimer.stop();
    auto pending = std::make_shared<TPendingLook>();
    std::thread([alive = std::weak_ptr<TAudioOutputs *>(fAlive), pending] {
        {
            TOutputLook look = LookAtOutputs();
            std::lock_guard lock(pending->Mutex);
            pending->Look = std::move(look);
        }
        pending->Done.notify_all();
        PostToUiThread([alive, pending] {
            if (const auto self = alive.lock(); self && *self)
                if (auto look = pending->Take())
                    (*self)->Looked(*look);
        });
    }).detach();
    return pending;
}

void TAudioOutputs::Looked(const TOutputLook &Look)
{
    fLooking = false;
    const bool first = !std::exchange(fAnswered, true);
    // Told in the log once each, not at every look; the first look's also to
    // whoever started.
    for (const TMessage &message : Look.Failures)
        if (!fFailures.contains(message))
            qCWarning(lcSchedule).noquote() << message;
    if (const TShowMessage show = std::exchange(fShowFirst, {}))
        for (const TMessage &message : Look.Failures)
            show(message);
    fFailures = Look.Failures;
    const TAudioDeviceList &devices = Look.Devices;
    const bool changed = devices != fDevices || Look.Error != fProblem;
    fProblem = Look.Error;
    if (changed) {
        if (fDevices.Names.isEmpty() && !devices.Names.isEmpty())
            qCInfo(lcSchedule).noquote() << "Sound outputs found:" << devices.Names.join(QStringLiteral(", "));
        else if ((first || !fDevices.Names.isEmpty()) && devices.Names.isEmpty())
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
    for (const TSchedule::TOutputChange &change : fSchedule.ResolveAudioDevice(fDevices)) {
        if (change.Notice.IsEmpty())
            qCInfo(lcSchedule).noquote() << "No bell plays on" << change.Output << "any more";
        else if (change.Back)
            qCInfo(lcSchedule).noquote() << change.Notice;
        else
            qCWarning(lcSchedule).noquote() << change.Notice;
        if (OnNotice)
            OnNotice(change.Notice, change.Back, change.Output);
    }
}

// Looked at again when the library tells of a change; while no sound server
// answers, also after a few seconds, then less and less often, up to once a
// minute (Timings).
void TAudioOutputs::Rearm()
{
    // With the sound server there, its own notices tell of every change;
    // without it, nothing would tell that it came.
    const Timings &t = Timings::current();
    if (fDevices.AnyLocal()) {
        fWaitMs = t.outputsLookMs / 2;
        return;
    }
    fWaitMs = std::min(fWaitMs * 2, t.outputsLongestLookMs);
    fTimer.start(fWaitMs);
}
