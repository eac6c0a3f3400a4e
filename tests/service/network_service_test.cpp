// The service on a machine without a sound server, ringing the IP speakers
// its file declares: in a network of the test's own, the real program sends
// each bell so that it is heard on its second.

#include "fixtures.h"
#include "private_network.h"
#include "running_program.h"
#include "engine/ticker.h"
#include "tone.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// One G.711 µ-law byte as a sample.
int MuLaw(uint8_t Byte)
{
    // The byte is inverted first, since µ-law is sent with its bits flipped. 0xFF becomes 0 and
    // gives (132 << 0) - 132 = 0, silence; 0x80 becomes 0x7F and gives ((120 + 132) << 7) - 132 =
    // 32124, the positive peak.
    const uint8_t u = ~Byte;
    const int magnitude = ((((u & 0x0F) << 3) + 0x84) << ((u & 0x70) >> 4)) - 0x84;
    return (u & 0x80) ? -magnitude : magnitude;
}

// When the first loud sample left: its packet's arrival and its place in it.
std::optional<int64_t> FirstLoudUs(const std::vector<testsupport::RtpPacket> &Packets)
{
    // Takes the packets in the order given and counts one payload byte as one sample, which holds
    // for PCMU in mono. A loud byte at index 80 left 80 * 125 = 10000 µs after the first sample of
    // its packet.
    for (const testsupport::RtpPacket &p : Packets)
        for (size_t i = 0; i < p.payload.size(); ++i)
            if (std::abs(MuLaw(p.payload[i])) > 2000)
                return p.arrivedUs + int64_t(i) * 125; // 8000 samples a second
    return std::nullopt;
}

TEST(NetworkServiceTest, WithoutASoundServerTheServiceRingsItsNetworkOutputsOnTheSecond)
{
    if (!testsupport::PrivateNetworkProblem().empty())
        GTEST_SKIP() << "No network of its own to send in: " << testsupport::PrivateNetworkProblem();
    // The bell is stored as a second of today, so it must not fall past midnight. The 60 has to
    // stay above `ahead` plus the time spent making the tone.
    testsupport::AwayFromMidnight(60);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QString error;
    const QString tone = testsupport::MakeTone(home.path(), QStringLiteral("bell.wav"), 1000, 0.5, 48000, 1, {}, &error);
    ASSERT_FALSE(tone.isEmpty()) << error.toStdString();

    const int ahead = TTicker::PrepareAheadSeconds() + 3;
    // Rounds down to a whole second before adding, because an event is timed in whole seconds.
    // With `ahead` at 8, a clock at 1000700 ms gives 1008000 ms, 7.3 seconds away.
    const qint64 dueMs = (QDateTime::currentMSecsSinceEpoch() / 1000 + ahead) * 1000;
    const int second = QDateTime::fromMSecsSinceEpoch(dueMs).time().msecsSinceStartOfDay() / 1000;
    const QString file = home.filePath(QStringLiteral("school.xml"));
    // All seven weekdays are set, so the bell is due on whatever day the test runs. "Gym" has an
    // address outside the multicast range on purpose: the log is searched for its refusal below,
    // while "Building B" still has to ring.
    testsupport::WriteFile(
        file, "<Schedule><Settings><NetworkOutputs>"
              "<Multicast Name=\"Building B\" Address=\"239.255.0.21\" Port=\"51010\" Codec=\"PCMU\" "
              "Interface=\"127.0.0.1\" DelayMs=\"40\"/>"
              "<Multicast Name=\"Gym\" Address=\"10.1.2.3\" Port=\"51012\"/>"
              "</NetworkOutputs></Settings><Events>"
              "<Event TimeSeconds=\"" + QByteArray::number(second) +
              "\" Name=\"Bell\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" "
              "AudioFile=\"" + tone.toUtf8() + "\"><Output Name=\"Building B\"/></Event>"
              "</Events></Schedule>");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these the program finds no display and no PipeWire server named by the environment,
    // and its log keeps the default message format that the checks below search.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_MESSAGE_PATTERN", "PIPEWIRE_REMOTE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tavolin/native"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

    // Listens before the program starts, so that a packet sent too early is seen as well.
    testsupport::RtpListener listener("239.255.0.21", 51010);
    ASSERT_TRUE(listener.ok());
    testsupport::RunningProgram program(QStringLiteral(TAVOLIN_SERVICE_EXE), env);
    program.start({QStringLiteral("--config"), file});
    ASSERT_TRUE(program.logged("Running 1 event from")) << program.log();
    // Collects until 1.5 seconds after the due second, in microseconds, which leaves room for the
    // whole half-second tone.
    const auto packets = listener.collectUntil((dueMs + 1500) * 1000);
    ASSERT_TRUE(program.logged("Rang Bell", 5000)) << program.log();

    ASSERT_FALSE(packets.empty()) << program.log();
    const std::optional<int64_t> loudUs = FirstLoudUs(packets);
    ASSERT_TRUE(loudUs) << packets.size() << " packets, none loud";
    std::printf("The first loud sample left %+.2f ms from its second less the speakers' 40 ms\n",
                double(*loudUs) / 1000.0 - double(dueMs - 40));
    // The speakers play 40 ms after they receive, so the sound has to leave 40 ms before the due
    // second. The tolerance accepts anything from 80 ms before that second up to the second
    // itself.
    EXPECT_NEAR(double(*loudUs) / 1000.0, double(dueMs - 40), 40.0)
        << "heard on its second: sent the speakers' delay ahead of it";
    EXPECT_GT(packets.front().arrivedUs / 1000, dueMs - 1000) << "nothing is sent long before a bell";
    const std::string log = program.log();
    // A count of exactly one fails both when the message is missing and when it is repeated.
    for (const char *once : {"only the network outputs can play", "Gym: 10.1.2.3 is not a multicast address"}) {
        const QString all = QString::fromStdString(log);
        EXPECT_EQ(all.count(QLatin1String(once)), 1) << once << "\n" << log;
    }
    program.process().terminate();
    EXPECT_TRUE(program.process().waitForFinished(5000)) << program.log();
}

} // namespace
