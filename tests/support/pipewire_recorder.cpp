/*
 * Captures a sink's monitor through a PipeWire stream that runs on a thread loop of its own.
 * start() builds loop and stream, then polls m_live until process() has stored its first samples.
 * PipeWire calls process() off the caller's thread; it appends samples and their anchors under
 * m_mutex. stop() shuts the loop down first and only then moves the results out, so one recording
 * is one start() followed by one stop().
 */
#include "pipewire_recorder.h"

#include <QDeadlineTimer>
#include <QThread>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

namespace testsupport {

namespace {

double clockMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

pw_stream_events recorderEvents()
{
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.process = [](void *self) { static_cast<PipeWireRecorder *>(self)->process(); };
    return e;
}

// The stream is given the address of this table, not a copy, so it has to outlive each stream.
const pw_stream_events kEvents = recorderEvents();

} // namespace

struct PipeWireRecorder::Hook {
    spa_hook hook{};
};

PipeWireRecorder::PipeWireRecorder() : m_hook(std::make_unique<Hook>())
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
}

PipeWireRecorder::~PipeWireRecorder()
{
    stop(nullptr);
}

bool PipeWireRecorder::start(const QString &sink, QString *error)
{
    // PipeWire stamps its cycles with the monotonic clock, anchors use wall time. The difference
    // is taken once per recording, so a wall clock set meanwhile doesn't shift later anchors
    // against earlier ones.
    m_realMinusMonoMs = clockMs(CLOCK_REALTIME) - clockMs(CLOCK_MONOTONIC);
    m_loop = pw_thread_loop_new("recorder", nullptr);
    pw_thread_loop_lock(m_loop);
    pw_properties *props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture",
                                             PW_KEY_STREAM_CAPTURE_SINK, "true", nullptr);
    pw_properties_set(props, PW_KEY_TARGET_OBJECT, sink.toUtf8().constData());
    m_stream = pw_stream_new_simple(pw_thread_loop_get_loop(m_loop), "monitor-recorder", props, &kEvents, this);
    uint8_t buffer[512];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = kRate;
    info.channels = 1;
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    // A single fixed format is offered, so PipeWire does the resampling and the mixing down to
    // mono, and process() can count one float as one sample.
    const spa_pod *params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const int connected = pw_stream_connect(m_stream, PW_DIRECTION_INPUT, PW_ID_ANY,
                                            pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                            PW_STREAM_FLAG_RT_PROCESS),
                                            params, 1);
    pw_thread_loop_unlock(m_loop);
    if (connected < 0 || pw_thread_loop_start(m_loop) < 0) {
        *error = QStringLiteral("PipeWire refused the recording stream");
        stop(nullptr);
        return false;
    }
    const QDeadlineTimer deadline(5000);
    while (!m_live.load() && !deadline.hasExpired())
        QThread::msleep(5);
    if (!m_live.load()) {
        *error = QStringLiteral("no sound data from %1's monitor within 5 s").arg(sink);
        stop(nullptr);
        return false;
    }
    return true;
}

std::vector<int16_t> PipeWireRecorder::stop(std::vector<Anchor> *anchors)
{
    if (m_loop) {
        // The loop's thread has to be gone before the stream and the loop are destroyed; this call
        // must be made without the loop's lock.
        pw_thread_loop_stop(m_loop);
        if (m_stream)
            pw_stream_destroy(m_stream);
        pw_thread_loop_destroy(m_loop);
        m_loop = nullptr;
        m_stream = nullptr;
    }
    std::lock_guard lock(m_mutex);
    if (anchors)
        *anchors = std::exchange(m_anchors, {});
    m_live = false;
    return std::exchange(m_samples, {});
}

// Every buffer waiting is taken: the newest holds the cycle the time report
// describes, and each older one lies its length before the next.
void PipeWireRecorder::process()
{
    pw_buffer *buffers[64];
    size_t count = 0;
    // The count is tested first, so a 65th buffer is neither dequeued nor written past the array;
    // it waits for the next call.
    while (count < 64 && (buffers[count] = pw_stream_dequeue_buffer(m_stream)))
        ++count;
    if (count == 0)
        return;
    pw_time t{};
    pw_stream_get_time_n(m_stream, &t, sizeof t);
    // The delay counts ticks of t.rate: 1024 at 1/48000 is 21.3 ms. A zero denominator means no
    // rate is known yet.
    const double delayMs = t.rate.denom ? double(t.delay) * 1000.0 * t.rate.num / t.rate.denom : 0.0;
    const double newestMs = double(t.now) / 1e6 - delayMs + m_realMinusMonoMs;
    // Starts as the total and loses each buffer's own length in turn, leaving what follows it.
    // Three buffers of 480 samples give 960, 480 and 0, so they begin 20, 10 and 0 ms before
    // newestMs.
    size_t later = 0;
    for (size_t k = 0; k < count; ++k)
        later += buffers[k]->buffer->datas[0].chunk->size / sizeof(float);
    std::lock_guard lock(m_mutex);
    for (size_t k = 0; k < count; ++k) {
        const spa_data &d = buffers[k]->buffer->datas[0];
        const size_t n = d.chunk->size / sizeof(float);
        later -= n;
        if (t.now > 0 && d.data) {
            // The size is read before the samples are appended, so it is the index of this
            // buffer's first sample.
            m_anchors.push_back({newestMs - double(later) * 1000.0 / kRate, double(m_samples.size())});
            const auto *f = static_cast<const float *>(d.data);
            // Clamping keeps the product within int16_t: 1.5 becomes 32767, -1 becomes -32767, 0.5
            // becomes 16384.
            for (size_t i = 0; i < n; ++i)
                m_samples.push_back(int16_t(std::lround(std::clamp(f[i], -1.0f, 1.0f) * 32767.0f)));
            m_live = true;
        }
        // Skipped buffers go back too, or the stream would run out of them.
        pw_stream_queue_buffer(m_stream, buffers[k]);
    }
}

} // namespace testsupport
