#pragma once
// One open output through libpulse: a playback stream to the sound server
// that runs continuously, with a generous buffer ahead of the device so that
// a busy machine never starves it. The frame heard at a moment is worked out
// from the server's own report of how far the device is behind what was
// written; queued frames are written again with a seek back.
//
// Everything here runs under the threaded main loop's lock: the server's
// callbacks hold it already, every other caller takes it first.

#include "audio/mix_output.h"

#include <pulse/pulseaudio.h>

class PulseOutput final : public MixOutput {
public:
    // Connects a stream to `sink` (empty: the server's default output) at
    // `rate`; `name` is the output's, for the log.
    PulseOutput(pa_threaded_mainloop *mainloop, pa_context *context, const std::string &sink, const std::string &name,
                int rate, Streams &streams);
    ~PulseOutput() override;

    Health health() const override;
    TMessage error() const override { return TMessage::Verbatim(QString::fromStdString(error_)); }
    int underruns() const override { return underruns_; }

private:
    static void onState(pa_stream *s, void *self);
    static void onWrite(pa_stream *s, size_t bytes, void *self);
    static void onUnderflow(pa_stream *s, void *self);

    // Microseconds from now until the frame about to be written is heard.
    std::optional<int64_t> latencyUs() const;
    std::optional<int64_t> frameAt(int64_t wallUs) const override;
    int64_t earliestFrame() const override;
    SteadyClock::time_point heardAt(int64_t frame) const override;
    void rewrite(const float *samples, int64_t from, size_t frames) override;
    void askForFreshTiming() override;

    pa_threaded_mainloop *mainloop_;
    pa_stream *stream_ = nullptr;
    const std::string name_;
    std::vector<float> scratch_;
    SteadyClock::time_point lastTimingRequest_{};
    SteadyClock::time_point lastUnderrunLog_{};
    int underruns_ = 0;
    int underrunsLogged_ = 0;
    std::string error_;
};
