#pragma once
// One open output device: a playback stream to the sound server that runs
// continuously, silence between sounds, with a generous buffer ahead of the
// device so that a busy machine never starves it. Each sound is mixed in at
// the output frame that the device plays at the sound's time, worked out from
// the server's own report of how far the device is behind what was written.
//
// Everything here runs under the threaded main loop's lock: the server's
// callbacks hold it already, every other caller takes it first.

#include "real_stream.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PulseOutput {
public:
    using Streams = std::vector<std::shared_ptr<RealStream>>;

    // Connects a stream to `sink` (empty: the server's default output) at
    // `rate`. `streams` are the sounds to mix; they belong to the caller,
    // who changes them under the main loop's lock.
    PulseOutput(pa_threaded_mainloop *mainloop, pa_context *context, const std::string &sink,
                int rate, Streams &streams);
    ~PulseOutput();
    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    enum class Health { Opening, Ready, Failed };
    Health health() const;
    // Why the output failed, in the server's words.
    std::string error() const { return error_; }

    // Places a sound that asked to start now or whose time is already inside
    // what has been written; later sounds are placed as their time comes.
    void placeWaiting();
    // Takes a sound that was just stopped out of what is queued and not yet
    // heard, so that it falls silent within some 20 ms.
    void takeBack(RealStream &s);

    // How many times the device ran out of samples since the output opened.
    int underruns() const { return underruns_; }

private:
    using SteadyClock = std::chrono::steady_clock;

    static void onState(pa_stream *s, void *self);
    static void onWrite(pa_stream *s, size_t bytes, void *self);
    static void onUnderflow(pa_stream *s, void *self);

    // Microseconds from now until the frame about to be written is heard.
    std::optional<int64_t> latencyUs() const;
    // The output frame heard at `wallUs`, when the server's timing is known.
    std::optional<int64_t> frameAt(int64_t wallUs) const;
    // The earliest frame a sound started now can still be heard from.
    int64_t earliestFrame() const;
    SteadyClock::time_point heardAt(int64_t frame) const;

    void placeDue(int64_t until);
    void place(RealStream &s, int64_t frame);
    // Writes `scratch_` again over the queued frames from `from` on.
    void rewrite(int64_t from);
    // Mixes every placed stream into [written_, written_ + frames).
    void render(float *out, size_t frames);
    void ended(RealStream &s, int64_t endFrame);
    // Drops the sounds that have given out their last sample.
    void forgetFinished();
    void remember(const float *samples, int64_t from, size_t frames);
    void askForFreshTiming();

    pa_threaded_mainloop *mainloop_;
    pa_stream *stream_ = nullptr;
    const int rate_;
    Streams &streams_;
    int64_t written_ = 0;          // frames written since the output opened
    std::vector<float> shadow_;    // the last frames written, by frame modulo size
    std::vector<float> scratch_;
    SteadyClock::time_point lastTimingRequest_{};
    int underruns_ = 0;
    std::string error_;
};
