#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct pw_thread_loop;
struct pw_stream;

namespace testsupport {

// Records what a sink of a private PipeWire server plays, from its monitor,
// through PipeWire's own interface, as 48 kHz mono s16 samples. Each buffer
// is placed on the wall clock by the graph's own timing (its first sample
// passed the sink at the cycle's time less the delay), so neither PipeWire's
// PulseAudio layer nor a small quantum forced on the graph (as parec's low
// latency does) changes what is measured. Reaches the server named by
// PIPEWIRE_RUNTIME_DIR, which PrivateSoundServer sets.
class PipeWireRecorder
{
public:
    static constexpr int kRate = 48000;
    // At `wallMs` (ms since 1970), sample `samples` of the recording passed the sink.
    struct Anchor
    {
        double wallMs;
        double samples;
    };

    PipeWireRecorder();
    ~PipeWireRecorder();
    PipeWireRecorder(const PipeWireRecorder &) = delete;
    PipeWireRecorder &operator=(const PipeWireRecorder &) = delete;

    // Records `sink`'s monitor; returns once samples flow (at most 5 s).
    bool start(const QString &sink, QString *error);
    // Ends recording; everything recorded, and where its buffers lie in time.
    std::vector<int16_t> stop(std::vector<Anchor> *anchors);

    // The graph's side.
    void process();

private:
    pw_thread_loop *m_loop = nullptr;
    pw_stream *m_stream = nullptr;
    struct Hook;
    std::unique_ptr<Hook> m_hook;
    double m_realMinusMonoMs = 0;
    std::mutex m_mutex;
    std::vector<int16_t> m_samples;
    std::vector<Anchor> m_anchors;
    std::atomic<bool> m_live{false};
};

} // namespace testsupport
