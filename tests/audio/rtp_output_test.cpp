// Network outputs: multicast RTP heard by a listener joined to the group, in
// the program's own network namespace, beside a private sound server whose
// null sink plays the same bell.

#include "audio/audio_library.h"
#include "fixtures.h"
#include "monitor_recorder.h"
#include "private_network.h"
#include "sound_server.h"
#include "tone.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <map>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testsupport::RtpListener;
using testsupport::RtpPacket;

// Initialised before main; the tests that use a local output take the names of their sinks from
// it.
auto* const soundEnvironment = testsupport::UseSoundServer();

constexpr char kGroup[] = "239.255.0.1";
constexpr double kToneHz = 1000;
constexpr double kToneSeconds = 0.5;
// Below half the peak, so the tone still crosses it after being scaled down for a stereo output.
// At 1000 Hz the crossing comes within the first period, 1 ms, which is small beside the arrival
// bound.
constexpr double kLoud = 0.05; // the tone's peak is 0.125
// How far a packet's arrival may be from its moment on a busy machine.
constexpr double kArrivalBoundMs = 40;
// A burst starts this much before its sound at most (100 ms of lead), and
// ends this much after it at most (100 ms of tail), with room to spare.
constexpr int64_t kLeadBoundUs = 200'000;
constexpr int64_t kTailBoundUs = 300'000;

int64_t nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// A whole second at least `aheadMs` from now.
int64_t wholeSecondAhead(int64_t aheadMs) { return (nowMs() + aheadMs + 999) / 1000 * 1000; }

// Each output a port of its own, so that no test hears another's packets.
int freshPort()
{
    // Starts at 50000 and adds before returning, so the first port given is 50002. Steps of two
    // keep the ports even, as is the custom for RTP.
    static int port = 50000;
    return port += 2;
}

// Fills in a usable output that a test may then change. Two calls with the same name still differ
// in their port, which matters where a test declares a name again.
AudioNetworkOutput networkOutput(
    const std::string& name, const std::string& codec = "PCMU", int packetMs = 20, int delayMs = 0)
{
    AudioNetworkOutput o;
    o.name = name;
    o.group = kGroup;
    o.port = freshPort();
    o.codec = codec;
    o.packetMs = packetMs;
    o.delayMs = delayMs;
    // The listener joins its group on loopback too, so both ends must name this interface to meet.
    o.interfaceAddress = "127.0.0.1";
    return o;
}

// The device number of the output whose id is `id`, or 0.
uint32_t deviceWithId(const std::string& id, AudioOutputKind kind)
{
    // Numbers are tried from 1 until the library knows no more, which leaves 0 free to mean not
    // found. The kind is compared as well, so a sink and a network output with equal ids are not
    // confused, and a null id is passed over before the string comparison.
    AudioDeviceInfo info;
    for (uint32_t n = 1; BASS_GetDeviceInfo(n, &info); ++n)
        if (info.kind == kind && info.id && id == info.id)
            return n;
    return 0;
}

// The payloads decoded by FFmpeg's decoder of that name, mono s16, with the
// index of each packet's first sample.
std::vector<int16_t> decode(
    const char* decoderName, int rate, const std::vector<RtpPacket>& packets, std::vector<size_t>* starts)
{
    // One decoder context serves all the packets in order, because a codec such as G.722 carries
    // its state from one packet to the next. Entries are appended to starts, one per packet even
    // if it decodes to nothing, so the caller passes an empty vector and can index it like
    // packets.
    std::vector<int16_t> samples;
    const AVCodec* codec = avcodec_find_decoder_by_name(decoderName);
    EXPECT_NE(codec, nullptr) << decoderName;
    if (!codec)
        return samples;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    // Raw PCM payloads do not say their rate or channel count, so both are set before the codec is
    // opened.
    c->sample_rate = rate;
    av_channel_layout_default(&c->ch_layout, 1);
    EXPECT_GE(avcodec_open2(c, codec, nullptr), 0);
    AVPacket* p = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    for (const RtpPacket& packet : packets) {
        starts->push_back(samples.size());
        // av_new_packet also allocates the padding that FFmpeg's decoders may read past the end of
        // the data, which the payload's own vector lacks.
        av_new_packet(p, int(packet.payload.size()));
        std::copy(packet.payload.begin(), packet.payload.end(), p->data);
        if (avcodec_send_packet(c, p) >= 0)
            while (avcodec_receive_frame(c, f) >= 0) {
                // With a single channel, planar and interleaved s16 have the same layout, so
                // data[0] holds all the samples in either case.
                EXPECT_TRUE(f->format == AV_SAMPLE_FMT_S16 || f->format == AV_SAMPLE_FMT_S16P);
                const auto* s = reinterpret_cast<const int16_t*>(f->data[0]);
                samples.insert(samples.end(), s, s + f->nb_samples);
            }
        av_packet_unref(p);
    }
    av_frame_free(&f);
    av_packet_free(&p);
    avcodec_free_context(&c);
    return samples;
}

// When the first loud sample left, by its packet's arrival and its place in it.
std::optional<int64_t> firstLoudLeftUs(const std::vector<int16_t>& samples, const std::vector<size_t>& starts,
    const std::vector<RtpPacket>& packets, int rate)
{
    const auto loud = testsupport::FirstLoudSample(samples, kLoud);
    if (!loud)
        return std::nullopt;
    // upper_bound finds the first packet that starts after the sample, so the one before it holds
    // the sample. With starts 0, 160, 320 and sample 200 it points at index 2, giving packet 1;
    // the sample is 40 into it, which at 8000 Hz adds 5000 µs to the arrival. The first start is
    // 0, so the subtraction cannot go below the first packet.
    const size_t packet = size_t(std::upper_bound(starts.begin(), starts.end(), *loud) - starts.begin()) - 1;
    return packets[packet].arrivedUs + int64_t(*loud - starts[packet]) * 1'000'000 / rate;
}

// Holds the tone file shared by the tests of a suite and skips them when there is no private
// network. The codec suite derives from it and uses the same static members; the suites run one
// after another, so each makes its own directory and removes it before the next begins.
class RtpOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        media = new QTemporaryDir;
        QString error;
        tone = testsupport::MakeTone(
            media->path(), QStringLiteral("tone.wav"), kToneHz, kToneSeconds, 44100, 1, {}, &error)
                   .toStdString();
        ASSERT_FALSE(tone.empty()) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete media;
        media = nullptr;
    }
    void SetUp() override
    {
        // A skip in SetUp keeps the test's body from running, so no output is declared or opened
        // on the machine's real network.
        if (!testsupport::PrivateNetworkProblem().empty())
            GTEST_SKIP() << "No network of its own to send in: " << testsupport::PrivateNetworkProblem();
    }

    // Declares `outputs` and opens the first; answers its device number.
    static uint32_t declare(const std::vector<AudioNetworkOutput>& outputs)
    {
        // EXPECT is used since ASSERT returns without a value and cannot stand in a function that
        // returns one. A failure is therefore recorded and the test goes on with the number found,
        // which may be 0. The list must not be empty, as its first entry is read.
        EXPECT_TRUE(AudioSetNetworkOutputs(outputs)) << AudioLastError();
        const uint32_t device = deviceWithId(outputs.front().name, AudioOutputKind::Network);
        EXPECT_NE(device, 0u);
        EXPECT_TRUE(BASS_Init(int(device), 44100, 0, nullptr, nullptr)) << AudioLastError();
        return device;
    }

    static inline QTemporaryDir* media = nullptr;
    static inline std::string tone;
};

// One row of the codec table: the settings given to the output, then what its packets must look
// like. The last four values must agree with the codec and the packet time, as they are compared
// exactly or used for decoding.
struct CodecCase {
    const char* codec;
    int packetMs;
    int delayMs;
    int payloadType;
    const char* decoder;
    int rate;           // of its audio
    size_t payloadSize; // bytes
    // Counted in the codec's RTP clock, which need not be the rate of its audio: for G.722 the
    // clock is 8000 Hz while the audio is 16000 Hz.
    uint32_t step;      // of the timestamp per packet
};

class RtpCodecTest : public RtpOutputTest, public ::testing::WithParamInterface<CodecCase> { };

// A bell as the speakers get it: its codec's payload type, packets of one
// packet time's samples, numbered and stamped one after another, paced by
// the clock, its first sample leaving at its second less the speakers'
// delay, and nothing sent before or after the burst.
TEST_P(RtpCodecTest, ABellArrivesAsEvenPacketsOnItsSecond)
{
    const CodecCase& c = GetParam();
    const AudioNetworkOutput output = networkOutput(std::string("Hall ") + c.codec, c.codec, c.packetMs, c.delayMs);
    const uint32_t device = declare({output});
    // Joined before the bell is scheduled, because multicast sent before the join is lost to this
    // socket.
    RtpListener listener(kGroup, output.port);
    ASSERT_TRUE(listener.ok());
    const uint32_t h = AudioStreamCreateFileOn(device, AudioCreator::Plain, tone.c_str(), 0);
    ASSERT_NE(h, 0u) << AudioLastError();
    // Rounded up to a whole second: at 10,200 ms, 1500 ahead is 11,700, which becomes 12,000. The
    // margin of at least 1.5 s covers the speakers' delay and the burst's lead, which both come
    // before the due second.
    const int64_t dueMs = wholeSecondAhead(1500);
    ASSERT_TRUE(AudioChannelPlayAt(h, dueMs * 1000));
    // The speakers play later by their delay, so the sound has to leave earlier by as much: a
    // delay of 150 ms means leaving 150 ms before the second.
    const int64_t leavesUs = (dueMs - c.delayMs) * 1000;
    // The tone and the allowed tail end 800 ms after the sound leaves. The remaining 1.2 s of
    // listening is there to catch packets that should not come.
    const std::vector<RtpPacket> packets = listener.collectUntil(leavesUs + 2'000'000);
    BASS_StreamFree(h);

    ASSERT_GT(packets.size(), 10u) << "a half-second bell is more than ten packets";
    for (size_t i = 0; i < packets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(packets[i].payloadType, c.payloadType);
        EXPECT_EQ(packets[i].payload.size(), c.payloadSize);
        EXPECT_EQ(packets[i].ssrc, packets[0].ssrc) << "one bell, one stream";
        if (i > 0) {
            // The numbers are 16 bits wide and wrap, and subtraction promotes them to int: from
            // 65535 to 0 is -65535, which the cast turns back into 1. The 32-bit timestamps wrap
            // correctly by themselves.
            EXPECT_EQ(uint16_t(packets[i].sequence - packets[i - 1].sequence), 1);
            EXPECT_EQ(packets[i].timestamp - packets[i - 1].timestamp, c.step);
        }
    }
    // There is one gap fewer than there are packets: 35 packets of 20 ms should span 680 ms.
    // Packets sent in one rush would give a span near 0 and fail.
    const double spanMs = double(packets.back().arrivedUs - packets.front().arrivedUs) / 1000;
    EXPECT_NEAR(spanMs, double(packets.size() - 1) * c.packetMs, kArrivalBoundMs) << "packets leave by the clock";
    EXPECT_GE(packets.front().arrivedUs, leavesUs - kLeadBoundUs) << "nothing long before the bell";
    EXPECT_LE(packets.back().arrivedUs, leavesUs + int64_t(kToneSeconds * 1e6) + kTailBoundUs)
        << "nothing long after it";

    std::vector<size_t> starts;
    const std::vector<int16_t> heard = decode(c.decoder, c.rate, packets, &starts);
    // The level is taken over the whole burst, so the silence around the tone lowers it, and the
    // bound is scaled by the tone's share. For 4000 tone samples among 5600 at 8000 Hz it is 0.125
    // * 0.714 * 0.5, about 0.045.
    EXPECT_GT(
        testsupport::ToneLevel(heard, kToneHz, c.rate), 0.125 * kToneSeconds * c.rate / double(heard.size()) * 0.5)
        << "the file's tone";
    // A frequency the file does not contain must stay near zero; a wrongly decoded payload would
    // be noise spread over many frequencies.
    EXPECT_LT(testsupport::ToneLevel(heard, 1500, c.rate), 0.01);
    const auto left = firstLoudLeftUs(heard, starts, packets, c.rate);
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(double(*left - leavesUs) / 1000, 0.0, kArrivalBoundMs) << "its first sample leaves on its second";
    std::printf("%s %d ms: first sample arrived %+.2f ms from its second less the delay; %zu packets over %.1f ms\n",
                c.codec, c.packetMs, double(*left - leavesUs) / 1000, packets.size(), spanMs);
}

INSTANTIATE_TEST_SUITE_P(Codecs, RtpCodecTest,
    ::testing::Values(CodecCase{"PCMU", 20, 0, 0, "pcm_mulaw", 8000, 160, 160},
        CodecCase{"PCMA", 20, 150, 8, "pcm_alaw", 8000, 160, 160}, CodecCase{"G722", 20, 0, 9, "g722", 16000, 160, 160},
        CodecCase{"L16", 10, 40, 11, "pcm_s16be", 44100, 882, 441},
        CodecCase{"PCMU", 40, 0, 0, "pcm_mulaw", 8000, 320, 320},
        CodecCase{"PCMU", 10, 0, 0, "pcm_mulaw", 8000, 80, 80}),
    [](const auto& info) { return std::string(info.param.codec) + "_" + std::to_string(info.param.packetMs) + "ms"; });

// Two bells a second and a half apart are two bursts, two RTP streams, with
// silence between; the second, at half volume, is half as loud.
TEST_F(RtpOutputTest, EachBellIsABurstOfItsOwn)
{
    const AudioNetworkOutput output = networkOutput("Yard");
    const uint32_t device = declare({output});
    RtpListener listener(kGroup, output.port);
    const uint32_t first = AudioStreamCreateFileOn(device, AudioCreator::Plain, tone.c_str(), 0);
    const uint32_t second = AudioStreamCreateFileOn(device, AudioCreator::Plain, tone.c_str(), 0);
    ASSERT_NE(first, 0u) << AudioLastError();
    ASSERT_NE(second, 0u) << AudioLastError();
    const int64_t dueMs = wholeSecondAhead(1500);
    ASSERT_TRUE(AudioChannelPlayAt(first, dueMs * 1000));
    ASSERT_TRUE(AudioChannelSetVolume(second, 0.5f));
    ASSERT_TRUE(AudioChannelPlayAt(second, (dueMs + 1500) * 1000));
    // Runs to 2 s after the second bell is due, so its whole burst and anything trailing it are
    // collected.
    const std::vector<RtpPacket> packets = listener.collectUntil((dueMs + 3500) * 1000);
    BASS_StreamFree(first);
    BASS_StreamFree(second);

    std::vector<std::vector<RtpPacket>> bursts;
    for (const RtpPacket& p : packets) {
        // Bursts are split where the stream's identifier changes, not by gaps in time. Both bells
        // under one identifier would give a single burst, and packets of the two interleaved would
        // give more than two; either fails the count below.
        if (bursts.empty() || bursts.back().back().ssrc != p.ssrc)
            bursts.emplace_back();
        bursts.back().push_back(p);
    }
    ASSERT_EQ(bursts.size(), 2u) << "two bells, two streams";
    // The first tone ends 500 ms after its second and the other is due at 1500 ms. Taking off 100
    // ms of tail and 100 ms of lead leaves about 800 ms of quiet, 100 ms above the bound.
    const int64_t quietUs = bursts[1].front().arrivedUs - bursts[0].back().arrivedUs;
    EXPECT_GT(quietUs, 700'000) << "nothing is sent between the bells";
    EXPECT_NEAR(double(bursts[1].front().arrivedUs / 1000 - (dueMs + 1500)), -100.0, kArrivalBoundMs)
        << "the second burst starts a little before its bell";

    double level[2];
    for (int b = 0; b < 2; ++b) {
        std::vector<size_t> starts;
        const auto heard = decode("pcm_mulaw", 8000, bursts[size_t(b)], &starts);
        // Scales the level from the whole burst back to the tone's own 4000 samples, so that
        // bursts of different lengths can be compared: 0.063 over 5600 samples becomes about
        // 0.088.
        level[b] = testsupport::ToneLevel(heard, kToneHz, 8000) * double(heard.size()) / (kToneSeconds * 8000);
    }
    // 0.088 is the file's peak of 0.125 divided by the square root of two.
    EXPECT_NEAR(level[0], 0.088, 0.02) << "the tone, as a stereo output has it";
    EXPECT_NEAR(level[1] / level[0], 0.5, 0.08) << "half volume, half the amplitude";
}

// One bell on a local null sink and a network output is on the same second
// on both.
TEST_F(RtpOutputTest, ABellOnALocalAndANetworkOutputRingsTogether)
{
    const AudioNetworkOutput output = networkOutput("Gym");
    const uint32_t network = declare({output});
    const uint32_t local = deviceWithId(soundEnvironment->server()->sinkA().toStdString(), AudioOutputKind::Local);
    ASSERT_NE(local, 0u);
    ASSERT_TRUE(BASS_Init(int(local), 44100, 0, nullptr, nullptr)) << AudioLastError();
    testsupport::MonitorRecorder onA;
    QString error;
    ASSERT_TRUE(onA.start(soundEnvironment->server()->sinkA(), &error)) << error.toStdString();
    // The recorder must be running before the bell is scheduled, or the start of the sound could
    // be missing from the recording and the measured moment would be late.
    ASSERT_TRUE(onA.waitUntilLive(&error)) << error.toStdString();
    RtpListener listener(kGroup, output.port);
    const uint32_t streams[] = {AudioStreamCreateFileOn(local, AudioCreator::Plain, tone.c_str(), 0),
        AudioStreamCreateFileOn(network, AudioCreator::Plain, tone.c_str(), 0)};
    ASSERT_NE(streams[0], 0u) << AudioLastError();
    ASSERT_NE(streams[1], 0u) << AudioLastError();
    // The two streams are scheduled through the group's handle by a single call, so they share one
    // due time instead of being started one after the other.
    const uint32_t bell = AudioGroupCreate(streams, 2);
    ASSERT_NE(bell, 0u) << AudioLastError();
    const int64_t dueMs = wholeSecondAhead(3000); // the sink's monitor wakes first
    ASSERT_TRUE(AudioChannelPlayAt(bell, dueMs * 1000));
    const std::vector<RtpPacket> packets = listener.collectUntil((dueMs + 1500) * 1000);
    const auto onSink = onA.stop();
    BASS_StreamFree(bell);

    std::vector<size_t> starts;
    const auto heard = decode("pcm_mulaw", 8000, packets, &starts);
    const auto left = firstLoudLeftUs(heard, starts, packets, 8000);
    ASSERT_TRUE(left.has_value()) << packets.size() << " packets";
    EXPECT_NEAR(double(*left / 1000 - dueMs), 0.0, kArrivalBoundMs) << "on the network";
    const auto loud = testsupport::FirstLoudSample(onSink, kLoud);
    ASSERT_TRUE(loud.has_value());
    // Each side is held to the due second by itself and not to the other: 40 ms on the network and
    // 100 ms here, so the two are at most 140 ms apart when both checks pass.
    EXPECT_NEAR(double(onA.timeOfSample(*loud).toMSecsSinceEpoch() - dueMs), 0.0, 100.0) << "on the sink";
}

// Settings that cannot be used: the output is listed but not enabled, and
// opening it, or a stream on it, says why; the reason is logged once.
TEST_F(RtpOutputTest, BadSettingsAreRefusedWithTheirReason)
{
    // The function pointer takes a lambda only if it captures nothing, so a row can change just
    // the output it is handed. The reason is a part of the error text and is searched for, not
    // compared whole.
    struct Case {
        const char* what;
        void (*spoil)(AudioNetworkOutput&);
        const char* reason;
    };
    const Case cases[] = {
        {"unicast", [](AudioNetworkOutput& o) { o.group = "192.0.2.10"; }, "is not a multicast address"},
        {"not an address", [](AudioNetworkOutput& o) { o.group = "hall"; }, "is not a multicast address"},
        {"port 0", [](AudioNetworkOutput& o) { o.port = 0; }, "the port 0 is not between"},
        {"port 65536", [](AudioNetworkOutput& o) { o.port = 65536; }, "the port 65536 is not between"},
        {"codec", [](AudioNetworkOutput& o) { o.codec = "OPUS"; }, "cannot send \"OPUS\""},
        {"packet 5 ms", [](AudioNetworkOutput& o) { o.packetMs = 5; }, "packet time of 5 ms"},
        {"packet 41 ms", [](AudioNetworkOutput& o) { o.packetMs = 41; }, "packet time of 41 ms"},
        {"ttl", [](AudioNetworkOutput& o) { o.ttl = 0; }, "a TTL of 0"},
        {"delay", [](AudioNetworkOutput& o) { o.delayMs = -1; }, "a delay of -1 ms"},
        {"card", [](AudioNetworkOutput& o) { o.interfaceAddress = "10.99.99.99"; }, "no network card with the address"},
        {"route",
            [](AudioNetworkOutput& o) {
                // The private network gives this group an unreachable route, for which the kernel
                // answers EHOSTUNREACH; the expected text is that error's message. An interface
                // address left in place would choose the card directly instead of asking the
                // routes.
                o.group = testsupport::kUnroutedGroup;
                o.interfaceAddress.clear(); // by the system's route, which has none for it
            },
            "No route to host"},
    };
    // Captures across all the cases, so lines pile up from one to the next. The count further down
    // still holds for one case, because it filters by the output's name and each case has a name
    // of its own.
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioNetworkOutput bad = networkOutput(std::string("Bad ") + c.what);
        c.spoil(bad);
        // The usable output comes first and the spoilt one second, so the test can tell a refusal
        // of one entry from a refusal of the whole list.
        const std::vector<AudioNetworkOutput> declared = {networkOutput("Good"), bad};
        EXPECT_FALSE(AudioSetNetworkOutputs(declared));
        EXPECT_NE(std::string(AudioLastError()).find(c.reason), std::string::npos) << AudioLastError();
        EXPECT_NE(std::string(AudioLastError()).find(bad.name), std::string::npos) << "says which";
        // Declares the identical list again, so that the log count below would show 2 if the
        // reason were written at each call.
        EXPECT_FALSE(AudioSetNetworkOutputs(declared)) << "the same again";

        const uint32_t device = deviceWithId(bad.name, AudioOutputKind::Network);
        ASSERT_NE(device, 0u) << "kept, to be listed";
        AudioDeviceInfo info;
        ASSERT_TRUE(BASS_GetDeviceInfo(device, &info));
        EXPECT_FALSE(info.flags & kAudioDeviceEnabled);
        EXPECT_FALSE(BASS_Init(int(device), 44100, 0, nullptr, nullptr));
        EXPECT_NE(std::string(AudioLastError()).find(c.reason), std::string::npos) << AudioLastError();
        EXPECT_EQ(AudioStreamCreateFileOn(device, AudioCreator::Plain, tone.c_str(), 0), 0u);
        EXPECT_NE(std::string(AudioLastError()).find(c.reason), std::string::npos) << AudioLastError();
        // Read after the second declaration and both failed attempts to open, so none of these may
        // have logged the reason again.
        const auto said = log.lines("tavolin.audio").filter(QString::fromStdString(bad.name + ":"));
        EXPECT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
        const uint32_t good = deviceWithId("Good", AudioOutputKind::Network);
        ASSERT_TRUE(BASS_GetDeviceInfo(good, &info));
        EXPECT_TRUE(info.flags & kAudioDeviceEnabled) << "a bad one spoils no other";
    }
}

// Network outputs keep their numbers by name for the run; one no longer
// declared is listed disabled, comes back under its number, and each change
// of the list is told.
TEST_F(RtpOutputTest, NetworkOutputsKeepTheirNumbers)
{
    // Static so that the callback, a lambda without captures, can reach it, and atomic because the
    // count may change on another thread while the test reads it.
    static std::atomic<int> told{0};
    AudioSetOutputsChangedProc([](void*) { told.fetch_add(1); }, nullptr);
    const int before = told.load();
    // The news may come after the declaring call has returned, so this polls for up to 5 s. It
    // returns the count it last saw, which a failed check then prints. Callers ask for at least n,
    // since a change may be told more than once.
    const auto waitTold = [&](int n) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (told.load() < n && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        return told.load();
    };
    ASSERT_TRUE(AudioSetNetworkOutputs({networkOutput("North"), networkOutput("South")}));
    EXPECT_GE(waitTold(before + 1), before + 1) << "told of the new outputs";
    const uint32_t north = deviceWithId("North", AudioOutputKind::Network);
    const uint32_t south = deviceWithId("South", AudioOutputKind::Network);
    ASSERT_NE(north, 0u);
    ASSERT_NE(south, 0u);
    AudioDeviceInfo info;
    ASSERT_TRUE(BASS_GetDeviceInfo(north, &info));
    EXPECT_STREQ(info.name, "North");
    EXPECT_TRUE(info.flags & kAudioDeviceEnabled);

    // Read again just before the next change, so that calls belonging to the first declaration are
    // not taken for news of this one.
    const int seen = told.load();
    ASSERT_TRUE(AudioSetNetworkOutputs({networkOutput("South")}));
    EXPECT_GE(waitTold(seen + 1), seen + 1);
    ASSERT_TRUE(BASS_GetDeviceInfo(north, &info)) << "kept";
    EXPECT_FALSE(info.flags & kAudioDeviceEnabled);
    // This South was declared with a fresh port, as networkOutput gives a new one at each call, so
    // the number follows the name and not the other settings.
    EXPECT_EQ(deviceWithId("South", AudioOutputKind::Network), south);
    EXPECT_FALSE(BASS_Init(int(north), 44100, 0, nullptr, nullptr));
    EXPECT_NE(std::string(AudioLastError()).find("no longer among"), std::string::npos) << AudioLastError();

    // The order is reversed from the first declaration, so numbers given by position in the list
    // would swap and the next check would fail.
    ASSERT_TRUE(AudioSetNetworkOutputs({networkOutput("South"), networkOutput("North")}));
    EXPECT_EQ(deviceWithId("North", AudioOutputKind::Network), north) << "back under its number";
    ASSERT_TRUE(BASS_GetDeviceInfo(north, &info));
    EXPECT_TRUE(info.flags & kAudioDeviceEnabled);
    const uint32_t sinkB = deviceWithId(soundEnvironment->server()->sinkB().toStdString(), AudioOutputKind::Local);
    ASSERT_NE(sinkB, 0u) << "local outputs are named by their sinks";
    ASSERT_TRUE(BASS_GetDeviceInfo(sinkB, &info));
    EXPECT_EQ(QString::fromUtf8(info.name), soundEnvironment->server()->descriptionB());
    // Takes the callback off again, so that declarations made by later tests no longer reach this
    // test's counter.
    AudioSetOutputsChangedProc(nullptr, nullptr);
}

} // namespace
