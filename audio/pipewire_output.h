#pragma once
// One open output through PipeWire's own interface, used when the sound
// server is PipeWire. Its PulseAudio layer reports timing that does not
// describe PipeWire's graph (bells came out tens of milliseconds late); a
// native stream says, in each cycle of the graph, when the samples it is
// handed will be heard.
//
// Two sides meet in a ring of samples (OutputRing). The mixing side runs on
// the backend's libpulse main loop, under its lock, like every output: a
// timer keeps the ring some 150 ms ahead of the device, and places sounds by
// the timing the other side noted last. The graph's side runs on PipeWire's
// real-time thread: each cycle it takes the next quantum out of the ring and
// notes when that quantum will be heard. It never waits for the mixing side:
// it only tries the ring's locks, and a cycle that comes while a sound is
// being written into queued frames plays silence (a miss, logged by the
// mixing side's timer like an underrun). The mixing side does wait, for no
// longer than a cycle takes to copy its quantum.

#include "audio/mix_output.h"
#include "audio/output_ring.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;

// PipeWire's thread and context, shared by the outputs; made once, when the
// server turns out to be PipeWire.
class PipeWireLoop {
public:
    PipeWireLoop();
    ~PipeWireLoop();
    PipeWireLoop(const PipeWireLoop &) = delete;
    PipeWireLoop &operator=(const PipeWireLoop &) = delete;

    // False when PipeWire's library could not set up its loop.
    bool ok() const { return context_ != nullptr; }
    pw_thread_loop *loop() const { return loop_; }
    pw_context *context() const { return context_; }

private:
    pw_thread_loop *loop_ = nullptr;
    pw_context *context_ = nullptr;
};

class PipeWireOutput final : public MixOutput {
public:
    // Connects a playback stream to the node named `sink` (the sink's name
    // in the PulseAudio layer's list; empty: the default output) at `rate`.
    // `name` is the output's, for the log.
    PipeWireOutput(PipeWireLoop &pipewire, pa_threaded_mainloop *mainloop, const std::string &sink,
                   const std::string &name, int rate, Streams &streams);
    ~PipeWireOutput() override;

    Health health() const override;
    TMessage error() const override;
    // Cycles that ran out of sound, or came while the ring was held.
    int underruns() const override { return ring_.underruns() + ring_.misses(); }

    // The graph's side, on PipeWire's threads.
    void process();
    void stateChanged(int state, const char *error);
    void coreFailed(const char *error);

private:
    // Makes the stream and connects it, under the PipeWire lock; answers why
    // it could not, or nothing.
    TMessage connect(const std::string &sink, int rate);
    std::optional<int64_t> frameAt(int64_t wallUs) const override;
    int64_t earliestFrame() const override;
    SteadyClock::time_point heardAt(int64_t frame) const override;
    void rewrite(const float *samples, int64_t from, size_t frames) override;

    // The mixing side, on the libpulse loop's timer.
    void fill();
    static void onTimer(pa_mainloop_api *api, pa_time_event *e, const timeval *tv, void *self);
    void logUnderruns();

    PipeWireLoop &pipewire_;
    pa_threaded_mainloop *mainloop_;
    pa_time_event *timer_ = nullptr;
    const std::string name_;
    pw_core *core_ = nullptr;
    pw_stream *stream_ = nullptr;
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
    std::vector<float> block_; // rendered, on its way into the ring

    OutputRing ring_;
    mutable std::mutex errorMutex_; // guards error_
    TMessage error_;

    std::atomic<int> state_;
    std::atomic<bool> failed_{false};
    int underrunsLogged_ = 0;
    int missesLogged_ = 0;
    SteadyClock::time_point lastUnderrunLog_{};
};
