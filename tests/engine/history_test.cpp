// The bell history file: what goes in comes out, newest first, whatever the
// names hold; damage spoils no more than its own line; the file stays bounded;
// a file that cannot be written never stops a bell.

#include "fixtures.h"
#include "engine/history.h"
#include "texts/texts.h"
#include "storage/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace {

using testsupport::LogCapture;
using testsupport::ReadFile;
using testsupport::WriteFile;

std::vector<std::string> names(const QList<THistoryEntry> &entries)
{
    std::vector<std::string> n;
    for (const THistoryEntry &e : entries)
        n.push_back(e.EventName.toStdString());
    return n;
}

THistoryEntry bell(int n, TBellOutcome outcome = TBellOutcome::Rang, const QString &reason = {})
{
    return {QDateTime(QDate(2026, 12, 7), QTime(8, 0)).addSecs(60 * n), QStringLiteral("Bell %1").arg(n),
            QStringLiteral("/sounds/bell%1.wav").arg(n), outcome, TMessage::Verbatim(reason), QStringLiteral("Regular")};
}

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.log"));
};

TEST_F(HistoryTest, WhatGoesInComesOutNewestFirstOneLineEach)
{
    const QDateTime winter(QDate(2026, 12, 7), QTime(8, 0, 5), QTimeZone("Europe/Berlin"));
    const QList<THistoryEntry> written = {
        {QDateTime(QDate(2026, 12, 7), QTime(8, 0, 0), QTimeZone::utc()), QStringLiteral("Morning"),
         QStringLiteral("/s/bell.wav"), TBellOutcome::Rang, {}, QStringLiteral("Regular")},
        {winter, QStringLiteral("Tab\there, line\nthere, CR\rtoo"), QStringLiteral("C:\\Sounds\\x.wav"),
         TBellOutcome::Failed, TMessage::Verbatim(QStringLiteral("The file C:\\Sounds\\x.wav does not exist")), QStringLiteral("Exam\tday")},
        // Text that looks like our escapes must come back as it was.
        {winter.addSecs(1), QStringLiteral("\\t is not a tab, \\\\ not one backslash\\"),
         QStringLiteral("/s/\u00e9t\u00e9 \u65e5\u672c \U0001F514.ogg"), TBellOutcome::Missed,
         TMessage::Verbatim(QStringLiteral("the clock went from 07:59 to 09:00\n")), QStringLiteral("Regular")},
        {QDateTime(QDate(2026, 10, 25), QTime(2, 30), QTimeZone("Europe/Berlin")).addSecs(3600),
         QStringLiteral("Second 2:30 of the night the clocks go back"), QString(), TBellOutcome::Rang,
         TMessage::Verbatim(QStringLiteral("played on the default output: Speakers\tgone")), QStringLiteral("Late start")},
        {winter.addSecs(2), QStringLiteral("Break"), QStringLiteral("/s/break.wav"), TBellOutcome::RangLate,
         TMessage::Verbatim(QStringLiteral("by 0.4 s; its output was not ready at its second")), QStringLiteral("Regular")},
        {winter.addSecs(3), QStringLiteral("Break"), QStringLiteral("/s/break.wav"), TBellOutcome::CutShort,
         TMessage::Verbatim(QStringLiteral("after 3.0 s; its output Yard went away")), QStringLiteral("Regular")},
        // Kept as what it was made of, so that it is shown again in the user's language.
        {winter.addSecs(4), QStringLiteral("Break"), QStringLiteral("/s/break.wav"), TBellOutcome::CutShort,
         TMessage(Text::CutAfter, {TMessage::Decimal(2.5), TMessage(Text::OutputWentAway, {QStringLiteral("Yard\t2")})}),
         QStringLiteral("Regular")},
    };
    {
        TBellHistory history(path);
        QSignalSpy announced(&history, &TBellHistory::Appended);
        for (const THistoryEntry &e : written)
            EXPECT_TRUE(history.Append(e));
        EXPECT_EQ(announced.size(), written.size());
    }
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(bytes.count('\n'), written.size()) << bytes.toStdString();
    EXPECT_TRUE(bytes.startsWith("2026-12-07T08:00:00Z\tMorning\t/s/bell.wav\tRang\t\tRegular\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("2026-12-07T08:00:05+01:00\t")) << "local times keep their offset";

    TBellHistory again(path);
    const QList<THistoryEntry> read = again.Read();
    ASSERT_EQ(read.size(), written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        const THistoryEntry &want = written[written.size() - 1 - i];
        EXPECT_EQ(read[i].Due, want.Due) << read[i].Due.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(read[i].EventName, want.EventName);
        EXPECT_EQ(read[i].AudioFile, want.AudioFile);
        EXPECT_EQ(read[i].Outcome, want.Outcome);
        EXPECT_EQ(read[i].Reason, want.Reason);
    }

    // A line written before there were timetables rang on Regular's.
    WriteFile(path, "2026-12-07T09:00:00Z\tOld\t/s/old.wav\tRang\t\n", QIODevice::Append);
    const QList<THistoryEntry> withOld = TBellHistory(path).Read();
    ASSERT_EQ(withOld.size(), written.size() + 1);
    EXPECT_EQ(withOld.first().EventName, QStringLiteral("Old"));
    EXPECT_EQ(withOld.first().Timetable, QStringLiteral("Regular"));
}

TEST_F(HistoryTest, NoFileIsAnEmptyHistory)
{
    TBellHistory history(path);
    EXPECT_TRUE(history.Read().isEmpty());
    EXPECT_FALSE(QFile::exists(path)) << "reading creates nothing";
}

// A crash or a power cut in the middle of a write, or a hand that edited
// the file, spoils single lines: everything else still reads, and the next
// entry is not glued to a line cut short.
TEST_F(HistoryTest, DamagedLinesAreSkippedAndTheRestReads)
{
    TBellHistory history(path);
    history.Append(bell(1));
    const QByteArray foreign[] = {
        "",
        "not a line of ours",
        "2026-12-07T08:02:00Z\tFour\tfields\tRang",
        "2026-12-07T08:02:00Z\tUnknown\t/x.wav\tRung\t",
        "yesterday\tBad time\t/x.wav\tRang\t",
        "2026-12-07T08:02:00Z\tUnknown escape \\q\t/x.wav\tRang\t",
        "2026-12-07T08:02:00Z\tTrailing backslash\t/x.wav\tRang\t\\",
        "2026-12-07T08:02:00Z\tBad UTF-8 \xc3\x28\t/x.wav\tRang\t",
        QByteArray("\0\0\0\0\0\0\0\0", 8), // what a power cut may leave in place of a block
    };
    for (const QByteArray &line : foreign)
        WriteFile(path, line + '\n', QIODevice::Append);
    // Only its reason's data damaged, or written by a newer Tavolin: read,
    // with the reason as it stands beside it.
    WriteFile(path, "2026-12-07T08:02:00Z\tData\t/x.wav\tFailed\tit went\tRegular\t[\"FromANewerTavolin\"]\tmore\n",
              QIODevice::Append);
    history.Append(bell(2, TBellOutcome::Failed, QStringLiteral("The file /sounds/bell2.wav does not exist")));
    history.Append(bell(3));
    EXPECT_EQ(names(history.Read()), (std::vector<std::string>{"Bell 3", "Bell 2", "Data", "Bell 1"}));
    EXPECT_EQ(history.Read().at(2).Reason, TMessage::Verbatim(QStringLiteral("it went")));

    // The last line cut short, inside its name.
    const QByteArray whole = ReadFile(path);
    WriteFile(path, whole.left(whole.size() - 30));
    EXPECT_EQ(names(history.Read()), (std::vector<std::string>{"Bell 2", "Data", "Bell 1"}));
    EXPECT_EQ(history.Read().at(0).Reason.English(), QStringLiteral("The file /sounds/bell2.wav does not exist"));

    EXPECT_TRUE(history.Append(bell(4)));
    EXPECT_EQ(names(TBellHistory(path).Read()), (std::vector<std::string>{"Bell 4", "Bell 2", "Data", "Bell 1"}));
}

// Bounded, so years of bells do not fill the disk; cut back now and then,
// not at every bell, so that writing one stays an append.
TEST_F(HistoryTest, KeepsTheNewestEntriesWithinItsBound)
{
    constexpr int kLimit = 50;
    constexpr int kBells = 200;
    auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    int rewrites = 0;
    qsizetype mostLines = 0;
    {
        TBellHistory history(path, kLimit);
        for (int n = 0; n < kBells / 2; ++n) {
            const ino_t before = inode();
            ASSERT_TRUE(history.Append(bell(n)));
            rewrites += n > 0 && inode() != before;
            mostLines = std::max(mostLines, ReadFile(path).count('\n'));
        }
    }
    {
        // A new start counts what is on file before it adds to it.
        TBellHistory history(path, kLimit);
        for (int n = kBells / 2; n < kBells; ++n) {
            const ino_t before = inode();
            ASSERT_TRUE(history.Append(bell(n)));
            rewrites += inode() != before;
            mostLines = std::max(mostLines, ReadFile(path).count('\n'));
        }
    }
    EXPECT_LE(mostLines, kLimit + kLimit / 5) << "the file stays near its bound";
    EXPECT_GT(rewrites, 0);
    EXPECT_LE(rewrites, kBells / 5) << "cut back now and then, not at every bell";

    const QList<THistoryEntry> read = TBellHistory(path, kLimit).Read();
    ASSERT_EQ(read.size(), kLimit);
    for (int i = 0; i < kLimit; ++i)
        EXPECT_EQ(read[i], bell(kBells - 1 - i)) << i;
    EXPECT_FALSE(ReadFile(path).contains("\tBell 149\t")) << "the oldest are gone from the file";
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(TBellHistory(path, kBells).Read().size(), bytes.count('\n')) << "every line on file reads";
}

// A history that cannot be written is said in the log, and the bell goes on:
// nothing is thrown at the ticker.
// Two copies of the program keep one history (a window and a service with
// schedules of their own): a bell that one adds while the other shortens
// the file is kept, not written into the file being replaced.
TEST_F(HistoryTest, ABellAddedWhileAnotherCopyShortensTheFileIsKept)
{
    TBellHistory window(path, 10), service(path, 10);
    for (int n = 1; n <= 11; ++n)
        window.Append(bell(n));
    std::thread other;
    std::atomic<bool> done = false;
    SetBeforeReplaceHook([&](const QString &) {
        if (other.joinable())
            return; // only the first shortening
        other = std::thread([&] {
            service.Append(bell(100));
            done = true;
        });
        // Long enough for an append that is not held back to land.
        for (int i = 0; i < 30 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    window.Append(bell(12)); // one over the tenth: shortened
    other.join();
    SetBeforeReplaceHook({});
    const QList<THistoryEntry> kept = TBellHistory(path, 100).Read();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.first().EventName, QStringLiteral("Bell 100")) << "the service's bell is there";
    EXPECT_EQ(names(kept).size(), 11u);
}

// A file that holds no lines (or one without end) is never read whole and
// still kept within its bound.
TEST_F(HistoryTest, AHugeFileWithoutLinesIsShortenedWithoutBeingReadWhole)
{
    WriteFile(path, QByteArray(20 * 1024 * 1024, 'x'));
    TBellHistory history(path, 10);
    EXPECT_TRUE(history.Append(bell(1)));
    EXPECT_LT(QFileInfo(path).size(), 4096);
    EXPECT_EQ(names(history.Read()), std::vector<std::string>{"Bell 1"});
}

TEST_F(HistoryTest, AFileThatCannotBeWrittenIsLoggedAndNeverThrown)
{
    WriteFile(dir.filePath(QStringLiteral("file")), "a file where a folder should be\n");
    struct Case {
        const char *what;
        QString path;
        QString says;
        rlim_t sizeLimit = RLIM_INFINITY; // the largest file this process may write
    };
    const Case cases[] = {
        {"no folder can be made", dir.filePath(QStringLiteral("file/Tavolin/history.log")),
         QStringLiteral("cannot be created")},
        {"the disk is full", QStringLiteral("/dev/full"), QStringLiteral("No space left on device")},
        {"the disk fills within the line", dir.filePath(QStringLiteral("history.log")), QStringLiteral("File too large"),
         10},
    };
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the test
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TBellHistory history(c.path);
        QSignalSpy announced(&history, &TBellHistory::Appended);
        LogCapture log;
        bool written = true;
        rlimit was{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
        const rlimit limited{c.sizeLimit, was.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        EXPECT_NO_THROW(written = history.Append(bell(1, TBellOutcome::Failed, QStringLiteral("why"))));
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &was), 0);
        EXPECT_FALSE(written);
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("warning tavolin.file: "))) << log.lines()[0].toStdString();
        EXPECT_TRUE(log.lines()[0].contains(c.path)) << log.lines()[0].toStdString();
        EXPECT_TRUE(log.lines()[0].contains(c.says)) << log.lines()[0].toStdString();
        EXPECT_EQ(announced.size(), 1) << "the bell is still announced to the window";
        EXPECT_TRUE(history.Read().isEmpty());
    }
}

} // namespace
