#include "audio/mix_output.h"

#include "audio/backend_support.h"

#include <algorithm>

namespace {

// What we keep of the written samples, to mix late sounds into them or take
// stopped ones out. More than the buffer and the device's latency together.
constexpr int kShadowSeconds = 2;
constexpr int kHistoryMs = 500; // of each playing sound
// How long before a sound is written the timing is asked for afresh.
constexpr int64_t kFreshTimingUs = 1'000'000;
// An armed sound this far past its moment, not placed, waits to be taken over.
constexpr int64_t kOverdueUs = 1'000'000;

} // namespace

MixOutput::MixOutput(int rate, Streams &streams)
    : rate_(rate), streams_(streams), shadow_(size_t(rate) * kShadowSeconds * kChannels)
{
    // Sounds that were playing on an output that went away go on from the
    // start of this one.
    for (const auto &s : streams_) {
        if (s->playing())
            s->startFrame = 0;
        std::fill(s->history.begin(), s->history.end(), 0.0f);
    }
}

void MixOutput::placeWaiting()
{
    placeDue(written_);
    soundsChanged();
}

void MixOutput::placeDue(int64_t until)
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
            // Long past and nobody has taken it over: the clock jumped or the
            // machine slept through its moment, and the caller decides
            // whether it still rings, late, or is missed. Not a sample of it
            // before that.
            if (s.wantedAtUs() < RealtimeUs() - kOverdueUs && !s.takenOver())
                break;
            const auto frame = frameAt(s.wantedAtUs());
            if (!frame) {
                // No timing yet (the output is opening): once its time has
                // come, as soon as possible.
                if (s.wantedAtUs() <= RealtimeUs())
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

void MixOutput::place(RealStream &s, int64_t frame)
{
    frame = std::max(frame, int64_t(0));
    if (!s.place(frame, heardAt(frame)))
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
    for (float &v : scratch_)
        v = std::clamp(v, -1.0f, 1.0f);
    rewrite(scratch_.data(), s.startFrame, frames);
    remember(scratch_.data(), s.startFrame, frames);
}

void MixOutput::takeBack(RealStream &s)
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
        scratch_[i] = std::clamp(shadow_[(size_t(from) * kChannels + i) % shadowSize] - mine, -1.0f, 1.0f);
    }
    s.history.clear();
    rewrite(scratch_.data(), from, frames);
    remember(scratch_.data(), from, frames);
}

void MixOutput::render(float *out, size_t frames)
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
    remember(out, written_, frames);
    written_ += int64_t(frames);
}

void MixOutput::ended(RealStream &s, int64_t endFrame)
{
    s.endsAt(heardAt(endFrame));
    std::vector<float>().swap(s.history); // its memory goes now, not when the handle is freed
}

void MixOutput::forgetFinished()
{
    std::erase_if(streams_, [](const auto &s) { return s->finished(); });
}

void MixOutput::remember(const float *samples, int64_t from, size_t frames)
{
    const size_t size = shadow_.size();
    for (size_t i = 0; i < frames * kChannels; ++i)
        shadow_[(size_t(from) * kChannels + i) % size] = samples[i];
}
