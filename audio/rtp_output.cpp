/*
 * Sends the mix of an output's sounds to a multicast group over RTP, in bursts: nothing is sent
 * while no sound is due. A detached thread asks plan() when to begin, opens a fresh encoder and
 * muxer, then renders and sends one packet per packet time until the sounds have been quiet for
 * the tail. The Sender is shared by thread and output, so it outlives whichever ends first. The
 * thread touches the output only under the main loop's lock and after checking `gone`, while
 * encoding and network writes happen outside that lock.
 */
#include "audio/rtp_output.h"

#include "audio/audio_log.h"
#include "audio/backend_support.h"
#include "texts/texts.h"

#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

namespace {

// Name in the settings, FFmpeg encoder, and rate of the samples fed to it, which is also the rate
// of the mix. open() tells payload sizes apart by rate, so a new codec must be fitted in there
// too.
constexpr RtpCodec kCodecs[] = {
    {"PCMU", "pcm_mulaw", 8000},
    {"PCMA", "pcm_alaw", 8000},
    {"G722", "g722", 16000},
    {"L16", "pcm_s16be", 44100},
};
// How long before a sound's first sample its burst starts, so that speakers
// that wake on the first packet are awake for it, and how long after the
// last sound drained the burst goes on.
constexpr int64_t kLeadNs = 100'000'000;
constexpr int64_t kTailNs = 100'000'000;
// An armed sound this far past its moment, not taken over, waits for the
// caller (as in MixOutput).
constexpr int64_t kOverdueUs = 1'000'000;
constexpr int kHeaderBytes = 12;

int64_t nanoseconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Where the wall clock's `wallUs` falls on CLOCK_MONOTONIC, by the clocks'
// difference now: a clock set meanwhile moves the sounds still to come.
int64_t monoNsOfWall(int64_t wallUs)
{
    // If the wall clock reads 1000 s while the monotonic one reads 400 s, they differ by 600 s,
    // and the wall moment 1002 s becomes 402 s.
    return wallUs * 1000 - (nanoseconds(CLOCK_REALTIME) - nanoseconds(CLOCK_MONOTONIC));
}

std::string where(const AudioNetworkOutput& o) { return o.group + ':' + std::to_string(o.port); }

} // namespace

std::optional<RtpCodec> FindRtpCodec(const std::string& name)
{
    // The match is exact, capitals included: "pcmu" finds nothing.
    for (const RtpCodec& c : kCodecs)
        if (name == c.name)
            return c;
    return std::nullopt;
}

// Answers the first problem found, or an empty message for an output that can be used. The name is
// checked first because the later messages quote it. The constructor relies on the codec having
// been found valid.
TMessage NetworkOutputProblem(const AudioNetworkOutput& o)
{
    if (o.name.empty())
        return Text::NetworkOutputUnnamed;
    in_addr group{};
    if (inet_pton(AF_INET, o.group.c_str(), &group) != 1 || !IN_MULTICAST(ntohl(group.s_addr)))
        return TMessage(Text::NotMulticast, {o.name, o.group});
    if (o.port < 1 || o.port > 65535)
        return TMessage(Text::PortOutOfRange, {o.name, o.port});
    if (!FindRtpCodec(o.codec))
        return TMessage(Text::CodecUnknown, {o.name, o.codec});
    if (o.packetMs < 10 || o.packetMs > 40)
        return TMessage(Text::PacketTimeOutOfRange, {o.name, o.packetMs});
    if (o.ttl < 1 || o.ttl > 255)
        return TMessage(Text::TtlOutOfRange, {o.name, o.ttl});
    if (o.delayMs < 0 || o.delayMs > 10000)
        return TMessage(Text::DelayOutOfRange, {o.name, o.delayMs});
    in_addr card{};
    if (!o.interfaceAddress.empty()) {
        bool found = false;
        if (inet_pton(AF_INET, o.interfaceAddress.c_str(), &card) == 1) {
            ifaddrs* all = nullptr;
            if (getifaddrs(&all) == 0) {
                // An interface can be listed without an address, so ifa_addr is tested before it
                // is read.
                for (const ifaddrs* i = all; i && !found; i = i->ifa_next)
                    found = i->ifa_addr && i->ifa_addr->sa_family == AF_INET
                        && reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr == card.s_addr;
                freeifaddrs(all);
            }
        }
        if (!found)
            return TMessage(Text::NoSuchInterface, {o.name, o.interfaceAddress});
    }
    // A datagram socket's connect looks the route up and sends nothing.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return TMessage(Text::CannotSendTo, {o.name, where(o), std::string(std::strerror(errno))});
    int rc = 0;
    if (!o.interfaceAddress.empty()) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr = card;
        // The option picks the card that multicast leaves by, and bind sets the source address.
        // Both come before connect so that the route is looked up with them in force.
        rc = setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &card, sizeof card);
        if (rc == 0)
            rc = bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    if (rc == 0) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr = group;
        to.sin_port = htons(uint16_t(o.port));
        rc = connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    // Saved at once, because close() may overwrite errno.
    const int error = errno;
    close(fd);
    if (rc != 0)
        return TMessage(Text::CannotSendTo, {o.name, where(o), std::string(std::strerror(error))});
    return {};
}

int RtpOutput::rateOf(const AudioNetworkOutput& output)
{
    const auto codec = FindRtpCodec(output.codec);
    return codec ? codec->rate : 8000;
}

// What the sending thread shares with the output, and what it sends with.
struct RtpOutput::Sender {
    pa_threaded_mainloop* mainloop = nullptr;
    // Valid while `gone` is false; both under the backend's lock.
    RtpOutput* output = nullptr;
    // Set by the output's destructor. The thread reads it each time it takes the lock, before it
    // uses `output`.
    bool gone = false;

    std::mutex wakeMutex;
    std::condition_variable wakeup;
    // A count rather than a flag: the thread compares it with the value it saw before planning, so
    // a poke that arrives in between is not lost.
    uint64_t pokes = 0; // under wakeMutex

    std::atomic<bool> failed{false};
    mutable std::mutex errorMutex;
    TMessage error; // under errorMutex
    // Packets ready more than one packet time after they were due, reported as underruns.
    std::atomic<int> late{0};

    // The thread's own.
    AudioNetworkOutput settings;
    RtpCodec codec{};
    int packetFrames = 0;
    AVCodecContext* encoder = nullptr;
    AVFormatContext* muxer = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // In samples, from 0 in each burst.
    int64_t pts = 0;
    std::vector<float> mono;

    ~Sender() { close(); }
    void run();
    void poke();
    void fail(const TMessage& why);
    bool open();
    bool send();
    void close();
    int64_t packetStartNs(int64_t firstNs, int64_t k) const
    {
        // Counted from the burst's start, not by adding up rounded steps, so rounding does not
        // pile up. With 661 frames at 44100 Hz one step is 14988662 ns, yet packet 100 is due at
        // 1498866213 ns, not 1498866200.
        return firstNs + k * packetFrames * 1'000'000'000 / codec.rate;
    }
};

void RtpOutput::Sender::poke()
{
    {
        std::lock_guard lock(wakeMutex);
        ++pokes;
    }
    wakeup.notify_one();
}

void RtpOutput::Sender::fail(const TMessage& why)
{
    {
        std::lock_guard lock(errorMutex);
        error = why;
    }
    // Set after the message is stored, so whoever sees the failure also finds its reason. Nothing
    // here resets it: a failed output plans no more bursts.
    failed.store(true);
}

// A fresh encoder and muxer for each burst: a new RTP stream.
bool RtpOutput::Sender::open()
{
    const AVCodec* c = avcodec_find_encoder_by_name(codec.encoder);
    if (!c) {
        fail(TMessage(Text::CannotSendTo, {settings.name, where(settings), FfmpegError(AVERROR_ENCODER_NOT_FOUND)}));
        return false;
    }
    encoder = avcodec_alloc_context3(c);
    encoder->sample_fmt = AV_SAMPLE_FMT_S16;
    encoder->sample_rate = codec.rate;
    av_channel_layout_default(&encoder->ch_layout, 1);
    encoder->time_base = {1, codec.rate};
    encoder->frame_size = packetFrames;
    int rc = avcodec_open2(encoder, c, nullptr);
    // Bytes of sound in a packet: G722 packs two samples into a byte, L16 takes two bytes a
    // sample, the others one. For 20 ms that is 320 / 2 = 160, 882 * 2 = 1764 and 160. With the
    // header added, this is the packet size given to the muxer.
    const int payload = codec.rate == 16000 ? packetFrames / 2 : codec.rate == 44100 ? packetFrames * 2 : packetFrames;
    std::string url = "rtp://" + where(settings) + "?ttl=" + std::to_string(settings.ttl)
        + "&pkt_size=" + std::to_string(payload + kHeaderBytes);
    if (!settings.interfaceAddress.empty())
        url += "&localaddr=" + settings.interfaceAddress;
    // Each step from here runs only while rc is good, so the first error reaches the single check
    // below.
    if (rc >= 0)
        rc = avformat_alloc_output_context2(&muxer, nullptr, "rtp", url.c_str());
    AVStream* stream = rc >= 0 ? avformat_new_stream(muxer, nullptr) : nullptr;
    if (rc >= 0 && !stream)
        rc = AVERROR(ENOMEM);
    if (rc >= 0)
        rc = avcodec_parameters_from_context(stream->codecpar, encoder);
    if (rc >= 0) {
        stream->time_base = {1, codec.rate};
        rc = avio_open2(&muxer->pb, url.c_str(), AVIO_FLAG_WRITE, nullptr, nullptr);
    }
    if (rc >= 0)
        rc = avformat_write_header(muxer, nullptr);
    if (rc < 0) {
        // fail() must come before close(), which then leaves out the trailer: the header may never
        // have been written.
        fail(TMessage(Text::CannotSendTo, {settings.name, where(settings), FfmpegError(rc)}));
        close();
        return false;
    }
    frame = av_frame_alloc();
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = codec.rate;
    av_channel_layout_default(&frame->ch_layout, 1);
    frame->nb_samples = packetFrames;
    packet = av_packet_alloc();
    pts = 0;
    if ((rc = av_frame_get_buffer(frame, 0)) < 0) {
        fail(TMessage(Text::CannotSendTo, {settings.name, where(settings), FfmpegError(rc)}));
        close();
        return false;
    }
    return true;
}

// Encodes the packet's samples in `mono` and hands them to the muxer, which
// sends them as one RTP packet.
bool RtpOutput::Sender::send()
{
    // The encoder may still hold the previous packet's buffer; if so, the frame gets one of its
    // own before it is overwritten.
    int rc = av_frame_make_writable(frame);
    auto* out = reinterpret_cast<int16_t*>(frame->data[0]);
    for (int i = 0; i < packetFrames; ++i)
        out[i] = int16_t(std::lround(std::clamp(mono[size_t(i)], -1.0f, 1.0f) * 32767.0f));
    frame->pts = pts;
    pts += packetFrames;
    if (rc >= 0)
        rc = avcodec_send_frame(encoder, frame);
    while (rc >= 0) {
        // EAGAIN means the encoder has given out all it had and wants more samples. It is the only
        // way out that counts as success.
        rc = avcodec_receive_packet(encoder, packet);
        if (rc == AVERROR(EAGAIN))
            return true;
        if (rc < 0)
            break;
        packet->stream_index = 0;
        // The muxer may have chosen another time base when it wrote its header, so the timestamps
        // are converted.
        av_packet_rescale_ts(packet, encoder->time_base, muxer->streams[0]->time_base);
        rc = av_write_frame(muxer, packet);
        // A write error can be noted on the I/O context without av_write_frame answering it.
        if (rc >= 0 && muxer->pb->error < 0)
            rc = muxer->pb->error;
        av_packet_unref(packet);
    }
    fail(TMessage(Text::CannotSendTo, {settings.name, where(settings), FfmpegError(rc)}));
    return false;
}

// May be called again after a failed open, after a burst or from the destructor: what is freed is
// set to null, and freeing null does nothing.
void RtpOutput::Sender::close()
{
    if (muxer) {
        if (muxer->pb && !failed.load())
            av_write_trailer(muxer);
        avio_closep(&muxer->pb);
        avformat_free_context(muxer);
        muxer = nullptr;
    }
    avcodec_free_context(&encoder);
    av_frame_free(&frame);
    av_packet_free(&packet);
}

void RtpOutput::Sender::run()
{
    for (;;) {
        uint64_t seen = 0;
        {
            std::lock_guard lock(wakeMutex);
            // Read before planning. Were it read afterwards, a sound added in between would leave
            // the thread asleep.
            seen = pokes;
        }
        const int64_t nowNs = nanoseconds(CLOCK_MONOTONIC);
        std::optional<Plan> plan;
        int64_t firstNs = 0;
        {
            MainLoopLock lock(mainloop);
            if (gone)
                return;
            if (!failed.load())
                plan = output->plan(nowNs);
            if (plan && plan->startNs <= nowNs) {
                // Packets laid so that one leaves at the moment aimed for.
                const int64_t step = packetStartNs(0, 1);
                // With 20 ms packets and the moment 93 ms away, 93 / 20 = 4 whole steps: the first
                // packet leaves in 13 ms and packet 4 exactly on the moment. Rounding down keeps
                // the first packet from lying in the past.
                firstNs = plan->alignNs <= nowNs ? nowNs : plan->alignNs - (plan->alignNs - nowNs) / step * step;
                // Done under the same lock as the plan, so no sound can change between the two.
                output->beginBurst(firstNs);
            }
        }
        if (!plan || plan->startNs > nowNs) {
            std::unique_lock lock(wakeMutex);
            const auto woken = [&] { return pokes != seen; };
            // The steady clock is CLOCK_MONOTONIC on Linux, so the planned time is used as it is.
            // Whether poked or timed out, the thread plans afresh.
            if (plan)
                wakeup.wait_until(lock, SteadyClock::time_point(std::chrono::nanoseconds(plan->startNs)), woken);
            else
                wakeup.wait(lock, woken);
            continue;
        }

        // Opening happens without the lock, so that it does not hold up the backend. The burst has
        // already begun, and a failure has to end it below.
        bool goesOn = open();
        if (!goesOn) {
            MainLoopLock lock(mainloop);
            if (gone)
                return;
            output->endBurst();
        }
        for (int64_t k = 0; goesOn; ++k) {
            const int64_t dueNs = packetStartNs(firstNs, k);
            const timespec due{time_t(dueNs / 1'000'000'000), long(dueNs % 1'000'000'000)};
            // An absolute time can be slept for again after a signal without drifting. When the
            // thread is behind, it returns at once, and packets follow each other until they have
            // caught up.
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) { }
            {
                MainLoopLock lock(mainloop);
                if (gone)
                    return;
                // False marks the last packet of the burst, which is still sent below before the
                // loop ends.
                goesOn = output->renderPacket(mono.data());
            }
            if (nanoseconds(CLOCK_MONOTONIC) - dueNs > packetStartNs(0, 1))
                late.fetch_add(1);
            if (!send()) {
                MainLoopLock lock(mainloop);
                if (gone)
                    return;
                output->endBurst();
                goesOn = false;
            }
        }
        close();
    }
}

RtpOutput::RtpOutput(pa_threaded_mainloop* mainloop, const AudioNetworkOutput& output, Streams& streams)
    : MixOutput(rateOf(output), streams)
    , settings_(output)
    , packetFrames_(rateOf(output) * output.packetMs / 1000)
    , sender_(std::make_shared<Sender>())
    , sounds_(streams)
{
    Sender& s = *sender_;
    s.mainloop = mainloop;
    s.output = this;
    s.settings = output;
    s.codec = *FindRtpCodec(output.codec);
    s.packetFrames = packetFrames_;
    s.mono.resize(size_t(packetFrames_));
    stereo_.resize(size_t(packetFrames_) * kChannels);
    // The thread holds the Sender, not `this`, and starts only after every field it reads has been
    // filled in.
    std::thread([sender = sender_] {
        pthread_setname_np(pthread_self(), "tavolin-rtp");
        sender->run();
    }).detach();
}

RtpOutput::~RtpOutput()
{
    // Run under the main loop's lock, as `gone` and `output` require. It does not wait for the
    // thread, which may need that very lock; the poke wakes it to see `gone` and return.
    sender_->gone = true;
    sender_->output = nullptr;
    sender_->poke();
}

MixOutput::Health RtpOutput::health() const { return sender_->failed.load() ? Health::Failed : Health::Ready; }

TMessage RtpOutput::error() const
{
    std::lock_guard lock(sender_->errorMutex);
    return sender_->error;
}

int RtpOutput::underruns() const { return sender_->late.load(); }

void RtpOutput::soundsChanged()
{
    // During a burst the sounds are looked at again for every packet, so only a waiting thread
    // needs waking.
    if (!inBurst_)
        sender_->poke();
}

std::optional<int64_t> RtpOutput::frameAt(int64_t wallUs) const
{
    if (!inBurst_)
        return std::nullopt;
    // A sound leaves `delayMs` before it is heard. With a delay of 200 ms, a moment 1.2 s after
    // the burst's start is carried by the frame 1.0 s in: 8000 frames on at 8000 Hz.
    const int64_t heardNs = monoNsOfWall(wallUs) - int64_t(settings_.delayMs) * 1'000'000;
    return burstFrame_ + std::llround(double(heardNs - burstStartNs_) * rate_ / 1e9);
}

MixOutput::SteadyClock::time_point RtpOutput::heardAt(int64_t frame) const
{
    // The reverse of frameAt during a burst. Outside one, frames have no time yet, so the answer
    // is now plus the delay.
    const int64_t leavesNs
        = inBurst_ ? burstStartNs_ + (frame - burstFrame_) * 1'000'000'000 / rate_ : nanoseconds(CLOCK_MONOTONIC);
    return SteadyClock::time_point(std::chrono::nanoseconds(leavesNs + int64_t(settings_.delayMs) * 1'000'000));
}

std::optional<RtpOutput::Plan> RtpOutput::plan(int64_t nowNs) const
{
    std::optional<Plan> next;
    const int64_t nowUs = RealtimeUs();
    for (const auto& s : sounds_) {
        // A sound that plays or wants to play now settles the matter, whatever others are armed
        // for.
        if (s->playing() || s->wanted() == RealStream::Want::Now)
            return Plan{nowNs, nowNs};
        if (s->wanted() != RealStream::Want::At)
            continue;
        if (s->wantedAtUs() < nowUs - kOverdueUs && !s->takenOver())
            continue;
        // Of the armed sounds the earliest wins. One to be heard at 10.0 s with a delay of 200 ms
        // must leave at 9.8 s, and its burst starts at 9.7 s.
        const int64_t alignNs = monoNsOfWall(s->wantedAtUs()) - int64_t(settings_.delayMs) * 1'000'000;
        if (!next || alignNs < next->alignNs)
            next = Plan{alignNs - kLeadNs, alignNs};
    }
    return next;
}

void RtpOutput::beginBurst(int64_t firstPacketNs)
{
    inBurst_ = true;
    // This frame and the moment below belong together: frameAt and heardAt both count from the
    // pair.
    burstFrame_ = written_;
    burstStartNs_ = firstPacketNs;
    quietPackets_ = 0;
}

bool RtpOutput::renderPacket(float* mono)
{
    // Comes before the mixing, so that a sound whose start falls within this packet is already
    // placed when it is rendered.
    placeDue(written_ + packetFrames_);
    render(stereo_.data(), size_t(packetFrames_));
    for (int i = 0; i < packetFrames_; ++i)
        mono[i] = (stereo_[size_t(i) * 2] + stereo_[size_t(i) * 2 + 1]) * 0.5f;
    const int64_t nextNs = burstStartNs_ + (written_ - burstFrame_) * 1'000'000'000 / rate_;
    // Planned for the next packet's moment, so a sound whose lead begins by then keeps this burst
    // going instead of opening another.
    const auto next = plan(nextNs);
    if (next && next->startNs <= nextNs) {
        quietPackets_ = 0;
        return true;
    }
    ++quietPackets_;
    // With 20 ms packets the fifth quiet one makes 100 ms, which is no longer below the tail, and
    // ends the burst; with 30 ms packets the fourth does.
    if (int64_t(quietPackets_) * packetFrames_ * 1'000'000'000 / rate_ < kTailNs)
        return true;
    endBurst();
    return false;
}

// From here frameAt answers nothing and soundsChanged pokes again. The thread plans anew before it
// sleeps, so a sound added meanwhile is found.
void RtpOutput::endBurst() { inBurst_ = false; }
