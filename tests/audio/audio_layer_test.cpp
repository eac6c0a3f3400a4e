// The real audio layer, played through a private PulseAudio server with two
// null sinks and heard on their monitors.

#include "audio/audio_library.h"
#include "audio/decoder.h"
#include "fixtures.h"
#include "monitor_recorder.h"
#include "sound_server.h"
#include "audio/timings.h"
#include "tone.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <optional>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::MonitorRecorder;
using testsupport::ToneLevel;

auto *const soundEnvironment = testsupport::UseSoundServer();

constexpr uint32_t kDefaultDevice = 1;
constexpr double kToneSeconds = 0.6;
constexpr double kSilentBin = 1500; // no fixture plays this frequency

struct Kind {
    const char *file;
    uint32_t (*create)(bool, const void *, uint64_t, uint64_t, uint32_t);
    double freq;
    int rate;
    int channels;
    QStringList codec;
};

// Every kind the engine routes to a creator, at assorted rates, depths and
// channel counts.
const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> all = {
        {"bell.wav", BASS_StreamCreateFile, 440, 44100, 1, {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")}},
        {"bell8.wav", BASS_StreamCreateFile, 494, 11025, 1, {QStringLiteral("-c:a"), QStringLiteral("pcm_u8")}},
        {"bell.aiff", BASS_StreamCreateFile, 523, 48000, 2, {QStringLiteral("-c:a"), QStringLiteral("pcm_s24be")}},
        {"bell.mp3", BASS_StreamCreateFile, 587, 22050, 1, {QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}},
        {"bell.ogg", BASS_StreamCreateFile, 659, 32000, 2, {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}},
        {"bell.flac", BASS_FLAC_StreamCreateFile, 698, 96000, 2,
         {QStringLiteral("-c:a"), QStringLiteral("flac"), QStringLiteral("-sample_fmt"), QStringLiteral("s32")}},
        {"bell.wma", BASS_WMA_StreamCreateFile, 784, 44100, 2, {QStringLiteral("-c:a"), QStringLiteral("wmav2")}},
        {"bell.mp4", BASS_MP4_StreamCreateFile, 880, 48000, 1, {QStringLiteral("-c:a"), QStringLiteral("aac")}},
    };
    return all;
}

// Counts end syncs; user data is the counter.
void countEnd(uint32_t, uint32_t, uint32_t, void *user)
{
    auto *ended = static_cast<std::atomic<int> *>(user);
    ended->fetch_add(1);
    ended->notify_all();
}

// Streams the sound server is playing for its clients: one per open output.
int serverPlaybackStreams()
{
    const auto listed = soundEnvironment->server()->pactl(
        {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    return listed ? int(listed->count(u'\n')) : -1;
}

bool waitFor(std::atomic<int> &value, int wanted, std::chrono::milliseconds bound)
{
    const auto deadline = Clock::now() + bound;
    while (value.load() < wanted) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class AudioLayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        media = new QTemporaryDir;
        ASSERT_TRUE(media->isValid());
        QString error;
        for (const Kind &k : kinds())
            ASSERT_FALSE(testsupport::MakeTone(media->path(), QString::fromLatin1(k.file), k.freq,
                                               kToneSeconds, k.rate, k.channels, k.codec, &error)
                             .isEmpty())
                << error.toStdString();
        for (double f : {1000.0, 1250.0})
            ASSERT_FALSE(testsupport::MakeTone(media->path(), QStringLiteral("tone%1.wav").arg(f), f,
                                               1.0, 44100, 2, {}, &error)
                             .isEmpty())
                << error.toStdString();
        ASSERT_FALSE(testsupport::MakeTone(media->path(), QStringLiteral("long.wav"), 440, 4.0,
                                           44100, 1, {}, &error)
                         .isEmpty());

        // Every device the system offers, opened once for the whole run.
        AudioDeviceInfo info;
        for (uint32_t n = 1; BASS_GetDeviceInfo(n, &info); ++n) {
            ASSERT_TRUE(BASS_Init(int(n), 44100, 0, nullptr, nullptr)) << info.name << ": " << AudioLastError();
            if (QString::fromUtf8(info.name) == soundEnvironment->server()->descriptionB())
                deviceB = n;
        }
        ASSERT_NE(deviceB, 0u) << "the second sink is not among the devices";
    }
    static void TearDownTestSuite()
    {
        delete media;
        media = nullptr;
    }

    static std::string path(const QString &name) { return media->filePath(name).toStdString(); }
    static std::string path(const char *name) { return path(QString::fromLatin1(name)); }

    static uint32_t open(const std::string &file, uint32_t device = kDefaultDevice)
    {
        BASS_SetDevice(device);
        return BASS_StreamCreateFile(false, file.c_str(), 0, 0, 0);
    }

    void record()
    {
        QString error;
        ASSERT_TRUE(onA.start(soundEnvironment->server()->sinkA(), &error)) << error.toStdString();
        ASSERT_TRUE(onB.start(soundEnvironment->server()->sinkB(), &error)) << error.toStdString();
        ASSERT_TRUE(onA.waitUntilLive(&error)) << error.toStdString();
        ASSERT_TRUE(onB.waitUntilLive(&error)) << error.toStdString();
    }

    // Plays `file` to its end on device B while both sinks are recorded;
    // `heard` gets what B's monitor heard.
    void playWholeOnB(const std::string &file, std::vector<int16_t> *heard)
    {
        record();
        const uint32_t h = open(file, deviceB);
        ASSERT_NE(h, 0u) << AudioLastError();
        std::atomic<int> done{0};
        BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &done);
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        ASSERT_TRUE(waitFor(done, 1, 5s));
        std::this_thread::sleep_for(300ms);
        *heard = onB.stop();
        onA.stop();
        EXPECT_TRUE(BASS_StreamFree(h));
    }

    // Sink B unplugged, as USB speakers are, and plugged in again.
    static void unloadSinkB()
    {
        testsupport::PrivateSoundServer &server = *soundEnvironment->server();
        QString module;
        for (const QString &line :
             server.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                 .value_or(QString())
                 .split(u'\n'))
            if (line.contains(QStringLiteral("sink_name=") + server.sinkB()))
                module = line.section(u'\t', 0, 0);
        ASSERT_FALSE(module.isEmpty());
        ASSERT_TRUE(server.pactl({QStringLiteral("unload-module"), module}));
    }
    static void loadSinkB()
    {
        testsupport::PrivateSoundServer &server = *soundEnvironment->server();
        ASSERT_TRUE(server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                  QStringLiteral("sink_name=") + server.sinkB(), QStringLiteral("rate=48000"),
                                  QStringLiteral("sink_properties=device.description=") + server.descriptionB()}));
    }

    static inline QTemporaryDir *media = nullptr;
    static inline uint32_t deviceB = 0;
    MonitorRecorder onA, onB;
};

// A 1 s tone heard on an output that came back, over a recording that also
// holds the wait for the output to open and the quiet after it: on a busy
// machine that wait is long, and the level measured over the whole
// recording is less. A null sink with nothing on it records zeros.
constexpr double kHeardAgain = 0.005;

TEST_F(AudioLayerTest, DevicesAreTheDefaultThenTheNamedOutputs)
{
    AudioDeviceInfo info;
    EXPECT_FALSE(BASS_GetDeviceInfo(0, &info));
    EXPECT_FALSE(BASS_Init(0, 44100, 0, nullptr, nullptr));
    ASSERT_TRUE(BASS_GetDeviceInfo(1, &info));
    EXPECT_STREQ(info.name, "Default output");
    EXPECT_TRUE(info.flags & kAudioDeviceDefault);
    EXPECT_TRUE(info.flags & kAudioDeviceInitialised);

    QStringList names;
    uint32_t n = 2;
    for (; BASS_GetDeviceInfo(n, &info); ++n)
        names << QString::fromUtf8(info.name);
    EXPECT_TRUE(names.contains(soundEnvironment->server()->descriptionA())) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(soundEnvironment->server()->descriptionB()));
    EXPECT_FALSE(BASS_Init(int(n), 44100, 0, nullptr, nullptr));
    EXPECT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr)) << "a ready device stays ready";
}

TEST_F(AudioLayerTest, EveryKindPlaysToItsEndOnTheDefaultDevice)
{
    record();
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.file);
        const std::string file = path(k.file);
        BASS_SetDevice(kDefaultDevice);
        const uint32_t h = k.create(false, file.c_str(), 0, 0, 0);
        ASSERT_NE(h, 0u) << AudioLastError();
        std::atomic<int> ended{0};
        ASSERT_NE(BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended), 0u);
        EXPECT_EQ(BASS_ChannelIsActive(h), kAudioInactive) << "not started yet";

        const auto started = Clock::now();
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        EXPECT_EQ(BASS_ChannelIsActive(h), kAudioPlaying);
        ASSERT_TRUE(waitFor(ended, 1, 5s));
        const auto took = std::chrono::duration<double>(Clock::now() - started).count();
        EXPECT_NEAR(took, kToneSeconds, 0.25);
        EXPECT_EQ(BASS_ChannelIsActive(h), kAudioInactive);
        EXPECT_FALSE(BASS_ChannelPlay(h, false)) << "an ended stream does not start again";
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(ended.load(), 1) << "the end is reported once";
        AudioChannelFate fate;
        ASSERT_TRUE(AudioChannelGetFate(h, &fate));
        EXPECT_EQ(fate.cutShort, TMessage()) << "played whole";
        EXPECT_TRUE(BASS_StreamFree(h));
    }
    std::this_thread::sleep_for(300ms);
    const auto a = onA.stop();
    const auto b = onB.stop();
    ASSERT_FALSE(a.empty());
    const double floor = ToneLevel(a, kSilentBin);
    for (const Kind &k : kinds()) {
        const double level = ToneLevel(a, k.freq);
        EXPECT_GT(level, 0.002) << k.file;
        EXPECT_GT(level, 10 * floor) << k.file;
        EXPECT_LT(ToneLevel(b, k.freq), level / 20) << k.file << " leaked onto the other sink";
    }
}

TEST_F(AudioLayerTest, StreamsGoToTheDeviceTheyWereCreatedOn)
{
    record();
    const uint32_t onSecond = open(path("tone1000.wav"), deviceB);
    const uint32_t onDefault = open(path("tone1250.wav"), kDefaultDevice);
    ASSERT_NE(onSecond, 0u) << AudioLastError();
    ASSERT_NE(onDefault, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(onSecond, kAudioSyncEnd, 0, countEnd, &ended);
    BASS_ChannelSetSync(onDefault, kAudioSyncEnd, 0, countEnd, &ended);
    BASS_ChannelPlay(onSecond, false);
    BASS_ChannelPlay(onDefault, false);
    ASSERT_TRUE(waitFor(ended, 2, 5s));
    std::this_thread::sleep_for(300ms);
    const auto a = onA.stop();
    const auto b = onB.stop();
    EXPECT_GT(ToneLevel(b, 1000), 0.01);
    EXPECT_LT(ToneLevel(a, 1000), ToneLevel(b, 1000) / 20);
    EXPECT_GT(ToneLevel(a, 1250), 0.01);
    EXPECT_LT(ToneLevel(b, 1250), ToneLevel(a, 1250) / 20);
    BASS_StreamFree(onSecond);
    BASS_StreamFree(onDefault);
}

TEST_F(AudioLayerTest, TwoStreamsOnOneDevicePlayTogether)
{
    record();
    const uint32_t first = open(path("tone1000.wav"));
    const uint32_t second = open(path("tone1250.wav"));
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(first, kAudioSyncEnd, 0, countEnd, &ended);
    BASS_ChannelSetSync(second, kAudioSyncEnd, 0, countEnd, &ended);
    BASS_ChannelPlay(first, false);
    BASS_ChannelPlay(second, false);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(BASS_ChannelIsActive(first), kAudioPlaying);
    EXPECT_EQ(BASS_ChannelIsActive(second), kAudioPlaying);
    ASSERT_TRUE(waitFor(ended, 2, 5s));
    std::this_thread::sleep_for(300ms);
    const auto a = onA.stop();
    // Both one-second tones at full length: each fills the same stretch.
    const auto loud = testsupport::FirstLoudSample(a, 0.05);
    ASSERT_TRUE(loud.has_value());
    const auto window = std::span(a).subspan(*loud, std::min<size_t>(a.size() - *loud, MonitorRecorder::kRate));
    EXPECT_GT(ToneLevel(window, 1000), 0.05);
    EXPECT_GT(ToneLevel(window, 1250), 0.05);
    BASS_StreamFree(first);
    BASS_StreamFree(second);
}

// A bell is armed ahead and heard on its moment, not when it was armed.
TEST_F(AudioLayerTest, AnArmedStreamIsHeardAtItsMoment)
{
    record();
    const uint32_t h = open(path("tone1000.wav"));
    ASSERT_NE(h, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
    const qint64 dueMs = QDateTime::currentMSecsSinceEpoch() + 1500;
    ASSERT_TRUE(AudioChannelPlayAt(h, dueMs * 1000));
    EXPECT_EQ(BASS_ChannelIsActive(h), kAudioPlaying) << "armed counts as started";
    AudioChannelFate fate;
    ASSERT_TRUE(AudioChannelGetFate(h, &fate));
    EXPECT_EQ(fate.startUs, 0) << "not on its output yet, a second and a half ahead";
    EXPECT_FALSE(AudioChannelPlayAt(0xDEADBEEF, dueMs * 1000));
    ASSERT_TRUE(waitFor(ended, 1, 6s));
    const auto heardEnd = QDateTime::currentMSecsSinceEpoch();
    std::this_thread::sleep_for(300ms);
    const auto a = onA.stop();
    onB.stop();
    const auto loud = testsupport::FirstLoudSample(a, 0.05);
    ASSERT_TRUE(loud.has_value());
    const qint64 onset = onA.timeOfSample(*loud).toMSecsSinceEpoch();
    EXPECT_NEAR(double(onset - dueMs), 0.0, 100.0) << "a bell a tenth of a second off is heard as off";
    ASSERT_TRUE(AudioChannelGetFate(h, &fate));
    EXPECT_NEAR(double(fate.startUs / 1000 - onset), 0.0, 100.0) << "the output says when it was heard";
    EXPECT_LT(fate.lateUs, 100'000);
    EXPECT_TRUE(fate.cutShort.IsEmpty()) << fate.cutShort;
    EXPECT_FALSE(AudioChannelGetFate(0xDEADBEEF, &fate));
    EXPECT_NEAR(double(heardEnd - dueMs), 1000.0, 250.0) << "the end is reported when it is heard";
    EXPECT_FALSE(AudioChannelPlayAt(h, dueMs * 1000)) << "an ended stream is not armed again";
    BASS_StreamFree(h);
}

// A sound started now (the event dialog's preview) is mixed into what the
// output has queued already; it must be heard from its first sample, not cut
// by what the device took meanwhile (a cut there took 150 ms or more). Each
// of five 1 s tones spans 1 s, give or take one graph cycle that a busy
// machine's recording may lose.
TEST_F(AudioLayerTest, ASoundStartedNowIsHeardFromItsFirstSample)
{
    record();
    for (int i = 0; i < 5; ++i) {
        const uint32_t h = open(path("tone1000.wav"));
        ASSERT_NE(h, 0u) << AudioLastError();
        std::atomic<int> ended{0};
        BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        ASSERT_TRUE(waitFor(ended, 1, 5s));
        BASS_StreamFree(h);
        std::this_thread::sleep_for(300ms);
    }
    const auto a = onA.stop();
    onB.stop();
    std::vector<double> heard;
    for (size_t i = 0; i < a.size();) {
        const auto first = testsupport::FirstLoudSample(std::span(a).subspan(i), 0.05);
        if (!first)
            break;
        size_t last = i + *first;
        // The tone ends where 200 ms pass without a loud sample: a gap that a
        // busy machine leaves inside it does not split it, and the next tone
        // comes 300 ms after its end.
        for (size_t j = last; j < a.size() && j - last < MonitorRecorder::kRate / 5; ++j)
            if (std::abs(a[j] / 32768.0) >= 0.05)
                last = j;
        heard.push_back(double(last - (i + *first)) * 1000.0 / MonitorRecorder::kRate);
        i = last + 1;
    }
    ASSERT_EQ(heard.size(), 5u);
    for (double ms : heard)
        EXPECT_NEAR(ms, 1000.0, 30.0) << "a tone cut at its start or its end";
}

// A stream armed for a moment long past (the clock jumped, the machine slept
// through it) is not heard by itself: the caller decides whether it rings,
// late, or is missed. Taken over, it starts at once.
TEST_F(AudioLayerTest, AStreamArmedForAMomentLongPastWaitsToBeTakenOver)
{
    record();
    const uint32_t h = open(path("tone1000.wav"));
    ASSERT_NE(h, 0u) << AudioLastError();
    ASSERT_TRUE(AudioChannelPlayAt(h, (QDateTime::currentMSecsSinceEpoch() - 5000) * 1000));
    std::this_thread::sleep_for(1500ms);
    const qint64 takenMs = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::this_thread::sleep_for(1500ms);
    const auto a = onA.stop();
    onB.stop();
    const auto loud = testsupport::FirstLoudSample(a, 0.05);
    ASSERT_TRUE(loud.has_value()) << "not heard once taken over";
    EXPECT_NEAR(double(onA.timeOfSample(*loud).toMSecsSinceEpoch() - takenMs), 25.0, 75.0)
        << "heard before it was taken over, or long after";
    BASS_StreamFree(h);
}

// A finished stream gives back its thread and buffers at once, though its
// handle stays valid until it is freed.
TEST_F(AudioLayerTest, FinishedStreamsGiveBackTheirThreads)
{
    auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    const auto before = threads();
    std::vector<uint32_t> handles;
    std::atomic<int> ended{0};
    for (int i = 0; i < 5; ++i) {
        handles.push_back(open(path("bell.wav")));
        ASSERT_NE(handles.back(), 0u) << AudioLastError();
        BASS_ChannelSetSync(handles.back(), kAudioSyncEnd, 0, countEnd, &ended);
    }
    EXPECT_GE(threads(), before + 5) << "each stream decodes on a thread of its own";
    for (uint32_t h : handles)
        BASS_ChannelPlay(h, false);
    ASSERT_TRUE(waitFor(ended, 5, 5s));
    const auto deadline = Clock::now() + 3s;
    while (threads() > before && Clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_LE(threads(), before);
    for (uint32_t h : handles) {
        EXPECT_EQ(BASS_ChannelIsActive(h), kAudioInactive);
        EXPECT_TRUE(BASS_StreamFree(h));
    }
}

// The output keeps a good part of a second written ahead of the device, so
// two processes spinning on the CPU beside us do not chop a bell.
TEST_F(AudioLayerTest, ALongToneHasNoGapWhileTheMachineIsBusy)
{
    std::vector<std::unique_ptr<QProcess>> spinners;
    for (int i = 0; i < 2; ++i) {
        spinners.push_back(std::make_unique<QProcess>());
        testsupport::TieToParent(*spinners.back());
        spinners.back()->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        ASSERT_TRUE(spinners.back()->waitForStarted());
    }
    record();
    const uint32_t h = open(path("long.wav"));
    ASSERT_NE(h, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    ASSERT_TRUE(waitFor(ended, 1, 10s));
    std::this_thread::sleep_for(300ms);
    const auto a = onA.stop();
    onB.stop();
    for (auto &p : spinners) {
        p->kill();
        p->waitForFinished();
    }
    AudioChannelFate fate;
    ASSERT_TRUE(AudioChannelGetFate(h, &fate));
    EXPECT_EQ(fate.cutShort, TMessage()) << "not told as broken off";
    BASS_StreamFree(h);

    const auto first = testsupport::FirstLoudSample(a, 0.05);
    ASSERT_TRUE(first.has_value());
    size_t last = a.size();
    while (last > *first && std::abs(a[last - 1]) < 0.05 * 32767)
        --last;
    EXPECT_GT(double(last - *first) / MonitorRecorder::kRate, 3.8) << "the whole 4 s tone";
    // A 440 Hz tone passes zero for a sample or two; 3 ms of quiet is a gap.
    constexpr size_t kGap = MonitorRecorder::kRate * 3 / 1000;
    size_t quiet = 0, gaps = 0, longest = 0;
    for (size_t i = *first; i < last; ++i) {
        quiet = std::abs(a[i]) < 0.01 * 32767 ? quiet + 1 : 0;
        longest = std::max(longest, quiet);
        gaps += quiet == kGap;
    }
    EXPECT_EQ(gaps, 0u) << "longest quiet stretch " << longest * 1000.0 / MonitorRecorder::kRate << " ms";
}

// A file read more slowly than it plays (a slow share) breaks off in pieces;
// its end says so, and for how long it was silent.
TEST_F(AudioLayerTest, AFileReadTooSlowlyIsToldAsBrokenOff)
{
    Decoder::SetReadDelayForTests(600); // 64 KB, about a third of a second of it, each 0.6 s
    const auto fast = qScopeGuard([] { Decoder::SetReadDelayForTests(0); });
    const uint32_t h = open(path("long.wav"));
    ASSERT_NE(h, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    ASSERT_TRUE(waitFor(ended, 1, 30s));
    AudioChannelFate fate;
    ASSERT_TRUE(AudioChannelGetFate(h, &fate));
    EXPECT_TRUE(fate.cutShort.EnglishUtf8().starts_with("its file was read too slowly: the sound broke off for ")) << fate.cutShort;
    EXPECT_TRUE(BASS_StreamFree(h));
}

TEST_F(AudioLayerTest, StopSilencesAtOnceHoldsTheStreamAndPlayResumesIt)
{
    record();
    const uint32_t h = open(path("long.wav"));
    ASSERT_NE(h, 0u);
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    std::this_thread::sleep_for(300ms);
    const qint64 stoppedMs = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(BASS_ChannelStop(h));
    EXPECT_EQ(BASS_ChannelIsActive(h), kAudioInactive);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(ended.load(), 0) << "stopping is not the end";

    const qint64 resumedMs = QDateTime::currentMSecsSinceEpoch();
    const auto resumed = Clock::now();
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    ASSERT_TRUE(waitFor(ended, 1, 6s));
    // About 3.7 s of the 4 s were left.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::now() - resumed).count(), 3.7, 0.25);
    EXPECT_TRUE(BASS_StreamFree(h));
    const auto a = onA.stop();
    onB.stop();

    // Quiet from a tenth of a second after the stop until the resume.
    const qint64 startMs = onA.timeOfSample(0).toMSecsSinceEpoch();
    auto index = [&](qint64 ms) { return size_t(std::max<qint64>(0, (ms - startMs) * MonitorRecorder::kRate / 1000)); };
    const size_t quietFrom = index(stoppedMs + 100), quietTo = index(resumedMs);
    ASSERT_LT(quietFrom, quietTo);
    ASSERT_LE(quietTo, a.size());
    EXPECT_LT(testsupport::RmsLevel(std::span(a).subspan(quietFrom, quietTo - quietFrom)), 0.005)
        << "still sounding after the stop";
}

TEST_F(AudioLayerTest, DeadHandlesAreRefusedAndHarmNoOtherStream)
{
    const uint32_t live = open(path("long.wav"));
    const uint32_t freed = open(path("tone1000.wav"));
    ASSERT_NE(live, 0u);
    ASSERT_NE(freed, 0u);
    ASSERT_TRUE(BASS_StreamFree(freed));
    ASSERT_TRUE(BASS_ChannelPlay(live, false));

    for (uint32_t h : {0u, freed, 0xDEADBEEFu}) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(BASS_ChannelPlay(h, false));
        EXPECT_FALSE(BASS_ChannelStop(h));
        EXPECT_EQ(BASS_ChannelIsActive(h), kAudioInactive);
        EXPECT_EQ(BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, nullptr), 0u);
        EXPECT_FALSE(BASS_StreamFree(h));
    }
    EXPECT_EQ(BASS_ChannelIsActive(live), kAudioPlaying);
    BASS_StreamFree(live);
    EXPECT_EQ(BASS_ChannelIsActive(live), kAudioInactive);
}

TEST_F(AudioLayerTest, StreamsNeedAReadyDevice)
{
    for (uint32_t device : {0u, 250u}) {
        BASS_SetDevice(device);
        EXPECT_EQ(BASS_StreamCreateFile(false, path("tone1000.wav").c_str(), 0, 0, 0), 0u) << device;
        EXPECT_STRNE(AudioLastError(), "");
    }
}

// A silent output costs the machine all the same, so it is closed after a few
// quiet seconds; the next stream opens it again and is heard whole.
TEST_F(AudioLayerTest, AQuietOutputClosesAndTheNextStreamOpensItAgain)
{
    const uint32_t held = open(path("tone1000.wav"), deviceB);
    ASSERT_NE(held, 0u);
    const Timings &t = Timings::current();
    std::this_thread::sleep_for(2 * t.closeWhenQuietFor + 2 * t.quietCheck); // past the close of a quiet one
    EXPECT_GE(serverPlaybackStreams(), 1) << "a stream waiting to start keeps its output open";
    ASSERT_TRUE(BASS_StreamFree(held));

    const auto deadline = Clock::now() + 10s;
    while (serverPlaybackStreams() != 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(200ms);
    ASSERT_EQ(serverPlaybackStreams(), 0) << "quiet outputs are still open";
    AudioDeviceInfo info;
    ASSERT_TRUE(BASS_GetDeviceInfo(deviceB, &info));
    EXPECT_TRUE(info.flags & kAudioDeviceInitialised) << "closing is no concern of the caller";

    record();
    const uint32_t h = open(path("tone1000.wav"), deviceB);
    ASSERT_NE(h, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(h, false));
    EXPECT_GE(serverPlaybackStreams(), 1);
    ASSERT_TRUE(waitFor(ended, 1, 5s));
    std::this_thread::sleep_for(300ms);
    const auto b = onB.stop();
    onA.stop();
    // The whole second of tone, not a clipped start.
    const auto loud = testsupport::FirstLoudSample(b, 0.05);
    ASSERT_TRUE(loud.has_value());
    const auto window = std::span(b).subspan(*loud, std::min<size_t>(b.size() - *loud, MonitorRecorder::kRate * 9 / 10));
    EXPECT_GT(ToneLevel(window, 1000), 0.05);
    EXPECT_TRUE(BASS_StreamFree(h));
}

// USB speakers unplugged and plugged in again: while the sink is gone its
// device says so and takes no stream, and what played on it ends; once back
// it keeps its number and is heard again, without a new BASS_Init.
TEST_F(AudioLayerTest, AnOutputThatGoesAwayAndComesBackPlaysAgain)
{
    const uint32_t playing = open(path("long.wav"), deviceB);
    ASSERT_NE(playing, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(playing, kAudioSyncEnd, 0, countEnd, &ended);
    ASSERT_TRUE(BASS_ChannelPlay(playing, false));
    std::this_thread::sleep_for(500ms);
    ASSERT_NO_FATAL_FAILURE(unloadSinkB());

    AudioDeviceInfo info;
    const auto gone = [&] { return BASS_GetDeviceInfo(deviceB, &info) && !(info.flags & kAudioDeviceEnabled); };
    auto deadline = Clock::now() + 5s;
    while (!gone() && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(gone()) << "the device stays listed at its number, not enabled";
    EXPECT_EQ(QString::fromUtf8(info.name), soundEnvironment->server()->descriptionB());
    EXPECT_EQ(open(path("tone1000.wav"), deviceB), 0u);
    EXPECT_EQ(QString::fromUtf8(AudioLastError()), soundEnvironment->server()->descriptionB() + QStringLiteral(" is not connected"));
    EXPECT_FALSE(BASS_SetDevice(deviceB));
    EXPECT_TRUE(waitFor(ended, 1, 5s)) << "a sound on the vanished output ends, not plays forever";
    EXPECT_EQ(BASS_ChannelIsActive(playing), kAudioInactive);
    AudioChannelFate fate;
    ASSERT_TRUE(AudioChannelGetFate(playing, &fate));
    EXPECT_EQ(fate.cutShort.EnglishUtf8(), "its output " + soundEnvironment->server()->descriptionB().toStdString() + " went away")
        << "it ended before the end of its file, and says why";
    EXPECT_NEAR(double(fate.endUs - fate.startUs) / 1000.0, 500.0, 400.0) << "after about as long as it was heard";
    EXPECT_TRUE(BASS_StreamFree(playing));

    ASSERT_NO_FATAL_FAILURE(loadSinkB());
    deadline = Clock::now() + 5s;
    while (!BASS_SetDevice(deviceB) && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(BASS_GetDeviceInfo(deviceB, &info));
    EXPECT_TRUE(info.flags & kAudioDeviceEnabled);

    std::vector<int16_t> b;
    ASSERT_NO_FATAL_FAILURE(playWholeOnB(path("tone1000.wav"), &b));
    EXPECT_GT(ToneLevel(b, 1000), kHeardAgain) << "heard on the output that came back";
}

// The sound server restarted (an update, a crash, a login that starts it
// late): while it is away nothing opens and the reason says so; the first
// stream after it is back plays on the same device numbers.
TEST_F(AudioLayerTest, ASoundServerStartedAgainIsUsedAgain)
{
    testsupport::PrivateSoundServer &server = *soundEnvironment->server();
    server.stop();
    EXPECT_EQ(open(path("tone1000.wav"), deviceB), 0u);
    EXPECT_TRUE(QString::fromUtf8(AudioLastError()).contains(QStringLiteral("sound server"))) << AudioLastError();
    AudioDeviceInfo info;
    EXPECT_FALSE(BASS_GetDeviceInfo(1, &info)) << "no server, no output";

    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    uint32_t h = 0;
    const auto deadline = Clock::now() + 10s;
    while (!(h = open(path("tone1000.wav"), deviceB)) && Clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    ASSERT_NE(h, 0u) << AudioLastError();
    ASSERT_TRUE(BASS_GetDeviceInfo(deviceB, &info));
    EXPECT_EQ(QString::fromUtf8(info.name), server.descriptionB()) << "the same number, the same output";
    BASS_StreamFree(h);

    std::vector<int16_t> b;
    ASSERT_NO_FATAL_FAILURE(playWholeOnB(path("tone1000.wav"), &b));
    EXPECT_GT(ToneLevel(b, 1000), kHeardAgain);
}

// A bell armed for a coming second outlives its output going and coming back
// in the seconds before it (a sink reloaded, speakers replugged): once the
// output is back, it is heard on its moment.
TEST_F(AudioLayerTest, AnArmedStreamOutlivesItsOutputGoingAndComingBack)
{
    const uint32_t h = open(path("tone1000.wav"), deviceB);
    ASSERT_NE(h, 0u) << AudioLastError();
    std::atomic<int> ended{0};
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
    const qint64 dueMs = QDateTime::currentMSecsSinceEpoch() + 6000;
    ASSERT_TRUE(AudioChannelPlayAt(h, dueMs * 1000));

    ASSERT_NO_FATAL_FAILURE(unloadSinkB());
    AudioDeviceInfo info;
    const auto enabled = [&] { return BASS_GetDeviceInfo(deviceB, &info) && (info.flags & kAudioDeviceEnabled); };
    auto deadline = Clock::now() + 5s;
    while (enabled() && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(enabled());
    ASSERT_NO_FATAL_FAILURE(loadSinkB());
    deadline = Clock::now() + 5s;
    while (!enabled() && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(enabled());
    EXPECT_EQ(ended.load(), 0) << "the armed bell ended with its output";
    record();
    ASSERT_LT(QDateTime::currentMSecsSinceEpoch(), dueMs - 500) << "the output took too long to come back";
    ASSERT_TRUE(waitFor(ended, 1, 10s));
    std::this_thread::sleep_for(300ms);
    const auto b = onB.stop();
    onA.stop();
    const auto loud = testsupport::FirstLoudSample(b, 0.05);
    ASSERT_TRUE(loud.has_value()) << "the armed bell was not heard";
    EXPECT_NEAR(double(onB.timeOfSample(*loud).toMSecsSinceEpoch() - dueMs), 0.0, 100.0);
    BASS_StreamFree(h);
}

// A change of outputs is read in the background: a server that hangs just
// after one holds up no caller (a bell at its tick, the window), who goes by
// the list as it stood; the change is taken in once the server answers.
TEST_F(AudioLayerTest, NoCallerWaitsForAHungServerToListItsOutputs)
{
    testsupport::PrivateSoundServer &server = *soundEnvironment->server();
    AudioDeviceInfo info;
    const auto enabled = [&] { return BASS_GetDeviceInfo(deviceB, &info) && (info.flags & kAudioDeviceEnabled); };
    ASSERT_TRUE(enabled());
    ASSERT_NO_FATAL_FAILURE(unloadSinkB());
    std::this_thread::sleep_for(50ms); // its notice of the change is in
    server.hold(true);
    auto release = qScopeGuard([&] { server.hold(false); });
    const auto start = Clock::now();
    for (int i = 0; i < 3; ++i) {
        BASS_SetDevice(deviceB);
        BASS_GetDeviceInfo(deviceB, &info);
    }
    EXPECT_LT(Clock::now() - start, 1s) << "a caller waited for the hung server";
    server.hold(false);
    release.dismiss();
    auto deadline = Clock::now() + 5s;
    while (enabled() && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(enabled()) << "the change is taken in once the server answers";
    ASSERT_NO_FATAL_FAILURE(loadSinkB());
    deadline = Clock::now() + 5s;
    while (!enabled() && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(enabled());
}

// An output that the server ends again and again while its sink stays
// listed (a failing device) is given up after a few tries: a bell armed on it
// ends, saying why, instead of waiting for ever; a later sound opens it again.
TEST_F(AudioLayerTest, AnOutputThatKeepsFailingIsGivenUp)
{
    testsupport::PrivateSoundServer &server = *soundEnvironment->server();
    const uint32_t h = open(path("tone1000.wav"), deviceB);
    ASSERT_NE(h, 0u) << AudioLastError();
    ASSERT_TRUE(AudioChannelPlayAt(h, (QDateTime::currentMSecsSinceEpoch() + 30000) * 1000));
    int killed = 0;
    const auto deadline = Clock::now() + 20s;
    while (BASS_ChannelIsActive(h) != kAudioInactive && Clock::now() < deadline) {
        killed += std::max(0, server.killPlaybackOn(server.sinkB()));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(killed, 3);
    ASSERT_EQ(BASS_ChannelIsActive(h), kAudioInactive) << "the armed bell waits for ever on an output that keeps failing";
    AudioChannelFate fate;
    ASSERT_TRUE(AudioChannelGetFate(h, &fate));
    EXPECT_EQ(fate.startUs, 0) << "never heard";
    EXPECT_TRUE(fate.cutShort.English()
                    .startsWith(QStringLiteral("its output ") + server.descriptionB() + QStringLiteral(" keeps failing")))
        << fate.cutShort;
    EXPECT_TRUE(BASS_StreamFree(h));

    std::vector<int16_t> b;
    ASSERT_NO_FATAL_FAILURE(playWholeOnB(path("tone1000.wav"), &b));
    EXPECT_GT(ToneLevel(b, 1000), kHeardAgain) << "a later sound opens it again";
}

TEST_F(AudioLayerTest, AStreamMayBeFreedFromItsOwnEndSync)
{
    const uint32_t h = open(path("bell.wav"));
    ASSERT_NE(h, 0u);
    static std::atomic<int> freedInside{0};
    freedInside = 0;
    BASS_ChannelSetSync(h, kAudioSyncEnd, 0,
                        [](uint32_t, uint32_t channel, uint32_t, void *) {
                            freedInside = BASS_StreamFree(channel) ? 1 : -1;
                        },
                        nullptr);
    BASS_ChannelPlay(h, false);
    ASSERT_TRUE(waitFor(freedInside, 1, 5s));
    EXPECT_EQ(freedInside.load(), 1);
    EXPECT_EQ(BASS_ChannelIsActive(h), kAudioInactive);
}

TEST_F(AudioLayerTest, NamesInUtf16AndWithColonsOpen)
{
    const QString odd = media->filePath(QString::fromUtf16(u"Zvon\u010Dek: \u2603 \U0001F514.wav"));
    ASSERT_TRUE(QFile::copy(media->filePath(QStringLiteral("bell.wav")), odd));
    BASS_SetDevice(kDefaultDevice);
    const uint32_t h = BASS_StreamCreateFile(false, odd.utf16(), 0, 0, kAudioStreamUnicode);
    EXPECT_NE(h, 0u) << AudioLastError();
    BASS_StreamFree(h);
}

TEST_F(AudioLayerTest, EachCreatorOpensOnlyItsOwnContainers)
{
    BASS_SetDevice(kDefaultDevice);
    const std::string wav = path("bell.wav");
    EXPECT_EQ(BASS_WMA_StreamCreateFile(false, wav.c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(BASS_FLAC_StreamCreateFile(false, wav.c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(BASS_MP4_StreamCreateFile(false, wav.c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(BASS_StreamCreateFile(false, path("bell.flac").c_str(), 0, 0, 0), 0u);
    // Said so that a user knows what to do, not as FFmpeg's "Invalid argument".
    EXPECT_EQ(std::string(AudioLastError()),
              path("bell.flac") + " holds FLAC sound, which Tavolin plays only from a file whose name ends in .flac");
    const std::string text = testsupport::WriteBytes(media->path(), QStringLiteral("text.wav"), "no sound").toStdString();
    EXPECT_EQ(BASS_StreamCreateFile(false, text.c_str(), 0, 0, 0), 0u);
    EXPECT_EQ(std::string(AudioLastError()).rfind(text + " is not a sound file that Tavolin can read (", 0), 0u)
        << AudioLastError();
}

// A file whose format changes in the middle (chained Ogg, MP3 frames of
// another layout or rate after the first) plays to its end, second part heard.
TEST_F(AudioLayerTest, AFileWhoseFormatChangesPlaysToItsEnd)
{
    struct Part {
        int rate;
        int channels;
    };
    struct Case {
        const char *file;
        const char *codec;
        Part first, second;
    };
    // The test server's outputs run at 48 kHz: parts at that rate need no
    // resampling, so the resampler holds nothing when the layout changes.
    const Case cases[] = {
        {"layout.mp3", "libmp3lame", {48000, 1}, {48000, 2}},
        {"rate.mp3", "libmp3lame", {22050, 1}, {44100, 2}},
        {"chained.ogg", "libvorbis", {22050, 1}, {44100, 2}},
        {"layout.ogg", "libvorbis", {48000, 2}, {48000, 1}},
    };
    record();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QString error;
        QByteArray joined;
        for (const auto &[part, freq] : {std::pair{c.first, 440.0}, std::pair{c.second, 1250.0}}) {
            const QString name = QStringLiteral("part%1-%2").arg(freq).arg(QString::fromLatin1(c.file));
            const QString made = testsupport::MakeTone(media->path(), name, freq, kToneSeconds, part.rate,
                                                       part.channels, {QStringLiteral("-c:a"), QString::fromLatin1(c.codec)}, &error);
            ASSERT_FALSE(made.isEmpty()) << error.toStdString();
            joined += testsupport::ReadFile(made);
        }
        const std::string file =
            testsupport::WriteBytes(media->path(), QString::fromLatin1(c.file), joined).toStdString();
        const uint32_t h = open(file);
        ASSERT_NE(h, 0u) << AudioLastError();
        std::atomic<int> ended{0};
        BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
        const auto started = Clock::now();
        ASSERT_TRUE(BASS_ChannelPlay(h, false));
        ASSERT_TRUE(waitFor(ended, 1, 5s));
        EXPECT_GT(std::chrono::duration<double>(Clock::now() - started).count(), 2 * kToneSeconds - 0.25)
            << "ended before its second part";
        BASS_StreamFree(h);
    }
    std::this_thread::sleep_for(300ms);
    const auto a = onA.stop();
    onB.stop();
    EXPECT_GT(ToneLevel(a, 1250), 10 * ToneLevel(a, kSilentBin)) << "the second parts were heard";
}

// Damaged files open as nothing, or play what they hold and end; never a
// crash or a hang.
TEST_F(AudioLayerTest, DamagedFilesNeverCrashOrHang)
{
    auto bytes = [](const char *name) { return testsupport::ReadFile(media->filePath(QString::fromLatin1(name))); };
    QByteArray noise(64 * 1024, '\0');
    uint32_t x = 12345;
    for (char &c : noise) {
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    const QByteArray wav = bytes("bell.wav"), mp3 = bytes("bell.mp3"), flac = bytes("bell.flac"),
                     mp4 = bytes("bell.mp4"), ogg = bytes("bell.ogg");
    struct Case {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"empty.mp3", {}},
        {"empty.wav", {}},
        {"noise.mp3", noise},
        {"noise.wav", noise},
        {"noise.flac", noise},
        {"noise.ogg", noise},
        {"header-only.wav", wav.left(44)},
        {"truncated.wav", wav.left(wav.size() / 2)},
        {"truncated.mp3", mp3.left(mp3.size() / 2)},
        {"truncated.flac", flac.left(flac.size() / 2)},
        {"truncated.ogg", ogg.left(ogg.size() / 2)},
        {"truncated.mp4", mp4.left(mp4.size() / 2)},
        {"corrupt-middle.mp3", mp3.left(mp3.size() / 3) + noise.left(4096) + mp3.mid(mp3.size() / 2)},
        {"flac-inside.wav", flac},
        {"text.ogg", QByteArray("this is not a sound\n")},
        {"playlist.mp3", QByteArray("#EXTM3U\n#EXTINF:1,\n/etc/passwd\n")},
        // A header claiming 524 MHz: the resampler would want gigabytes.
        {"absurd-rate.wav", wav.left(24) + QByteArray("\x3e\x00\x40\x1f", 4) + wav.mid(28)},
        // And one of 1 Hz: made up to the output's rate, each frame would
        // want hundreds of megabytes.
        {"one-hertz.wav", wav.left(24) + QByteArray("\x01\x00\x00\x00", 4) + wav.mid(28)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = testsupport::WriteBytes(media->path(), QString::fromLatin1(c.name), c.content);
        ASSERT_FALSE(file.isEmpty());
        const std::string name = file.toStdString();
        BASS_SetDevice(kDefaultDevice);
        uint32_t h = 0;
        if (name.ends_with(".flac"))
            h = BASS_FLAC_StreamCreateFile(false, name.c_str(), 0, 0, 0);
        else if (name.ends_with(".mp4"))
            h = BASS_MP4_StreamCreateFile(false, name.c_str(), 0, 0, 0);
        else
            h = BASS_StreamCreateFile(false, name.c_str(), 0, 0, 0);
        if (h == 0) {
            EXPECT_STRNE(AudioLastError(), "") << "a refusal says why";
            if (name.ends_with("flac-inside.wav")) {
                EXPECT_EQ(std::string(AudioLastError()),
                          name + " holds FLAC sound, which Tavolin plays only from a file whose name ends in .flac");
            }
            continue;
        }
        EXPECT_FALSE(name.ends_with("absurd-rate.wav") || name.ends_with("one-hertz.wav"))
            << "an impossible format is refused";
        std::atomic<int> ended{0};
        BASS_ChannelSetSync(h, kAudioSyncEnd, 0, countEnd, &ended);
        BASS_ChannelPlay(h, false);
        EXPECT_TRUE(waitFor(ended, 1, 10s)) << "played what it could, then ended";
        // One whose header promises the whole tone ends told as cut short.
        if (name.ends_with("truncated.wav") || name.ends_with("truncated.flac") || name.ends_with("truncated.mp3")) {
            AudioChannelFate fate;
            ASSERT_TRUE(AudioChannelGetFate(h, &fate));
            // Of the 0.6 s tone; MP3 counts its encoder's padding too.
            EXPECT_TRUE(fate.cutShort.EnglishUtf8().starts_with("its file ended after 0.3 s of the 0.")) << fate.cutShort;
        }
        EXPECT_TRUE(BASS_StreamFree(h));
    }
}

} // namespace
