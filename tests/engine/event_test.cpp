// TEvent and stream opening against the recording audio double.

#include "fixtures.h"
#include "engine/audio_stream.h"
#include "engine/event.h"
#include "audio/recording_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

namespace {

using Calls = std::vector<std::string>;

// One status report as the listener received it. The defaulted comparison lets a test check a
// whole vector of reports at once, so an extra, missing or reordered report fails it.
struct Heard {
    int32_t uid;
    TCueStatus status;
    bool onUiThread;
    bool operator==(const Heard &) const = default;
};

// The events are locals of the test bodies, so they are destroyed before the fixture's members.
// The stream that an event frees on destruction is therefore still recorded by a living audio
// double.
class EventTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on paths in a folder
    // that was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // An existing file; the double never reads it.
    QString file(const QString &name) { return testsupport::WriteBytes(dir.path(), name, {}); }

    // Reports from every event passed here land in the same vector, so a test that listens to
    // several events in turn clears it between them. The thread is compared inside the callback,
    // which records where the report was delivered rather than where the change began.
    void listen(TEvent &e)
    {
        e.SetOnStatusChange([this](int32_t uid, TCueStatus status) {
            heard.push_back({uid, status, QThread::currentThread() == qApp->thread()});
        });
    }

    std::string created(const QString &path) const
    {
        return "BASS_StreamCreateFile(" + path.toStdString() + ", 0x80000000)";
    }

    RecordingAudioBackend audio;
    QTemporaryDir dir;
    std::vector<Heard> heard;
};

TEST_F(EventTest, FreshEventIsEmptyAndUnnumbered)
{
    TEvent e;
    EXPECT_EQ(e.UID(), -1);
    EXPECT_EQ(e.Status(), csStopped);
    EXPECT_EQ(e.Stream(), 0u);
    EXPECT_EQ(e.TimeSeconds, 0u);
    EXPECT_FALSE(e.Mon || e.Tue || e.Wed || e.Thu || e.Fri || e.Sat || e.Sun);
    EXPECT_TRUE(e.Name().isEmpty());
    EXPECT_TRUE(e.AudioFile.isEmpty());
    EXPECT_EQ(e.AudioDevice, 0);
}

// Trimming goes by character code, not by what Unicode calls a space. QString::trimmed() could not
// replace it, because that also strips the no-break space and U+2003.
TEST_F(EventTest, NameDropsOnlyCharactersBelow33AtBothEnds)
{
    struct Case {
        QString given, stored;
    };
    // In the third case codes 1, 31 and 32 go from the front and 32, 13 and 10 from the back,
    // which leaves "Bell". The fourth shows that a double space inside the name stays.
    const Case cases[] = {
        {QStringLiteral("  Bell\t"), QStringLiteral("Bell")},
        {QStringLiteral("    "), QString()},
        {QString::fromUtf16(u"\u0001\u001F Bell \r\n"), QStringLiteral("Bell")},
        {QStringLiteral("First  bell"), QStringLiteral("First  bell")},
        // No-break spaces are not below 33: they stay.
        {QString::fromUtf16(u"\u00A0Bell\u00A0"), QString::fromUtf16(u"\u00A0Bell\u00A0")},
        {QString::fromUtf16(u"\u2003Bell"), QString::fromUtf16(u"\u2003Bell")},
    };
    TEvent e;
    for (const Case &c : cases) {
        e.SetName(c.given);
        EXPECT_EQ(e.Name(), c.stored) << c.given.toStdString();
    }
}

TEST_F(EventTest, ListenerHearsEachChangeOnce)
{
    TEvent e;
    listen(e);
    // A new event is already csStopped, so this is no change and must stay silent.
    e.SetStatus(csStopped);
    EXPECT_TRUE(heard.empty());
    e.SetStatus(csPaused);
    e.SetStatus(csPaused);
    e.SetStatus(csStopped);
    EXPECT_EQ(heard, (std::vector<Heard>{{-1, csPaused, true}, {-1, csStopped, true}}));
}

// Covers the full call sequence of a successful Play. The files are empty, so nothing but the
// extension can decide the creator function, and its letter case must not matter.
TEST_F(EventTest, PlayOpensByExtensionOnTheEventsDevice)
{
    struct Case {
        QString name;
        int32_t device;
        std::string creator;
        std::string selected;
    };
    // The library's device number is the event's plus one: 0 selects 1, 2 selects 3, and -1
    // selects 0.
    const Case cases[] = {
        {QStringLiteral("Bell.WAV"), 0, "BASS_StreamCreateFile", "AudioDeviceReady(1)"},
        {QStringLiteral("bell.aiff"), 2, "BASS_StreamCreateFile", "AudioDeviceReady(3)"},
        {QStringLiteral("bell.Mp3"), 0, "BASS_StreamCreateFile", "AudioDeviceReady(1)"},
        {QStringLiteral("bell.ogg"), 0, "BASS_StreamCreateFile", "AudioDeviceReady(1)"},
        {QStringLiteral("bell.FLAC"), 1, "BASS_FLAC_StreamCreateFile", "AudioDeviceReady(2)"},
        {QStringLiteral("bell.wMa"), 0, "BASS_WMA_StreamCreateFile", "AudioDeviceReady(1)"},
        {QStringLiteral("bell.mp4"), 0, "BASS_MP4_StreamCreateFile", "AudioDeviceReady(1)"},
        {QStringLiteral("bell.wav"), -1, "BASS_StreamCreateFile", "AudioDeviceReady(0)"},
    };
    for (const Case &c : cases) {
        TEvent e;
        listen(e);
        e.AudioFile = file(c.name);
        e.AudioDevice = c.device;
        // The event of the previous round freed its stream when it went out of scope. Without
        // this, that call would head the list compared below.
        audio.clearCalls();
        heard.clear();
        ASSERT_TRUE(e.Play()) << c.name.toStdString() << ": " << e.LastError();
        // The handle is known only once Play has created the stream, so the expected calls are put
        // together afterwards.
        const std::string h = std::to_string(audio.lastHandle());
        // The order matters as much as the calls. Play frees the old handle even when it is 0,
        // readies the device before creating on it, and sets the sync before starting, so that
        // even a very short sound cannot end unnoticed.
        EXPECT_EQ(audio.calls(), (Calls{"BASS_StreamFree(0)", c.selected,
                                        c.creator + "(" + e.AudioFile.toStdString() + ", 0x80000000)",
                                        "BASS_ChannelSetSync(" + h + ", 2)",
                                        "BASS_ChannelPlay(" + h + ", false)"}));
        EXPECT_EQ(e.Status(), csPlaying);
        EXPECT_EQ(e.Stream(), audio.lastHandle());
        EXPECT_EQ(heard, (std::vector<Heard>{{-1, csPlaying, true}}));
    }
}

// Similar names do not count: .m4a is refused although .mp4 opens. The device is readied before
// the kind is judged, so that one call is still recorded.
TEST_F(EventTest, KindsThatOpenNothingMakeNoCreatorCall)
{
    for (const char *name : {"jingle.m4a", "a.avi", "a.mid", "a.mov", "a.mpg", "a.wmv", "readme"}) {
        // A non-zero start value proves that the function itself resets the handle when it opens
        // nothing.
        uint32_t stream = 77;
        audio.clearCalls();
        TMessage error;
        CreateAudioStream(stream, TPlayTarget{}, file(QString::fromLatin1(name)), false, nullptr, &error);
        EXPECT_EQ(stream, 0u) << name;
        EXPECT_EQ(audio.calls(), Calls{"AudioDeviceReady(1)"}) << name;
        // Its own reason, which says what Tavolin plays instead.
        EXPECT_TRUE(error.English().startsWith(QStringLiteral("Tavolin ")) &&
                    error.English().endsWith(QStringLiteral("; it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files")))
            << error;
    }
}

TEST_F(EventTest, LoopAddsTheLoopFlag)
{
    uint32_t stream = 0;
    const QString path = file(QStringLiteral("bell.wav"));
    CreateAudioStream(stream, TPlayTarget{}, path, true);
    // Looping adds 4 to the usual 0x80000000. The creation is also the last call here, as this
    // function neither sets a sync when given no callback nor starts the sound.
    EXPECT_EQ(audio.calls().back(), "BASS_StreamCreateFile(" + path.toStdString() + ", 0x80000004)");
}

TEST_F(EventTest, PlayRefusesWithoutAnyLibraryCall)
{
    const QString folder = dir.filePath(QStringLiteral("folder.wav"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.wav"));
    // Opening a pipe to read can block until something writes to it, so the kind of file has to be
    // checked before any open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString dangling = dir.filePath(QStringLiteral("dangling.wav"));
    QFile::link(dir.filePath(QStringLiteral("nowhere.wav")), dangling);
    // The empty path leaves two spaces in its message because nothing stands between them. A link
    // whose target is missing counts as a missing file.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("The file  does not exist")},
        {folder, folder + QStringLiteral(" is a folder, not an audio file")},
        {dir.filePath(QStringLiteral("missing.wav")), QStringLiteral("The file %1 does not exist").arg(dir.filePath(QStringLiteral("missing.wav")))},
        {dangling, QStringLiteral("The file %1 does not exist").arg(dangling)},
        {pipe, pipe + QStringLiteral(" is not a file but a pipe or a device; Tavolin plays only files")},
        {QStringLiteral("/dev/zero"), QStringLiteral("/dev/zero is not a file but a pipe or a device; Tavolin plays only files")},
    };
    for (const auto &[path, why] : cases) {
        TEvent e;
        listen(e);
        e.AudioFile = path;
        EXPECT_FALSE(e.Play()) << path.toStdString();
        EXPECT_EQ(e.Status(), csStopped);
        EXPECT_EQ(e.LastError().English(), why);
    }
    // The events of the loop are gone by now, so this also shows that destroying an event without
    // a stream makes no call, unlike Play, which frees handle 0.
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_TRUE(heard.empty());
}

// The check for a regular file follows the link and judges its target.
TEST_F(EventTest, LinkToAFilePlays)
{
    const QString target = file(QStringLiteral("real.wav"));
    const QString link = dir.filePath(QStringLiteral("link.wav"));
    ASSERT_TRUE(QFile::link(target, link));
    TEvent e;
    e.AudioFile = link;
    EXPECT_TRUE(e.Play());
}

TEST_F(EventTest, SecondPlayWhilePlayingDoesNothing)
{
    TEvent e;
    e.AudioFile = file(QStringLiteral("bell.wav"));
    ASSERT_TRUE(e.Play());
    audio.clearCalls();
    // The result says whether this call started the sound, so it is false although the bell is
    // playing.
    EXPECT_FALSE(e.Play());
    EXPECT_TRUE(audio.calls().empty());
}

TEST_F(EventTest, FailedOpenFreesThePreviousStreamAndStaysStopped)
{
    TEvent e;
    e.AudioFile = file(QStringLiteral("bell.wav"));
    ASSERT_TRUE(e.Play());
    ASSERT_TRUE(e.Stop());
    // Taken now, because the failed Play below resets the event's handle to 0.
    const std::string old = std::to_string(e.Stream());

    // Attached after the first Play and Stop, so that their reports stay out and an empty vector
    // means the failed attempts changed nothing.
    listen(e);
    e.AudioFile = file(QStringLiteral("jingle.m4a"));
    audio.clearCalls();
    EXPECT_FALSE(e.Play());
    // The old stream goes before it is known whether the new file opens. Once that fails, the
    // event must hold 0 and not the freed handle.
    EXPECT_EQ(audio.calls(), (Calls{"BASS_StreamFree(" + old + ")", "AudioDeviceReady(1)"}));
    EXPECT_EQ(e.Stream(), 0u);
    EXPECT_EQ(e.Status(), csStopped);
    EXPECT_TRUE(heard.empty());

    // The second way to fail: the extension is accepted, but the library does not create the
    // stream.
    audio.createSucceeds = false;
    e.AudioFile = file(QStringLiteral("broken.wav"));
    EXPECT_FALSE(e.Play());
    EXPECT_EQ(e.Stream(), 0u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventTest, StopKeepsTheStreamUntilTheNextPlay)
{
    TEvent e;
    listen(e);
    // Stopping a stopped event reports false and does not reach the library.
    EXPECT_FALSE(e.Stop());
    EXPECT_TRUE(audio.calls().empty());

    e.AudioFile = file(QStringLiteral("bell.wav"));
    ASSERT_TRUE(e.Play());
    const std::string first = std::to_string(e.Stream());
    audio.clearCalls();
    EXPECT_TRUE(e.Stop());
    EXPECT_EQ(audio.calls(), Calls{"BASS_ChannelStop(" + first + ")"});
    EXPECT_EQ(e.Status(), csStopped);

    audio.clearCalls();
    ASSERT_TRUE(e.Play());
    // Stop leaves the handle allocated, and the next Play releases it as its first call.
    EXPECT_EQ(audio.calls().front(), "BASS_StreamFree(" + first + ")");
    EXPECT_EQ(heard, (std::vector<Heard>{{-1, csPlaying, true}, {-1, csStopped, true}, {-1, csPlaying, true}}));
}

TEST_F(EventTest, AssignCopiesButLeavesTheSoundPlaying)
{
    TEvent source;
    source.TimeSeconds = 28800;
    source.SetName(QStringLiteral("Break"));
    source.Mon = source.Wed = source.Sun = true;
    source.AudioFile = file(QStringLiteral("break.mp3"));
    source.AudioDevice = 3;
    // Set on the source alone; the target gets no listener of its own in this test.
    listen(source);

    TEvent target;
    target.AudioFile = file(QStringLiteral("bell.wav"));
    ASSERT_TRUE(target.Play());
    const uint32_t stream = target.Stream();
    audio.clearCalls();

    target.Assign(source);
    EXPECT_EQ(target.TimeSeconds, 28800u);
    EXPECT_EQ(target.Name(), QStringLiteral("Break"));
    EXPECT_TRUE(target.Mon && !target.Tue && target.Wed && !target.Thu && !target.Fri &&
                !target.Sat && target.Sun);
    EXPECT_EQ(target.AudioFile, source.AudioFile);
    EXPECT_EQ(target.AudioDevice, 3);
    // The status is copied like the other fields, so the target reads csStopped while its own
    // stream is still there and untouched.
    EXPECT_EQ(target.Status(), csStopped);
    EXPECT_EQ(target.Stream(), stream);
    EXPECT_EQ(target.UID(), -1);
    EXPECT_TRUE(audio.calls().empty()) << "the stream must not be touched";
    // The source's status did not change, so this report is the target's going from csPlaying to
    // csStopped. Assign therefore hands over the listener too, and does so before the status
    // changes.
    EXPECT_EQ(heard, (std::vector<Heard>{{-1, csStopped, true}}));
}

// The end of a stream comes on the library's thread and takes effect on the
// UI thread, through BASS_ChannelIsActive.
TEST_F(EventTest, EndNoticeRefreshesTheStatusOnTheUiThread)
{
    struct Case {
        uint32_t answer;
        TCueStatus status;
    };
    // Only inactive and paused take the event out of csPlaying. A stalled stream still counts as
    // playing, and so does 9, an answer outside the four named ones.
    const Case cases[] = {{kAudioInactive, csStopped}, {kAudioPlaying, csPlaying},
                          {kAudioStalled, csPlaying}, {kAudioPaused, csPaused}, {9, csPlaying}};
    for (const Case &c : cases) {
        TEvent e;
        listen(e);
        e.AudioFile = file(QStringLiteral("bell.wav"));
        ASSERT_TRUE(e.Play());
        // Drops the report of Play itself, so what remains came from the notice.
        heard.clear();
        audio.setActive(e.Stream(), c.answer);
        audio.runEndSyncs(e.Stream());
        // Running the syncs merely queues the notice. The status moves when the event loop below
        // delivers it.
        EXPECT_EQ(e.Status(), csPlaying) << "changed before the UI thread took the notice";
        QCoreApplication::processEvents();
        EXPECT_EQ(e.Status(), c.status) << c.answer;
        for (const Heard &h : heard)
            EXPECT_TRUE(h.onUiThread);
    }
}

TEST_F(EventTest, NoticeOfAnOlderStreamIsDropped)
{
    TEvent e;
    e.AudioFile = file(QStringLiteral("bell.wav"));
    ASSERT_TRUE(e.Play());
    const uint32_t old = e.Stream();
    ASSERT_TRUE(e.Stop());
    audio.setActive(old, kAudioInactive);
    audio.runEndSyncs(old); // queued while the old stream still exists
    // Replaces the stream while the notice for the old handle is still queued. Taken at face
    // value, that notice would mark the new sound as stopped.
    ASSERT_TRUE(e.Play());
    audio.clearCalls();
    QCoreApplication::processEvents();
    // The outdated notice is discarded without even a query to the library.
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(e.Status(), csPlaying);
}

TEST_F(EventTest, DestroyingAnEventFreesItsStreamAndDropsItsPendingNotice)
{
    // Held by pointer so that the event can be destroyed in the middle of the test.
    auto e = std::make_unique<TEvent>();
    bool heardAfterDeath = false;
    e->SetOnStatusChange([&](int32_t, TCueStatus) { heardAfterDeath = true; });
    e->AudioFile = file(QStringLiteral("bell.wav"));
    ASSERT_TRUE(e->Play());
    // Play has already reported csPlaying through this listener, so the flag starts afresh.
    heardAfterDeath = false;
    const uint32_t stream = e->Stream();
    audio.setActive(stream, kAudioInactive);
    audio.runEndSyncs(stream);

    audio.clearCalls();
    e.reset(); // with the notice still queued
    // Destroying a playing event frees the stream without a separate stop, and the flag checked
    // below shows that it reports no status change either.
    EXPECT_EQ(audio.calls(), Calls{"BASS_StreamFree(" + std::to_string(stream) + ")"});
    QCoreApplication::processEvents(); // would touch freed memory if the notice were not dropped
    EXPECT_FALSE(heardAfterDeath);
    // Still the one call from the destructor, so the queued notice did not query the freed stream.
    EXPECT_EQ(audio.calls().size(), 1u);
}

} // namespace
