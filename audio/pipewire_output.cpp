/*
 * Plays mixed audio through a PipeWire stream, with a ring of samples between the mixing timer and
 * PipeWire's callbacks. On the timer, fill() renders ahead of the ring's read position and writes
 * the blocks in. process() takes frames out for each buffer and passes along the time they will be
 * heard, from which frameAt() and heardAt() convert between wall time and frame numbers. Stream
 * and core events only store a state, a failure flag and a message, which health() and error()
 * read from other threads. PipeWire objects are made and destroyed under its loop lock, and the
 * timer belongs to the libpulse loop.
 */
#include "audio/pipewire_output.h"

#include "audio/audio_log.h"
#include "audio/backend_support.h"
#include "texts/texts.h"

#include <QString>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

// Blocks sized with the mixer's channel count go into the ring counted in frames, so both must
// agree on what a frame is.
static_assert(OutputRing::kChannels == MixOutput::kChannels);
constexpr size_t kFrameBytes = MixOutput::kChannels * sizeof(float);
// How far the ring is kept ahead of the device, and how often it is topped
// up: a busy machine may keep the mixing side from the CPU for most of this
// without a gap.
constexpr int kAheadMs = 150;
constexpr int kFillEveryMs = 10;
// Must stay well above kAheadMs. At 48000 Hz the ring is made for 24000 frames, of which fill()
// aims to keep 7200 queued.
constexpr int kRingMs = 500;
constexpr size_t kBlockFrames = 1024;

int64_t nanoseconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// A libpulse time event fires once, so it is armed again after each run. The 10 ms count from now,
// so the real period is a little longer; fill() works from the read position and makes up for it.
void restartTimer(pa_threaded_mainloop *mainloop, pa_time_event *timer)
{
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(kFillEveryMs) * 1000);
    pa_threaded_mainloop_get_api(mainloop)->time_restart(timer, &when);
}

pw_stream_events streamEvents()
{
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.state_changed = [](void *self, pw_stream_state, pw_stream_state state, const char *error) {
        static_cast<PipeWireOutput *>(self)->stateChanged(int(state), error);
    };
    e.process = [](void *self) { static_cast<PipeWireOutput *>(self)->process(); };
    return e;
}

pw_core_events coreEvents()
{
    pw_core_events e{};
    e.version = PW_VERSION_CORE_EVENTS;
    e.error = [](void *self, uint32_t id, int, int res, const char *message) {
        // Errors about other objects are passed over; only one on the core itself means the
        // connection is lost. res is a negative errno, hence the sign change.
        if (id == PW_ID_CORE)
            static_cast<PipeWireOutput *>(self)->coreFailed(message && *message ? message : std::strerror(-res));
    };
    return e;
}

// PipeWire keeps a pointer to these tables, so they must outlive every listener.
const pw_stream_events kStreamEvents = streamEvents();
const pw_core_events kCoreEvents = coreEvents();

} // namespace

// PipeWire links these hooks into its listener lists by address, so they must not move while
// registered.
struct PipeWireOutput::Hooks {
    spa_hook core{};
    spa_hook stream{};
};

PipeWireLoop::PipeWireLoop()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
    loop_ = pw_thread_loop_new("tavolin-pipewire", nullptr);
    if (!loop_)
        return;
    // Made before the thread starts, so no lock is needed yet.
    context_ = pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0);
    if (!context_ || pw_thread_loop_start(loop_) < 0) {
        if (context_)
            pw_context_destroy(context_);
        // A null context is what makes ok() answer false; the loop itself is left to the
        // destructor.
        context_ = nullptr;
    }
}

PipeWireLoop::~PipeWireLoop()
{
    if (!loop_)
        return;
    // The thread has to be stopped, without holding its lock, before the context it works on is
    // destroyed.
    pw_thread_loop_stop(loop_);
    if (context_)
        pw_context_destroy(context_);
    pw_thread_loop_destroy(loop_);
}

PipeWireOutput::PipeWireOutput(PipeWireLoop &pipewire, pa_threaded_mainloop *mainloop, const std::string &sink,
                               const std::string &name, int rate, Streams &streams)
    : MixOutput(rate, streams), pipewire_(pipewire), mainloop_(mainloop), name_(name),
      hooks_(std::make_unique<Hooks>()), ring_(size_t(rate) * kRingMs / 1000),
      state_(int(PW_STREAM_STATE_CONNECTING))
{
    pw_thread_loop_lock(pipewire_.loop());
    error_ = connect(sink, rate);
    pw_thread_loop_unlock(pipewire_.loop());
    if (!error_.IsEmpty()) {
        // No timer is made after a failure, so fill() never runs and the destructor finds timer_
        // null.
        failed_ = true;
        return;
    }
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(mainloop_);
    timeval when{};
    // Due at once, so the ring gets its first samples without waiting a full interval.
    pa_gettimeofday(&when);
    timer_ = api->time_new(api, &when, &PipeWireOutput::onTimer, this);
}

TMessage PipeWireOutput::connect(const std::string &sink, int rate)
{
    core_ = pw_context_connect(pipewire_.context(), nullptr, 0);
    if (!core_)
        return TMessage(Text::PipeWireUnreachable, {std::string(std::strerror(errno))});
    pw_core_add_listener(core_, &hooks_->core, &kCoreEvents, this);
    pw_properties *props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
                                             PW_KEY_APP_NAME, "Tavolin", PW_KEY_NODE_NAME, "Tavolin", nullptr);
    if (!sink.empty())
        pw_properties_set(props, PW_KEY_TARGET_OBJECT, sink.c_str());
    // The stream takes over props, even when it cannot be made, so they are not freed here.
    stream_ = pw_stream_new(core_, "Tavolin", props);
    if (!stream_)
        return TMessage(Text::PipeWireNoStream, {std::string(std::strerror(errno))});
    pw_stream_add_listener(stream_, &hooks_->stream, &kStreamEvents, this);
    // The format description is built in this stack buffer and params points into it, so it must
    // last until pw_stream_connect() returns.
    uint8_t buffer[512];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, buffer, sizeof buffer);
    spa_audio_info_raw info{};
    // The only format offered: interleaved floats at the mixer's rate, so process() can copy
    // frames without converting them.
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = uint32_t(rate);
    info.channels = kChannels;
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod *params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    // A chosen output is that one or none, as through libpulse: when its
    // sink goes, the stream ends rather than moving to another one.
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                       PW_STREAM_FLAG_RT_PROCESS |
                                       (sink.empty() ? 0 : PW_STREAM_FLAG_DONT_RECONNECT));
    if (pw_stream_connect(stream_, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) < 0)
        return Text::PipeWireRefused;
    return {};
}

PipeWireOutput::~PipeWireOutput()
{
    // Freed first, so that no fill() can run on an output being taken apart.
    if (timer_)
        pa_threaded_mainloop_get_api(mainloop_)->time_free(timer_);
    // The graph's thread is done with us once the stream is gone.
    pw_thread_loop_lock(pipewire_.loop());
    if (stream_)
        pw_stream_destroy(stream_);
    if (core_) {
        // Unhooked before disconnecting, so that the closing connection cannot call back into this
        // object.
        spa_hook_remove(&hooks_->core);
        pw_core_disconnect(core_);
    }
    pw_thread_loop_unlock(pipewire_.loop());
}

MixOutput::Health PipeWireOutput::health() const
{
    // A lost core is final, whatever state the stream last reported.
    if (failed_.load())
        return Health::Failed;
    switch (pw_stream_state(state_.load())) {
    // A paused stream is connected and merely not being run by the graph, so it counts as ready.
    case PW_STREAM_STATE_PAUSED:
    case PW_STREAM_STATE_STREAMING:
        return Health::Ready;
    case PW_STREAM_STATE_CONNECTING:
        return Health::Opening;
    default:
        return Health::Failed;
    }
}

TMessage PipeWireOutput::error() const
{
    std::lock_guard lock(errorMutex_);
    return error_;
}

void PipeWireOutput::stateChanged(int state, const char *error)
{
    // The message is stored before the state, so whoever sees the failure can already read its
    // reason. A change without a message keeps the earlier one.
    if (error && *error) {
        std::lock_guard lock(errorMutex_);
        error_ = TMessage::Verbatim(QString::fromUtf8(error));
    }
    state_.store(state);
}

void PipeWireOutput::coreFailed(const char *error)
{
    {
        std::lock_guard lock(errorMutex_);
        error_ = TMessage::Verbatim(QString::fromUtf8(error));
    }
    failed_.store(true);
}

// One cycle of the graph: the next quantum out of the ring, and when it will
// be heard. A buffer handed over now is played in the next cycle, so its
// first sample is heard one buffer's length after the delay to the device.
void PipeWireOutput::process()
{
    pw_buffer *b = pw_stream_dequeue_buffer(stream_);
    if (!b)
        return;
    spa_data &data = b->buffer->datas[0];
    if (!data.data) {
        // Handed back even though unused; a buffer kept here would be lost to the stream.
        pw_stream_queue_buffer(stream_, b);
        return;
    }
    const auto most = uint32_t(data.maxsize / kFrameBytes);
    // A request of 0 means no preference, so the whole buffer is filled. Otherwise the request is
    // capped at what fits.
    const uint32_t n = b->requested ? std::min(uint32_t(b->requested), most) : most;
    pw_time t{};
    pw_stream_get_time_n(stream_, &t, sizeof t);
    // Stays -1 when the stream has no usable timing yet; the check below also avoids dividing by a
    // zero denom.
    int64_t heardUs = -1;
    if (t.now > 0 && t.rate.denom > 0) {
        // t.now is on the monotonic clock while sounds are timed by the wall clock. The offset is
        // measured each cycle, so a wall clock that is set meanwhile is followed.
        const int64_t realMinusMono = nanoseconds(CLOCK_REALTIME) - nanoseconds(CLOCK_MONOTONIC);
        // The delay is in units of t.rate: 960 at 1/48000 is 20000 us. With n = 480 at 48000 Hz,
        // 10000 us more are added, so heardUs lies 30 ms after t.now.
        const double delayUs = double(t.delay) * 1e6 * t.rate.num / t.rate.denom;
        heardUs = (t.now + realMinusMono) / 1000 + std::llround(delayUs + double(n) * 1e6 / rate_);
    }
    // Never waits: while the mixing side holds the ring this quantum is
    // silence, which fill() logs.
    ring_.take(static_cast<float *>(data.data), n, heardUs);
    data.chunk->offset = 0;
    data.chunk->stride = int32_t(kFrameBytes);
    data.chunk->size = n * uint32_t(kFrameBytes);
    pw_stream_queue_buffer(stream_, b);
}

void PipeWireOutput::onTimer(pa_mainloop_api *, pa_time_event *, const timeval *, void *self)
{
    auto *out = static_cast<PipeWireOutput *>(self);
    out->fill();
    // Whoever waits for the output to open looks again.
    pa_threaded_mainloop_signal(out->mainloop_, 0);
    // Armed last, so a slow fill() delays the next run rather than having runs pile up.
    restartTimer(out->mainloop_, out->timer_);
}

void PipeWireOutput::fill()
{
    const int64_t read = ring_.readFrame();
    // The device went on without us (the machine was too busy): the timeline
    // catches up, and what fell in the gap is not heard.
    while (written_ < read) {
        // With written_ at 10000 and read at 12500, this renders 1024, 1024 and 452 frames. They
        // never enter the ring, but sounds in progress move on by that much.
        const size_t n = size_t(std::min<int64_t>(read - written_, kBlockFrames));
        block_.resize(n * kChannels);
        render(block_.data(), n);
    }
    const int64_t target = read + int64_t(rate_) * kAheadMs / 1000;
    // Before rendering, so that sounds due within the coming stretch are mixed into it.
    placeDue(target);
    while (written_ < target) {
        const size_t n = size_t(std::min<int64_t>(target - written_, kBlockFrames));
        block_.resize(n * kChannels);
        // Kept because render() moves written_ on, while the ring needs the block's first frame.
        const int64_t from = written_;
        render(block_.data(), n);
        ring_.write(block_.data(), from, n);
    }
    logUnderruns();
}

// Said in the log, at most every ten seconds: the graph's thread never logs.
void PipeWireOutput::logUnderruns()
{
    const int underruns = ring_.underruns();
    const int misses = ring_.misses();
    if (underruns == underrunsLogged_ && misses == missesLogged_)
        return;
    const auto now = SteadyClock::now();
    // The first shortage is reported at once. Later ones inside the ten seconds leave the logged
    // counts alone, so the next message includes them.
    if ((underrunsLogged_ > 0 || missesLogged_ > 0) && now - lastUnderrunLog_ < std::chrono::seconds(10))
        return;
    if (underruns != underrunsLogged_)
        qCWarning(lcAudio).noquote() << "Output" << QString::fromStdString(name_) << "ran out of sound"
                                     << underruns - underrunsLogged_ << "time(s); the machine was too busy to feed it";
    if (misses != missesLogged_)
        qCWarning(lcAudio).noquote() << "Output" << QString::fromStdString(name_) << "played silence"
                                     << misses - missesLogged_
                                     << "time(s) rather than wait for a sound being written into it";
    underrunsLogged_ = underruns;
    missesLogged_ = misses;
    lastUnderrunLog_ = now;
}

std::optional<int64_t> PipeWireOutput::frameAt(int64_t wallUs) const
{
    const auto timing = ring_.timing();
    if (!timing)
        return std::nullopt;
    // Counts from the last noted pair of frame and time: if frame 48000 is heard at T, then at
    // 48000 Hz T + 250000 us gives frame 60000. Earlier times give lower frames.
    return timing->frame + std::llround(double(wallUs - timing->us) * rate_ / 1e6);
}

int64_t PipeWireOutput::earliestFrame() const
{
    // Frames before the read position have already left the ring, and those before oldestKept()
    // are no longer at hand to mix into.
    return std::max(ring_.readFrame(), oldestKept());
}

MixOutput::SteadyClock::time_point PipeWireOutput::heardAt(int64_t frame) const
{
    const int64_t nowUs = RealtimeUs();
    const auto timing = ring_.timing();
    // The reverse of frameAt(). Until a cycle has noted its timing, the frame at the read position
    // is taken to be heard now.
    const int64_t wallUs = timing ? timing->us + (frame - timing->frame) * 1'000'000 / rate_
                                  : nowUs + (frame - ring_.readFrame()) * 1'000'000 / rate_;
    // Only the distance from now is carried over to the steady clock, and a frame already heard
    // gives now rather than a past moment.
    return SteadyClock::now() + std::chrono::microseconds(std::max<int64_t>(wallUs - nowUs, 0));
}

// Replaces frames at their own positions; written_ does not move, so the next fill() goes on where
// the last one ended.
void PipeWireOutput::rewrite(const float *samples, int64_t from, size_t frames)
{
    // Held only while copying: a cycle of the graph that comes meanwhile
    // plays silence rather than wait, or half-written frames.
    ring_.hold();
    ring_.rewrite(samples, from, frames);
    ring_.release();
}
