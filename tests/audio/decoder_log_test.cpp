// What FFmpeg says while it reads a damaged file reaches our log under
// tavolin.audio, one clean line per message, from the decoding thread; and
// switching the category off silences it. A file that shows no sound in its
// first megabytes is refused before the rest of it is read.

#include "audio/decoder.h"
#include "fixtures.h"
#include "audio/sample_ring.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <thread>

namespace {

class DecoderLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        const QString tone = testsupport::MakeTone(dir.path(), QStringLiteral("tone.mp3"), 440, 3, 44100, 1,
                                                   {QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}, &error);
        ASSERT_FALSE(tone.isEmpty()) << error.toStdString();
        const QByteArray mp3 = testsupport::ReadFile(tone);
        ASSERT_FALSE(mp3.isEmpty());
        // Its middle third overwritten with noise: frames FFmpeg complains of.
        QByteArray noise(mp3.size() / 3, '\0');
        uint32_t x = 12345;
        for (char &c : noise) {
            x = x * 1664525u + 1013904223u;
            c = char(x >> 24);
        }
        damaged = testsupport::WriteBytes(dir.path(), QStringLiteral("damaged.mp3"),
                                          mp3.left(mp3.size() / 3) + noise + mp3.mid(2 * mp3.size() / 3));
        ASSERT_FALSE(damaged.isEmpty());
    }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    // Opens and decodes the file to its end on a thread of its own, as a
    // stream's decoder runs.
    void decodeOnAThread()
    {
        std::thread reader([this] {
            Decoder decoder;
            TMessage error;
            ASSERT_TRUE(decoder.open(damaged.toStdString(), AudioCreator::Plain, 48000, &error)) << error;
            SampleRing ring(8192);
            std::vector<float> out(ring.capacity());
            for (int rounds = 0; rounds < 10000; ++rounds) {
                const bool ended = decoder.fill(ring);
                ring.mixInto(out.data(), ring.available());
                if (ended)
                    return;
            }
            ADD_FAILURE() << "never ended";
        });
        reader.join();
    }

    QTemporaryDir dir;
    QString damaged;
};

TEST_F(DecoderLogTest, FfmpegsComplaintsArriveAsOurLinesFromTheDecodingThread)
{
    testsupport::LogCapture log;
    decodeOnAThread();
    const QStringList lines = log.lines("tavolin.audio");
    ASSERT_FALSE(lines.isEmpty()) << "FFmpeg said nothing of a damaged file";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("warning [")) || lines[i].startsWith(QStringLiteral("info ")))
            << "an error as a warning, naming the part of FFmpeg that spoke";
        EXPECT_FALSE(lines[i].endsWith(u'\n') || lines[i].endsWith(u'\r')) << "one line, no empty ones after it";
        EXPECT_FALSE(lines[i].contains(u'\n'));
        if (i > 0) {
            EXPECT_NE(lines[i], lines[i - 1]) << "a message said at every packet is said once and counted";
        }
    }
}

// A file refused at every tick while its bell comes closer (FLAC named
// .wav) has FFmpeg say the same each time, from another address: said once.
TEST_F(DecoderLogTest, TheSameComplaintAtEveryOpeningIsSaidOnce)
{
    QString error;
    const QString flac = testsupport::MakeTone(dir.path(), QStringLiteral("tone.flac"), 440, 1, 44100, 1, {}, &error);
    ASSERT_FALSE(flac.isEmpty()) << error.toStdString();
    const QString named = testsupport::WriteBytes(dir.path(), QStringLiteral("bell.wav"), testsupport::ReadFile(flac));
    testsupport::LogCapture log;
    for (int i = 0; i < 5; ++i) {
        Decoder decoder;
        TMessage why;
        EXPECT_FALSE(decoder.open(named.toStdString(), AudioCreator::Plain, 48000, &why));
    }
    const QStringList lines = log.lines("tavolin.audio");
    EXPECT_EQ(lines.filter(QStringLiteral("whitelist")).size(), 1) << lines.join(u'\n').toStdString();
}

TEST_F(DecoderLogTest, SwitchedOffTheCategorySaysNothing)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavolin.audio.warning=false\ntavolin.audio.info=false"));
    testsupport::LogCapture log;
    decodeOnAThread();
    EXPECT_TRUE(log.lines("tavolin.audio").isEmpty()) << log.lines("tavolin.audio").join(u'\n').toStdString();
}

// A gigabyte of zeros named .mp3: FFmpeg would read and buffer all of it
// looking for a frame (256 MB and most of a minute for each bell that
// names it); it is refused once 32 MB showed no sound.
TEST_F(DecoderLogTest, AFileWithNoSoundInItsFirstMegabytesIsNotReadFurther)
{
    const QString zeros = dir.filePath(QStringLiteral("zeros.mp3"));
    {
        QFile file(zeros);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30)) << "a sparse file";
    }
    QElapsedTimer clock;
    clock.start();
    Decoder decoder;
    TMessage error;
    EXPECT_FALSE(decoder.open(zeros.toStdString(), AudioCreator::Plain, 48000, &error));
    EXPECT_TRUE(error.English().contains(QLatin1String("no sound in its first 32 MB"))) << error;
    std::cout << "refused in " << clock.elapsed() << " ms\n";
}

} // namespace
