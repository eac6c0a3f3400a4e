/*
 * Passes stereo frames through a circular buffer addressed by ever-growing frame numbers, wrapped
 * only when a slot is touched. take() advances readFrame_ and write() advances end_; the gap
 * between them is what remains to play, and rewrite() moves neither.
 */
#include "audio/output_ring.h"

#include <algorithm>

OutputRing::OutputRing(size_t frames) : samples_(frames * kChannels, 0.0f), ringFrames_(int64_t(frames)) {}

bool OutputRing::take(float *out, size_t frames, int64_t heardUs)
{
    const int64_t from = readFrame_.load(std::memory_order_relaxed);
    const int64_t next = from + int64_t(frames);
    // Noted before hold_ is tried, so a missed cycle still refreshes the timing.
    if (heardUs >= 0 && timingMutex_.try_lock()) {
        timing_ = Timing{from, heardUs};
        timingMutex_.unlock();
    }
    if (!hold_.try_lock()) {
        std::fill(out, out + frames * kChannels, 0.0f);
        misses_.fetch_add(1, std::memory_order_relaxed);
        readFrame_.store(next, std::memory_order_release);
        return false;
    }
    const int64_t end = end_.load(std::memory_order_acquire);
    // With from 1000, end 1300 and 512 frames asked, 300 are copied and 212 stay silent; an end
    // behind from gives 0.
    const int64_t ready = std::clamp<int64_t>(end - from, 0, int64_t(frames));
    for (int64_t i = 0; i < ready; ++i)
        std::copy_n(slot(from + i), kChannels, out + i * kChannels);
    std::fill(out + ready * kChannels, out + frames * kChannels, 0.0f);
    if (ready < int64_t(frames) && end > 0)
        underruns_.fetch_add(1, std::memory_order_relaxed);
    // Moved on before the ring is let go: whoever holds it next sees these
    // frames as taken and writes no sound into them.
    readFrame_.store(next, std::memory_order_release);
    hold_.unlock();
    return true;
}

void OutputRing::write(const float *samples, int64_t from, size_t frames)
{
    for (size_t i = 0; i < frames; ++i)
        std::copy_n(samples + i * kChannels, kChannels, slot(from + int64_t(i)));
    end_.store(from + int64_t(frames), std::memory_order_release);
}

void OutputRing::rewrite(const float *samples, int64_t from, size_t frames)
{
    // From 1000 with readFrame() at 1100, the first 100 frames are skipped. A missed cycle may
    // still advance readFrame_ during this copy, but it reads no slots.
    const int64_t skip = std::clamp<int64_t>(readFrame() - from, 0, int64_t(frames));
    for (size_t i = size_t(skip); i < frames; ++i)
        std::copy_n(samples + i * kChannels, kChannels, slot(from + int64_t(i)));
}

std::optional<OutputRing::Timing> OutputRing::timing() const
{
    std::lock_guard lock(timingMutex_);
    return timing_;
}
