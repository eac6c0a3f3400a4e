#include "pulse_output.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr int kChannels = 2;
constexpr size_t kFrameBytes = kChannels * sizeof(float);
// Written ahead of the device: a busy machine may keep us from the CPU for a
// good part of this without a gap.
constexpr int64_t kBufferUs = 200'000;
// A sound started now is mixed into what is already queued, from this far
// after the sample being heard: time for the server to take the new samples.
constexpr int64_t kStartMarginUs = 20'000;
// What we keep of the written samples, to mix late sounds into them or take
// stopped ones out. More than the buffer and the device's latency together.
constexpr int kShadowSeconds = 2;
constexpr int kHistoryMs = 500; // of each playing sound
// How long before a sound is written the server is asked for fresh timing.
constexpr int64_t kFreshTimingUs = 1'000'000;
constexpr auto kTimingRequestGap = std::chrono::milliseconds(300);

int64_t realtimeUs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

} // namespace

PulseOutput::PulseOutput(pa_threaded_mainloop *mainloop, pa_context *context, const std::string &sink,
                         int rate, Streams &streams)
    : mainloop_(mainloop), rate_(rate), streams_(streams),
      shadow_(size_t(rate) * kShadowSeconds * kChannels)
{
    // Sounds that were playing on an output that went away go on from the
    // start of this one.
    for (const auto &s : streams_) {
        if (s->playing())
            s->startFrame = 0;
        std::fill(s->history.begin(), s->history.end(), 0.0f);
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, uint32_t(rate), uint8_t(kChannels)};
    pa_channel_map map;
    pa_channel_map_init_stereo(&map);
    stream_ = pa_stream_new(context, "Tavolin", &spec, &map);
    if (!stream_) {
        error_ = pa_strerror(pa_context_errno(context));
        return;
    }
    pa_stream_set_state_callback(stream_, &PulseOutput::onState, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::onWrite, this);
    pa_stream_set_underflow_callback(stream_, &PulseOutput::onUnderflow, this);

    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(kBufferUs), &spec));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    // A chosen output is that one or none: when its sink goes, the stream
    // fails rather than being moved by the server to another one, where it
    // would stay after the sink came back. The default output follows the
    // desktop's default.
    const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                                         PA_STREAM_ADJUST_LATENCY |
                                         (sink.empty() ? 0 : PA_STREAM_DONT_MOVE));
    if (pa_stream_connect_playback(stream_, sink.empty() ? nullptr : sink.c_str(), &attr, flags,
                                   nullptr, nullptr) < 0)
        error_ = pa_strerror(pa_context_errno(context));
}

PulseOutput::~PulseOutput()
{
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    // Asks the server to let go; nothing here waits for it.
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))
        pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

PulseOutput::Health PulseOutput::health() const
{
    if (!stream_)
        return Health::Failed;
    switch (pa_stream_get_state(stream_)) {
    case PA_STREAM_READY:
        return Health::Ready;
    case PA_STREAM_UNCONNECTED:
    case PA_STREAM_CREATING:
        return Health::Opening;
    default:
        return Health::Failed;
    }
}

void PulseOutput::onState(pa_stream *s, void *self)
{
    auto *out = static_cast<PulseOutput *>(self);
    if (pa_stream_get_state(s) == PA_STREAM_FAILED)
        out->error_ = pa_strerror(pa_context_errno(pa_stream_get_context(s)));
    pa_threaded_mainloop_signal(out->mainloop_, 0);
}

void PulseOutput::onUnderflow(pa_stream *, void *self)
{
    ++static_cast<PulseOutput *>(self)->underruns_;
}

void PulseOutput::onWrite(pa_stream *s, size_t bytes, void *self)
{
    auto *out = static_cast<PulseOutput *>(self);
    size_t frames = bytes / kFrameBytes;
    out->placeDue(out->written_ + int64_t(frames));
    while (frames > 0) {
        void *data = nullptr;
        size_t size = frames * kFrameBytes;
        if (pa_stream_begin_write(s, &data, &size) < 0 || !data || size < kFrameBytes) {
            out->scratch_.resize(frames * kChannels);
            data = out->scratch_.data();
            size = frames * kFrameBytes;
        }
        const size_t n = std::min(frames, size / kFrameBytes);
        auto *samples = static_cast<float *>(data);
        out->render(samples, n);
        out->remember(samples, out->written_, n);
        pa_stream_write(s, data, n * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        out->written_ += int64_t(n);
        frames -= n;
    }
}

std::optional<int64_t> PulseOutput::latencyUs() const
{
    if (health() != Health::Ready)
        return std::nullopt;
    pa_usec_t usec = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &usec, &negative) < 0)
        return std::nullopt;
    return negative ? -int64_t(usec) : int64_t(usec);
}

std::optional<int64_t> PulseOutput::frameAt(int64_t wallUs) const
{
    const auto latency = latencyUs();
    if (!latency)
        return std::nullopt;
    // The frame about to be written is heard `latency` from now.
    const double ahead = double(wallUs - realtimeUs() - *latency) * rate_ / 1e6;
    return written_ + int64_t(std::llround(ahead));
}

int64_t PulseOutput::earliestFrame() const
{
    const auto latency = latencyUs();
    if (!latency)
        return written_;
    const int64_t heardNow = written_ - *latency * rate_ / 1'000'000;
    const int64_t oldestKept = written_ - int64_t(shadow_.size() / kChannels) + 1;
    return std::max(heardNow + kStartMarginUs * rate_ / 1'000'000, oldestKept);
}

PulseOutput::SteadyClock::time_point PulseOutput::heardAt(int64_t frame) const
{
    const int64_t latency = latencyUs().value_or(kBufferUs);
    const int64_t us = latency + (frame - written_) * 1'000'000 / rate_;
    return SteadyClock::now() + std::chrono::microseconds(std::max<int64_t>(us, 0));
}

void PulseOutput::placeWaiting()
{
    placeDue(written_);
}

void PulseOutput::placeDue(int64_t until)
{
    for (const auto &stream : streams_) {
        RealStream &s = *stream;
        switch (s.wanted()) {
        case RealStream::Want::Nothing:
            break;
        case RealStream::Want::Now:
            place(s, earliestFrame());
            break;
        case RealStream::Want::At: {
            const auto frame = frameAt(s.wantedAtUs());
            if (!frame) {
                // No timing yet (the output is opening): once its time has
                // come, as soon as possible.
                if (s.wantedAtUs() <= realtimeUs())
                    place(s, written_);
            } else if (*frame < until) {
                place(s, std::max(*frame, earliestFrame()));
            } else if ((*frame - written_) * 1'000'000 / rate_ < kFreshTimingUs) {
                askForFreshTiming();
            }
            break;
        }
        }
    }
    forgetFinished(); // placing may have ended a short sound
}

void PulseOutput::place(RealStream &s, int64_t frame)
{
    if (!s.place(std::max(frame, int64_t(0))))
        return;
    s.history.assign(size_t(rate_) * kHistoryMs / 1000 * kChannels, 0.0f);
    if (s.startFrame >= written_ || health() != Health::Ready)
        return;
    // Its first samples belong in what has been written already: mix them
    // into our copy of it and write that part again over the queued one.
    const size_t frames = size_t(written_ - s.startFrame);
    scratch_.resize(frames * kChannels);
    const size_t size = shadow_.size();
    for (size_t i = 0; i < frames * kChannels; ++i)
        scratch_[i] = shadow_[(size_t(s.startFrame) * kChannels + i) % size];
    const size_t got = s.mixInto(scratch_.data(), frames, s.startFrame);
    if (s.drained())
        ended(s, s.startFrame + int64_t(got));
    rewrite(s.startFrame);
}

void PulseOutput::rewrite(int64_t from)
{
    const size_t frames = size_t(written_ - from);
    for (float &v : scratch_)
        v = std::clamp(v, -1.0f, 1.0f);
    const auto bytes = int64_t(frames * kFrameBytes);
    pa_stream_write(stream_, scratch_.data(), size_t(bytes), nullptr, -bytes, PA_SEEK_RELATIVE);
    remember(scratch_.data(), from, frames);
}

void PulseOutput::takeBack(RealStream &s)
{
    if (s.history.empty() || health() != Health::Ready)
        return;
    const size_t size = s.history.size();
    const int64_t from = std::max({earliestFrame(), s.startFrame, written_ - int64_t(size / kChannels) + 1});
    if (from >= written_)
        return;
    // Out of what is queued goes what this sound put there; it keeps those
    // samples to play first should it go on.
    const size_t frames = size_t(written_ - from);
    scratch_.resize(frames * kChannels);
    s.replay.resize(frames * kChannels);
    const size_t shadowSize = shadow_.size();
    for (size_t i = 0; i < frames * kChannels; ++i) {
        const float mine = s.history[(size_t(from) * kChannels + i) % size];
        s.replay[i] = mine;
        scratch_[i] = shadow_[(size_t(from) * kChannels + i) % shadowSize] - mine;
    }
    s.history.clear();
    rewrite(from);
}

void PulseOutput::render(float *out, size_t frames)
{
    std::fill(out, out + frames * kChannels, 0.0f);
    for (const auto &stream : streams_) {
        RealStream &s = *stream;
        if (!s.playing() || s.startFrame >= written_ + int64_t(frames))
            continue;
        const size_t offset = size_t(std::max<int64_t>(0, s.startFrame - written_));
        const size_t got = s.mixInto(out + offset * kChannels, frames - offset, written_ + int64_t(offset));
        if (s.drained())
            ended(s, written_ + int64_t(offset + got));
    }
    forgetFinished();
    for (size_t i = 0; i < frames * kChannels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void PulseOutput::ended(RealStream &s, int64_t endFrame)
{
    s.endsAt(heardAt(endFrame));
    std::vector<float>().swap(s.history); // its memory goes now, not when the handle is freed
}

void PulseOutput::forgetFinished()
{
    std::erase_if(streams_, [](const auto &s) { return s->finished(); });
}

void PulseOutput::remember(const float *samples, int64_t from, size_t frames)
{
    const size_t size = shadow_.size();
    for (size_t i = 0; i < frames * kChannels; ++i)
        shadow_[(size_t(from) * kChannels + i) % size] = samples[i];
}

void PulseOutput::askForFreshTiming()
{
    const auto now = SteadyClock::now();
    if (now - lastTimingRequest_ < kTimingRequestGap)
        return;
    lastTimingRequest_ = now;
    if (pa_operation *op = pa_stream_update_timing_info(stream_, nullptr, nullptr))
        pa_operation_unref(op);
}
