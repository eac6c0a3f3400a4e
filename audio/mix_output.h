#pragma once
// What every open output does, whichever API carries its samples to the
// sound server: it keeps one continuous timeline of output frames (silence
// between sounds), mixes each sound in at the frame that is heard at the
// sound's moment, and takes a stopped sound back out of what is queued but
// not heard yet. How frames map to the wall clock, and how queued frames are
// written again, is the API's part (PulseOutput, PipeWireOutput).
//
// Everything here runs under the backend's lock (the threaded main loop's
// lock of libpulse): its callbacks hold it already, every other caller takes
// it first.

#include "audio/real_stream.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MixOutput {
public:
    using Streams = std::vector<std::shared_ptr<RealStream>>;
    using SteadyClock = std::chrono::steady_clock;
    static constexpr int kChannels = 2;

    virtual ~MixOutput() = default;
    MixOutput(const MixOutput &) = delete;
    MixOutput &operator=(const MixOutput &) = delete;

    enum class Health { Opening, Ready, Failed };
    virtual Health health() const = 0;
    // Why the output failed, in the server's words.
    virtual TMessage error() const = 0;
    // How many times the device ran out of samples since the output opened.
    virtual int underruns() const = 0;

    // Places a sound that asked to start now or whose time is already inside
    // what has been written; later sounds are placed as their time comes.
    void placeWaiting();
    // Takes a sound that was just stopped out of what is queued and not yet
    // heard, so that it falls silent within some 20 ms.
    void takeBack(RealStream &s);

protected:
    // `streams` are the sounds to mix; they belong to the caller, who
    // changes them under the backend's lock.
    MixOutput(int rate, Streams &streams);

    // The output frame heard at `wallUs` (CLOCK_REALTIME), when the timing is known.
    virtual std::optional<int64_t> frameAt(int64_t wallUs) const = 0;
    // The earliest frame a sound started now can still be heard from.
    virtual int64_t earliestFrame() const = 0;
    // When `frame` is heard, on the steady clock.
    virtual SteadyClock::time_point heardAt(int64_t frame) const = 0;
    // Writes `frames` frames of `samples` again over the queued ones from
    // `from` on; those the device has taken meanwhile stay as they were (a
    // sound placed into them loses its first samples, one taken back out
    // sounds a little longer).
    virtual void rewrite(const float *samples, int64_t from, size_t frames) = 0;
    // A sound is due within a second: the timing should be fresh.
    virtual void askForFreshTiming() {}
    // A sound was started or armed (placeWaiting): an output that sends
    // only while something plays looks at its sounds again.
    virtual void soundsChanged() {}

    // Places the sounds due before frame `until`.
    void placeDue(int64_t until);
    // Mixes every placed sound into the next `frames` frames of the timeline
    // and keeps them; the caller writes them out.
    void render(float *out, size_t frames);
    // The oldest written frame still kept, which a sound may be mixed into.
    int64_t oldestKept() const { return written_ - int64_t(shadow_.size() / kChannels) + 1; }

    const int rate_;
    int64_t written_ = 0; // frames of the timeline written since the output opened

private:
    void place(RealStream &s, int64_t frame);
    void ended(RealStream &s, int64_t endFrame);
    // Drops the sounds that have given out their last sample.
    void forgetFinished();
    void remember(const float *samples, int64_t from, size_t frames);

    Streams &streams_;
    std::vector<float> shadow_; // the last frames written, by frame modulo size
    std::vector<float> scratch_;
};
