// The event dialog on its own, offscreen, with the recording audio double.

#include "chosen_files.h"
#include "ui/event_properties.h"
#include "fixtures.h"
#include "modal.h"
#include "named.h"
#include "audio/recording_backend.h"
#include "engine/stream_opener.h"
#include "service/translations.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

using testsupport::Named;
using namespace std::chrono_literals;

// Drives one event dialog by mouse and keys and checks its widgets, the event it hands back and
// the calls the audio double recorded. A test usually gives the dialog an event through load() or
// SetItem(); run() then opens it modally, acts inside its event loop and answers how it was
// closed. Item() read after that shows what OK stored or Cancel left alone. Previews open their
// file on a pool thread, so a test waits with opened() or for the pool, and lets pending events
// run, before it trusts the buttons. The dialog is the last member because its callback uses the
// others.
class EventPropertiesTest : public ::testing::Test {
protected:
    // The callback refers to the dialog that is still being constructed here. That holds as long
    // as the dialog only stores it, and calls it once a preview changes state.
    EventPropertiesTest()
        : dialog([this](int32_t uid, TCueStatus s) {
              // Kept so that a test can check which UID the preview reports; the status itself is
              // read from the item instead.
              heard.push_back(uid);
              (void)s;
              dialog.UpdateButtons(); // as the main window does for UID < 0
          })
    {
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works with an empty
        // path.
        ASSERT_TRUE(dir.isValid());
        // Written without content: the tests need a path that exists, and the audio double decides
        // whether a stream can be made from it.
        bell = testsupport::WriteBytes(dir.path(), QStringLiteral("bell.wav"), {});
        ASSERT_FALSE(bell.isEmpty());
    }
    // A preview's file opens on the pool: none may outlive the double.
    void TearDown() override { StreamOpener::pool().waitForOpenings(5000); }
    // Sets the dialog up for an event playing `file` on `device`, the
    // schedule's output.
    void load(const QString &file, int32_t device = 0)
    {
        // Apart from the file, the event keeps its defaults: it names no outputs of its own, so it
        // plays on the schedule's device, which is set before SetItem() reads the schedule.
        TEvent e;
        e.AudioFile = file;
        schedule.SetAudioDevice(device);
        dialog.SetItem(e, schedule, devices);
    }
    // Finds a child by its object name and type, so renaming a control in the dialog breaks the
    // tests that name it here.
    template <class T>
    T *control(const char *name)
    {
        return Named<T>(dialog, name);
    }
    QPushButton *button(const char *name) { return control<QPushButton>(name); }
    // The seven day boxes, Monday first.
    std::vector<QCheckBox *> days()
    {
        std::vector<QCheckBox *> boxes;
        for (const char *day : {"edDayMon", "edDayTue", "edDayWed", "edDayThu", "edDayFri", "edDaySat", "edDaySun"})
            boxes.push_back(control<QCheckBox>(day));
        return boxes;
    }
    // Shows the dialog modally and runs `act` inside; answers the result.
    int run(const std::function<void()> &act)
    {
        // Set up before exec(), which blocks in its own event loop until the dialog closes. The
        // actions passed in therefore end by closing the dialog themselves.
        WhenModal inside([&](QWidget *) { act(); });
        return dialog.exec();
    }
    // Waits for the preview's file to have opened as a stream other than `old`.
    bool opened(uint32_t old = 0)
    {
        // An item keeps the handle of its last preview after a stop, so a second preview must pass
        // that handle as `old`, or the wait would end at once on the stale one. Answers false
        // after five seconds.
        return QTest::qWaitFor([&] { return dialog.Item().Stream() != 0 && dialog.Item().Stream() != old; }, 5000);
    }
    // Types `text` with Shift held for a colon, as on most keyboards.
    static void typeAsAUser(QWidget *field, const QString &text)
    {
        // Shift goes down and up as key events of its own, so the field also meets a key press
        // without text in the middle of the typing and must not take it for the end of it.
        for (const QChar c : text) {
            if (c != u':') {
                QTest::keyClick(field, c.toLatin1());
                continue;
            }
            QTest::keyPress(field, Qt::Key_Shift);
            QTest::keyClick(field, Qt::Key_Colon, Qt::ShiftModifier);
            QTest::keyRelease(field, Qt::Key_Shift, Qt::ShiftModifier);
        }
    }
    // The first is Preview, the second Stop: (false, true) while a preview opens or plays, (true,
    // false) when one could be started.
    std::pair<bool, bool> buttons() { return {button("btPreview")->isEnabled(), button("btStop")->isEnabled()}; }

    // Declared before the dialog, so it exists when the dialog is made and is destroyed after it.
    RecordingAudioBackend audio;
    QTemporaryDir dir;
    QString bell;
    // The UIDs the dialog's callback was given, in order.
    std::vector<int32_t> heard;
    TSchedule schedule;
    // Names and ids run in parallel: index 2 is "Hall" with id 2. The double records the device
    // number one higher, so Hall is seen as 3.
    const TAudioDeviceList devices{{QStringLiteral("Default output"), QStringLiteral("Yard"), QStringLiteral("Hall")},
                                   {0, 1, 2}};
    // Must stay last: members are destroyed in reverse order, so the dialog goes while the audio
    // double, the schedule and `heard` still exist.
    TfmEventProperties dialog;
};

// Covers a real file, no file, a missing one and a directory, which exists but cannot be played.
// Stop stays disabled throughout, as nothing is playing.
TEST_F(EventPropertiesTest, PreviewOnlyForAFileThatExists)
{
    for (const QString &file : {bell, QString(), dir.filePath(QStringLiteral("missing.wav")), dir.path()}) {
        load(file);
        std::pair<bool, bool> shown;
        run([&] {
            // Read while the dialog is open and compared after it has closed.
            shown = buttons();
            dialog.reject();
        });
        EXPECT_EQ(shown, std::make_pair(file == bell, false)) << file.toStdString();
    }
}

TEST_F(EventPropertiesTest, PreviewFollowsTheTextAsItIsTyped)
{
    // One character more than the real path, so the button must go on at the full path and off
    // again at the next key.
    const QString typed = bell + QStringLiteral("x");
    run([&] {
        auto *file = control<QLineEdit>("edAudioFile");
        file->clear();
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            QTest::keyClick(file, typed.at(n - 1).toLatin1());
            // The shorter prefixes include the directory itself, which exists but is not a file.
            EXPECT_EQ(button("btPreview")->isEnabled(), typed.left(n) == bell) << typed.left(n).toStdString();
            // The item follows each key without waiting for OK, as the preview plays from the
            // item.
            EXPECT_EQ(dialog.Item().AudioFile, typed.left(n));
        }
        dialog.reject();
    });
}

TEST_F(EventPropertiesTest, PreviewStopAndTheEndSwitchTheButtons)
{
    // Index 2, the Hall, rather than the default 0, so that a preview which ignored the device
    // would show.
    load(bell, 2);
    run([&] {
        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        EXPECT_EQ(buttons(), std::make_pair(false, true)) << "at once, while the file opens";
        ASSERT_TRUE(opened());
        // Hall has id 2, which the double sees as device 3.
        EXPECT_EQ(audio.deviceOf(dialog.Item().Stream()), 3u) << "plays on the item's device";
        QTest::mouseClick(button("btStop"), Qt::LeftButton);
        EXPECT_EQ(buttons(), std::make_pair(true, false));

        // Stop leaves the old handle in the item; it is kept here to recognise the new stream of
        // the second preview.
        const uint32_t first = dialog.Item().Stream();
        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        ASSERT_TRUE(opened(first));
        // The stream is made inactive before its end callbacks run, the state a sound that has run
        // out is in. The dialog then learns of the end with no click on Stop.
        audio.setActive(dialog.Item().Stream(), kAudioInactive);
        audio.runEndSyncs(dialog.Item().Stream());
        // Lets whatever the end callback queued for the window's thread run before the buttons are
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(buttons(), std::make_pair(true, false)) << "the sound ended by itself";
        dialog.reject();
    });
    // A preview belongs to no event of the schedule, so it reports -1.
    for (int32_t uid : heard)
        EXPECT_EQ(uid, -1);
    // Without this the loop above would pass even if the callback had never been called.
    EXPECT_FALSE(heard.empty());
}

// A file on a slow disk or share opens off the window's thread: the dialog
// answers at once, and a preview stopped before its file opened is never
// heard.
TEST_F(EventPropertiesTest, APreviewOfASlowFileHoldsNothingUp)
{
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    // Atomic because the opening thread sets it while the window's thread polls it.
    std::atomic<bool> opening{false};
    // Stands in for a slow disk: the thread that creates the stream is held here until release().
    // The five-second limit keeps a failed test from hanging for good.
    audio.beforeCreate = [&] {
        opening = true;
        std::unique_lock lock(m);
        cv.wait_for(lock, 5s, [&] { return released; });
    };
    const auto release = [&] {
        {
            // The flag changes under the lock the waiter holds while checking it; otherwise the
            // notification could fall between its check and its sleep and be lost.
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
    };
    load(bell);
    run([&] {
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        // The hook holds the opening for up to 5 s, so a dialog that opened the file in its own
        // thread would exceed the 2 s allowed.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "the window waited for the file";
        EXPECT_EQ(buttons(), std::make_pair(false, true));
        // Stop has to come while the file is being opened. Without this wait it could come before
        // the pool had begun, which is a different case.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opening.load(); }, 5000));
        QTest::mouseClick(button("btStop"), Qt::LeftButton);
        EXPECT_EQ(buttons(), std::make_pair(true, false));
        release();
        // First the opening finishes on the pool, then its result is handled in this thread; only
        // after both could a late stream have started to play.
        StreamOpener::pool().waitForOpenings(5000);
        QCoreApplication::processEvents();
        const std::string handle = std::to_string(audio.lastHandle());
        const std::vector<std::string> calls = audio.calls();
        // The stream came into being after the stop, so nobody will play it and it has to be freed
        // rather than kept.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "BASS_StreamFree(" + handle + ")"), calls.end());
        // rfind(text, 0) answers 0 only when the call begins with that text, so this rules out a
        // play of this handle whatever its further arguments are.
        for (const std::string &call : calls)
            EXPECT_NE(call.rfind("BASS_ChannelPlay(" + handle, 0), 0u) << call;
        EXPECT_EQ(dialog.Item().Status(), csStopped);
        EXPECT_EQ(buttons(), std::make_pair(true, false));
        dialog.reject();
    });
    release(); // should a check above have ended the run early
    // The hook uses this function's mutex, condition variable and flags by reference, so no
    // opening may still be inside it when they go out of scope.
    StreamOpener::pool().waitForOpenings(5000);
}

// A preview that cannot play says why under the fields, in the file's own
// words, until the file changes or one plays.
TEST_F(EventPropertiesTest, APreviewThatCannotPlaySaysWhy)
{
    // The file exists, so Preview is enabled; it is the kind of file that is turned down, and only
    // after the click.
    const QString m4a = testsupport::WriteBytes(dir.path(), QStringLiteral("notes.m4a"), {});
    load(m4a);
    run([&] {
        auto *problem = control<QLabel>("PreviewProblem");
        EXPECT_FALSE(problem->isVisible());
        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        // The reason arrives once the opening has failed, not with the click, so it is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return problem->isVisible(); }, 5000));
        EXPECT_EQ(problem->text().toStdString(),
                  "Cannot play it: Tavolin does not play .m4a files; it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and "
                  ".mp4 files");
        EXPECT_EQ(buttons(), std::make_pair(true, false));
        // From here the double refuses to create streams, which gives the second kind of failure:
        // a playable kind of file that does not open.
        audio.createSucceeds = false;
        auto *file = control<QLineEdit>("edAudioFile");
        file->setText(bell);
        EXPECT_FALSE(problem->isVisible()) << "another file: the old reason goes";
        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return problem->isVisible(); }, 5000));
        EXPECT_EQ(problem->text(), QStringLiteral("Cannot play it: ") + bell + QStringLiteral(": refused by the test"));
        EXPECT_EQ(buttons(), std::make_pair(true, false)) << "it can be tried again";
        audio.createSucceeds = true;
        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        // The old reason goes as soon as a new attempt starts, before its outcome is known.
        EXPECT_FALSE(problem->isVisible());
        ASSERT_TRUE(opened());
        // A failure reported late would show the label again here.
        QCoreApplication::processEvents();
        EXPECT_FALSE(problem->isVisible()) << "it played";
        dialog.reject();
    });
}

// Each way starts from a playing preview; besides the result, the stream must have been stopped by
// the time exec() returns.
TEST_F(EventPropertiesTest, EveryWayOfClosingSilencesThePreview)
{
    using Close = std::function<void()>;
    const std::pair<const char *, Close> ways[] = {
        {"Cancel", [&] { QTest::mouseClick(button("btCancel"), Qt::LeftButton); }},
        {"Escape", [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close button", [&] { dialog.close(); }},
        {"OK", [&] { QTest::mouseClick(button("btOK"), Qt::LeftButton); }},
    };
    for (const auto &[what, close] : ways) {
        load(bell);
        const int result = run([&] {
            // The dialog is used again for each way, so the handle before the click tells this
            // round's stream from the last one's.
            const uint32_t before = dialog.Item().Stream();
            QTest::mouseClick(button("btPreview"), Qt::LeftButton);
            ASSERT_TRUE(opened(before));
            ASSERT_EQ(dialog.Item().Status(), csPlaying);
            close();
        });
        // Only OK accepts; Escape and the frame's close button count as Cancel.
        EXPECT_EQ(result, std::string(what) == "OK" ? QDialog::Accepted : QDialog::Rejected) << what;
        EXPECT_EQ(dialog.Item().Status(), csStopped) << what;
        // The stop must be the very last call, so nothing is started or touched again while the
        // dialog closes.
        EXPECT_EQ(audio.calls().back(), "BASS_ChannelStop(" + std::to_string(dialog.Item().Stream()) + ")") << what;
    }
}

TEST_F(EventPropertiesTest, OkStoresTheControls)
{
    TEvent old;
    old.SetName(QStringLiteral("Old"));
    dialog.SetItem(old, schedule, devices);
    const int result = run([&] {
        // 8:30:15.7 is stored as 8 * 3600 + 30 * 60 + 15 = 30615; the 700 ms are dropped, not
        // rounded up.
        control<QTimeEdit>("edTime")->setTime(QTime(8, 30, 15, 700));
        // Spaces and tabs go from the ends of the name, while the two spaces inside it stay.
        control<QLineEdit>("edName")->setText(QStringLiteral("  Second  bell \t"));
        const std::vector<QCheckBox *> boxes = days();
        // Tuesday and Sunday only: an uneven pattern, so that days stored shifted or in reverse
        // order would be noticed.
        for (int i = 0; i < 7; ++i)
            boxes[size_t(i)]->setChecked(i == 1 || i == 6);
        control<QLineEdit>("edAudioFile")->setText(QStringLiteral(" /sounds/x.wav "));
        QTest::mouseClick(button("btOK"), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    const TEvent &i = dialog.Item();
    EXPECT_EQ(i.TimeSeconds, 30615u) << "the whole second";
    EXPECT_EQ(i.Name(), QStringLiteral("Second  bell"));
    EXPECT_TRUE(!i.Mon && i.Tue && !i.Wed && !i.Thu && !i.Fri && !i.Sat && i.Sun);
    // Spaces can be part of a file's name, so trimming would point the event at another file.
    EXPECT_EQ(i.AudioFile, QStringLiteral(" /sounds/x.wav ")) << "untrimmed";
}

// An event with no time of day (a hand-edited file) keeps it through OK
// unless the time is changed: it must not start ringing at midnight.
TEST_F(EventPropertiesTest, OkKeepsAnImpossibleTimeUntilOneIsChosen)
{
    struct Case {
        uint32_t stored;
        std::optional<QString> text;
    };
    // 86400 is one second past the day's last, 86399. The other case has no number at all, only
    // the text that was read, which must survive too.
    for (const Case &c : {Case{86400, std::nullopt}, Case{kNoTimeOfDay, QStringLiteral("08:00:00")}}) {
        SCOPED_TRACE(c.stored);
        TEvent odd;
        odd.TimeSeconds = c.stored;
        odd.UnreadableTime = c.text;
        dialog.SetItem(odd, schedule, devices);
        // Nothing is touched, so the dialog must not store the time its field shows in place of
        // the odd one.
        ASSERT_EQ(run([&] { QTest::mouseClick(button("btOK"), Qt::LeftButton); }), QDialog::Accepted);
        EXPECT_EQ(dialog.Item().TimeSeconds, c.stored) << "OK alone keeps it";
        EXPECT_EQ(dialog.Item().UnreadableTime, c.text);
        // Opened again without SetItem(), so it goes on from the item the first OK kept.
        ASSERT_EQ(run([&] {
                      control<QTimeEdit>("edTime")->setTime(QTime(7, 45));
                      QTest::mouseClick(button("btOK"), Qt::LeftButton);
                  }),
                  QDialog::Accepted);
        // 7 * 3600 + 45 * 60 = 27900; the kept text goes with the old time, or the event would
        // carry both.
        EXPECT_EQ(dialog.Item().TimeSeconds, 7u * 3600 + 45 * 60) << "a chosen time is stored";
        EXPECT_FALSE(dialog.Item().UnreadableTime.has_value());
        // Midnight, which it showed, typed: a time chosen too.
        dialog.SetItem(odd, schedule, devices);
        // The value of the field does not change here, so noticing a choice by comparing times
        // would miss it; the typing itself has to count.
        ASSERT_EQ(run([&] {
                      auto *time = control<QTimeEdit>("edTime");
                      // Focus by Tab selects the whole time, so the four digits replace it instead
                      // of landing in one part.
                      time->setFocus(Qt::TabFocusReason);
                      QTest::keyClicks(time, QStringLiteral("0000"));
                      QTest::mouseClick(button("btOK"), Qt::LeftButton);
                  }),
                  QDialog::Accepted);
        EXPECT_EQ(dialog.Item().TimeSeconds, 0u) << "typed midnight is stored";
    }
}

// A time is typed as people write it, and read whole once typing ends,
// wherever the field was entered: by Tab (the whole time selected), by
// Shift+Tab, or by a click into the hours or the seconds. What is no time
// stays shown and marked, with why beside it, the time as it was.
TEST_F(EventPropertiesTest, ATypedTimeIsReadWholeWhereverTheCursorStands)
{
    struct Case {
        const char *typed;
        std::optional<QTime> time; // none: no time
    };
    // Bare digits are split in pairs from the right: 810 is 8:10 and 81030 is 8:10:30, while one
    // or two digits are the hour. Too many digits, a colon with nothing after it, a fourth part
    // and values out of range are no time.
    const Case cases[] = {
        {"8:10", QTime(8, 10)},      {"14:5", QTime(14, 5)},     {"9:45:30", QTime(9, 45, 30)},
        {"14.30", QTime(14, 30)},    {"7.05.09", QTime(7, 5, 9)}, {"0810", QTime(8, 10)},
        {"081030", QTime(8, 10, 30)}, {"8", QTime(8, 0)},         {"14", QTime(14, 0)},
        {"810", QTime(8, 10)},       {"81030", QTime(8, 10, 30)}, {"0:00", QTime(0, 0)},
        {"23:59:59", QTime(23, 59, 59)}, {"24:00", std::nullopt},  {"8:60", std::nullopt},
        {"2400", std::nullopt},      {"8:10x", std::nullopt},     {"1234567", std::nullopt},
        {"8:", std::nullopt},        {"8:10:30:1", std::nullopt},
    };
    enum Way { Tab, ShiftTab, ClickHours, ClickSeconds };
    run([&] {
        auto *time = control<QTimeEdit>("edTime");
        auto *edit = time->findChild<QLineEdit *>();
        auto *name = control<QLineEdit>("edName");
        // Looked up when needed: a field that says nothing has no such label.
        const auto problem = [&] {
            const auto *label = dialog.findChild<QLabel *>(QStringLiteral("TimeProblem"));
            return label && label->isVisible() ? label->text() : QString();
        };
        ASSERT_NE(edit, nullptr);
        for (const Way way : {Tab, ShiftTab, ClickHours, ClickSeconds}) {
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(c.typed) + " entered by way " + std::to_string(int(way)));
                // What the field must still hold if the text is no time. The refused cases follow
                // 23:59:59 in the list, so 24:00 has to leave 23:59:59 in place.
                const QTime before = time->time();
                // The time field lies between Cancel and the name in the tab order, so Tab from
                // the one and Shift+Tab from the other both reach it.
                if (way == Tab) {
                    button("btCancel")->setFocus();
                    QTest::keyClick(button("btCancel"), Qt::Key_Tab);
                } else if (way == ShiftTab) {
                    name->setFocus();
                    QTest::keyClick(name, Qt::Key_Backtab);
                } else {
                    name->setFocus();
                    // Four pixels from the left lands in the hours; near the right edge the cursor
                    // goes to the seconds.
                    const int x = way == ClickHours ? 4 : edit->width() - 6;
                    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
                }
                ASSERT_EQ(QApplication::focusWidget(), time);
                if (way == Tab || way == ShiftTab) {
                    EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString())
                        << "the whole time is selected";
                }
                typeAsAUser(time, QString::fromLatin1(c.typed));
                // After a click into one part too, the first key replaces the whole time, and no
                // separators or zeros are added while typing goes on.
                EXPECT_EQ(edit->text().toStdString(), c.typed) << "shown as typed";
                QTest::keyClick(time, Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), name) << "Tab leaves the time";
                const QString hms = QStringLiteral("HH:mm:ss");
                // A refused text leaves the value it had before; an accepted one sets all three
                // parts, with seconds not typed becoming 0.
                EXPECT_EQ(time->time().toString(hms).toStdString(), c.time.value_or(before).toString(hms).toStdString());
                if (c.time) {
                    EXPECT_EQ(edit->text().toStdString(), c.time->toString(hms).toStdString());
                    EXPECT_EQ(problem().toStdString(), "");
                } else {
                    EXPECT_EQ(edit->text().toStdString(), c.typed) << "what is no time stays shown";
                    EXPECT_EQ(problem().toStdString(), "Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.");
                    EXPECT_EQ(time->accessibleDescription(), problem()) << "told to a screen reader too";
                }
            }
        }
        dialog.reject();
    });
}

// OK takes no time that cannot be read: it keeps the dialog open at the
// time, until the time is corrected or stepped from the last one read. The
// dialog does not move while the problem comes and goes.
TEST_F(EventPropertiesTest, OkRefusesWhatIsNoTimeAndTheArrowsStepTheTime)
{
    TEvent e;
    e.TimeSeconds = 8 * 3600;
    dialog.SetItem(e, schedule, devices);
    const int result = run([&] {
        auto *time = control<QTimeEdit>("edTime");
        auto *edit = time->findChild<QLineEdit *>();
        auto *problem = control<QLabel>("TimeProblem");
        // Measured before any problem is shown, to prove later that the message takes no room from
        // the days below.
        const QRect daysAt = control<QGroupBox>("edDaysOfWeek")->geometry();
        time->setFocus(Qt::TabFocusReason);
        // Left unfinished on purpose: OK is clicked without leaving the field first, so OK itself
        // has to have the text read.
        QTest::keyClicks(time, QStringLiteral("8:7x"));
        QTest::mouseClick(button("btOK"), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "OK refused";
        EXPECT_EQ(QApplication::focusWidget(), time);
        EXPECT_FALSE(problem->text().isEmpty());
        EXPECT_EQ(control<QGroupBox>("edDaysOfWeek")->geometry(), daysAt) << "nothing moved";
        QTest::keyClick(time, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "nor Enter";

        QTest::keyClick(time, Qt::Key_Up); // the whole time selected: the hours
        // The step starts at 8:00, the last time read; "8:7x" was never taken, so it does not
        // count.
        EXPECT_EQ(time->time(), QTime(9, 0));
        EXPECT_TRUE(problem->text().isEmpty());
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, edit->height() / 2));
        QTest::keyClick(time, Qt::Key_Down); // the seconds, clicked into
        // The seconds wrap from 00 to 59 without taking a minute: 9:00:00 becomes 9:00:59, not
        // 8:59:59.
        EXPECT_EQ(time->time(), QTime(9, 0, 59)) << "each part steps on its own";
        QTest::keyClicks(time, QStringLiteral("1415"));
        QTest::keyClick(time, Qt::Key_Up); // typing ends, then the part under the cursor steps
        // 1415 is read as 14:15:00 first, and then the seconds, where the click had put the
        // cursor, go up by one.
        EXPECT_EQ(time->time(), QTime(14, 15, 1));
        QTest::keyClicks(time, QStringLiteral("7.45"));
        // This Escape must not reach the dialog, which would close as if cancelled and fail the
        // result check at the end.
        QTest::keyClick(time, Qt::Key_Escape); // takes back the typing only
        EXPECT_EQ(edit->text(), QStringLiteral("14:15:01"));
        QGuiApplication::clipboard()->setText(QStringLiteral(" 7.45 "));
        QTest::keyClick(time, Qt::Key_V, Qt::ControlModifier); // pasted, as if typed
        // The spaces around the copied text are dropped, as they easily come along when copying.
        EXPECT_EQ(edit->text(), QStringLiteral("7.45"));
        QTest::keyClick(time, Qt::Key_Return); // read, and the dialog's OK
        EXPECT_EQ(control<QGroupBox>("edDaysOfWeek")->geometry(), daysAt);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.Item().TimeSeconds, 7u * 3600 + 45 * 60);
}

// Ticking the first day takes the no-day note away but keeps its room, so
// that the next click lands where the user aimed.
TEST_F(EventPropertiesTest, TickingTheFirstDayMovesNothing)
{
    run([&] {
        auto *note = control<QLabel>("NoDayNote");
        EXPECT_TRUE(note->isVisible());
        const QSize size = dialog.size();
        // Taken relative to the dialog, so the dialog's place on the screen has no part in the
        // comparison.
        const QPoint file = control<QLineEdit>("edAudioFile")->mapTo(&dialog, QPoint());
        QTest::mouseClick(days()[0], Qt::LeftButton);
        QTest::qWait(50); // the layout's own round
        EXPECT_TRUE(days()[0]->isChecked());
        EXPECT_FALSE(note->isVisible());
        EXPECT_EQ(dialog.size(), size);
        EXPECT_EQ(control<QLineEdit>("edAudioFile")->mapTo(&dialog, QPoint()), file);
        dialog.reject();
    });
}

// The browse dialog offers what the program plays: the classic list first,
// then every playable kind, then everything.
TEST_F(EventPropertiesTest, TheBrowseDialogOffersEveryPlayableKindAndAllFiles)
{
    // With no answers the chooser gives back an empty string, as when the user cancels; only the
    // filters it was offered matter here.
    ChosenFiles chosen({});
    run([&] {
        QTest::mouseClick(control<QToolButton>("btBrowse"), Qt::LeftButton);
        dialog.reject();
    });
    ASSERT_EQ(chosen.filters().size(), 1) << "asked once";
    // Qt's file dialogs separate filters with two semicolons.
    const QStringList filters = chosen.filters()[0].split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 3) << filters.join(u'|').toStdString();
    EXPECT_EQ(filters[0], QStringLiteral("Audio Files (*.wav *.mp3 *.wma *.flac *.mp4)"));
    // The first list lacks *.ogg and *.aiff; the second has to add them and still hold the
    // familiar kinds.
    for (const char *kind : {"*.ogg", "*.aiff", "*.wav", "*.flac"})
        EXPECT_TRUE(filters[1].startsWith(QStringLiteral("All playable files")) && filters[1].contains(QLatin1String(kind)))
            << kind;
    EXPECT_EQ(filters[2], QStringLiteral("All files (*)"));
}

TEST_F(EventPropertiesTest, PresetsSetTheBoxesOnlyAndCancelKeepsTheItem)
{
    TEvent monAndSat;
    // A mix that none of the presets gives, so an item changed by one of them would be noticed
    // after Cancel.
    monAndSat.Mon = monAndSat.Sat = true;
    dialog.SetItem(monAndSat, schedule, devices);
    const QString presets[] = {QStringLiteral("Clear"), QStringLiteral("Every Day"),
                               QStringLiteral("Week Days"), QStringLiteral("Weekend")};
    // One character a day from Monday: "xxxxx--" is Monday to Friday.
    const char *expected[] = {"-------", "xxxxxxx", "xxxxx--", "-----xx"};
    run([&] {
        const QList<QAction *> items = control<QMenu>("pmDaysOfWeek")->actions();
        ASSERT_EQ(items.size(), 4);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(items[p]->text(), presets[p]);
            // The presets run one after another on the same boxes, so each must also clear what
            // the one before ticked: Week Days after Every Day has to take Saturday and Sunday
            // off.
            items[p]->trigger();
            std::string boxes;
            for (QCheckBox *b : days())
                boxes += b->isChecked() ? 'x' : '-';
            EXPECT_EQ(boxes, expected[p]);
        }
        QTest::mouseClick(button("btCancel"), Qt::LeftButton);
    });
    // The boxes last showed the weekend; the item still has Monday and Saturday, so the presets
    // wrote to the boxes alone.
    EXPECT_TRUE(dialog.Item().Mon && !dialog.Item().Tue && dialog.Item().Sat && !dialog.Item().Sun);
}

TEST_F(EventPropertiesTest, LabelsNameTheirControlsAndCancelComesFirst)
{
    EXPECT_EQ(control<QTimeEdit>("edTime")->accessibleName(), QStringLiteral("Event Time"));
    EXPECT_EQ(control<QLineEdit>("edName")->accessibleName(), QStringLiteral("Event Name"));
    EXPECT_EQ(control<QLineEdit>("edAudioFile")->accessibleName(), QStringLiteral("Audio File"));
    EXPECT_EQ(control<QGroupBox>("edDaysOfWeek")->title(), QStringLiteral("Event Days"));
    EXPECT_EQ(control<QListWidget>("lsOutputs")->accessibleName(), QStringLiteral("Plays on"));
    EXPECT_EQ(control<QSlider>("slVolume")->accessibleName(), QStringLiteral("Volume"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Event Properties"));
    // With a file that exists Preview is enabled and takes its place in the tab order.
    load(bell);
    run([&] {
        EXPECT_EQ(QApplication::focusWidget(), button("btCancel"));
        // Tab leaves the time at once; a disabled Stop is skipped.
        std::vector<QWidget *> order;
        // The fifteen stops are the time, the name, seven days, the file, browse, the outputs, the
        // volume, Preview and OK; one more Tab would come back round to Cancel.
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A control that held on to the focus would use up a Tab without adding an entry, and
            // the order would end short of OK.
            if (order.empty() || order.back() != QApplication::focusWidget())
                order.push_back(QApplication::focusWidget());
        }
        std::vector<QWidget *> expected = {control<QTimeEdit>("edTime"), control<QLineEdit>("edName")};
        for (QCheckBox *day : days())
            expected.push_back(day);
        expected.push_back(control<QLineEdit>("edAudioFile"));
        expected.push_back(control<QToolButton>("btBrowse"));
        expected.push_back(control<QListWidget>("lsOutputs"));
        expected.push_back(control<QSlider>("slVolume"));
        expected.push_back(button("btPreview"));
        expected.push_back(button("btOK"));
        EXPECT_EQ(order, expected);
        dialog.reject();
    });
}

} // namespace

namespace {

// The outputs and the volume, by keys: the schedule's output is ticked for
// an event without its own, an output chosen that is not connected stays
// listed; ticking outputs clears the schedule's, clearing the last ticks it
// again; the slider sets the volume, heard at once in the preview, which
// plays where the event will; OK keeps both.
TEST_F(EventPropertiesTest, OutputsAndVolumeAreChosenByKeys)
{
    schedule.ResolveAudioDevice(devices);
    TEvent e;
    e.AudioFile = bell;
    // Not among the connected devices, so it must be listed as an extra line and not silently
    // dropped.
    e.Outputs = {QStringLiteral("Gym")};
    dialog.SetItem(e, schedule, devices);
    const int result = run([&] {
        auto *list = control<QListWidget>("lsOutputs");
        auto ticks = [&] {
            std::string t;
            for (int i = 0; i < list->count(); ++i)
                t += list->item(i)->checkState() == Qt::Checked ? 'x' : '-';
            return t;
        };
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Schedule's output"), QStringLiteral("Default output"),
                                      QStringLiteral("Yard"), QStringLiteral("Hall"),
                                      QStringLiteral("Gym (not connected)")}));
        // One mark a line in the order shown above: the event has an output of its own, so the
        // schedule's line is not ticked.
        EXPECT_EQ(ticks(), "----x");
        list->setFocus();
        list->setCurrentRow(4);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(ticks(), "x----") << "no output left: the schedule's";
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(ticks(), "--xx-") << "Yard and Hall, not the schedule's";

        auto *volume = control<QSlider>("slVolume");
        EXPECT_EQ(volume->value(), 100);
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), volume);
        // Each page step is 10, so five take the volume from 100 to 50.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(volume, Qt::Key_PageDown);
        EXPECT_EQ(control<QLabel>("lbVolume")->text(), QStringLiteral("50 %"));

        QTest::mouseClick(button("btPreview"), Qt::LeftButton);
        ASSERT_TRUE(opened());
        // One stream is made for each output, the Yard's just before the Hall's, so their handles
        // are the last two.
        const uint32_t yard = audio.lastHandle() - 1, hall = audio.lastHandle();
        EXPECT_EQ(std::make_pair(audio.deviceOf(yard), audio.deviceOf(hall)), std::make_pair(2u, 3u))
            << "the preview plays on the event's outputs";
        EXPECT_EQ(std::make_pair(audio.volumeOf(yard), audio.volumeOf(hall)), std::make_pair(0.5f, 0.5f));
        QTest::keyClick(volume, Qt::Key_PageUp);
        // The same two handles change from 0.5 to 0.6, so the playing streams are adjusted and not
        // opened anew.
        EXPECT_EQ(std::make_pair(audio.volumeOf(yard), audio.volumeOf(hall)), std::make_pair(0.6f, 0.6f))
            << "heard at once";
        QTest::mouseClick(button("btOK"), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    // In the order of the list; the Gym is gone because its tick was taken away.
    EXPECT_EQ(dialog.Item().Outputs, (QStringList{QStringLiteral("Yard"), QStringLiteral("Hall")}));
    EXPECT_EQ(dialog.Item().Volume, 60);
}

// Two cards that describe themselves alike are two lines, each ticked by
// the sound server's id the event keeps, and OK keeps the id of the one
// ticked; one unplugged is shown by its description.
TEST_F(EventPropertiesTest, TwinCardsAreToldApartByTheirIds)
{
    const QString usb = QStringLiteral("USB Audio");
    // Both cards have the same name, and only "usb-1" and "usb-2" tell them apart.
    const TAudioDeviceList twins{{QStringLiteral("Default output"), usb, usb}, {0, 1, 2}, -1,
                                 {QString(), QStringLiteral("usb-1"), QStringLiteral("usb-2")}, {false, false, false}};
    schedule.ResolveAudioDevice(twins);
    // The schedule remembers a name for an id that is not in the device list; without it the line
    // for usb-3 would have no description to show.
    schedule.KnowOutputName(QStringLiteral("usb-3"), QStringLiteral("Old Card"));
    TEvent e;
    e.AudioFile = bell;
    e.Outputs = {QStringLiteral("usb-2"), QStringLiteral("usb-3")};
    dialog.SetItem(e, schedule, twins);
    const int result = run([&] {
        auto *list = control<QListWidget>("lsOutputs");
        QStringList shown;
        std::string ticks;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
            ticks += list->item(i)->checkState() == Qt::Checked ? 'x' : '-';
        }
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Schedule's output"), QStringLiteral("Default output"), usb, usb,
                                      QStringLiteral("Old Card (not connected)")}));
        EXPECT_EQ(ticks, "---xx") << "the second card, not the first";
        list->setFocus();
        list->setCurrentRow(4);
        QTest::keyClick(list, Qt::Key_Space); // the old card goes
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Space); // and the first card joins
        QTest::mouseClick(button("btOK"), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    // Ids, not names: two entries "USB Audio" could not say which card was meant. They follow the
    // list, so the card ticked last comes first.
    EXPECT_EQ(dialog.Item().Outputs, (QStringList{QStringLiteral("usb-1"), QStringLiteral("usb-2")}));
}

// The default output is named in the user's language, as Settings names
// it; the outputs the sound server names keep their names.
TEST_F(EventPropertiesTest, TheDefaultOutputIsNamedInTheLanguage)
{
    for (const char *language : {"de", "pl"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        // The language is switched before load(), so the lines are filled in under the new
        // translators even though the dialog was made before.
        InstallTranslations(*QCoreApplication::instance());
        load(bell);
        QStringList shown;
        run([&] {
            auto *list = control<QListWidget>("lsOutputs");
            // Starts after the schedule's own line, which is not a device.
            for (int i = 1; i < list->count(); ++i)
                shown << list->item(i)->text();
            dialog.reject();
        });
        EXPECT_EQ(shown, (QStringList{QCoreApplication::translate("Text", "Default output"), QStringLiteral("Yard"),
                                      QStringLiteral("Hall")}))
            << language;
        // translate() gives back the source text when there is no translation, so the comparison
        // above would pass without one; this check would not.
        EXPECT_NE(shown.value(0), QStringLiteral("Default output")) << language;
    }
    // The default locale and the translators belong to the whole process, and other tests here
    // compare English texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallTranslations(*QCoreApplication::instance());
}

} // namespace
