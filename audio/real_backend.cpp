// The real backend: FFmpeg decodes, the sound server plays. The server and
// its outputs are known through libpulse, which PipeWire's PulseAudio layer
// answers too. Device 1 is the desktop's default output; 2, 3, ... are the
// server's outputs under their descriptions, in the server's order. Each
// open device mixes every stream created on it into one continuous playback
// stream (mix_output.h), played through libpulse (pulse_output.h) or, on
// PipeWire, through its own interface (pipewire_output.h).
//
// The list of outputs is read again whenever the server says that its sinks
// changed, and after it restarts; a device keeps its number for the run. An
// output whose sink is gone is "not connected" until a sink of that name
// comes back (USB speakers plugged in again, a sink reloaded).
//
// Network outputs (rtp_output.h) are devices too, after the sinks known
// when they were declared; they need no sound server, so while none can be
// reached they are still listed and play, and the local ones are listed
// disabled.
//
// An open output costs a stream in the sound server and wakeups while it
// plays silence, so an output with nothing to play for a few seconds is
// closed, and opened again by the next stream created or started on it. The
// engine creates a bell's stream seconds ahead of its time, which wakes the
// output long before the sound is due.

#include "audio/audio_backend.h"
#include "audio/audio_log.h"
#include "audio/backend_support.h"
#include "audio/pipewire_output.h"
#include "audio/pulse_output.h"
#include "audio/rtp_output.h"
#include "texts/texts.h"
#include "audio/timings.h"

#include <QString>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kChannels = 2;
constexpr int kRingSeconds = 1;
constexpr auto kServerWait = 5s; // for the server to answer, when a caller waits
// An output that fails this often within Timings' failure window, its sink
// listed all along, is given up until a new sound asks for it. How often the
// outputs are looked at and how long a quiet one stays open: Timings too.
constexpr int kFailuresBeforeGivingUp = 3;

struct Device {
    std::string name;
    std::string sink;         // the server's name; empty for the default output
    bool isDefault = false;
    bool initialised = false; // BASS_Init succeeded; stays so while the output is closed
    bool present = true;      // the server has this sink now
    bool wanted = false;      // to be opened as soon as the server is ready
    int rate = 0;
    std::unique_ptr<MixOutput> output;
    SteadyClock::time_point quietSince{}; // zero while something needs the output
    int failures = 0;                     // within the failure window of the first of them
    SteadyClock::time_point firstFailure{};
    MixOutput::Streams streams;
    // A network output: its declared settings, and why they cannot be used
    // (empty when they can). `present` is whether it is declared now.
    bool network = false;
    AudioNetworkOutput settings;
    TMessage problem;
    const char *driver = ""; // kept for the run
};

// Calls the outputs-changed procedure on a thread of its own, without any
// lock of the backend held, however often it is told meanwhile.
class ChangeNotifier {
public:
    void set(AudioOutputsChangedProc proc, void *user)
    {
        std::lock_guard lock(mutex_);
        proc_ = proc;
        user_ = user;
        if (!thread_.joinable() && proc) {
            told_ = changes_; // what came before is no news to it
            thread_ = std::thread([this] { run(); });
        }
    }
    // Any thread, any lock held.
    void changed()
    {
        {
            std::lock_guard lock(mutex_);
            ++changes_;
        }
        wake_.notify_one();
    }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "tavolin-outputs");
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return changes_ != told_; });
            told_ = changes_;
            const auto proc = proc_;
            void *const user = user_;
            lock.unlock();
            if (proc)
                proc(user);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    AudioOutputsChangedProc proc_ = nullptr;
    void *user_ = nullptr;
    uint64_t changes_ = 0;
    uint64_t told_ = 0;
    std::thread thread_; // never joined: the backend lives for the run
};

class RealBackend final : public AudioBackend {
public:
    RealBackend();

    bool getDeviceInfo(uint32_t device, AudioDeviceInfo *info) override;
    bool init(int device, uint32_t freq) override;
    bool deviceReady(uint32_t device) override;
    uint32_t streamCreateFile(uint32_t device, AudioCreator creator, bool mem, const void *file, uint64_t offset,
                              uint64_t length, uint32_t flags) override;
    bool streamFree(uint32_t handle) override;
    uint32_t channelSetSync(uint32_t handle, uint32_t type, uint64_t param, AudioSyncProc proc,
                            void *user) override;
    bool channelPlay(uint32_t handle, bool restart) override;
    bool channelPlayAt(uint32_t handle, int64_t wallUs) override;
    bool channelStop(uint32_t handle) override;
    uint32_t channelIsActive(uint32_t handle) override;
    bool channelGetFate(uint32_t handle, AudioChannelFate *fate) override;
    bool channelSetVolume(uint32_t handle, float volume) override;
    bool setNetworkOutputs(const std::vector<AudioNetworkOutput> &outputs) override;
    void setOutputsChangedProc(AudioOutputsChangedProc proc, void *user) override;

private:
    struct Entry {
        std::shared_ptr<RealStream> stream;
        Device *device = nullptr;
    };
    // Holds the main loop's lock, which guards everything below.
    using Lock = MainLoopLock;

    // Everything from here on runs under the lock.
    bool contextReady() const;
    void startContext();
    bool connect();
    bool enumerate();
    // enumerate(), and when it fails with network outputs declared, says
    // once that only they can play.
    bool listLocal();
    bool anyNetwork() const;
    // A text that stays valid for the run, for AudioDeviceInfo.
    const char *keep(const std::string &text) { return keptTexts_.insert(text).first->c_str(); }
    // What the server said of its outputs, as it comes in.
    struct Listing {
        RealBackend *backend = nullptr;
        std::string defaultSink;
        std::string serverName;
        std::vector<std::unique_ptr<Device>> sinks;
        int pending = 2;
        bool failed = false; // an answer was an error
        pa_operation *ops[2] = {nullptr, nullptr};
        std::function<void()> whenDone; // on the main loop, once both answers are in
        void answered();
        ~Listing();
    };
    std::unique_ptr<Listing> requestListing();
    void relist();
    void applyListing(Listing &listing);
    // The device numbered `device` when it can take streams now; otherwise
    // nullptr, and AudioLastError() says why.
    Device *readyDevice(uint32_t device);
    bool wait(const std::function<bool()> &done, std::chrono::milliseconds bound);
    void wakeOutput(Device &d);
    void openWantedOutputs();
    void closeQuietOutputs();
    // `why` is what the sounds it played are told. Sounds armed for a coming
    // moment wait for it to come back, unless `armedToo`.
    void abandonOutput(Device &d, const TMessage &why, bool armedToo = false);
    std::unique_ptr<MixOutput> makeOutput(Device &d);
    Entry find(uint32_t handle);
    static void onContextState(pa_context *c, void *self);
    static void onServerEvent(pa_context *c, pa_subscription_event_type_t type, uint32_t index, void *self);

    pa_threaded_mainloop *mainloop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_time_event *quietTimer_ = nullptr;
    bool enumeratedOnce_ = false;
    bool contextWasReady_ = false; // the last context reached the server
    bool listed_ = false; // the device list is current; false again when the server reports a change
    std::unique_ptr<Listing> relisting_; // the reading of the list after the last change
    bool pipewireServer_ = false; // the server says it is PipeWire
    bool nativeRefused_ = false;  // PipeWire's own interface could not be used
    std::unique_ptr<PipeWireLoop> pipewire_;
    std::vector<std::unique_ptr<Device>> devices_; // [0] is device 1
    std::map<uint32_t, Entry> streams_;
    uint32_t lastHandle_ = 0;
    bool saidOnlyNetwork_ = false; // since the server was last reached
    std::set<std::string> keptTexts_;
    ChangeNotifier notifier_;
};

RealBackend::RealBackend()
{
    mainloop_ = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(mainloop_, "tavolin-audio");
    pa_threaded_mainloop_start(mainloop_);
    auto def = std::make_unique<Device>();
    def->name = Text::DefaultOutput;
    def->isDefault = true;
    devices_.push_back(std::move(def));
}

bool RealBackend::contextReady() const
{
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

// A context that failed (the server went away) cannot connect again: a new
// one takes its place, and outputs open again once it is ready.
void RealBackend::startContext()
{
    if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        return;
    relisting_.reset(); // asked of the context that failed
    if (context_) {
        for (auto &d : devices_)
            if (!d->network)
                d->output.reset();
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_unref(context_);
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Tavolin");
    pa_context_set_state_callback(context_, &RealBackend::onContextState, this);
    pa_context_set_subscribe_callback(context_, &RealBackend::onServerEvent, this);
    listed_ = false; // a server that restarted may have other sinks
    // Never start a server of our own: the desktop's is the one to use.
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void RealBackend::onContextState(pa_context *c, void *self)
{
    auto *backend = static_cast<RealBackend *>(self);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        qCInfo(lcAudio) << "Connected to the sound server";
        backend->contextWasReady_ = true;
        backend->saidOnlyNetwork_ = false;
        pa_operation_unref(pa_context_subscribe(
            c, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr, nullptr));
        if (backend->enumeratedOnce_)
            backend->relist(); // a server started again may have other sinks
        backend->openWantedOutputs();
        break;
    case PA_CONTEXT_FAILED:
        // Said once when it goes; the tries to reach it again are no news.
        if (std::exchange(backend->contextWasReady_, false)) {
            qCWarning(lcAudio) << "Lost the sound server:" << pa_strerror(pa_context_errno(c));
            backend->notifier_.changed(); // its outputs are not usable now
        } else
            qCDebug(lcAudio) << "Cannot reach the sound server:" << pa_strerror(pa_context_errno(c));
        break;
    default:
        break;
    }
    pa_threaded_mainloop_signal(backend->mainloop_, 0);
}

// A sink came or went, or the default output changed: the list is read again
// at once, in the background. (A sink's own changes, its volume or its
// waking, leave the list as it is.)
void RealBackend::onServerEvent(pa_context *, pa_subscription_event_type_t type, uint32_t, void *self)
{
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto what = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if ((facility == PA_SUBSCRIPTION_EVENT_SINK && what != PA_SUBSCRIPTION_EVENT_CHANGE) ||
        facility == PA_SUBSCRIPTION_EVENT_SERVER)
        static_cast<RealBackend *>(self)->relist();
}

bool RealBackend::connect()
{
    startContext();
    wait([this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) || contextReady(); },
         kServerWait);
    if (contextReady())
        return true;
    // Still connecting once the wait is over: the server took the connection
    // and says nothing (stopped, swapping), and libpulse has no error for it.
    SetAudioLastError(PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))
                          ? TMessage(Text::ServerSilent)
                          : TMessage(Text::ServerUnreachable, {std::string(pa_strerror(pa_context_errno(context_)))}));
    return false;
}

// Waits, with the lock let go meanwhile, until `done` or `bound` has passed.
bool RealBackend::wait(const std::function<bool()> &done, std::chrono::milliseconds bound)
{
    struct Timeout {
        pa_threaded_mainloop *mainloop;
        bool passed = false;
    } timeout{mainloop_};
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, pa_usec_t(bound.count()) * 1000);
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(mainloop_);
    pa_time_event *timer = api->time_new(
        api, &when,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *user) {
            auto *t = static_cast<Timeout *>(user);
            t->passed = true;
            pa_threaded_mainloop_signal(t->mainloop, 0);
        },
        &timeout);
    while (!done() && !timeout.passed)
        pa_threaded_mainloop_wait(mainloop_);
    api->time_free(timer);
    return done();
}

// Asks the server for its outputs; the answers fill the listing on the main
// loop, which is signalled when both are in.
std::unique_ptr<RealBackend::Listing> RealBackend::requestListing()
{
    auto listing = std::make_unique<Listing>();
    listing->backend = this;
    listing->ops[0] = pa_context_get_server_info(
        context_,
        [](pa_context *, const pa_server_info *info, void *user) {
            auto *l = static_cast<Listing *>(user);
            if (info && info->default_sink_name)
                l->defaultSink = info->default_sink_name;
            if (info && info->server_name)
                l->serverName = info->server_name;
            l->failed |= !info;
            l->answered();
        },
        listing.get());
    listing->ops[1] = pa_context_get_sink_info_list(
        context_,
        [](pa_context *, const pa_sink_info *info, int eol, void *user) {
            auto *l = static_cast<Listing *>(user);
            if (eol) {
                l->failed |= eol < 0;
                l->answered();
                return;
            }
            auto d = std::make_unique<Device>();
            d->name = info->description ? info->description : info->name;
            d->sink = info->name;
            d->rate = int(info->sample_spec.rate);
            l->sinks.push_back(std::move(d));
        },
        listing.get());
    return listing;
}

void RealBackend::Listing::answered()
{
    pa_threaded_mainloop_signal(backend->mainloop_, 0);
    if (--pending == 0 && whenDone)
        whenDone(); // last: it may end this listing
}

RealBackend::Listing::~Listing()
{
    // An answer still on its way must not reach a listing that is gone.
    for (pa_operation *op : ops) {
        if (!op)
            continue;
        if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_operation_cancel(op);
        pa_operation_unref(op);
    }
}

// A change the server reported is read in the background: meanwhile the
// list stands as it was, and nobody waits for a server that may be slow or
// hung. A newer change replaces a reading still under way.
void RealBackend::relist()
{
    listed_ = false;
    if (!contextReady())
        return;
    relisting_ = requestListing();
    Listing *listing = relisting_.get();
    listing->whenDone = [this, listing] {
        if (relisting_.get() == listing && !listing->failed)
            applyListing(*listing); // otherwise read again at the next use
    };
}

bool RealBackend::enumerate()
{
    if (!contextReady() && !connect())
        return false;
    if (listed_)
        return true;
    if (enumeratedOnce_) {
        if (!relisting_ || relisting_->pending <= 0) // none asked for, or its answer did not do
            relist();
        return true;
    }
    // The first look waits for the answer: there is no list to go by yet.
    const std::unique_ptr<Listing> listing = requestListing();
    const bool answered = wait([&] { return listing->pending <= 0 || !contextReady(); }, kServerWait);
    if (!answered || listing->pending > 0 || listing->failed) {
        SetAudioLastError(Text::ServerListsNothing);
        return false;
    }
    applyListing(*listing);
    return true;
}

// Takes the server's answer as the list of outputs.
void RealBackend::applyListing(Listing &listing)
{
    const bool pipewire = listing.serverName.find("PipeWire") != std::string::npos;
    if (pipewire != pipewireServer_ || !enumeratedOnce_)
        qCInfo(lcAudio).noquote() << "The sound server is" << QString::fromStdString(listing.serverName);
    pipewireServer_ = pipewire;
    for (const auto &d : listing.sinks)
        if (d->sink == listing.defaultSink && !devices_[0]->output)
            devices_[0]->rate = d->rate;
    // Known sinks keep their numbers and names; new ones go last.
    for (size_t i = 1; i < devices_.size(); ++i) {
        Device &known = *devices_[i];
        if (known.network)
            continue; // not the server's
        const auto listed = std::find_if(listing.sinks.begin(), listing.sinks.end(),
                                         [&](const auto &d) { return d && d->sink == known.sink; });
        const bool present = listed != listing.sinks.end();
        if (present && !known.present) {
            qCInfo(lcAudio).noquote() << "Output" << QString::fromStdString(known.name) << "is back";
            if (!known.output)
                known.rate = (*listed)->rate;
        } else if (!present && known.present) {
            qCWarning(lcAudio).noquote() << "Output" << QString::fromStdString(known.name)
                                         << "is no longer connected";
            abandonOutput(known, TMessage(Text::OutputWentAway, {known.name}));
        }
        // A sink that went away or came back starts its count of failures
        // afresh: it is being replugged, not failing.
        if (present != known.present)
            known.failures = 0;
        known.present = present;
        // The sink the default output plays on now is said of it too, so that
        // a bell on both is one sound on it.
        known.isDefault = present && known.sink == listing.defaultSink;
        if (present)
            listed->reset();
    }
    for (auto &d : listing.sinks) {
        if (!d)
            continue;
        d->isDefault = d->sink == listing.defaultSink;
        if (enumeratedOnce_)
            qCInfo(lcAudio).noquote() << "Output" << QString::fromStdString(d->name) << "is available";
        devices_.push_back(std::move(d));
    }
    listed_ = true;
    enumeratedOnce_ = true;
    notifier_.changed();
    // An output that came back opens at once for the sounds armed on it.
    if (std::any_of(devices_.begin(), devices_.end(), [](const auto &d) { return d->wanted && !d->output && d->present; }))
        openWantedOutputs();
}

Device *RealBackend::readyDevice(uint32_t device)
{
    const bool local = listLocal();
    if (!local && !anyNetwork())
        return nullptr;
    if (device == 0 || device > devices_.size()) {
        SetAudioLastError(TMessage(Text::NoAudioDevice, {device}));
        return nullptr;
    }
    Device &d = *devices_[device - 1];
    if (!d.network && !local)
        return nullptr; // AudioLastError() says why
    if (d.network && d.present && !d.problem.IsEmpty()) {
        SetAudioLastError(d.problem);
        return nullptr;
    }
    if (!d.present) {
        SetAudioLastError(TMessage(d.network ? Text::NetworkOutputGone : Text::NotConnected, {d.name}));
        return nullptr;
    }
    if (!d.initialised) {
        SetAudioLastError(TMessage(Text::DeviceNotReady, {device}));
        return nullptr;
    }
    return &d;
}

// The output cannot play any more (its sink or the server is gone): what it
// plays, or was to start at once, ends now, so that nobody waits for it to be
// heard. A sound armed for a coming moment waits for the output to open
// again (a server restarted, a sink reloaded, within the seconds before a
// bell); if it does not come back, the engine opens the bell elsewhere.
void RealBackend::abandonOutput(Device &d, const TMessage &why, bool armedToo)
{
    bool armed = false;
    for (const auto &stream : d.streams) {
        if (stream->wanted() == RealStream::Want::At && !armedToo)
            armed = true;
        else
            stream->abandon(why);
    }
    d.output.reset();
    d.wanted = armed;
}

// On PipeWire, its own interface, which says when a sample is heard; its
// PulseAudio layer otherwise, or when TAVOLIN_AUDIO_API=pulse asks for it.
std::unique_ptr<MixOutput> RealBackend::makeOutput(Device &d)
{
    if (d.network)
        return std::make_unique<RtpOutput>(mainloop_, d.settings, d.streams);
    const char *api = std::getenv("TAVOLIN_AUDIO_API");
    if (pipewireServer_ && !nativeRefused_ && !(api && std::strcmp(api, "pulse") == 0)) {
        if (!pipewire_) {
            pipewire_ = std::make_unique<PipeWireLoop>();
            if (pipewire_->ok())
                qCInfo(lcAudio) << "Playing through PipeWire's own interface";
        }
        if (pipewire_->ok()) {
            auto out = std::make_unique<PipeWireOutput>(*pipewire_, mainloop_, d.sink, d.name, d.rate, d.streams);
            if (out->health() != MixOutput::Health::Failed)
                return out;
            qCWarning(lcAudio).noquote() << "Cannot play through PipeWire's own interface:"
                                         << out->error().English()
                                         << "- playing through its PulseAudio layer instead";
        } else {
            qCWarning(lcAudio) << "Cannot start PipeWire's own interface; playing through its PulseAudio layer";
        }
        nativeRefused_ = true;
    }
    return std::make_unique<PulseOutput>(mainloop_, context_, d.sink, d.name, d.rate, d.streams);
}

RealBackend::Entry RealBackend::find(uint32_t handle)
{
    auto it = streams_.find(handle);
    return it == streams_.end() ? Entry{} : it->second;
}

bool RealBackend::getDeviceInfo(uint32_t device, AudioDeviceInfo *info)
{
    Lock lock(mainloop_);
    // Without a sound server there is no local output at all, not even the
    // default: only network outputs, when there are any.
    const bool local = listLocal();
    if ((!local && !anyNetwork()) || device == 0 || device > devices_.size())
        return false;
    const Device &d = *devices_[device - 1];
    if (info) {
        const bool usable = d.present && (d.network ? d.problem.IsEmpty() : local);
        info->name = d.name.c_str();
        info->driver = d.network ? d.driver : d.sink.c_str();
        info->id = d.network ? d.settings.name.c_str() : d.sink.c_str();
        info->kind = d.network ? AudioOutputKind::Network : AudioOutputKind::Local;
        info->flags = (usable ? uint32_t(kAudioDeviceEnabled) : 0u) |
                      (d.isDefault && local ? uint32_t(kAudioDeviceDefault) : 0u) |
                      (d.initialised ? uint32_t(kAudioDeviceInitialised) : 0u);
    }
    return true;
}

bool RealBackend::anyNetwork() const
{
    return std::any_of(devices_.begin(), devices_.end(), [](const auto &d) { return d->network; });
}

bool RealBackend::listLocal()
{
    if (enumerate())
        return true;
    if (anyNetwork() && !std::exchange(saidOnlyNetwork_, true))
        qCWarning(lcAudio).noquote() << TMessage(Text::OnlyNetworkOutputs, {AudioLastMessage()});
    return false;
}

bool RealBackend::setNetworkOutputs(const std::vector<AudioNetworkOutput> &outputs)
{
    // Looked at before the lock: it asks the system about its cards and routes.
    std::vector<TMessage> problems;
    for (const AudioNetworkOutput &o : outputs)
        problems.push_back(NetworkOutputProblem(o));
    TMessage first;
    Lock lock(mainloop_);
    std::set<std::string> declared;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const AudioNetworkOutput &o = outputs[i];
        TMessage problem = problems[i];
        const bool twice = !o.name.empty() && !declared.insert(o.name).second;
        if (twice)
            problem = TMessage(Text::NetworkOutputTwice, {o.name});
        if (first.IsEmpty())
            first = problem;
        if (o.name.empty() || twice) { // no output to keep it on
            qCWarning(lcAudio).noquote() << problem;
            continue;
        }
        auto known = std::find_if(devices_.begin(), devices_.end(),
                                  [&](const auto &d) { return d->network && d->settings.name == o.name; });
        if (known == devices_.end()) {
            auto d = std::make_unique<Device>();
            d->network = true;
            d->name = o.name;
            d->present = false;
            known = devices_.insert(devices_.end(), std::move(d));
        }
        Device &d = **known;
        const bool same = d.present && d.settings.group == o.group && d.settings.port == o.port &&
                          d.settings.codec == o.codec && d.settings.packetMs == o.packetMs &&
                          d.settings.interfaceAddress == o.interfaceAddress && d.settings.ttl == o.ttl &&
                          d.settings.delayMs == o.delayMs && d.problem == problem;
        if (same)
            continue;
        if (!problem.IsEmpty())
            qCWarning(lcAudio).noquote() << problem;
        else if (!d.present)
            qCInfo(lcAudio).noquote() << "Network output" << QString::fromStdString(o.name) << "sends"
                                      << QString::fromStdString(o.codec) << "to"
                                      << QString::fromStdString(o.group + ':' + std::to_string(o.port));
        // What plays on it was made for the settings it had.
        if (d.present)
            abandonOutput(d, TMessage(Text::OutputWentAway, {d.name}), true);
        d.settings = o;
        d.problem = problem;
        d.present = true;
        d.rate = RtpOutput::rateOf(o);
        d.failures = 0;
        d.driver = keep("rtp://" + o.group + ':' + std::to_string(o.port) + ' ' + o.codec);
    }
    for (auto &d : devices_) {
        if (!d->network || !d->present || declared.count(d->settings.name))
            continue;
        qCInfo(lcAudio).noquote() << "Network output" << QString::fromStdString(d->name) << "is no longer declared";
        abandonOutput(*d, TMessage(Text::NetworkOutputGone, {d->name}), true);
        d->present = false;
    }
    notifier_.changed();
    if (!first.IsEmpty())
        SetAudioLastError(first);
    return first.IsEmpty();
}

void RealBackend::setOutputsChangedProc(AudioOutputsChangedProc proc, void *user)
{
    notifier_.set(proc, user);
}

bool RealBackend::init(int device, uint32_t freq)
{
    Lock lock(mainloop_);
    const bool local = listLocal();
    if (!local && !anyNetwork())
        return false;
    if (device <= 0 || size_t(device) > devices_.size()) {
        SetAudioLastError(TMessage(Text::NoAudioDevice, {device}));
        return false;
    }
    Device &d = *devices_[size_t(device) - 1];
    if (!d.network && !local)
        return false; // AudioLastError() says why
    if (!d.present) {
        SetAudioLastError(TMessage(d.network ? Text::NetworkOutputGone : Text::NotConnected, {d.name}));
        return false;
    }
    if (d.network && !d.problem.IsEmpty()) {
        SetAudioLastError(d.problem);
        return false;
    }
    if (d.initialised)
        return true;
    // A network output was looked at when declared, and opens when a sound
    // asks for it.
    if (d.network) {
        d.initialised = true;
        return true;
    }
    if (d.rate <= 0)
        d.rate = freq ? int(freq) : 44100;
    // Opened once now, so that a device that cannot play says so at once.
    wakeOutput(d);
    wait([&] { return !d.output || d.output->health() != MixOutput::Health::Opening; }, kServerWait);
    if (!d.output || d.output->health() != MixOutput::Health::Ready) {
        SetAudioLastError(TMessage(Text::Said, {d.name, d.output && !d.output->error().IsEmpty()
                                                            ? d.output->error()
                                                            : TMessage(Text::ServerNoAnswer)}));
        d.output.reset();
        d.wanted = false;
        return false;
    }
    d.initialised = true;
    return true;
}

bool RealBackend::deviceReady(uint32_t device)
{
    Lock lock(mainloop_);
    return readyDevice(device) != nullptr;
}

void RealBackend::wakeOutput(Device &d)
{
    d.quietSince = {};
    d.wanted = true;
    if (d.output && d.output->health() == MixOutput::Health::Failed)
        d.output.reset(); // gone with its sink or its server: opened afresh
    if (d.output)
        return;
    if (d.network) {
        openWantedOutputs();
        return;
    }
    startContext();
    if (contextReady())
        openWantedOutputs();
}

void RealBackend::openWantedOutputs()
{
    for (auto &d : devices_) {
        if (d->wanted && !d->output && d->present && (d->network || contextReady()))
            d->output = makeOutput(*d);
    }
    if (quietTimer_)
        return;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(mainloop_);
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(std::chrono::microseconds(Timings::current().quietCheck).count()));
    quietTimer_ = api->time_new(
        api, &when,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *self) {
            static_cast<RealBackend *>(self)->closeQuietOutputs();
        },
        this);
}
// Every quiet check (Timings) while any output is open.
void RealBackend::closeQuietOutputs()
{
    const auto now = SteadyClock::now();
    bool anyOpen = false;
    for (auto &d : devices_) {
        if (!d->output)
            continue;
        if (d->output->health() == MixOutput::Health::Failed) {
            const TMessage error = d->output->error();
            qCWarning(lcAudio).noquote() << "Output" << QString::fromStdString(d->name)
                                         << "failed:" << error.English();
            if (now - d->firstFailure > Timings::current().failureWindow) {
                d->firstFailure = now;
                d->failures = 0;
            }
            const bool givingUp = ++d->failures >= kFailuresBeforeGivingUp;
            // Opened again at once while its sink is there (a sink reloaded
            // under the same name); otherwise its sounds end here. One that
            // fails again and again is given up, armed sounds and all: they
            // would never be heard.
            if ((d->network || contextReady()) && d->present && !d->streams.empty() && !givingUp) {
                d->output.reset();
                openWantedOutputs();
            } else {
                if (givingUp && d->present)
                    qCWarning(lcAudio).noquote() << "Output" << QString::fromStdString(d->name)
                                                 << "keeps failing; its sounds end here";
                abandonOutput(*d, TMessage(givingUp ? Text::OutputKeepsFailing : Text::OutputFailed, {d->name, error}),
                              givingUp);
                continue;
            }
        }
        const bool needed = std::any_of(d->streams.begin(), d->streams.end(),
                                        [](const auto &s) { return s->needsOutput(); });
        if (needed) {
            d->quietSince = {};
        } else if (d->quietSince == SteadyClock::time_point{}) {
            d->quietSince = now;
        } else if (now - d->quietSince >= Timings::current().closeWhenQuietFor) {
            d->output.reset();
            d->wanted = false;
            continue;
        }
        anyOpen = true;
    }
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(mainloop_);
    if (!anyOpen) {
        api->time_free(quietTimer_);
        quietTimer_ = nullptr;
        return;
    }
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(std::chrono::microseconds(Timings::current().quietCheck).count()));
    api->time_restart(quietTimer_, &when);
}

uint32_t RealBackend::streamCreateFile(uint32_t deviceNumber, AudioCreator creator, bool mem, const void *file,
                                       uint64_t offset, uint64_t length, uint32_t flags)
{
    if (mem || offset || length || (flags & kAudioStreamLoop) || !file) {
        SetAudioLastError(Text::WholeFilesOnly);
        return 0;
    }
    Device *device = nullptr;
    int rate = 0;
    uint32_t handle = 0;
    {
        Lock lock(mainloop_);
        device = readyDevice(deviceNumber);
        if (!device)
            return 0;
        // Opened now, so that it is running by the time the stream starts.
        wakeOutput(*device);
        rate = device->rate;
        handle = ++lastHandle_;
        if (handle == 0)
            handle = ++lastHandle_;
    }

    // Opening and the first block of decoding happen here, outside the lock.
    auto decoder = std::make_unique<Decoder>();
    TMessage error;
    if (!decoder->open(AudioFileNameUtf8(file, flags), creator, rate, &error)) {
        SetAudioLastError(error);
        return 0;
    }
    auto stream = std::make_shared<RealStream>(handle, std::move(decoder),
                                               size_t(rate) * kChannels * kRingSeconds);
    stream->start(stream);

    Lock lock(mainloop_);
    device->streams.push_back(stream);
    // The output may have been closed while we decoded; the new stream keeps it open now.
    wakeOutput(*device);
    streams_.emplace(handle, Entry{std::move(stream), device});
    return handle;
}

bool RealBackend::streamFree(uint32_t handle)
{
    Entry entry;
    {
        Lock lock(mainloop_);
        auto it = streams_.find(handle);
        if (it == streams_.end())
            return false;
        entry = std::move(it->second);
        streams_.erase(it);
        if (entry.stream->stop() && entry.device->output)
            entry.device->output->takeBack(*entry.stream);
        std::erase(entry.device->streams, entry.stream);
    }
    entry.stream->shutdown();
    return true;
}

uint32_t RealBackend::channelSetSync(uint32_t handle, uint32_t type, uint64_t, AudioSyncProc proc,
                                     void *user)
{
    std::shared_ptr<RealStream> stream;
    {
        Lock lock(mainloop_);
        stream = find(handle).stream;
    }
    if (!stream || type != kAudioSyncEnd || !proc)
        return 0;
    return stream->addSync(proc, user);
}

bool RealBackend::channelPlay(uint32_t handle, bool)
{
    Lock lock(mainloop_);
    const Entry entry = find(handle);
    if (!entry.stream || !entry.stream->play())
        return false;
    wakeOutput(*entry.device);
    if (entry.device->output)
        entry.device->output->placeWaiting();
    return true;
}

bool RealBackend::channelPlayAt(uint32_t handle, int64_t wallUs)
{
    Lock lock(mainloop_);
    const Entry entry = find(handle);
    if (!entry.stream || !entry.stream->playAt(wallUs))
        return false;
    wakeOutput(*entry.device);
    if (entry.device->output)
        entry.device->output->placeWaiting();
    return true;
}

bool RealBackend::channelStop(uint32_t handle)
{
    Lock lock(mainloop_);
    const Entry entry = find(handle);
    if (!entry.stream || !entry.stream->stop())
        return false;
    if (entry.device->output)
        entry.device->output->takeBack(*entry.stream);
    return true;
}

uint32_t RealBackend::channelIsActive(uint32_t handle)
{
    Lock lock(mainloop_);
    const auto stream = find(handle).stream;
    return stream ? stream->isActive() : kAudioInactive;
}

bool RealBackend::channelGetFate(uint32_t handle, AudioChannelFate *fate)
{
    std::shared_ptr<RealStream> stream;
    {
        Lock lock(mainloop_);
        stream = find(handle).stream;
    }
    if (!stream)
        return false;
    *fate = stream->fate();
    return true;
}

bool RealBackend::channelSetVolume(uint32_t handle, float volume)
{
    Lock lock(mainloop_);
    const auto stream = find(handle).stream;
    if (!stream)
        return false;
    stream->setVolume(volume);
    return true;
}

} // namespace

AudioBackend &RealAudioBackend()
{
    // Never destroyed: threads that open files or look at the outputs may
    // still call it while the process ends, and the server drops our
    // streams by itself when the connection closes.
    static RealBackend *const backend = new RealBackend;
    return *backend;
}
