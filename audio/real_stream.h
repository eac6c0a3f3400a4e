#pragma once
// One playing (or playable) file of the real backend. Its decoder thread keeps
// the ring ahead of the output and calls the end syncs once the last sample
// has been heard; the output only takes samples out of the ring.
//
// Where a stream sits in its output's timeline (which output frame carries
// its first sample) is the output's business: the fields under "Placement"
// are touched only by the output, under its lock.

#include "audio/audio_types.h"
#include "audio/decoder.h"
#include "audio/sample_ring.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RealStream {
public:
    using SteadyClock = std::chrono::steady_clock;

    RealStream(uint32_t handle, std::unique_ptr<Decoder> decoder, size_t ringSamples);
    ~RealStream();

    uint32_t handle() const { return handle_; }

    // Decodes the first block on the calling thread, then hands decoding to
    // the stream's own thread, which holds `self` until it ends.
    void start(std::shared_ptr<RealStream> self);

    // Stops the thread without waiting for a read that hangs: it ends by
    // itself, holding the stream, once the read returns. An end sync that
    // runs now is waited for, unless this is called from inside it.
    void shutdown();

    // Asks for the stream to start as soon as the output can play it, or to
    // go on where it was stopped. False once it has ended. An armed stream
    // stays armed, and is taken over: should its moment pass before the
    // output placed it, it starts late rather than wait for a caller.
    bool play();
    // Asks for the stream's first sample to be heard at `wallUs` (CLOCK_REALTIME,
    // microseconds). Only a stream that has not started yet can be armed.
    bool playAt(int64_t wallUs);
    bool stop();
    // Its output is gone for good (`why`): a stream that waits or plays ends
    // now, end syncs included, and its fate says why.
    void abandon(const TMessage &why);
    AudioChannelFate fate() const;
    uint32_t isActive() const;
    // Waiting to start, playing, or still being heard: its output must run.
    bool needsOutput() const;
    uint32_t addSync(AudioSyncProc proc, void *user);
    // The gain of every sample mixed from now on (0 to 1).
    void setVolume(float volume) { gain_.store(volume, std::memory_order_relaxed); }

    // --- for the output, under its lock ---
    enum class Want { Nothing, Now, At };
    // What the stream waits for, when it is not placed yet.
    Want wanted() const;
    int64_t wantedAtUs() const { return startAtUs_.load(); }
    // Armed, and played since: it sounds even when its moment passed long ago.
    bool takenOver() const { return takenOver_.load(); }
    // Puts the first sample (or, after a stop, the next one) at output frame
    // `frame`, which is heard at `heard`. False when the stream no longer
    // waits to start.
    bool place(int64_t frame, SteadyClock::time_point heard);
    bool playing() const;
    // Adds the stream's next samples onto `out` (interleaved stereo), at most
    // `frames`, for output frames from `atFrame` on; answers how many frames
    // it added. Once every sample has been given out it answers fewer than
    // asked and drained() turns true. What it adds is kept in `history`.
    size_t mixInto(float *out, size_t frames, int64_t atFrame);
    bool drained() const { return state_.load() == Drained; }
    // Every sample given out: nothing more for the output to mix.
    bool finished() const
    {
        const int s = state_.load();
        return s == Drained || s == Ended;
    }
    // The last sample is heard at `when`: the end syncs run then.
    void endsAt(SteadyClock::time_point when);
    // The output frame from which it plays, while playing().
    int64_t startFrame = 0;
    // What it added to the last output frames, by frame modulo its size, so
    // that a stop can take back what is queued but not yet heard. Empty
    // while not playing.
    std::vector<float> history;
    // Taken back at a stop: played first when the stream goes on.
    std::vector<float> replay;

private:
    enum State { Ready, Armed, Starting, Playing, Stopped, Drained, Ended };
    struct Sync {
        uint32_t handle;
        AudioSyncProc proc;
        void *user;
    };

    void run(std::shared_ptr<RealStream> self);
    void wake();
    void fireEndSyncs();
    // Notes why it ends before the end of its file; the first reason stays.
    void cutShort(const TMessage &why);
    // After a fill: a file that ended on an error is cut short there.
    void noteDecoderEnd(bool ended);

    const uint32_t handle_;
    std::unique_ptr<Decoder> decoder_; // the stream's thread only, once started
    SampleRing ring_;
    std::atomic<int> state_{Ready};
    std::atomic<int64_t> startAtUs_{0};
    std::atomic<bool> takenOver_{false};
    std::atomic<bool> decoded_{false}; // every sample of the file is in the ring
    std::atomic<bool> starved_{false};
    // Frames the output asked for and found no sound for, once the sound had
    // begun and before the file was decoded to its end: read too slowly.
    std::atomic<int64_t> starvedFrames_{0};
    bool begun_ = false; // the output's thread only
    int rate_ = 0;       // of its frames
    std::atomic<bool> quit_{false};
    std::atomic<int64_t> heardFromUs_{0}; // when its first sample is heard
    std::atomic<int64_t> lateUs_{0};
    std::atomic<int64_t> heardToUs_{0};   // when its last sample is heard
    std::atomic<float> gain_{1.0f};
    std::vector<float> mixed_; // the output's thread only
    size_t replayed_ = 0;      // of `replay`

    std::mutex wakeMutex_;
    std::condition_variable wakeup_;
    uint64_t wakeups_ = 0;                 // under wakeMutex_
    SteadyClock::time_point endAt_{};      // under wakeMutex_; set once drained

    mutable std::mutex syncMutex_;
    std::vector<Sync> syncs_;
    TMessage cutShort_; // under syncMutex_

    std::mutex firingMutex_; // held while an end sync runs
    std::mutex threadMutex_; // guards decoder_ against its reset, for interrupt()
    bool shuttingDown_ = false; // under threadMutex_
    std::thread thread_;
};
