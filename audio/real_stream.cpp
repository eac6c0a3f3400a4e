#include "audio/real_stream.h"

#include "audio/backend_support.h"
#include "texts/texts.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
std::atomic<uint32_t> nextSyncHandle{1};
constexpr size_t kChannels = 2;
// Where `when` (steady) falls on the wall clock.
int64_t wallUsOf(std::chrono::steady_clock::time_point when)
{
    return RealtimeUs() +
           std::chrono::duration_cast<std::chrono::microseconds>(when - std::chrono::steady_clock::now()).count();
}
} // namespace

RealStream::RealStream(uint32_t handle, std::unique_ptr<Decoder> decoder, size_t ringSamples)
    : handle_(handle), decoder_(std::move(decoder)), ring_(ringSamples)
{
    rate_ = decoder_ ? decoder_->outputRate() : 0;
}

RealStream::~RealStream()
{
    if (thread_.joinable())
        thread_.detach(); // only when the thread itself drops the last reference
}

void RealStream::start(std::shared_ptr<RealStream> self)
{
    // A quarter of the ring is enough to start on; the thread does the rest.
    const bool ended = decoder_->fill(ring_, ring_.capacity() / 4);
    noteDecoderEnd(ended);
    decoded_.store(ended, std::memory_order_release);
    std::lock_guard lock(threadMutex_);
    thread_ = std::thread(&RealStream::run, this, std::move(self));
}

void RealStream::shutdown()
{
    std::thread thread;
    {
        std::lock_guard lock(threadMutex_);
        shuttingDown_ = true;
        thread = std::move(thread_);
        if (decoder_)
            decoder_->interrupt();
    }
    quit_.store(true);
    wake();
    if (!thread.joinable())
        return; // never started, or already ended by itself
    // An end sync running now is waited for, unless it is the caller; a
    // read that hangs (a network share gone) is not: the thread ends by
    // itself once it returns, and closes the file then.
    if (thread.get_id() != std::this_thread::get_id()) {
        const std::lock_guard firing(firingMutex_);
    }
    thread.detach();
}

bool RealStream::play()
{
    int s = state_.load();
    for (;;) {
        if (s == Armed) {
            takenOver_.store(true);
            return true;
        }
        if (s == Starting || s == Playing)
            return true;
        if (s != Ready && s != Stopped)
            return false;
        if (state_.compare_exchange_weak(s, Starting))
            return true;
    }
}

bool RealStream::playAt(int64_t wallUs)
{
    int s = state_.load();
    for (;;) {
        if (s != Ready && s != Armed)
            return false;
        startAtUs_.store(wallUs);
        if (state_.compare_exchange_weak(s, Armed))
            return true;
    }
}

bool RealStream::stop()
{
    int s = state_.load();
    for (;;) {
        if (s == Stopped)
            return true;
        if (s == Drained || s == Ended)
            return false; // nothing left to play
        if (state_.compare_exchange_weak(s, Stopped))
            return true;
    }
}

uint32_t RealStream::isActive() const
{
    switch (state_.load()) {
    case Armed:
    case Starting:
    case Playing:
    case Drained:
        return starved_.load() ? kAudioStalled : kAudioPlaying;
    default:
        return kAudioInactive;
    }
}

bool RealStream::needsOutput() const
{
    const int s = state_.load();
    return s != Stopped && s != Ended;
}

RealStream::Want RealStream::wanted() const
{
    switch (state_.load()) {
    case Armed:
        return Want::At;
    case Starting:
        return Want::Now;
    default:
        return Want::Nothing;
    }
}

uint32_t RealStream::addSync(AudioSyncProc proc, void *user)
{
    std::lock_guard lock(syncMutex_);
    const uint32_t h = nextSyncHandle.fetch_add(1);
    syncs_.push_back({h, proc, user});
    return h;
}

bool RealStream::place(int64_t frame, SteadyClock::time_point heard)
{
    int s = state_.load();
    while (s == Armed || s == Starting) {
        if (state_.compare_exchange_weak(s, Playing)) {
            startFrame = frame;
            // The first placing is the one that counts; a stream that goes
            // on after a stop started long ago.
            const int64_t heardUs = wallUsOf(heard);
            int64_t none = 0;
            if (heardFromUs_.compare_exchange_strong(none, heardUs) && s == Armed)
                lateUs_.store(std::max<int64_t>(0, heardUs - startAtUs_.load()));
            return true;
        }
    }
    return false; // stopped meanwhile
}

bool RealStream::playing() const
{
    return state_.load() == Playing;
}

size_t RealStream::mixInto(float *out, size_t frames, int64_t atFrame)
{
    if (state_.load() != Playing)
        return 0;
    const size_t wanted = frames * kChannels;
    mixed_.resize(wanted);
    size_t n = std::min(replay.size() - replayed_, wanted);
    std::copy_n(replay.begin() + ptrdiff_t(replayed_), n, mixed_.begin());
    replayed_ += n;
    if (replayed_ == replay.size()) {
        replay.clear();
        replayed_ = 0;
    }
    // Read `decoded_` before emptiness: once it is set, the ring holds the rest.
    const bool decoded = decoded_.load(std::memory_order_acquire);
    // What is replayed had its gain when it was first mixed.
    const size_t fresh = n;
    n += ring_.read(mixed_.data() + n, wanted - n);
    if (const float gain = gain_.load(std::memory_order_relaxed); gain != 1.0f)
        for (size_t i = fresh; i < n; ++i)
            mixed_[i] *= gain;
    for (size_t i = 0; i < n; ++i)
        out[i] += mixed_[i];
    if (!history.empty()) {
        const size_t size = history.size();
        for (size_t i = 0; i < wanted; ++i)
            history[(size_t(atFrame) * kChannels + i) % size] = i < n ? mixed_[i] : 0.0f;
    }
    const size_t got = n / kChannels;
    if (got < frames && decoded && replay.empty() && ring_.available() == 0) {
        int expected = Playing;
        state_.compare_exchange_strong(expected, Drained);
        std::vector<float>().swap(mixed_);
        return got;
    }
    starved_.store(got < frames && !decoded, std::memory_order_relaxed);
    begun_ = begun_ || got > 0;
    if (begun_ && got < frames && !decoded)
        starvedFrames_.fetch_add(int64_t(frames - got), std::memory_order_relaxed);
    if (!decoded && ring_.space() >= ring_.capacity() / 2)
        wake();
    return got;
}

void RealStream::abandon(const TMessage &why)
{
    for (int s = state_.load(); s == Armed || s == Starting || s == Playing;) {
        if (state_.compare_exchange_weak(s, Drained)) {
            cutShort(why);
            endsAt(SteadyClock::now());
            return;
        }
    }
}

void RealStream::cutShort(const TMessage &why)
{
    std::lock_guard lock(syncMutex_);
    if (cutShort_.IsEmpty())
        cutShort_ = why;
}

void RealStream::noteDecoderEnd(bool ended)
{
    if (ended && !decoder_->error().IsEmpty())
        cutShort(decoder_->error());
}

AudioChannelFate RealStream::fate() const
{
    AudioChannelFate f;
    f.startUs = heardFromUs_.load();
    f.lateUs = lateUs_.load();
    f.endUs = heardToUs_.load();
    std::lock_guard lock(syncMutex_);
    f.cutShort = cutShort_;
    // A tenth of a second of silence inside a bell is heard.
    if (const int64_t starved = starvedFrames_.load(std::memory_order_relaxed);
        f.cutShort.IsEmpty() && rate_ > 0 && starved >= rate_ / 10)
        f.cutShort = TMessage(Text::ReadTooSlowly, {TMessage::Decimal(double(starved) / rate_)});
    return f;
}

void RealStream::endsAt(SteadyClock::time_point when)
{
    heardToUs_.store(wallUsOf(when));
    {
        std::lock_guard lock(wakeMutex_);
        endAt_ = when;
        ++wakeups_;
    }
    wakeup_.notify_one();
}

void RealStream::wake()
{
    {
        std::lock_guard lock(wakeMutex_);
        ++wakeups_;
    }
    wakeup_.notify_one();
}

void RealStream::run(std::shared_ptr<RealStream> self)
{
    std::unique_lock lock(wakeMutex_);
    while (!quit_.load()) {
        if (state_.load() == Drained && endAt_ != SteadyClock::time_point{}) {
            if (SteadyClock::now() < endAt_) {
                const uint64_t seen = wakeups_;
                wakeup_.wait_until(lock, endAt_, [&] { return wakeups_ != seen || quit_.load(); });
                continue;
            }
            int expected = Drained;
            if (state_.compare_exchange_strong(expected, Ended)) {
                lock.unlock();
                fireEndSyncs();
                lock.lock();
                break;
            }
            continue; // stopped just now
        }
        const uint64_t seen = wakeups_;
        if (!decoded_.load(std::memory_order_relaxed)) {
            lock.unlock();
            const bool ended = decoder_->fill(ring_);
            noteDecoderEnd(ended);
            decoded_.store(ended, std::memory_order_release);
            lock.lock();
        }
        wakeup_.wait(lock, [&] { return wakeups_ != seen || quit_.load(); });
    }
    lock.unlock();
    // The file is closed on this thread, not the freeing one. A stream that
    // played to its end gives back its memory now: only its handle remains.
    std::unique_ptr<Decoder> decoder;
    {
        std::lock_guard threadLock(threadMutex_);
        decoder = std::move(decoder_);
    }
    decoder.reset();
    if (state_.load() == Ended) {
        ring_.release();
#ifdef __GLIBC__
        // The allocator keeps freed memory for later; a bell program mostly
        // waits, so give it back to the system now. One stream at a time:
        // the streams of a bell on several outputs end together, and the
        // first trim of a run sets up the allocator's state, which two at
        // once corrupt where malloc itself is not glibc's (a sanitizer).
        static std::mutex trimming;
        const std::lock_guard trimLock(trimming);
        malloc_trim(0);
#endif
    }
    {
        std::lock_guard threadLock(threadMutex_);
        if (!shuttingDown_)
            thread_.detach();
    }
    self.reset();
}

void RealStream::fireEndSyncs()
{
    std::vector<Sync> syncs;
    {
        std::lock_guard lock(syncMutex_);
        syncs = syncs_;
    }
    for (const Sync &s : syncs) {
        std::lock_guard firing(firingMutex_);
        if (quit_.load())
            return;
        s.proc(s.handle, handle_, 0, s.user);
    }
}
