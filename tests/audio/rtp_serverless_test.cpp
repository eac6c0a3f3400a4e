// A machine with no sound server still lists and rings its network outputs.

#include "audio/audio_library.h"
#include "fixtures.h"
#include "private_network.h"
#include "tone.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// No server where libpulse looks, set before the library's first call.
[[maybe_unused]] const int noServer = setenv("PULSE_SERVER", "unix:/nonexistent/tavolin/native", 1);

TEST(RtpServerlessTest, NetworkOutputsPlayWithoutASoundServer)
{
    // The tone is sent to a multicast group and read back in the same process, so the test needs a
    // network of its own; where it cannot have one, it is skipped rather than failed.
    if (!testsupport::PrivateNetworkProblem().empty())
        GTEST_SKIP() << "No network of its own to send in: " << testsupport::PrivateNetworkProblem();
    testsupport::LogCapture log;
    AudioDeviceInfo info;
    EXPECT_FALSE(BASS_GetDeviceInfo(1, &info)) << "no output at all yet";

    AudioNetworkOutput output;
    output.name = "Corridor";
    output.group = "239.255.0.9";
    output.port = 51000;
    output.interfaceAddress = "127.0.0.1";
    ASSERT_TRUE(AudioSetNetworkOutputs({output})) << AudioLastError();
    // Number 1 stays with the local output even though it cannot play: it is listed without the
    // enabled flag, and BASS_Init refuses it with a reason that names the sound server.
    ASSERT_TRUE(BASS_GetDeviceInfo(1, &info)) << "listed, so that the network outputs after it are found";
    EXPECT_EQ(info.kind, AudioOutputKind::Local);
    EXPECT_FALSE(info.flags & kAudioDeviceEnabled);
    EXPECT_FALSE(BASS_Init(1, 44100, 0, nullptr, nullptr));
    EXPECT_NE(std::string(AudioLastError()).find("sound server"), std::string::npos) << AudioLastError();
    uint32_t device = 0;
    // The listing ends at the first number that has no output, so a gap would hide whatever
    // follows it. With one network output set, the loop must leave its number, 2, in `device`.
    for (uint32_t n = 1; BASS_GetDeviceInfo(n, &info); ++n)
        if (info.kind == AudioOutputKind::Network)
            device = n;
    ASSERT_EQ(device, 2u);
    ASSERT_TRUE(BASS_GetDeviceInfo(device, &info));
    EXPECT_STREQ(info.id, "Corridor");
    EXPECT_TRUE(info.flags & kAudioDeviceEnabled);
    ASSERT_TRUE(BASS_Init(int(device), 44100, 0, nullptr, nullptr)) << AudioLastError();

    QTemporaryDir media;
    QString error;
    const std::string tone
        = testsupport::MakeTone(media.path(), QStringLiteral("tone.wav"), 1000, 0.3, 44100, 1, {}, &error)
              .toStdString();
    ASSERT_FALSE(tone.empty()) << error.toStdString();
    testsupport::RtpListener listener(output.group.c_str(), output.port);
    ASSERT_TRUE(listener.ok());
    const uint32_t h = AudioStreamCreateFileOn(device, AudioCreator::Plain, tone.c_str(), 0);
    ASSERT_NE(h, 0u) << AudioLastError();
    // Rounds up to a whole second that lies 1000 to 1999 ms ahead: at 10300 ms, 12299 / 1000 *
    // 1000 gives 12000. This leaves time for packets that go out before the due moment.
    const int64_t dueMs = (QDateTime::currentMSecsSinceEpoch() + 1999) / 1000 * 1000;
    ASSERT_TRUE(AudioChannelPlayAt(h, dueMs * 1000));
    const auto packets = listener.collectUntil((dueMs + 1000) * 1000);
    BASS_StreamFree(h);
    ASSERT_GT(packets.size(), 10u);
    // Arrival is in microseconds and the due time in milliseconds, hence the division. The first
    // packet may come 60 to 140 ms early.
    EXPECT_NEAR(double(packets.front().arrivedUs / 1000 - dueMs), -100.0, 40.0) << "a little before its second";
    EXPECT_EQ(log.lines("tavolin.audio").filter(QStringLiteral("only the network outputs can play")).size(), 1)
        << log.lines().join(u'\n').toStdString();
}

} // namespace
