#include "audio/pulse_output.h"

#include "audio/audio_log.h"
#include "audio/backend_support.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr size_t kFrameBytes = MixOutput::kChannels * sizeof(float);
// Written ahead of the device: a busy machine may keep us from the CPU for a
// good part of this without a gap.
constexpr int64_t kBufferUs = 200'000;
// A sound started now is mixed into what is already queued, from this far
// after the sample being heard: time for the server to take the new samples.
constexpr int64_t kStartMarginUs = 20'000;
constexpr auto kTimingRequestGap = std::chrono::milliseconds(300);

} // namespace

PulseOutput::PulseOutput(pa_threaded_mainloop *mainloop, pa_context *context, const std::string &sink,
                         const std::string &name, int rate, Streams &streams)
    : MixOutput(rate, streams), mainloop_(mainloop), name_(name)
{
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
    // No pre-buffering: after an underrun the device goes on at once rather
    // than waiting for a full buffer, so the timeline keeps to the wall clock
    // and a bell placed after it is not late by the stall.
    attr.prebuf = 0;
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

// Said in the log, at most every ten seconds: the machine could not keep
// the device fed, and what was due meanwhile was not heard.
void PulseOutput::onUnderflow(pa_stream *, void *self)
{
    auto *out = static_cast<PulseOutput *>(self);
    ++out->underruns_;
    if (out->written_ == 0)
        return; // the device started before the first samples came: no loss
    const auto now = SteadyClock::now();
    if (out->underrunsLogged_ > 0 && now - out->lastUnderrunLog_ < std::chrono::seconds(10))
        return;
    qCWarning(lcAudio).noquote() << "Output" << QString::fromStdString(out->name_) << "ran out of sound"
                                 << out->underruns_ - out->underrunsLogged_
                                 << "time(s); the machine was too busy to feed it";
    out->underrunsLogged_ = out->underruns_;
    out->lastUnderrunLog_ = now;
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
        out->render(static_cast<float *>(data), n);
        pa_stream_write(s, data, n * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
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
    const double ahead = double(wallUs - RealtimeUs() - *latency) * rate_ / 1e6;
    return written_ + int64_t(std::llround(ahead));
}

int64_t PulseOutput::earliestFrame() const
{
    const auto latency = latencyUs();
    if (!latency)
        return written_;
    const int64_t heardNow = written_ - *latency * rate_ / 1'000'000;
    return std::max(heardNow + kStartMarginUs * rate_ / 1'000'000, oldestKept());
}

PulseOutput::SteadyClock::time_point PulseOutput::heardAt(int64_t frame) const
{
    const int64_t latency = latencyUs().value_or(kBufferUs);
    const int64_t us = latency + (frame - written_) * 1'000'000 / rate_;
    return SteadyClock::now() + std::chrono::microseconds(std::max<int64_t>(us, 0));
}

void PulseOutput::rewrite(const float *samples, int64_t from, size_t frames)
{
    const auto bytes = int64_t(frames * kFrameBytes);
    pa_stream_write(stream_, samples, size_t(bytes), nullptr, -(written_ - from) * int64_t(kFrameBytes),
                    PA_SEEK_RELATIVE);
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
