#pragma once
// The hand-over between the two sides of a PipeWire output. The mixing side,
// on the backend's libpulse loop, writes the timeline's frames some way ahead
// of the device and places sounds by when frames are heard; the device's
// side, on PipeWire's real-time thread, takes the next quantum each cycle
// and notes when it will be heard.
//
// The device's side never waits. New frames are handed over without a lock:
// the end of what is written moves on after its samples. Frames already
// handed over are written again (a sound placed into them, one taken back)
// only while the mixing side holds the ring, for no longer than the copy,
// and a cycle that finds it held plays silence instead: a miss, after which
// the timeline goes on as after an underrun, so each frame is still heard
// when it was said to be, or not at all. The timing has a lock of its own,
// which that side only tries: an older timing stays true, as frames follow
// one another at the device's rate.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

class OutputRing {
public:
    static constexpr int kChannels = 2; // interleaved

    // Room for `frames` frames: more than the mixing side writes ahead of
    // the device and a quantum together.
    explicit OutputRing(size_t frames);
    OutputRing(const OutputRing &) = delete;
    OutputRing &operator=(const OutputRing &) = delete;

    // --- The device's side: real-time; never waits, allocates or logs. ---

    // Fills `out` with the next `frames` frames, the first of which is heard
    // at `heardUs` (CLOCK_REALTIME; negative: not known), and moves on by
    // `frames` whether it could take them or not. False when the ring was
    // held: `out` is then silence, counted as a miss.
    bool take(float *out, size_t frames, int64_t heardUs);

    // --- The mixing side: one thread at a time. ---

    // The next frame the device takes; the frames before it are past changing.
    int64_t readFrame() const { return readFrame_.load(std::memory_order_acquire); }
    // Hands over the new frames [from, from + frames), `from` no earlier than
    // the end of what was handed over before.
    void write(const float *samples, int64_t from, size_t frames);
    // Keeps the device's side off the frames handed over, until release():
    // no frame is played half written again. Waits while a cycle copies.
    void hold() { hold_.lock(); }
    void release() { hold_.unlock(); }
    // Writes frames [from, from + frames) again, those the device has not
    // taken. Only while held.
    void rewrite(const float *samples, int64_t from, size_t frames);

    struct Timing {
        int64_t frame = 0; // frame `frame` is heard at `us` (CLOCK_REALTIME)
        int64_t us = 0;
    };
    // The timing the device's side noted last; none before it knew one.
    std::optional<Timing> timing() const;
    // Cycles that found fewer frames than they took, once frames were written.
    int underruns() const { return underruns_.load(std::memory_order_relaxed); }
    // Cycles that found the ring held and played silence.
    int misses() const { return misses_.load(std::memory_order_relaxed); }

private:
    float *slot(int64_t frame) { return &samples_[size_t(frame % ringFrames_) * kChannels]; }

    std::vector<float> samples_;
    const int64_t ringFrames_;
    std::mutex hold_;
    std::atomic<int64_t> readFrame_{0}; // moved only by the device's side
    std::atomic<int64_t> end_{0};       // moved only by the mixing side
    mutable std::mutex timingMutex_;
    std::optional<Timing> timing_;
    std::atomic<int> underruns_{0};
    std::atomic<int> misses_{0};
};
